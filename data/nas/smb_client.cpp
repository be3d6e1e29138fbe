/*
 * Runs SMB file sessions through libsmbclient, which is loaded at run time, and turns its errno
 * results into SmbError. SmbLibrary holds the table of library functions, ProcessSettings lets one
 * call at a time into them with the calling session's dialects, and SmbSession builds on both.
 * Path operations start the session on demand, while readAt() and write() need a file that is
 * already open; a session keeps at most one. The turn taken by SettingsGuard is not reentrant, so
 * start(), end() and closeFile() must run before a caller takes its own guard. fail() reads errno,
 * so cleanup ahead of it has to save and restore that value.
 */
#include "data/nas/smb_client.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QUrl>

#include <condition_variable>
#include <cstring>
#include <mutex>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <netdb.h>
#include <sys/stat.h>
#include <unistd.h>

#include <libsmbclient.h>

namespace tandelo {

// The base class is initialised before the members, so smbFailure() still sees the full message
// before it is moved into message_. utf8_ is built from message_ and therefore depends on message_
// being declared ahead of it.
SmbError::SmbError(SmbErrorKind kind, QString message, bool duringStart)
    : NasException(smbFailure(kind, duringStart, message)), kind_(kind), duringStart_(duringStart),
      message_(std::move(message)), utf8_(message_.toStdString())
{
}

// Sorts an errno value into a kind, with the step deciding what a refusal means: EACCES gives
// authentication during start and accessDenied in a listing. Values without a case become unknown.
SmbErrorKind smbErrorKind(int error, SmbStep step)
{
    switch (error) {
    case ENOENT:
        return SmbErrorKind::notFound;
    case EIO:
        return SmbErrorKind::inputOutput;
    case EACCES:
    case EPERM:
        // The only refusal while a session starts is the logon's.
        return step == SmbStep::start ? SmbErrorKind::authentication : SmbErrorKind::accessDenied;
    case EEXIST:
        return SmbErrorKind::alreadyExists;
    case ENOTDIR:
        return SmbErrorKind::notADirectory;
    case EINVAL:
        return SmbErrorKind::invalidParameter;
    case ENOSPC:
    case EDQUOT:
        return SmbErrorKind::diskFull;
    case EPIPE:
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ECONNABORTED:
    case ECONNRESET:
    case ECONNREFUSED:
    case ENOTCONN:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    // readAt() and write() set EBADF themselves when no file is open, so using a closed session
    // reports as a lost connection and ends as NasFailure::unreachable.
    case EBADF:
        return SmbErrorKind::connection;
    case ETIMEDOUT:
        return SmbErrorKind::timeout;
    default:
        return SmbErrorKind::unknown;
    }
}

// Reduces the kind to the failure that NasException carries. Kinds without a case of their own,
// such as inputOutput or notADirectory, fall through to the check of the message text at the end.
NasFailure smbFailure(SmbErrorKind kind, bool duringStart, const QString& message)
{
    switch (kind) {
    case SmbErrorKind::authentication:
        return NasFailure::auth;
    case SmbErrorKind::accessDenied:
        return NasFailure::denied;
    case SmbErrorKind::connection:
    case SmbErrorKind::timeout:
        return NasFailure::unreachable;
    case SmbErrorKind::diskFull:
        return NasFailure::full;
    case SmbErrorKind::alreadyExists:
        return NasFailure::nameTaken;
    case SmbErrorKind::notFound:
        // ENOENT while starting means that the share's top folder could not be found, so the
        // connection's settings are at fault. Later it concerns a single path and falls through,
        // normally to other.
        if (duringStart)
            return NasFailure::invalid;
        break;
    default:
        break;
    }
    return message.contains(QStringLiteral("Can not resolve")) ? NasFailure::unreachable : NasFailure::other;
}

// The types come from the library's header through decltype, so a changed signature shows up at
// compile time although the functions are looked up by name at run time. The smbc_getFunction
// entries return the context's own function, hence the double call form api.open(context)(context,
// ...).
struct SmbLibrary::Api {
    decltype(&smbc_new_context) newContext;
    decltype(&smbc_init_context) initContext;
    decltype(&smbc_free_context) freeContext;
    decltype(&smbc_setDebug) setDebug;
    decltype(&smbc_setOptionDebugToStderr) setDebugToStderr;
    decltype(&smbc_setTimeout) setTimeout;
    decltype(&smbc_setPort) setPort;
    decltype(&smbc_setOptionUserData) setUserData;
    decltype(&smbc_getOptionUserData) getUserData;
    decltype(&smbc_setOptionSmbEncryptionLevel) setEncryptionLevel;
    decltype(&smbc_setOptionUseKerberos) setUseKerberos;
    decltype(&smbc_setOptionFallbackAfterKerberos) setFallbackAfterKerberos;
    decltype(&smbc_setOptionNoAutoAnonymousLogin) setNoAutoAnonymousLogin;
    decltype(&smbc_setOptionUseCCache) setUseCCache;
    decltype(&smbc_setOptionProtocols) setProtocols;
    decltype(&smbc_setFunctionAuthDataWithContext) setAuthFunction;
    decltype(&smbc_setConfiguration) setConfiguration;
    decltype(&smbc_version) version;
    decltype(&smbc_getFunctionOpen) open;
    decltype(&smbc_getFunctionRead) read;
    decltype(&smbc_getFunctionWrite) write;
    decltype(&smbc_getFunctionClose) close;
    decltype(&smbc_getFunctionLseek) lseek;
    decltype(&smbc_getFunctionFstat) fstat;
    decltype(&smbc_getFunctionOpendir) opendir;
    decltype(&smbc_getFunctionReaddirPlus) readdirplus;
    decltype(&smbc_getFunctionClosedir) closedir;
    decltype(&smbc_getFunctionMkdir) mkdir;
    decltype(&smbc_getFunctionUnlink) unlink;
    decltype(&smbc_getFunctionRename) rename;
};

namespace {

// Looks up one symbol and stores it with the type of its target field. A missing symbol throws at
// once, so a constructed SmbLibrary has no null entry among the functions bound this way.
template <typename T> void bind(void* handle, const char* name, T& target)
{
    target = reinterpret_cast<T>(::dlsym(handle, name));
    if (!target)
        throw SmbError(SmbErrorKind::unknown, QStringLiteral("libsmbclient lacks ") + QLatin1String(name), true);
}

// libsmbclient as packaged here is built without its thread support (no smbc_thread_posix):
// its talloc stack frames and its settings (the dialect range, the whole configuration) are
// the process's. So one call runs at a time in the whole process, and the settings are those
// of the session that makes the call, set before it: one account's dialects never reach
// another's session, not even through a reconnect that the library makes on its own.
class ProcessSettings {
public:
    static ProcessSettings& get()
    {
        static ProcessSettings settings;
        return settings;
    }

