/*
 * Checks and converts the list of files and folders in a transfer. The fromJson functions check
 * the JSON types and then call the constructors, which hold the rules on values, so a manifest
 * built in code meets the same rules as one that was read. Names and paths are cleaned before they
 * are stored, and duplicates and collisions are judged on the cleaned text, because different
 * inputs can become equal. A broken rule throws ProtocolException, so no half-checked object is
 * left behind.
 */
#include "protocol/manifest.h"

#include "protocol/exceptions.h"
#include "protocol/file_name.h"

#include <QSet>

#include <limits>

namespace tandelo {

namespace {

ProtocolException unsafePath()
{
    return ProtocolException(QStringLiteral("Unsafe relative path."));
}
ProtocolException collision()
{
    return ProtocolException(QStringLiteral("File/directory path collision."));
}

// True when a proper ancestor of the path (cut after one, two, ... segments) is in the set.
bool hasAncestorIn(const QString& path, const QSet<QString>& files)
{
    // For "a/b/c" this looks up "a" and then "a/b", never the path itself. The cost depends on the
    // depth of the path, not on the number of files.
    for (qsizetype slash = path.indexOf(QLatin1Char('/')); slash >= 0;
         slash = path.indexOf(QLatin1Char('/'), slash + 1)) {
        if (files.contains(path.left(slash)))
            return true;
    }
    return false;
}

} // namespace

QString safeRelativePath(const QString& path)
{
    // These must be refused before cleaning, which would hide them: sanitizeFileName would reduce
    // "a\b" to "b" and turn a zero character into "_".
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\'))
        || path.contains(QLatin1Char('\\')) || path.contains(QChar(u'\0'))) {
        throw unsafePath();
    }
    const QStringList segments = path.split(QLatin1Char('/'));
    for (const QString& segment : segments) {
        // The empty case catches "a//b" and a trailing slash. Cleaning would turn ".." into
        // "file", so it has to be caught here.
        if (segment.isEmpty() || segment == u"." || segment == u"..")
            throw unsafePath();
    }
    // The final name counts too, so a file can lie at most 31 folders deep.
    if (segments.size() > 32)
        throw ProtocolException(QStringLiteral("Folder nesting is too deep."));
    QStringList cleaned;
    cleaned.reserve(segments.size());
    for (const QString& segment : segments)
        cleaned.append(sanitizeFileName(segment));
    QString result = cleaned.join(QLatin1Char('/'));
    // Measured after cleaning, since that can shorten a segment to 200 characters or lengthen it,
    // as when "con" becomes "_con".
    if (result.size() > 2048)
        throw ProtocolException(QStringLiteral("Relative path is too long."));
    return result;
}

// Without a path the cleaned name serves as the path. That needs name_ to be declared before
// relativePath_ in the class, because members are initialised in the order of their declaration.
FileEntry::FileEntry(const QString& id, const QString& name, const std::optional<QString>& relativePath, qint64 size,
                     const std::optional<QString>& mimeType, const std::optional<QString>& sha256)
    : id_(id), name_(sanitizeFileName(name)), relativePath_(safeRelativePath(relativePath ? *relativePath : name_)),
      size_(size), mimeType_(mimeType), sha256_(sha256)
{
    if (size_ < 0)
        throw ProtocolException(QStringLiteral("File size must be >= 0."));
    if (id_.isEmpty() || id_.size() > 64)
        throw ProtocolException(QStringLiteral("File id must be 1-64 characters."));
    if (sha256_ && !isLowerHex(*sha256_, 64))
        throw ProtocolException(QStringLiteral("Invalid SHA-256 digest."));
    const qsizetype slash = relativePath_.lastIndexOf(QLatin1Char('/'));
    // Both sides went through the same cleaning, so the name "a?.txt" matches the path "d/a?.txt".
    // Without a slash the index is -1 and the whole path is compared.
    if (relativePath_.mid(slash + 1) != name_) {
        throw ProtocolException(QStringLiteral("File name and path mismatch."));
    }
}

FileEntry FileEntry::fromJson(const Json& map)
{
    const auto id = stringMember(map, "id");
    const auto name = stringMember(map, "name");
    const Json* sizeValue = findMember(map, "size");
    const std::optional<qint64> size = sizeValue ? strictInt64(*sizeValue) : std::nullopt;
    if (!id || !name || !size)
        throw ProtocolException(QStringLiteral("Malformed file entry."));

    std::optional<QString> sha256;
    // A null digest counts as absent, and any other type than a string is an error. Its length and
    // digits are checked by the constructor.
    if (const Json* digest = findMember(map, "sha256"); digest && !digest->is_null()) {
        if (!digest->is_string())
            throw ProtocolException(QStringLiteral("Malformed SHA-256 digest."));
        sha256 = fromStd(digest->get_ref<const std::string&>());
    }
    std::optional<QString> relativePath;
    if (const Json* path = findMember(map, "relativePath"); path && !path->is_null()) {
        if (!path->is_string())
            throw ProtocolException(QStringLiteral("Malformed relative path."));
        relativePath = fromStd(path->get_ref<const std::string&>());
    }
    // A mimeType that is not a string is read as absent, unlike a digest or path of the wrong
    // type.
    return FileEntry(*id, *name, relativePath, *size, stringMember(map, "mimeType"), sha256);
}

