#include "data/nas/sftp_session.h"

#include <QByteArray>

#include <cstdlib>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <libssh/libssh.h>
#include <libssh/sftp.h>

namespace tandelo {

namespace {

constexpr uint32_t kReadRequest = 64 * 1024;
constexpr size_t kReadsInFlight = 32;
constexpr qint64 kWritePiece = 64 * 1024;
constexpr size_t kWritesInFlight = 32;

void initLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { ssh_init(); });
}

QString text(const char* value)
{
    return value ? QString::fromUtf8(value) : QString();
}

} // namespace

SftpError::SftpError(NasFailure failure, QString message, int status)
    : NasException(failure), status_(status), message_(std::move(message)), utf8_(message_.toStdString())
{
}

SshIdentities SshIdentities::read(const QByteArray& pem, const QString& passphrase)
{
    initLibrary();
    SshIdentities identities;
    ssh_key key = nullptr;
    const QByteArray secret = passphrase.toUtf8();
    const QByteArray terminated = pem + '\0';
    if (ssh_pki_import_privkey_base64(terminated.constData(), secret.isEmpty() ? nullptr : secret.constData(), nullptr,
                                      nullptr, &key)
            != SSH_OK
        || !key)
        throw NasException(NasFailure::badKey);
    identities.keys_.emplace_back(key, &ssh_key_free);
    return identities;
}

SshIdentities SshIdentities::of(std::vector<std::shared_ptr<ssh_key_struct>> keys)
{
    SshIdentities identities;
    for (auto& key : keys) {
        if (key)
            identities.keys_.push_back(std::move(key));
    }
    return identities;
}

QString sshFingerprint(ssh_key_struct* key)
{
    unsigned char* hash = nullptr;
    size_t length = 0;
    if (ssh_get_publickey_hash(key, SSH_PUBLICKEY_HASH_SHA256, &hash, &length) != 0 || !hash)
        return {};
    const QByteArray digest(reinterpret_cast<const char*>(hash), static_cast<qsizetype>(length));
    ssh_clean_pubkey_hash(&hash);
    return QStringLiteral("SHA256:") + QString::fromLatin1(digest.toBase64(QByteArray::OmitTrailingEquals));
}

SftpSession::SftpSession(SftpParameters parameters) : parameters_(std::move(parameters))
{
    initLibrary();
}

SftpSession::~SftpSession()
{
    end();
}

void SftpSession::failSession(const QString& step)
{
    const QString detail = ssh_ ? text(ssh_get_error(ssh_)) : QString();
    throw SftpError(NasFailure::unreachable,
                    step + QStringLiteral(": ") + (brokenOff_ ? QStringLiteral("the connection was closed") : detail));
}

void SftpSession::failRequest(const QString& step)
{
    const int status = sftp_ ? sftp_get_error(sftp_) : 0;
    const bool lost = status == SSH_FX_OK || status == SSH_FX_NO_CONNECTION || status == SSH_FX_CONNECTION_LOST
        || brokenOff_ || (ssh_ && !ssh_is_connected(ssh_));
    if (lost)
        failSession(step);
    const QString detail = text(ssh_get_error(ssh_));
    throw SftpError(status == SSH_FX_PERMISSION_DENIED ? NasFailure::denied : NasFailure::other,
                    QStringLiteral("%1: status %2: %3").arg(step).arg(status).arg(detail), status);
}