    // Waits until no other call runs.
    void acquire()
    {
        // The mutex guards just the flag and is free again while the library call runs. A thread
        // that already holds the turn and calls acquire() again waits for itself forever.
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return !busy_; });
        busy_ = true;
    }

    // Makes the process's settings those of this session (while acquired). `started`: a
    // context was just initialised, which reads the machine's configuration again.
    void apply(bool smb3, SMBCCTX* context, bool started)
    {
        // Skips the work when the last applied dialects already fit. An SMB3 session calling after
        // an SMB2 one sets the range again, and its next call returns here. A newly initialised
        // context goes on regardless, because its start has replaced the process's configuration.
        if (!started && configured_ && smb3_ == smb3)
            return;
        const SmbLibrary::Api& api = SmbLibrary::get().api();
        if (started) {
            // Our own configuration replaces the machine's smb.conf (and ~/.smb), which could
            // otherwise weaken signing (and with it let a guest session through) or turn
            // Kerberos and name services on.
            if (privateConfiguration_.isEmpty()) {
                // Written for the first context and reused for later ones through its path.
                // Automatic removal is off because the file has to outlive this local object; the
                // destructor of ProcessSettings deletes it.
                QTemporaryFile file(QDir::temp().filePath(QStringLiteral("tandelo-smb-XXXXXX.conf")));
                file.setAutoRemove(false);
                if (file.open()) {
                    file.write("[global]\n"
                               "client use kerberos = off\n"
                               "client signing = required\n"
                               "client ipc signing = required\n"
                               "client lanman auth = no\n"
                               "client plaintext auth = no\n"
                               "client ntlmv2 auth = yes\n"
                               "name resolve order = host\n"
                               "client max protocol = SMB3_11\n");
                    file.close();
                    privateConfiguration_ = QFile::encodeName(file.fileName());
                }
            }
            // An empty path means that the file could not be opened. The session is then refused
            // rather than run with the machine's own signing and Kerberos settings.
            if (privateConfiguration_.isEmpty() || api.setConfiguration(context, privateConfiguration_.constData()) != 0)
                throw SmbError(SmbErrorKind::unknown, QStringLiteral("connect: the SMB configuration cannot be set"), true);
        }
        // Must follow setConfiguration(), whose file sets a protocol limit of its own. The two
        // ranges do not overlap, so an SMB3 session cannot fall back to SMB2 and an SMB2 session
        // does not move up.
        if (smb3)
            api.setProtocols(context, "SMB3_00", "SMB3_11");
        else
            api.setProtocols(context, "SMB2_02", "SMB2_10");
        smb3_ = smb3;
        configured_ = true;
    }

