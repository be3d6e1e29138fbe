#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace tandelo {

// The media type of a picked text message; the receiver keeps such a file out of the save folder.
inline constexpr char16_t textMessageMimeType[] = u"application/vnd.tandelo.message+text";

// One local file to send and the relative path ("/"-separated) the receiver places it under.
class TransferSource {
public:
    TransferSource(QString path, QString relativePath, std::optional<QString> mimeType = std::nullopt)
        : path_(std::move(path)), relativePath_(std::move(relativePath)), mimeType_(std::move(mimeType))
    {
    }

    // Absolute local path of the bytes; for picked items a copy inside a batch folder.
    const QString& path() const { return path_; }
    const QString& relativePath() const { return relativePath_; }
    const std::optional<QString>& mimeType() const { return mimeType_; }

    TransferSource withRelativePath(QString relativePath) const
    {
        return TransferSource(path_, std::move(relativePath), mimeType_);
    }

    bool operator==(const TransferSource& other) const = default;

private:
    QString path_;
    QString relativePath_;
    std::optional<QString> mimeType_;
};

enum class SelectionKind { files, media, folder, message, appPackage };

// What the user chose to send: files with their relative paths, the folders to create on the
// receiver (empty ones too, a folder before its contents) and how the choice came about.
class TransferSelection {
public:
    TransferSelection() = default;
    TransferSelection(QList<TransferSource> files, QStringList directories, SelectionKind kind)
        : files_(std::move(files)), directories_(std::move(directories)), kind_(kind)
    {
    }

    const QList<TransferSource>& files() const { return files_; }
    const QStringList& directories() const { return directories_; }
    SelectionKind kind() const { return kind_; }

    bool isEmpty() const { return files_.isEmpty() && directories_.isEmpty(); }
    // Everything except the entries at or below `relativePath`; a folder above it stays only
    // while a remaining file lies below that folder.
    TransferSelection without(const QString& relativePath) const;
    // This selection followed by `other`, whose top-level names are renamed where they clash
    // ("a.txt" -> "a (2).txt"); a folder of `other` stays together under one new name.
    TransferSelection merge(const TransferSelection& other) const;

    bool operator==(const TransferSelection& other) const = default;

private:
    QList<TransferSource> files_;
    QStringList directories_;
    SelectionKind kind_ = SelectionKind::files;
};

// `name` itself when free in `taken`, else the first free of "name (2).ext", "name (3).ext", ...
// (the number goes before the last "." unless that "." is the first character); the result joins
// `taken`.
QString uniqueName(const QString& name, QSet<QString>& taken);

} // namespace tandelo