void SftpSession::open()
{
    // The socket is ours from the start, so that a close can break off even the key exchange.
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray host = parameters_.host.trimmed().toUtf8();
    const QByteArray port = QByteArray::number(parameters_.port);
    if (const int status = ::getaddrinfo(host.constData(), port.constData(), &hints, &found); status != 0)
        throw SftpError(NasFailure::unreachable,
                        QStringLiteral("connect: %1: %2").arg(parameters_.host, text(::gai_strerror(status))));
    int fd = -1;
    int lastError = 0;
    for (addrinfo* entry = found; entry && !brokenOff_; entry = entry->ai_next) {
        fd = ::socket(entry->ai_family, entry->ai_socktype | SOCK_CLOEXEC, entry->ai_protocol);
        if (fd < 0)
            continue;
        fd_ = fd;
        if (::connect(fd, entry->ai_addr, entry->ai_addrlen) == 0)
            break;
        lastError = errno;
        fd_ = -1;
        ::close(fd);
        fd = -1;
    }
    ::freeaddrinfo(found);
    if (fd < 0 || brokenOff_) {
        if (fd >= 0)
            ::close(fd);
        throw SftpError(NasFailure::unreachable,
                        QStringLiteral("connect: %1").arg(brokenOff_ ? QStringLiteral("the connection was closed")
                                                                     : text(std::strerror(lastError))));
    }
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    ssh_ = ssh_new();
    if (!ssh_) {
        ::close(fd);
        throw SftpError(NasFailure::other, QStringLiteral("connect: no SSH session"));
    }
    // Nothing of the user's own SSH set-up (config, known hosts, agent, ~/.ssh keys) takes part:
    // the host key is pinned by the account and the credentials are the account's.
    const int off = 0;
    const long timeout = 30;
    socket_t socket = fd;
    const QByteArray user = parameters_.username.toUtf8();
    ssh_options_set(ssh_, SSH_OPTIONS_PROCESS_CONFIG, &off);
    ssh_options_set(ssh_, SSH_OPTIONS_HOST, host.constData());
    ssh_options_set(ssh_, SSH_OPTIONS_PORT, &parameters_.port);
    ssh_options_set(ssh_, SSH_OPTIONS_FD, &socket);
    if (!user.isEmpty())
        ssh_options_set(ssh_, SSH_OPTIONS_USER, user.constData());
    ssh_options_set(ssh_, SSH_OPTIONS_KNOWNHOSTS, "/dev/null");
    ssh_options_set(ssh_, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, "/dev/null");
    ssh_options_set(ssh_, SSH_OPTIONS_NODELAY, &on);
    ssh_options_set(ssh_, SSH_OPTIONS_TIMEOUT, &timeout);
    ssh_options_set(ssh_, SSH_OPTIONS_COMPRESSION, "no");
    if (ssh_connect(ssh_) != SSH_OK)
        failSession(QStringLiteral("connect"));

    ssh_key serverKey = nullptr;
    if (ssh_get_server_publickey(ssh_, &serverKey) != SSH_OK || !serverKey)
        failSession(QStringLiteral("host key"));
    const QString offered = sshFingerprint(serverKey);
    ssh_key_free(serverKey);
    if (offered.isEmpty() || !sameFingerprint(offered, parameters_.fingerprint))
        throw NasException(NasFailure::hostKey);

    bool in = false;
    for (const auto& key : parameters_.identities.keys()) {
        const int result = ssh_userauth_publickey(ssh_, nullptr, key.get());
        if (result == SSH_AUTH_ERROR)
            failSession(QStringLiteral("login"));
        if (result == SSH_AUTH_SUCCESS) {
            in = true;
            break;
        }
    }
    if (!in && parameters_.password) {
        const QByteArray password = parameters_.password->toUtf8();
        const int result = ssh_userauth_password(ssh_, nullptr, password.constData());
        if (result == SSH_AUTH_ERROR)
            failSession(QStringLiteral("login"));
        in = result == SSH_AUTH_SUCCESS;
    }
    if (!in)
        throw SftpError(NasFailure::auth, QStringLiteral("login: the server refused the credentials"));

    sftp_ = sftp_new(ssh_);
    if (!sftp_)
        failSession(QStringLiteral("sftp"));
    if (sftp_init(sftp_) != SSH_OK)
        failSession(QStringLiteral("sftp"));
}

void SftpSession::breakOff()
{
    brokenOff_ = true;
    const int fd = fd_;
    if (fd >= 0)
        ::shutdown(fd, SHUT_RDWR);
}