    ~ProcessSettings()
    {
        if (!privateConfiguration_.isEmpty())
            QFile::remove(QFile::decodeName(privateConfiguration_));
    }

    // Clears the flag under the mutex and wakes one waiter after unlocking. One is enough, since a
    // release frees exactly one turn.
    void release()
    {
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
        }
        wake_.notify_one();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    // True while some session has its turn. The fields below it are read and changed by apply()
    // under that turn, not under mutex_.
    bool busy_ = false;
    // Tells whether smb3_ reflects a real setting yet. Without it, the initial false would look
    // like an SMB2 range that had already been applied.
    bool configured_ = false;
    bool smb3_ = false;
    QByteArray privateConfiguration_;
};

// Holds the process-wide turn for one scope, so an SmbError thrown by fail() inside that scope
// gives the turn back during unwinding. A null context takes the turn without applying settings,
// which start() needs because its context does not exist yet; it calls started() later.
class SettingsGuard {
public:
    SettingsGuard(bool smb3, void* context) : smb3_(smb3)
    {
        ProcessSettings::get().acquire();
        if (context)
            ProcessSettings::get().apply(smb3_, static_cast<SMBCCTX*>(context), false);
    }
    ~SettingsGuard() { ProcessSettings::get().release(); }
    void started(void* context) { ProcessSettings::get().apply(smb3_, static_cast<SMBCCTX*>(context), true); }

private:
    bool smb3_;
};

// The credentials of the context's own session, never those of another context.
void giveCredentials(SMBCCTX* context, const char*, const char*, char*, int, char* user, int userSize,
                     char* password, int passwordSize)
{
    // The user data is the two-element array that start() registered: the user name first, then
    // the password. snprintf cuts a value that does not fit and still terminates it.
    const auto* credentials = static_cast<const std::string*>(SmbLibrary::get().api().getUserData(context));
    if (!credentials)
        return;
    std::snprintf(user, static_cast<size_t>(userSize), "%s", credentials[0].c_str());
    std::snprintf(password, static_cast<size_t>(passwordSize), "%s", credentials[1].c_str());
}

