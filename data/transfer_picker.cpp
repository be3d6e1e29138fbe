/*
 * Copies what the user chose, dropped or typed into a fresh batch folder under the outgoing
 * directory, and describes the copies as a TransferSelection. The pick methods first await the
 * installed chooser, then hand the chosen paths to a worker, where one Pick does the disk work and
 * enforces the limits on files, bytes and folder levels. A failure while the batch is being filled
 * discards that batch. The outgoing directory and the chooser are process-wide settings, read
 * before the work leaves the calling thread. fromNative() stands apart: it only validates a map
 * and refers to the files where they already are.
 */
#include "data/transfer_picker.h"
#include "data/logging.h"

#include "net/file_ops.h"
#include "net/worker.h"
#include "protocol/exceptions.h"
#include "protocol/file_name.h"
#include "protocol/manifest.h"

#include <QSet>
#include <QStandardPaths>

#include <openssl/rand.h>

#include <cerrno>
#include <filesystem>

namespace tandelo {

namespace {

QString limitMessage(SelectionLimit limit)
{
    switch (limit) {
    case SelectionLimit::files:
        return QStringLiteral("Too many files.");
    case SelectionLimit::bytes:
        return QStringLiteral("Selection too large.");
    case SelectionLimit::levels:
        break;
    }
    return QStringLiteral("Folder nesting is too deep.");
}

// Stands in until a real chooser is installed. Its empty list and missing folder are what the pick
// methods take for a cancelled dialog, so they end with no selection instead of an error.
class CancellingChooser final : public FileChooser {
public:
    QCoro::Task<QStringList> chooseFiles(std::optional<FileTypeGroup>) override { co_return QStringList(); }
    QCoro::Task<std::optional<QString>> chooseFolder() override { co_return std::nullopt; }
};

// The chooser is never null: it starts as the cancelling one, and setChooser() swaps a null for
// another of the same kind.
struct PickerConfig {
    std::optional<QString> outgoing;
    std::shared_ptr<FileChooser> chooser = std::make_shared<CancellingChooser>();
};

PickerConfig& config()
{
    static PickerConfig instance;
    return instance;
}

QString lastSegment(const QString& path)
{
    // Skipping empty parts makes "/a/b/" give "b", while "/" has no part at all and gives an empty
    // string.
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last();
}

// "dir/" would make lstat and O_NOFOLLOW resolve a link named dir: look at the entry itself.
QString entryPath(const QString& path)
{
    // Stopping at one character keeps the root: "/a/b//" becomes "/a/b", but "/" stays "/".
    qsizetype end = path.size();
    while (end > 1 && path[end - 1] == u'/')
        --end;
    return path.left(end);
}

QString newBatchId()
{
    // Sixteen random bytes become a name of 32 hex digits. RAND_bytes reports success as 1 only,
    // and on anything else no name is made from the unfilled buffer.
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("The secure random source failed.");
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes).toHex());
}

// One pick being built inside its own batch folder, on a worker thread.
class Pick {
public:
    explicit Pick(const QString& outgoing)
    {
        // The parent may exist already, but the batch folder must be new, so that two picks never
        // share one. A name already taken just leads to another id; other errors, such as a
        // missing permission, leave the loop. Mode 0700 keeps the copies to the owner.
        fileops::makeDirectories(outgoing);
        for (;;) {
            batch_ = outgoing + u'/' + newBatchId();
            try {
                fileops::makeDirectory(batch_, 0700);
                return;
            } catch (const std::filesystem::filesystem_error& error) {
                if (error.code() != std::errc::file_exists)
                    throw;
            }
        }
    }

    // Runs `build`; any failure deletes the batch folder and passes on unchanged.
    template <typename F> TransferSelection run(SelectionKind kind, F build)
    {
        try {
            build();
        } catch (...) {
            try {
                fileops::removeTree(batch_);
            } catch (const std::filesystem::filesystem_error& error) {
                qCWarning(lcData) << "an abandoned batch folder stays behind:" << error.what();
            }
            // The inner handler has ended by now, so this rethrows the exception of build(), even
            // when removing the folder failed and was logged.
            throw;
        }
        return TransferSelection(files_, directories_, kind);
    }

    // A chosen file: `name` is its unique top-level name.
    void addTopLevelFile(const QString& source, const QString& name, qint64 length)
    {
        // Counting comes first, so a file that breaks a limit is refused before its bytes are
        // copied.
        countFile(length);
        copy(source, name);
    }

