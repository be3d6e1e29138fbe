/*
 * Gathers the path rules that connections share, and builds the default entry(), writeAndName()
 * and renameIfFree() from a protocol's own list(), write() and rename(). The path functions are
 * plain string work and contact no server. newPartialPath() and isOwnPartial() must agree on one
 * name pattern, because checkOwnPartial() refuses whatever does not match it.
 */
#include "data/nas/nas_connection.h"

#include "protocol/exceptions.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSslCertificate>

#include <algorithm>

namespace tandelo {

namespace {

// A folder path without its leading run of "./" and "/" and its trailing "/"; "." is "".
QString normalFolder(const QString& path)
{
    if (path == u'.')
        return {};
    QString value = path;
    // Removing one prefix can uncover the other, so both are tried until neither is left: "/./a/"
    // becomes "./a/", then "a/", and the loop after this one leaves "a".
    for (;;) {
        if (value.startsWith(QStringLiteral("./")))
            value.remove(0, 2);
        else if (value.startsWith(u'/'))
            value.remove(0, 1);
        else
            break;
    }
    while (value.endsWith(u'/'))
        value.chop(1);
    return value;
}

} // namespace

bool validName(const QString& name)
{
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        return false;
    for (QChar c : name) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20)
            return false;
    }
    return true;
}

QString nasJoin(const QString& folder, const QString& name)
{
    if (!validName(name))
        throw InvalidInputError(QStringLiteral("Invalid remote file name."));
    if (folder.isEmpty() || folder == u'/')
        return u'/' + name;
    QString base = folder;
    if (base.endsWith(u'/'))
        base.chop(1);
    return base + u'/' + name;
}

QString nasJoinFor(const NasAccount& account, const QString& folder, const QString& name)
{
    // nasJoin alone would turn the empty folder into "/name", an absolute path; "./name" stays
    // relative to the folder the SFTP session starts in.
    if (account.protocol() == NasProtocol::sftp && folder.isEmpty())
        return nasJoin(QStringLiteral("."), name);
    return nasJoin(folder, name);
}

QString parentOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}

QCoro::Task<std::optional<NasItem>> NasConnection::entry(QString path)
{
    // A path ending in "/" gives an empty name here, which no listed item has, so the result is
    // none.
    const QString name = path.section(u'/', -1);
    const QList<NasItem> items = co_await list(parentOf(path));
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const NasItem& item) { return item.name() == name; });
    if (found == items.end())
        co_return std::nullopt;
    co_return *found;
}

QCoro::Task<NasWritten> NasConnection::writeAndName(QString path, NasChunks& chunks, qint64 length, QString)
{
    // `named` stays false because the name argument is ignored here, which tells the caller that
    // the rename is still to do.
    NasWritten written;
    written.held = co_await write(path, chunks, length);
    co_return written;
}

QCoro::Task<void> NasConnection::renameIfFree(QString from, QString to)
{
    const std::optional<NasItem> there = co_await entry(to);
    if (there)
        throw NasException(NasFailure::nameTaken);
    co_await rename(from, to);
}

QString nasParent(const NasAccount& account, const QString& path)
{
    const QString parent = parentOf(path);
    if (account.protocol() == NasProtocol::webdav)
        return parent == u'/' ? QString() : parent;
    // Both sides are normalized only for the comparison: with the root "./share/", the parent of
    // "/share/a" is "/share", both become "share", and the result is "". Any other parent is
    // returned as it was spelled.
    const QString folder = normalFolder(parent);
    if (folder.isEmpty() || folder == normalFolder(account.root()))
        return {};
    return parent;
}

bool isOwnPartial(const QString& path)
{
    // \z matches only at the very end, whereas $ would also accept a newline after ".part".
    static const QRegularExpression pattern(QStringLiteral("\\.tandelo-[^/\\\\]+\\.part\\z"));
    return pattern.match(path).hasMatch();
}

void checkOwnPartial(const QString& path)
{
    if (!isOwnPartial(path))
        throw StateError(QStringLiteral("Only the app's own partial uploads are removed."));
}

QString newPartialPath(const QString& path)
{
    return path + QStringLiteral(".tandelo-") + newId() + QStringLiteral(".part");
}

QString certificateFingerprint(const QSslCertificate& certificate)
{
    return QString::fromLatin1(QCryptographicHash::hash(certificate.toDer(), QCryptographicHash::Sha256).toHex());
}

} // namespace tandelo