// Turns the host into a numeric address for the session's URLs, so the library has no name to look
// up. Failure throws the connection kind, which maps to NasFailure::unreachable.
QString resolveHost(const QString& host)
{
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int status = ::getaddrinfo(host.trimmed().toUtf8().constData(), nullptr, &hints, &found);
    if (status != 0 || !found)
        throw SmbError(SmbErrorKind::connection,
                       QStringLiteral("connect: Can not resolve %1: %2").arg(host, QString::fromUtf8(::gai_strerror(status))),
                       true);
    // libsmbclient reads a bracketed IPv6 address in its URLs badly: take IPv4 where there is one.
    QString address;
    // The first IPv4 address wins and ends the search, even if an IPv6 one was noted before it.
    // Otherwise the first IPv6 address stays, in brackets so that its colons do not mix with the
    // port's.
    for (addrinfo* entry = found; entry; entry = entry->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        if (entry->ai_family == AF_INET) {
            ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(entry->ai_addr)->sin_addr, text, sizeof text);
            address = QString::fromLatin1(text);
            break;
        }
        if (entry->ai_family == AF_INET6 && address.isEmpty()) {
            ::inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(entry->ai_addr)->sin6_addr, text, sizeof text);
            address = QStringLiteral("[%1]").arg(QString::fromLatin1(text));
        }
    }
    ::freeaddrinfo(found);
    return address;
}

// Gives the word that opens an error message; fail() joins it with the path and the system's error
// text, as in "list Photos: Permission denied".
QString stepName(SmbStep step)
{
    switch (step) {
    case SmbStep::start:
        return QStringLiteral("connect");
    case SmbStep::listing:
        return QStringLiteral("list");
    case SmbStep::read:
        return QStringLiteral("read");
    case SmbStep::write:
        return QStringLiteral("write");
    case SmbStep::other:
        break;
    }
    return QStringLiteral("request");
}

} // namespace

SmbLibrary::SmbLibrary() : api_(std::make_unique<Api>())
{
    // RTLD_NOW resolves the library's symbols here, so an unusable installation fails at load time
    // and not in the middle of a later call. RTLD_LOCAL keeps its symbols out of the lookups of
    // libraries loaded afterwards.
    void* handle = ::dlopen("libsmbclient.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw SmbError(SmbErrorKind::unknown,
                       QStringLiteral("connect: libsmbclient cannot be loaded: ") + QString::fromLocal8Bit(::dlerror()),
                       true);
    Api& a = *api_;
    bind(handle, "smbc_new_context", a.newContext);
    bind(handle, "smbc_init_context", a.initContext);
    bind(handle, "smbc_free_context", a.freeContext);
    bind(handle, "smbc_setDebug", a.setDebug);
    bind(handle, "smbc_setOptionDebugToStderr", a.setDebugToStderr);
    bind(handle, "smbc_setTimeout", a.setTimeout);
    bind(handle, "smbc_setPort", a.setPort);
    bind(handle, "smbc_setOptionUserData", a.setUserData);
    bind(handle, "smbc_getOptionUserData", a.getUserData);
    bind(handle, "smbc_setOptionSmbEncryptionLevel", a.setEncryptionLevel);
    bind(handle, "smbc_setOptionUseKerberos", a.setUseKerberos);
    bind(handle, "smbc_setOptionFallbackAfterKerberos", a.setFallbackAfterKerberos);
    bind(handle, "smbc_setOptionNoAutoAnonymousLogin", a.setNoAutoAnonymousLogin);
    bind(handle, "smbc_setOptionUseCCache", a.setUseCCache);
    bind(handle, "smbc_setOptionProtocols", a.setProtocols);
    bind(handle, "smbc_setFunctionAuthDataWithContext", a.setAuthFunction);
    bind(handle, "smbc_setConfiguration", a.setConfiguration);
    bind(handle, "smbc_version", a.version);
    bind(handle, "smbc_getFunctionOpen", a.open);
    bind(handle, "smbc_getFunctionRead", a.read);
    bind(handle, "smbc_getFunctionWrite", a.write);
    bind(handle, "smbc_getFunctionClose", a.close);
    bind(handle, "smbc_getFunctionLseek", a.lseek);
    bind(handle, "smbc_getFunctionFstat", a.fstat);
    bind(handle, "smbc_getFunctionOpendir", a.opendir);
    bind(handle, "smbc_getFunctionReaddirPlus", a.readdirplus);
    bind(handle, "smbc_getFunctionClosedir", a.closedir);
    bind(handle, "smbc_getFunctionMkdir", a.mkdir);
    bind(handle, "smbc_getFunctionUnlink", a.unlink);
    bind(handle, "smbc_getFunctionRename", a.rename);
    // Contexts of several connections are used from their own threads.
    if (auto threads = reinterpret_cast<void (*)()>(::dlsym(handle, "smbc_thread_posix")))
        threads();
    if (const char* text = a.version())
        version_ = QString::fromUtf8(text);
    // Asks the loader which file it really took, since the name given to dlopen() is resolved
    // through the system's search path.
    link_map* map = nullptr;
    if (::dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name)
        path_ = QFile::decodeName(map->l_name);
    // The handle stays open for the life of the process: contexts may outlive any one user.
}