Json FileEntry::toJson() const
{
    Json json = Json::object();
    json["id"] = toStd(id_);
    json["name"] = toStd(name_);
    json["size"] = size_;
    if (mimeType_)
        json["mimeType"] = toStd(*mimeType_);
    if (sha256_)
        json["sha256"] = toStd(*sha256_);
    // Left out when it equals the name; the constructor falls back on the name when reading, so
    // the entry comes back the same.
    if (relativePath_ != name_)
        json["relativePath"] = toStd(relativePath_);
    return json;
}

TransferManifest::TransferManifest(const QList<FileEntry>& files, const QStringList& directories) : files_(files)
{
    directories_.reserve(directories.size());
    // Cleaned before the duplicate check below, so "a?" and "a*" both become "a_" and are refused
    // as a repeat.
    for (const QString& directory : directories)
        directories_.append(safeRelativePath(directory));

    // Either list may be empty, but not both: a single folder without files is a valid transfer.
    if (files_.isEmpty() && directories_.isEmpty()) {
        throw ProtocolException(QStringLiteral("Manifest has no files or directories."));
    }
    if (files_.size() > kMaxManifestFiles)
        throw ProtocolException(QStringLiteral("Manifest has too many files."));

    QSet<QString> ids;
    ids.reserve(files_.size());
    for (const FileEntry& file : files_) {
        if (ids.contains(file.id()))
            throw ProtocolException(QStringLiteral("Duplicate file ids in manifest."));
        ids.insert(file.id());
    }

    QSet<QString> folders;
    folders.reserve(directories_.size());
    if (directories_.size() > kMaxManifestDirectories)
        throw ProtocolException(QStringLiteral("Invalid directory list."));
    for (const QString& directory : directories_) {
        if (folders.contains(directory))
            throw ProtocolException(QStringLiteral("Invalid directory list."));
        folders.insert(directory);
    }

    QSet<QString> paths;
    paths.reserve(files_.size());
    for (const FileEntry& file : files_) {
        if (paths.contains(file.relativePath()))
            throw collision();
        paths.insert(file.relativePath());
    }
    // Runs only once all file paths are collected, so that "a/b" listed before a file "a" is still
    // found to lie beneath it.
    for (const FileEntry& file : files_) {
        if (folders.contains(file.relativePath()) || hasAncestorIn(file.relativePath(), paths))
            throw collision();
    }
    // The same test from the folders' side: a folder "a/b" cannot exist where "a" is a file.
    for (const QString& directory : directories_) {
        if (paths.contains(directory) || hasAncestorIn(directory, paths))
            throw collision();
    }

    // Saturates instead of overflowing: sizes come from the peer.
    for (const FileEntry& file : files_) {
        // The comparison subtracts instead of adding, so it cannot overflow itself; FileEntry has
        // already refused negative sizes. With 5 left before the maximum, a size of 10 sets the
        // total to the maximum, where it stays.
        totalBytes_ = file.size() > std::numeric_limits<qint64>::max() - totalBytes_
                          ? std::numeric_limits<qint64>::max()
                          : totalBytes_ + file.size();
    }
}

TransferManifest TransferManifest::fromJson(const Json& map)
{
    const Json* files = findMember(map, "files");
    if (!files || !files->is_array())
        throw ProtocolException(QStringLiteral("Malformed manifest."));
    // Checked before any entry is built, to spare the work on an oversized list; the constructor
    // repeats it for callers that do not come through JSON.
    if (files->size() > static_cast<std::size_t>(kMaxManifestFiles)) {
        throw ProtocolException(QStringLiteral("Manifest has too many files."));
    }
    QStringList directories;
    if (const Json* dirs = findMember(map, "directories"); dirs && !dirs->is_null()) {
        if (!dirs->is_array())
            throw ProtocolException(QStringLiteral("Malformed directories."));
        for (const Json& item : *dirs) {
            if (!item.is_string())
                throw ProtocolException(QStringLiteral("Malformed directories."));
            directories.append(fromStd(item.get_ref<const std::string&>()));
        }
    }
    QList<FileEntry> entries;
    entries.reserve(static_cast<qsizetype>(files->size()));
    for (const Json& item : *files) {
        if (!item.is_object())
            throw ProtocolException(QStringLiteral("Malformed file entry."));
        entries.append(FileEntry::fromJson(item));
    }
    return TransferManifest(entries, directories);
}

Json TransferManifest::toJson() const
{
    Json files = Json::array();
    for (const FileEntry& file : files_)
        files.push_back(file.toJson());
    Json json = Json::object();
    json["files"] = std::move(files);
    // An empty list is left out, which fromJson reads as no folders.
    if (!directories_.isEmpty()) {
        Json dirs = Json::array();
        for (const QString& directory : directories_)
            dirs.push_back(toStd(directory));
        json["directories"] = std::move(dirs);
    }
    return json;
}

} // namespace tandelo