    // Lists `folder` (relative path `relative`, at `level`) and everything below it.
    void walk(const QString& folder, const QString& relative, int level)
    {
        // Callers start at level 1, the chosen folder itself. If the limit were 3, an empty folder
        // at level 3 would pass, while a file or folder inside it would throw; sockets and devices
        // are skipped before that check and don't count.
        if (level > TransferPicker::maxFolderLevels)
            throw SelectionLimitException(SelectionLimit::levels);
        // Names must differ only among siblings, so each folder starts a new set. Without it, two
        // entries whose names become equal once sanitized would aim at the same target.
        QSet<QString> used;
        for (const QString& entryName : fileops::listEntries(folder)) {
            const QString entry = folder + u'/' + entryName;
            const fileops::EntryInfo info = fileops::entryInfo(entry);
            // A link is refused, not skipped: one anywhere in the tree ends the whole pick, and
            // run() then removes what was copied so far.
            if (info.type == fileops::EntryType::link)
                throw ProtocolException(QStringLiteral("Symbolic links cannot be sent."));
            if (info.type != fileops::EntryType::directory && info.type != fileops::EntryType::file)
                continue; // sockets, fifos, devices
            // An entry of the deepest folder would lie one level below the limit.
            if (level >= TransferPicker::maxFolderLevels)
                throw SelectionLimitException(SelectionLimit::levels);
            // From here two paths run side by side: `entry` keeps the name on disk and is used for
            // reading, `path` is built from cleaned names and is used in the batch and in the
            // selection.
            const QString name = uniqueName(sanitizeFileName(entryName), used);
            const QString path = safeRelativePath(relative + u'/' + name);
            if (info.type == fileops::EntryType::directory) {
                // Listed before its contents, so a parent precedes its children. An empty folder
                // appears only in this list, since copy() creates folders in the batch just for
                // the files that need them.
                directories_.append(path);
                walk(entry, path, level + 1);
            } else {
                countFile(info.size);
                copy(entry, path);
            }
        }
    }

    // walk() lists only what lies below its folder, so the caller adds the top folder itself, and
    // does so first to keep parents ahead.
    void addDirectory(const QString& relative) { directories_.append(relative); }

    void writeMessage(const QByteArray& bytes)
    {
        const QString name = QStringLiteral("message.txt");
        fileops::writeFileExclusive(batch_ + u'/' + name, bytes);
        files_.append(TransferSource(batch_ + u'/' + name, name, QString::fromUtf16(textMessageMimeType)));
    }

private:
    void countFile(qint64 length)
    {
        // The file being counted is not in files_ yet, hence >= here: exactly maxFiles files pass
        // and the next one throws. The byte total already includes the new file, hence > below: a
        // total equal to the limit passes.
        if (files_.size() >= TransferPicker::maxFiles)
            throw SelectionLimitException(SelectionLimit::files);
        total_ += length;
        if (total_ > TransferPicker::maxTotalBytes)
            throw SelectionLimitException(SelectionLimit::bytes);
    }

    void copy(const QString& source, const QString& relative)
    {
        const QString target = batch_ + u'/' + relative;
        // "Pics/sub/a.jpg" needs "Pics/sub" first; a top-level "a.jpg" has no slash, gives -1 and
        // goes straight into the batch folder.
        const qsizetype slash = relative.lastIndexOf(u'/');
        if (slash > 0)
            fileops::makeDirectories(batch_ + u'/' + relative.left(slash));
        fileops::copyFileExclusive(source, target, false);
        // Added only once the copy is complete, and pointing at the copy, so later changes to the
        // original don't reach the transfer.
        files_.append(TransferSource(target, relative));
    }

    // No destructor deletes this folder: after a successful run() it must stay on disk, because
    // the returned sources point into it.
    QString batch_;
    QList<TransferSource> files_;
    QStringList directories_;
    // Sum over the whole pick, so several chosen folders share one byte limit.
    qint64 total_ = 0;
};

// Stricter than walk(), which passes over sockets and devices: an item the user named directly is
// refused with an error, not silently left out.
void requireRegularFile(fileops::EntryType type)
{
    if (type != fileops::EntryType::file)
        throw ProtocolException(QStringLiteral("Selected item is not a regular file."));
}