SmbLibrary& SmbLibrary::get()
{
    // A failed load is tried again on the next call (the error says why).
    static std::mutex mutex;
    // Stays null when the constructor throws, because reset() is reached only with a finished
    // object; that is what lets the next call try again.
    static std::unique_ptr<SmbLibrary> library;
    std::lock_guard lock(mutex);
    if (!library)
        library.reset(new SmbLibrary());
    return *library;
}

// Loads the library if that has not happened yet. A failed load gives an empty string instead of
// an error, so callers can show the version without handling SmbError.
QString loadedSmbLibraryVersion()
{
    try {
        return SmbLibrary::get().version();
    } catch (const SmbError&) {
        return {};
    }
}

// The credentials are kept as a separate array because the library holds a raw pointer to it as
// user data. The array must therefore live as long as the context, which the destructor ensures by
// calling end() before the members go.
SmbSession::SmbSession(SmbParameters parameters)
    : parameters_(std::move(parameters)), credentials_(new std::string[2])
{
    credentials_[0] = parameters_.username.toStdString();
    credentials_[1] = parameters_.password.toStdString();
}

SmbSession::~SmbSession()
{
    end();
}

// Builds the full URL of a path inside the share. Leading slashes are dropped and the separators
// stay unencoded: "/a b/c" in the share "My Files" ends in "/My%20Files/a%20b/c". An empty path,
// or one of slashes alone, gives the share's top folder.
QByteArray SmbSession::url(const QString& path) const
{
    QString relative = path;
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    QByteArray url = "smb://" + address_.toUtf8() + ':' + QByteArray::number(parameters_.port) + '/'
        + QUrl::toPercentEncoding(parameters_.share);
    if (!relative.isEmpty())
        url += '/' + QUrl::toPercentEncoding(relative, "/");
    return url;
}

void SmbSession::fail(SmbStep step, const QString& what) const
{
    // Read before anything else, because building the strings below may change errno.
    const int error = errno;
    const SmbErrorKind kind = smbErrorKind(error, step);
    throw SmbError(kind, QStringLiteral("%1 %2: %3").arg(stepName(step), what, QString::fromLocal8Bit(std::strerror(error))),
                   step == SmbStep::start);
}