void SftpSession::end()
{
    reads_.clear();
    if (file_) {
        sftp_close(file_);
        file_ = nullptr;
    }
    if (sftp_) {
        sftp_free(sftp_);
        sftp_ = nullptr;
    }
    if (ssh_) {
        ssh_disconnect(ssh_);
        ssh_free(ssh_);
        ssh_ = nullptr;
        fd_ = -1;
    }
}

namespace {

SftpEntry entryOf(sftp_attributes attributes)
{
    SftpEntry entry;
    entry.name = text(attributes->name);
    entry.isFolder = attributes->type == SSH_FILEXFER_TYPE_DIRECTORY;
    entry.size = (attributes->flags & SSH_FILEXFER_ATTR_SIZE) ? static_cast<qint64>(attributes->size) : 0;
    entry.modifiedSeconds = (attributes->flags & SSH_FILEXFER_ATTR_ACMODTIME) ? attributes->mtime : 0;
    return entry;
}

} // namespace

QList<SftpEntry> SftpSession::list(const QString& path)
{
    const QByteArray where = (path.isEmpty() ? QStringLiteral(".") : path).toUtf8();
    sftp_dir dir = sftp_opendir(sftp_, where.constData());
    if (!dir)
        failRequest(QStringLiteral("list ") + path);
    QList<SftpEntry> entries;
    while (sftp_attributes attributes = sftp_readdir(sftp_, dir)) {
        entries.append(entryOf(attributes));
        sftp_attributes_free(attributes);
    }
    const bool complete = sftp_dir_eof(dir);
    sftp_closedir(dir);
    if (!complete)
        failRequest(QStringLiteral("list ") + path);
    return entries;
}

std::optional<SftpEntry> SftpSession::stat(const QString& path)
{
    const QByteArray where = path.toUtf8();
    sftp_attributes attributes = sftp_lstat(sftp_, where.constData());
    if (!attributes) {
        if (sftp_get_error(sftp_) == SSH_FX_NO_SUCH_FILE)
            return std::nullopt;
        failRequest(QStringLiteral("stat ") + path);
    }
    SftpEntry entry = entryOf(attributes);
    sftp_attributes_free(attributes);
    entry.name = path.section(u'/', -1);
    return entry;
}

void SftpSession::mkdir(const QString& path)
{
    if (sftp_mkdir(sftp_, path.toUtf8().constData(), 0755) != SSH_OK)
        failRequest(QStringLiteral("mkdir ") + path);
}

void SftpSession::rename(const QString& from, const QString& to)
{
    if (sftp_rename(sftp_, from.toUtf8().constData(), to.toUtf8().constData()) != SSH_OK)
        failRequest(QStringLiteral("rename ") + from);
}

void SftpSession::remove(const QString& path)
{
    if (sftp_unlink(sftp_, path.toUtf8().constData()) != SSH_OK)
        failRequest(QStringLiteral("remove ") + path);
}

void SftpSession::openForReading(const QString& path)
{
    closeFile();
    file_ = sftp_open(sftp_, path.toUtf8().constData(), O_RDONLY, 0);
    if (!file_)
        failRequest(QStringLiteral("open ") + path);
    // Requests stop at the size the file has now: asking past the end would leave answers
    // that the library no longer takes once it has seen the end.
    sftp_attributes attributes = sftp_fstat(file_);
    if (!attributes)
        failRequest(QStringLiteral("open ") + path);
    readSize_ = (attributes->flags & SSH_FILEXFER_ATTR_SIZE) ? attributes->size : 0;
    sftp_attributes_free(attributes);
    requested_ = 0;
    readEnded_ = false;
}

void SftpSession::dropReads()
{
    QByteArray sink(kReadRequest, Qt::Uninitialized);
    while (!reads_.empty()) {
        const auto [id, length] = reads_.front();
        reads_.pop_front();
        if (sftp_async_read(file_, sink.data(), length, id) < 0)
            failRequest(QStringLiteral("read"));
    }
}