TransferSelection copyChosenFiles(const QString& outgoing, const QStringList& chosen, SelectionKind kind)
{
    Pick pick(outgoing);
    return pick.run(kind, [&] {
        QSet<QString> used;
        int taken = 0;
        for (const QString& given : chosen) {
            if (taken >= TransferPicker::maxFiles)
                throw SelectionLimitException(SelectionLimit::files);
            const QString path = entryPath(given);
            const fileops::EntryInfo info = fileops::entryInfo(path);
            requireRegularFile(info.type);
            pick.addTopLevelFile(path, uniqueName(sanitizeFileName(path), used), info.size);
            ++taken;
        }
    });
}

TransferSelection copyChosenFolder(const QString& outgoing, const QString& chosen)
{
    const QString folder = entryPath(chosen);
    // Checked before the Pick exists, so a wrong item creates no batch folder.
    if (fileops::entryType(folder) != fileops::EntryType::directory)
        throw ProtocolException(QStringLiteral("Selected item is not a folder."));
    Pick pick(outgoing);
    return pick.run(SelectionKind::folder, [&] {
        const QString root = sanitizeFileName(lastSegment(folder));
        pick.addDirectory(root);
        pick.walk(folder, root, 1);
    });
}

TransferSelection copyPaths(const QString& outgoing, const QStringList& paths)
{
    Pick pick(outgoing);
    return pick.run(SelectionKind::files, [&] {
        // Files and folders share this one set, since both land at the top of the batch: "/a/x"
        // and "/b/x" must get different names even if one is a folder.
        QSet<QString> used;
        for (const QString& given : paths) {
            const QString path = entryPath(given);
            const fileops::EntryInfo info = fileops::entryInfo(path);
            const QString last = lastSegment(path);
            const QString name = uniqueName(sanitizeFileName(last.isEmpty() ? QStringLiteral("file") : last), used);
            if (info.type == fileops::EntryType::directory) {
                pick.addDirectory(name);
                pick.walk(path, name, 1);
            } else {
                requireRegularFile(info.type);
                pick.addTopLevelFile(path, name, info.size);
            }
        }
    });
}

TransferSelection storeMessage(const QString& outgoing, const QByteArray& bytes)
{
    Pick pick(outgoing);
    return pick.run(SelectionKind::message, [&] { pick.writeMessage(bytes); });
}

QCoro::Task<std::optional<TransferSelection>> pickTypedFiles(std::optional<FileTypeGroup> types, SelectionKind kind)
{
    // The shared pointer keeps this chooser alive across the await, even if setChooser() replaces
    // it while the dialog is open.
    const std::shared_ptr<FileChooser> chooser = TransferPicker::chooser();
    const QStringList chosen = co_await chooser->chooseFiles(types);
    if (chosen.isEmpty())
        co_return std::nullopt;
    // The directory is captured by value here, so the worker never reads the shared configuration.
    auto work = [outgoing = TransferPicker::outgoingDirectory(), chosen, kind] {
        return copyChosenFiles(outgoing, chosen, kind);
    };
    TransferSelection selection = co_await runOffLoop(std::move(work));
    co_return selection;
}

QString requireString(const QVariant& value)
{
    // The exact type is required because toString() would turn a number such as 5 into "5". A
    // missing key yields an invalid variant and is refused here too.
    if (value.typeId() != QMetaType::QString)
        throw ProtocolException(QStringLiteral("Malformed shared selection."));
    return value.toString();
}

QVariantList requireList(const QVariantMap& map, const QString& key)
{
    const auto found = map.constFind(key);
    if (found == map.constEnd())
        throw ProtocolException(QStringLiteral("Malformed shared selection."));
    // A list made only of strings may arrive as a QStringList; it is rewrapped so that callers
    // handle one shape. A lone string is neither kind and throws.
    if (found->typeId() == QMetaType::QStringList) {
        QVariantList list;
        for (const QString& text : found->toStringList())
            list.append(text);
        return list;
    }
    if (found->typeId() != QMetaType::QVariantList)
        throw ProtocolException(QStringLiteral("Malformed shared selection."));
    return found->toList();
}

} // namespace

SelectionLimitException::SelectionLimitException(SelectionLimit limit)
    : ProtocolException(limitMessage(limit)), limit_(limit)
{
}

QCoro::Task<std::optional<TransferSelection>> TransferPicker::pickFiles()
{
    return pickTypedFiles(std::nullopt, SelectionKind::files);
}

QCoro::Task<std::optional<TransferSelection>> TransferPicker::pickMedia()
{
    return pickTypedFiles(mediaTypes(), SelectionKind::media);
}

QCoro::Task<std::optional<TransferSelection>> TransferPicker::pickAppPackage()
{
    return pickTypedFiles(appPackageTypes(), SelectionKind::appPackage);
}

