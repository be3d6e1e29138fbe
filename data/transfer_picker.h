#pragma once

#include "net/transfer_source.h"
#include "protocol/exceptions.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace tandelo {

// A type filter of the file chooser.
struct FileTypeGroup {
    QString label;
    QStringList extensions;
    QStringList mimeTypes;

    bool operator==(const FileTypeGroup& other) const = default;
};

// Which limit of the selection a pick ran into.
enum class SelectionLimit {
    files,  // more than 1000 files
    bytes,  // more than 20 GiB
    levels, // folders nested more than 32 levels deep
};

// A pick that ran into a limit: a ProtocolException with the limit's message ("Too many
// files.", "Selection too large.", "Folder nesting is too deep."), and the limit itself, so that
// callers tell the limits apart without reading the message.
class SelectionLimitException : public ProtocolException {
public:
    explicit SelectionLimitException(SelectionLimit limit);
    SelectionLimit limit() const { return limit_; }

private:
    SelectionLimit limit_;
};

// The platform's choosers, behind an interface so that the screens can bring their own dialogs
// and tests can answer for the user. Paths are full local paths.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen files in the chooser's order; empty when the user cancelled.
    virtual QCoro::Task<QStringList> chooseFiles(std::optional<FileTypeGroup> types) = 0;
    // The chosen folder, or none when the user cancelled.
    virtual QCoro::Task<std::optional<QString>> chooseFolder() = 0;
};

// Builds the selections the user sends. Every pick of the user's own files first copies them
// into a fresh batch folder "<outgoing>/<32 hex digits>", so that a transfer, its retries and its
// resumption read a snapshot the user cannot change. Copies run off the event loop, one at a
// time, streamed. A pick either returns all its files or fails and leaves no batch folder behind;
// limit and type failures are ProtocolException, file-system failures pass through unchanged.
class TransferPicker {
public:
    static constexpr int maxFiles = 1000;
    static constexpr qint64 maxTotalBytes = 21474836480; // 20 GiB
    static constexpr int maxFolderLevels = 32;
    static constexpr int maxMessageBytes = 65536;

    // None when the user cancelled the chooser.
    static QCoro::Task<std::optional<TransferSelection>> pickFiles();
    static QCoro::Task<std::optional<TransferSelection>> pickMedia();
    static QCoro::Task<std::optional<TransferSelection>> pickAppPackage();
    static QCoro::Task<std::optional<TransferSelection>> pickFolder();

    // Files and folders handed over by the native side, copied like a pick; kind files.
    static QCoro::Task<TransferSelection> fromPaths(QStringList paths);
    // A prepared list {"files": [{"path", "relativePath"}], "directories": [...]}: nothing is
    // copied or looked up; every relative path must be safe. Throws ProtocolException.
    static TransferSelection fromNative(const QVariantMap& map);
    // One file "message.txt" holding the trimmed text; 1 to 65536 bytes of UTF-8. A text that
    // has no UTF-8 form (a lone surrogate, as a paste can bring) is refused like an empty one,
    // before anything is written.
    static QCoro::Task<TransferSelection> createMessage(QString text);

    static FileTypeGroup mediaTypes();
    static FileTypeGroup appPackageTypes();

    // The parent of the batch folders: "<application support folder>/outgoing" unless set. The
    // start-up sets the engine's outgoing folder here so both agree.
    static QString outgoingDirectory();
    static void setOutgoingDirectory(QString path);
    // Until the screens install the real dialogs, every chooser is cancelled.
    static std::shared_ptr<FileChooser> chooser();
    static void setChooser(std::shared_ptr<FileChooser> chooser);
};

} // namespace tandelo
