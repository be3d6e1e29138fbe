#pragma once

#include "engine/encodable_value.h"
#include "engine/method_channel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <stdexcept>

namespace tandelo {

class BinaryMessenger;

// What a file name is for the television's player and viewer, from its extension.
enum class TvMediaKind { photo, video, music };

struct TvMediaKinds {
    // Photo, video, music or none; the extension's case does not matter.
    static std::optional<TvMediaKind> of(const QString& fileName);
    static QString icon(TvMediaKind kind);
};

// What the television's storage answer says, with every field that was missing or of the wrong
// type left at its default.
struct TvRootsAnswer {
    bool limited = false;
    bool picker = false;
    bool allFiles = false; // the television asks for access to all files
    std::optional<QString> internal;
    QStringList removable;
    bool operator==(const TvRootsAnswer&) const = default;
};
TvRootsAnswer parseTvRoots(const EncodableValue& answer);

// One item of the television's media library, as "list" gives it.
struct TvMediaItem {
    EncodableValue id; // handed back to "import" as it came
    QString name;
};
// The items of a "list" answer; none is an empty list, and entries that are no map or carry no
// name are passed over.
QList<TvMediaItem> parseTvMediaList(const EncodableValue& answer);

// A media item copied to a local file by "import".
struct TvImportedFile {
    QString path;
    QString name;
    std::optional<QString> mime;
    bool operator==(const TvImportedFile&) const = default;
};

class TvImportFailed : public std::runtime_error {
public:
    TvImportFailed() : std::runtime_error("Media import failed") {}
};

// Nothing when nothing was imported; an answer without a text "path" and "name" throws
// TvImportFailed.
std::optional<TvImportedFile> parseTvImport(const EncodableValue& answer);

// The television's storage channel. Every call fails where no native side answers (every
// build that is not for a television); the callers fall back as each method says.
class TvFilesChannel {
public:
    static constexpr char name[] = "tandelo/tv_files";
    explicit TvFilesChannel(std::shared_ptr<BinaryMessenger> messenger);

    // A failed call gives the defaults: no roots, no picker, no all-files request.
    QCoro::Task<TvRootsAnswer> roots() const;
    // A missing or non-boolean answer is false; a failed call throws.
    QCoro::Task<bool> allFilesGranted() const;
    QCoro::Task<bool> openAllFiles() const;
    // Failures throw: the media pick ends with a failure notice.
    QCoro::Task<QList<TvMediaItem>> list() const;
    QCoro::Task<std::optional<TvImportedFile>> importItem(EncodableValue id) const;

private:
    MethodChannel channel_;
};

// The television's player.
class TvMediaChannel {
public:
    static constexpr char name[] = "tandelo/media";
    explicit TvMediaChannel(std::shared_ptr<BinaryMessenger> messenger);
    // Throws the call's failure; the answer is ignored.
    QCoro::Task<void> open(QString path) const;

private:
    MethodChannel channel_;
};

} // namespace tandelo