QCoro::Task<std::optional<TransferSelection>> TransferPicker::pickFolder()
{
    const std::shared_ptr<FileChooser> picker = chooser();
    const std::optional<QString> folder = co_await picker->chooseFolder();
    if (!folder || folder->isEmpty())
        co_return std::nullopt;
    auto work = [outgoing = outgoingDirectory(), path = *folder] { return copyChosenFolder(outgoing, path); };
    TransferSelection selection = co_await runOffLoop(std::move(work));
    co_return selection;
}

// No dialog is involved, so there is no cancelled result; an empty list gives an empty selection.
// The list is taken by value, as the coroutine may outlive the caller's argument.
QCoro::Task<TransferSelection> TransferPicker::fromPaths(QStringList paths)
{
    auto work = [outgoing = outgoingDirectory(), paths] { return copyPaths(outgoing, paths); };
    TransferSelection selection = co_await runOffLoop(std::move(work));
    co_return selection;
}

TransferSelection TransferPicker::fromNative(const QVariantMap& map)
{
    // Both keys must be present, even with empty lists. A valid map looks like files = [{path:
    // "/in/a.jpg", relativePath: "Trip/a.jpg"}], directories = ["Trip"].
    const QVariantList fileItems = requireList(map, QStringLiteral("files"));
    const QVariantList directoryItems = requireList(map, QStringLiteral("directories"));
    QList<TransferSource> files;
    for (const QVariant& item : fileItems) {
        if (item.typeId() != QMetaType::QVariantMap)
            throw ProtocolException(QStringLiteral("Malformed shared selection."));
        const QVariantMap file = item.toMap();
        const QString path = requireString(file.value(QStringLiteral("path")));
        const QString relative = requireString(file.value(QStringLiteral("relativePath")));
        files.append(TransferSource(path, safeRelativePath(relative)));
    }
    QStringList directories;
    for (const QVariant& item : directoryItems)
        directories.append(safeRelativePath(requireString(item)));
    return TransferSelection(files, directories, SelectionKind::files);
}

QCoro::Task<TransferSelection> TransferPicker::createMessage(QString text)
{
    // toUtf8() would quietly turn a lone surrogate into a replacement character: the receiver
    // would read another text than the one written.
    const QString trimmed = trimWhiteSpace(text);
    const QByteArray bytes = trimmed.toUtf8();
    // The limit counts UTF-8 bytes, not characters: 40,000 letters "é" make 80,000 bytes and are
    // refused. Text of white space alone is empty after trimming and is refused as well.
    if (!QStringView(trimmed).isValidUtf16() || bytes.isEmpty() || bytes.size() > maxMessageBytes)
        throw ProtocolException(QStringLiteral("Message must be 1-65536 bytes."));
    auto work = [outgoing = outgoingDirectory(), bytes] { return storeMessage(outgoing, bytes); };
    TransferSelection selection = co_await runOffLoop(std::move(work));
    co_return selection;
}

FileTypeGroup TransferPicker::mediaTypes()
{
    return FileTypeGroup{
        QStringLiteral("Images and videos"),
        {u"jpg"_qs, u"jpeg"_qs, u"png"_qs, u"gif"_qs, u"webp"_qs, u"heic"_qs, u"mp4"_qs, u"mov"_qs, u"m4v"_qs,
         u"webm"_qs},
        {u"image/*"_qs, u"video/*"_qs},
    };
}

FileTypeGroup TransferPicker::appPackageTypes()
{
    return FileTypeGroup{QStringLiteral("Application packages"), {u"exe"_qs, u"msi"_qs, u"msix"_qs, u"zip"_qs}, {}};
}

QString TransferPicker::outgoingDirectory()
{
    // Resolved on first use and then kept. AppDataLocation depends on the application's name, so
    // that name must be set before the first call.
    if (!config().outgoing)
        config().outgoing =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/outgoing");
    return *config().outgoing;
}

void TransferPicker::setOutgoingDirectory(QString path)
{
    // Work already handed to a worker keeps the old directory; a pick still waiting for its dialog
    // reads the new one afterwards.
    config().outgoing = std::move(path);
}

std::shared_ptr<FileChooser> TransferPicker::chooser()
{
    return config().chooser;
}

void TransferPicker::setChooser(std::shared_ptr<FileChooser> chooser)
{
    // Replacing null here lets the pick methods call the chooser without a check.
    config().chooser = chooser ? std::move(chooser) : std::make_shared<CancellingChooser>();
}

} // namespace tandelo