QByteArray SftpSession::readNext(qint64 limit)
{
    if (!file_)
        failSession(QStringLiteral("read"));
    QByteArray out(limit, Qt::Uninitialized);
    qint64 got = 0;
    while (got < limit && !readEnded_) {
        // Keep the pipe full: the server answers each request while we take the earlier ones.
        while (reads_.size() < kReadsInFlight && requested_ < readSize_) {
            const uint32_t length = static_cast<uint32_t>(std::min<uint64_t>(kReadRequest, readSize_ - requested_));
            const int id = sftp_async_read_begin(file_, length);
            if (id < 0)
                failRequest(QStringLiteral("read"));
            reads_.emplace_back(static_cast<uint32_t>(id), length);
            requested_ += length;
        }
        if (reads_.empty()) {
            readEnded_ = true;
            break;
        }
        const auto [id, length] = reads_.front();
        if (limit - got < length)
            break;
        reads_.pop_front();
        const int n = sftp_async_read(file_, out.data() + got, length, id);
        if (n < 0)
            failRequest(QStringLiteral("read"));
        if (n == 0) {
            // The file ended early (it shrank): what is left would be empty as well.
            readEnded_ = true;
            reads_.clear();
            break;
        }
        got += n;
        if (static_cast<uint32_t>(n) < length) {
            // A short answer before the end: the requests after it would leave a gap. Take
            // their answers, then ask again from where the data stopped.
            const uint64_t resume = requested_ - static_cast<uint64_t>(length - static_cast<uint32_t>(n))
                - [&] {
                      uint64_t pending = 0;
                      for (const auto& read : reads_)
                          pending += read.second;
                      return pending;
                  }();
            dropReads();
            sftp_seek64(file_, resume);
            requested_ = resume;
        }
    }
    out.truncate(got);
    return out;
}

void SftpSession::openForWriting(const QString& path)
{
    closeFile();
    file_ = sftp_open(sftp_, path.toUtf8().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!file_)
        failRequest(QStringLiteral("open ") + path);
}

