#pragma once

#include "protocol/json_util.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tandelo {

// A relative path with "/" separators whose segments are sanitised file names; it can be joined
// under a folder without leaving it. Throws ProtocolException.
QString safeRelativePath(const QString& path);

inline constexpr qsizetype kMaxManifestFiles = 10000;
inline constexpr qsizetype kMaxManifestDirectories = 10000;

// One file of a transfer.
class FileEntry {
public:
    // Throws ProtocolException. Without a relative path the file lies at the top level.
    FileEntry(const QString& id, const QString& name, const std::optional<QString>& relativePath, qint64 size,
              const std::optional<QString>& mimeType = std::nullopt,
              const std::optional<QString>& sha256 = std::nullopt);

    const QString& id() const { return id_; }
    const QString& name() const { return name_; }
    const QString& relativePath() const { return relativePath_; }
    qint64 size() const { return size_; }
    const std::optional<QString>& mimeType() const { return mimeType_; }
    const std::optional<QString>& sha256() const { return sha256_; }

    static FileEntry fromJson(const Json& map);
    Json toJson() const;

    bool operator==(const FileEntry& other) const = default;

private:
    QString id_;
    QString name_;
    QString relativePath_;
    qint64 size_;
    std::optional<QString> mimeType_;
    std::optional<QString> sha256_;
};

// What one transfer carries. An object that exists is safe to lay out under a folder.
class TransferManifest {
public:
    // Throws ProtocolException.
    TransferManifest(const QList<FileEntry>& files, const QStringList& directories);

    const QList<FileEntry>& files() const { return files_; }
    const QStringList& directories() const { return directories_; }
    qint64 totalBytes() const { return totalBytes_; }

    static TransferManifest fromJson(const Json& map);
    Json toJson() const;

    bool operator==(const TransferManifest& other) const = default;

private:
    QList<FileEntry> files_;
    QStringList directories_;
    qint64 totalBytes_ = 0;
};

} // namespace tandelo