// Drops any earlier session with its open file, then connects anew. On failure context_ is null
// again, so the next path operation makes a fresh attempt.
void SmbSession::start()
{
    end();
    // Without a user name the library logs on anonymously, which is not a log-on of the
    // account's: refused as a log-on would be.
    if (parameters_.username.trimmed().isEmpty())
        throw SmbError(SmbErrorKind::authentication, QStringLiteral("connect: no user name to log on with"), true);
    const SmbLibrary::Api& api = SmbLibrary::get().api();
    // Resolved before the turn is taken, so a slow name lookup does not hold up the calls of other
    // sessions.
    address_ = resolveHost(parameters_.host);
    SettingsGuard guard(parameters_.smb3, nullptr);
    SMBCCTX* context = api.newContext();
    if (!context)
        throw SmbError(SmbErrorKind::unknown, QStringLiteral("connect: no SMB context"), true);
    api.setDebug(context, 0);
    api.setDebugToStderr(context, 1);
    api.setTimeout(context, parameters_.timeoutMs);
    api.setUseKerberos(context, 0);
    api.setFallbackAfterKerberos(context, 0);
    api.setNoAutoAnonymousLogin(context, 1);
    api.setUseCCache(context, 0);
    // SMB3 sessions insist on encryption. The SMB2 dialects chosen for the others have none, so
    // those rely on the signing that the private configuration requires.
    api.setEncryptionLevel(context, parameters_.smb3 ? SMBC_ENCRYPTLEVEL_REQUIRE : SMBC_ENCRYPTLEVEL_NONE);
    api.setUserData(context, credentials_.get());
    api.setAuthFunction(context, &giveCredentials);
    if (!api.initContext(context)) {
        // Freeing the context may overwrite errno, which fail() needs to tell a refused logon from
        // a lost connection.
        const int error = errno;
        api.freeContext(context, 1);
        errno = error;
        fail(SmbStep::start, QStringLiteral("(context)"));
    }
    context_ = context;
    // After the context's start, which reads the machine's configuration.
    try {
        // Has to come before the first request below, so that signing and the dialect range are in
        // force when the connection is negotiated.
        guard.started(context);
    } catch (const SmbError&) {
        api.freeContext(context, 1);
        context_ = nullptr;
        throw;
    }
    // Opening the share's top folder logs on and connects the tree: every failure of the
    // session shows here, before any operation.
    SMBCFILE* top = api.opendir(context)(context, url({}).constData());
    if (!top) {
        const int error = errno;
        api.freeContext(context, 1);
        context_ = nullptr;
        errno = error;
        fail(SmbStep::start, parameters_.share);
    }
    api.closedir(context)(context, top);
}

// Does nothing without a context, so it can be called repeatedly. It takes the turn itself and
// must not be called under a SettingsGuard.
void SmbSession::end()
{
    if (!context_)
        return;
    const SmbLibrary::Api& api = SmbLibrary::get().api();
    auto* context = static_cast<SMBCCTX*>(context_);
    SettingsGuard guard(parameters_.smb3, context);
    // The result of this close is ignored. A writer that wants to hear of a late write failure has
    // to call closeFile() first.
    if (file_)
        api.close(context)(context, static_cast<SMBCFILE*>(file_));
    file_ = nullptr;
    // The second argument makes the library free the context even if it still has files or
    // connections open.
    api.freeContext(context, 1);
    context_ = nullptr;
}

QList<SmbEntry> SmbSession::list(const QString& path)
{
    // Connects on first use, or again after a failed start. This stands before the guard because
    // start() takes the turn itself and would otherwise wait forever.
    if (!context_)
        start();
    const SmbLibrary::Api& api = SmbLibrary::get().api();
    auto* context = static_cast<SMBCCTX*>(context_);
    SettingsGuard guard(parameters_.smb3, context);
    SMBCFILE* dir = api.opendir(context)(context, url(path).constData());
    if (!dir)
        fail(SmbStep::listing, path);
    QList<SmbEntry> entries;
    // readdirplus returns null both at the end and on an error, so errno is cleared first and
    // tells the two apart after the loop.
    errno = 0;
    while (const libsmb_file_info* info = api.readdirplus(context)(context, dir)) {
        if (!info->name)
            continue;
        const QString name = QString::fromUtf8(info->name);
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        SmbEntry entry;
        entry.name = name;
        // The attributes are a bit mask, so other bits do not matter: 0x11 & 0x10 is 0x10, a
        // folder, while 0x01 & 0x10 is 0.
        entry.isFolder = (info->attrs & 0x10) != 0;
        entry.size = static_cast<qint64>(info->size);
        entry.modifiedSeconds = static_cast<qint64>(info->mtime_ts.tv_sec);
        entries.append(entry);
    }
    // Saved because closedir() may change it. ENOENT at the end of the loop is taken as the end of
    // the listing, so an empty folder gives an empty list.
    const int error = errno;
    api.closedir(context)(context, dir);
    if (error != 0 && error != ENOENT) {
        errno = error;
        fail(SmbStep::listing, path);
    }
    return entries;
}