namespace {

void putUint32(QByteArray& out, uint32_t value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

uint32_t readUint32(const char* bytes)
{
    const auto* u = reinterpret_cast<const unsigned char*>(bytes);
    return uint32_t(u[0]) << 24 | uint32_t(u[1]) << 16 | uint32_t(u[2]) << 8 | uint32_t(u[3]);
}

constexpr uint8_t kFxpClose = 4;
constexpr uint8_t kFxpFstat = 8;
constexpr uint8_t kFxpLstat = 7;
constexpr uint8_t kFxpWrite = 6;
constexpr uint8_t kFxpStatus = 101;
constexpr uint8_t kFxpAttrs = 105;

} // namespace

bool SftpSession::readExactly(char* into, uint32_t size)
{
    uint32_t got = 0;
    while (got < size) {
        const int n = ssh_channel_read(sftp_->channel, into + got, size - got, 0);
        if (n <= 0)
            return false;
        got += static_cast<uint32_t>(n);
    }
    return true;
}

QByteArray SftpSession::takeAnswer(const QString& step, uint32_t id, uint8_t& type)
{
    char head[4];
    if (!readExactly(head, 4))
        failSession(step);
    const uint32_t length = readUint32(head);
    if (length < 9 || length > 64 * 1024)
        throw SftpError(NasFailure::other, step + QStringLiteral(": a malformed answer"));
    QByteArray body(length, Qt::Uninitialized);
    if (!readExactly(body.data(), length))
        failSession(step);
    if (readUint32(body.constData() + 1) != id)
        throw SftpError(NasFailure::other, step + QStringLiteral(": an answer out of turn"));
    type = uint8_t(body[0]);
    return body;
}

namespace {

// The error of a status answer other than OK.
SftpError refusal(const QString& step, const QByteArray& body)
{
    const uint32_t status = readUint32(body.constData() + 5);
    QString text;
    if (body.size() >= 13) {
        const uint32_t textLength = readUint32(body.constData() + 9);
        text = QString::fromUtf8(body.mid(13, std::min<qsizetype>(textLength, body.size() - 13)));
    }
    return SftpError(status == SSH_FX_PERMISSION_DENIED ? NasFailure::denied : NasFailure::other,
                     QStringLiteral("%1: status %2: %3").arg(step).arg(status).arg(text), static_cast<int>(status));
}

} // namespace

std::optional<SftpError> SftpSession::takeWriteAnswer()
{
    if (writes_.empty())
        throw SftpError(NasFailure::other, QStringLiteral("write: an answer out of turn"));
    uint8_t type = 0;
    const QByteArray body = takeAnswer(QStringLiteral("write"), writes_.front(), type);
    writes_.pop_front();
    if (type != kFxpStatus)
        throw SftpError(NasFailure::other, QStringLiteral("write: an answer out of turn"));
    if (readUint32(body.constData() + 5) != SSH_FX_OK)
        return refusal(QStringLiteral("write"), body);
    return std::nullopt;
}

void SftpSession::finishWrites()
{
    // Every answer is taken, in order, even after a refusal: the ones still coming would
    // otherwise meet the next request on the channel. The first refusal is the failure.
    std::optional<SftpError> refused;
    while (!writes_.empty()) {
        std::optional<SftpError> answer = takeWriteAnswer();
        if (answer && !refused)
            refused = std::move(answer);
    }
    if (refused)
        throw *refused;
}

void SftpSession::sendRequest(const QString& step, const QByteArray& packet)
{
    if (ssh_channel_write(sftp_->channel, packet.constData(), static_cast<uint32_t>(packet.size())) != packet.size())
        failSession(step);
}

void SftpSession::write(const char* data, qint64 size)
{
    if (!file_)
        failSession(QStringLiteral("write"));
    // The library waits for each write's answer before it sends the next; over any distance
    // that is one round trip per piece. Our own write requests on the same channel keep
    // several in flight, and their answers are taken here, in order.
    const QByteArray handle(static_cast<const char*>(ssh_string_data(file_->handle)),
                            static_cast<qsizetype>(ssh_string_len(file_->handle)));
    qint64 written = 0;
    while (written < size) {
        const qint64 piece = std::min(kWritePiece, size - written);
        const uint32_t id = ++sftp_->id_counter;
        QByteArray packet;
        packet.reserve(piece + handle.size() + 32);
        putUint32(packet, static_cast<uint32_t>(1 + 4 + 4 + handle.size() + 8 + 4 + piece));
        packet.append(char(kFxpWrite));
        putUint32(packet, id);
        putUint32(packet, static_cast<uint32_t>(handle.size()));
        packet.append(handle);
        putUint32(packet, static_cast<uint32_t>(file_->offset >> 32));
        putUint32(packet, static_cast<uint32_t>(file_->offset));
        putUint32(packet, static_cast<uint32_t>(piece));
        packet.append(data + written, piece);
        sendRequest(QStringLiteral("write"), packet);
        writes_.push_back(id);
        file_->offset += static_cast<uint64_t>(piece);
        written += piece;
        while (writes_.size() >= kWritesInFlight) {
            if (std::optional<SftpError> refused = takeWriteAnswer()) {
                // The answers to the writes still in flight are taken before the failure.
                try {
                    finishWrites();
                } catch (const SftpError&) {
                }
                throw *refused;
            }
        }
    }
}

void SftpSession::forgetFile()
{
    // The library's record of the open file, freed as the library frees it, without a request.
    sftp_file file = file_;
    file_ = nullptr;
    ssh_string_free(file->handle);
    std::free(file->name);
    std::free(file);
}

qint64 SftpSession::finishWriting(const QString* look, bool* present)
{
    if (!file_)
        failSession(QStringLiteral("write"));
    const QByteArray handle(static_cast<const char*>(ssh_string_data(file_->handle)),
                            static_cast<qsizetype>(ssh_string_len(file_->handle)));
    // The size and the close go out right behind the last writes, so that all their answers
    // come back in one flight.
    const uint32_t statId = ++sftp_->id_counter;
    const uint32_t closeId = ++sftp_->id_counter;
    QByteArray packets;
    for (const auto& [type, id] : {std::pair(kFxpFstat, statId), std::pair(kFxpClose, closeId)}) {
        putUint32(packets, static_cast<uint32_t>(1 + 4 + 4 + handle.size()));
        packets.append(char(type));
        putUint32(packets, id);
        putUint32(packets, static_cast<uint32_t>(handle.size()));
        packets.append(handle);
    }
    const uint32_t lookId = look ? ++sftp_->id_counter : 0;
    const QByteArray looked = look ? look->toUtf8() : QByteArray();
    if (look) {
        putUint32(packets, static_cast<uint32_t>(1 + 4 + 4 + looked.size()));
        packets.append(char(kFxpLstat));
        putUint32(packets, lookId);
        putUint32(packets, static_cast<uint32_t>(looked.size()));
        packets.append(looked);
    }
    // The server lets go of the handle with the close, whatever else it answers.
    forgetFile();
    sendRequest(QStringLiteral("write"), packets);
    // Every answer is taken, in order, so that the channel stays in step after a refusal; the
    // first refusal is the failure.
    std::optional<SftpError> refused;
    auto refuse = [&](SftpError error) {
        if (!refused)
            refused.emplace(std::move(error));
    };
    uint8_t type = 0;
    while (!writes_.empty()) {
        if (std::optional<SftpError> answer = takeWriteAnswer())
            refuse(std::move(*answer));
    }
    qint64 size = -1;
    const QByteArray attributes = takeAnswer(QStringLiteral("write"), statId, type);
    const uint32_t flags = attributes.size() >= 9 ? readUint32(attributes.constData() + 5) : 0;
    if (type == kFxpStatus)
        refuse(refusal(QStringLiteral("write"), attributes));
    else if (type != kFxpAttrs || !(flags & SSH_FILEXFER_ATTR_SIZE) || attributes.size() < 17)
        refuse(SftpError(NasFailure::other, QStringLiteral("write: no size of the written file")));
    else
        size = qint64(uint64_t(readUint32(attributes.constData() + 9)) << 32 | readUint32(attributes.constData() + 13));
    const QByteArray closed = takeAnswer(QStringLiteral("close"), closeId, type);
    if (type != kFxpStatus)
        refuse(SftpError(NasFailure::other, QStringLiteral("close: an answer out of turn")));
    else if (readUint32(closed.constData() + 5) != SSH_FX_OK)
        refuse(refusal(QStringLiteral("close"), closed));
    if (look) {
        const QString step = QStringLiteral("stat ") + *look;
        const QByteArray entry = takeAnswer(step, lookId, type);
        if (type == kFxpAttrs)
            *present = true;
        else if (type != kFxpStatus)
            refuse(SftpError(NasFailure::other, step + QStringLiteral(": an answer out of turn")));
        else if (readUint32(entry.constData() + 5) == SSH_FX_NO_SUCH_FILE)
            *present = false;
        else
            refuse(refusal(step, entry));
    }
    if (refused)
        throw *refused;
    return size;
}

void SftpSession::closeFile()
{
    if (!file_)
        return;
    reads_.clear();
    if (!writes_.empty()) {
        try {
            finishWrites();
        } catch (...) {
            writes_.clear();
            sftp_file file = file_;
            file_ = nullptr;
            sftp_close(file);
            throw;
        }
    }
    sftp_file file = file_;
    file_ = nullptr;
    if (sftp_close(file) != SSH_OK)
        failRequest(QStringLiteral("close"));
}

} // namespace tandelo