void SmbSession::mkdir(const QString& path)
{
    if (!context_)
        start();
    const SmbLibrary::Api& api = SmbLibrary::get().api();
    auto* context = static_cast<SMBCCTX*>(context_);
    SettingsGuard guard(parameters_.smb3, context);
    // A name that is already there gives EEXIST, which reaches the caller as alreadyExists and
    // NasFailure::nameTaken.
    if (api.mkdir(context)(context, url(path).constData(), 0755) < 0)
        fail(SmbStep::other, path);
}

void SmbSession::unlink(const QString& path)
{
    if (!context_)
        start();
    const SmbLibrary::Api& api = SmbLibrary::get().api();
    auto* context = static_cast<SMBCCTX*>(context_);
    SettingsGuard guard(parameters_.smb3, context);
    // A missing file is an error too: ENOENT becomes notFound and, outside the start,
    // NasFailure::other.
    if (api.unlink(context)(context, url(path).constData()) < 0)
        fail(SmbStep::other, path);
}

// Works in two steps: reserve the new name, then rename over the reservation. If the name is
// taken, the exclusive open fails with EEXIST and the source stays untouched.
void SmbSession::rename(const QString& from, const QString& to)
{
    if (!context_)
        start();
    const SmbLibrary::Api& api = SmbLibrary::get().api();
    auto* context = static_cast<SMBCCTX*>(context_);
    SettingsGuard guard(parameters_.smb3, context);
    const QByteArray target = url(to);
    // The library's rename deletes an existing target. An empty file of our own, made only if
    // the name is free, holds the name: the rename then replaces nothing but it.
    SMBCFILE* reserved = api.open(context)(context, target.constData(), O_CREAT | O_EXCL | O_WRONLY, 0644);
    if (!reserved)
        fail(SmbStep::other, to);
    api.close(context)(context, reserved);
    if (api.rename(context)(context, url(from).constData(), context, target.constData()) < 0) {
        // Removes the reservation so that a failed rename leaves no empty file behind. The
        // rename's errno is kept, since the removal may replace it.
        const int error = errno;
        api.unlink(context)(context, target.constData());
        errno = error;
        fail(SmbStep::other, from);
    }
}

// Opens the file and returns its size at that moment. The session takes the handle over after
// fstat() has worked; before that, a failure closes it here.
qint64 SmbSession::openForReading(const QString& path)
{
    if (!context_)
        start();
    // Closes the previous file before the guard below is taken, as closeFile() needs the turn for
    // itself. An error from that close is thrown here, and the new file is then not opened.
    closeFile();
    const SmbLibrary::Api& api = SmbLibrary::get().api();
    auto* context = static_cast<SMBCCTX*>(context_);
    SettingsGuard guard(parameters_.smb3, context);
    SMBCFILE* file = api.open(context)(context, url(path).constData(), O_RDONLY, 0);
    if (!file)
        fail(SmbStep::read, path);
    struct stat status {};
    if (api.fstat(context)(context, file, &status) < 0) {
        const int error = errno;
        api.close(context)(context, file);
        errno = error;
        fail(SmbStep::read, path);
    }
    file_ = file;
    fileOffset_ = 0;
    return static_cast<qint64>(status.st_size);
}

// Returns up to count bytes from the offset; a shorter piece means that the file ended. It does
// not start a session, because a new one would have no open file to read from.
QByteArray SmbSession::readAt(qint64 offset, qint64 count)
{
    const SmbLibrary::Api& api = SmbLibrary::get().api();
    auto* context = static_cast<SMBCCTX*>(context_);
    auto* file = static_cast<SMBCFILE*>(file_);
    if (!context || !file) {
        errno = EBADF;
        fail(SmbStep::read, QStringLiteral("(closed)"));
    }
    SettingsGuard guard(parameters_.smb3, context);
    // Reading in order needs no seek. For a 5000-byte file, readAt(0, 4096) leaves fileOffset_ at
    // 4096, so readAt(4096, 4096) reads straight on and returns 904 bytes.
    if (offset != fileOffset_) {
        if (api.lseek(context)(context, file, static_cast<off_t>(offset), SEEK_SET) < 0)
            fail(SmbStep::read, QStringLiteral("(seek)"));
        fileOffset_ = offset;
    }
    QByteArray piece(count, Qt::Uninitialized);
    qint64 got = 0;
    // One read may give less than was asked for, so the loop goes on until the piece is full or a
    // read returns 0 at the end of the file.
    while (got < count) {
        const ssize_t n = api.read(context)(context, file, piece.data() + got, static_cast<size_t>(count - got));
        if (n < 0)
            fail(SmbStep::read, QStringLiteral("(data)"));
        if (n == 0)
            break;
        got += n;
        fileOffset_ += n;
    }
    piece.truncate(got);
    return piece;
}

// Creates the file or empties an existing one at once, so the old content is gone even if no write
// follows.
void SmbSession::openForWriting(const QString& path)
{
    if (!context_)
        start();
    closeFile();
    const SmbLibrary::Api& api = SmbLibrary::get().api();
    auto* context = static_cast<SMBCCTX*>(context_);
    SettingsGuard guard(parameters_.smb3, context);
    SMBCFILE* file = api.open(context)(context, url(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!file)
        fail(SmbStep::write, path);
    file_ = file;
    fileOffset_ = 0;
}

// Sends the whole block at the file's current position, or throws; by then some of it may already
// be written. The turn is held throughout, so other sessions wait until the block is done.
void SmbSession::write(const char* data, qint64 size)
{
    const SmbLibrary::Api& api = SmbLibrary::get().api();
    auto* context = static_cast<SMBCCTX*>(context_);
    auto* file = static_cast<SMBCFILE*>(file_);
    if (!context || !file) {
        errno = EBADF;
        fail(SmbStep::write, QStringLiteral("(closed)"));
    }
    SettingsGuard guard(parameters_.smb3, context);
    constexpr qint64 kPiece = 1024 * 1024;
    qint64 written = 0;
    // Each call offers at most 1 MiB: a block of 2.5 MiB takes three calls if the library accepts
    // each piece whole. After a partial write the loop goes on from the first byte not taken.
    while (written < size) {
        const ssize_t n = api.write(context)(context, file, data + written,
                                             static_cast<size_t>(std::min(kPiece, size - written)));
        if (n < 0)
            fail(SmbStep::write, QStringLiteral("(data)"));
        // Without this the loop would repeat the same piece endlessly. A count of 0 is not
        // reported through errno, so EIO is set for fail() to read.
        if (n == 0) {
            errno = EIO;
            fail(SmbStep::write, QStringLiteral("(nothing taken)"));
        }
        written += n;
        fileOffset_ += n;
    }
}

// Does nothing when no file is open. A failed close is reported as a write failure, whichever way
// the file was opened.
void SmbSession::closeFile()
{
    if (!file_ || !context_)
        return;
    const SmbLibrary::Api& api = SmbLibrary::get().api();
    auto* context = static_cast<SMBCCTX*>(context_);
    SettingsGuard guard(parameters_.smb3, context);
    auto* file = static_cast<SMBCFILE*>(file_);
    // Cleared before the close, so that a failure does not leave a used handle for end() or the
    // next open to close again.
    file_ = nullptr;
    if (api.close(context)(context, file) < 0)
        fail(SmbStep::write, QStringLiteral("(close)"));
}

} // namespace tandelo
