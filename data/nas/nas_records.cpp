/*
 * Holds the data side of network storage: enum names, the saved account with its JSON form and
 * checks, random ids, and the progress and cancel handle of an operation. Enum values and their
 * texts are paired by array position, and these texts end up in the JSON and in exception
 * messages. An account passes two separate gates: fromJson checks keys and types,
 * validateNasAccount checks the values, so an account that parses may still be refused later.
 */
#include "data/nas/nas_records.h"

#include "protocol/exceptions.h"

#include <QRegularExpression>

#include <openssl/rand.h>

#include <array>
#include <limits>

namespace tandelo {

namespace {

// Order and count must follow NasProtocol. Swapping two entries would make accounts already saved
// read back with another protocol.
constexpr std::array<const char*, 4> protocolNames{"smb3", "smb2", "sftp", "webdav"};
// Same order as NasFailure, for example "certificateChanged" at index 7 in both. With too few
// names the rest of the array would be null pointers.
constexpr std::array<const char*, 13> failureNames{
    "nameTaken",          "incomplete", "passwordNeeded", "invalid", "auth", "hostKey", "certificate",
    "certificateChanged", "badKey",     "unreachable",    "denied",  "full", "other"};

// Being noreturn, it lets callers use an optional right after the check that would have ended
// here.
[[noreturn]] void malformedAccount()
{
    throw FormatException(QStringLiteral("Malformed network storage account."));
}

QString requiredString(const Json& json, const char* key)
{
    // Empty text is accepted, so a username of "" reads fine, while an absent key or null is
    // malformed.
    std::optional<QString> value = stringMember(json, key);
    if (!value)
        malformedAccount();
    return *value;
}

// Absent and null read as "", anything but a string fails.
QString optionalString(const Json& json, const char* key)
{
    const Json* value = findMember(json, key);
    if (!value || value->is_null())
        return {};
    if (!value->is_string())
        malformedAccount();
    return fromStd(value->get<std::string>());
}

} // namespace

QString nasProtocolName(NasProtocol protocol)
{
    return enumName(protocolNames, protocol);
}

std::optional<NasProtocol> nasProtocolFromName(const QString& name)
{
    return enumFromName<NasProtocol>(protocolNames, name);
}

QString toString(NasProtocol protocol)
{
    return QStringLiteral("NasProtocol.") + nasProtocolName(protocol);
}

QString nasFailureName(NasFailure failure)
{
    return enumName(failureNames, failure);
}

std::optional<NasFailure> nasFailureFromName(const QString& name)
{
    return enumFromName<NasFailure>(failureNames, name);
}

QString toString(NasFailure failure)
{
    return QStringLiteral("NasFailure.") + nasFailureName(failure);
}

// The UTF-8 text is kept as a member because what() returns a pointer into it. It is built from
// text_, so text_ must stay declared before utf8_ in the class.
NasException::NasException(NasFailure failure)
    : failure_(failure), text_(QStringLiteral("NasException(%1)").arg(nasFailureName(failure))),
      utf8_(text_.toStdString())
{
}

NasAccount::NasAccount(QString id, QString name, NasProtocol protocol, QString host, int port, QString username,
                       QString share, QString root, QString fingerprint, QString certificate)
    : id_(std::move(id)), name_(std::move(name)), protocol_(protocol), host_(std::move(host)), port_(port),
      username_(std::move(username)), share_(std::move(share)), root_(std::move(root)),
      fingerprint_(std::move(fingerprint)), certificate_(std::move(certificate))
{
}

// Each use defines one method that copies the account, replaces a single field and returns the
// copy. The original stays as it was, and calls can be chained.
#define TANDELO_NAS_WITH(Name, field, Type)                                                                            \
    NasAccount NasAccount::with##Name(Type value) const                                                                \
    {                                                                                                                  \
        NasAccount copy = *this;                                                                                       \
        copy.field = std::move(value);                                                                                 \
        return copy;                                                                                                   \
    }
TANDELO_NAS_WITH(Name, name_, QString)
TANDELO_NAS_WITH(Protocol, protocol_, NasProtocol)
TANDELO_NAS_WITH(Host, host_, QString)
TANDELO_NAS_WITH(Port, port_, int)
TANDELO_NAS_WITH(Username, username_, QString)
TANDELO_NAS_WITH(Share, share_, QString)
TANDELO_NAS_WITH(Root, root_, QString)
TANDELO_NAS_WITH(Fingerprint, fingerprint_, QString)
TANDELO_NAS_WITH(Certificate, certificate_, QString)
#undef TANDELO_NAS_WITH

Json NasAccount::toJson() const
{
    // The order of these assignments is the order of the keys in the output.
    Json json = Json::object();
    json["id"] = toStd(id_);
    json["name"] = toStd(name_);
    json["protocol"] = toStd(nasProtocolName(protocol_));
    json["host"] = toStd(host_);
    json["port"] = port_;
    json["username"] = toStd(username_);
    json["share"] = toStd(share_);
    json["root"] = toStd(root_);
    json["fingerprint"] = toStd(fingerprint_);
    json["certificate"] = toStd(certificate_);
    return json;
}

NasAccount NasAccount::fromJson(const Json& json)
{
    if (!json.is_object())
        malformedAccount();
    const std::optional<NasProtocol> protocol = nasProtocolFromName(requiredString(json, "protocol"));
    const Json* port = findMember(json, "port");
    const std::optional<qint64> portValue = port ? strictInt64(*port) : std::nullopt;
    // An unknown protocol, a port given as text and a fraction such as 445.5 all end here. The
    // range test keeps the later cast to int from turning 99999999999 into a different number.
    // Port 0 passes, as judging it is left to validateNasAccount.
    if (!protocol || !portValue || *portValue < std::numeric_limits<int>::min()
        || *portValue > std::numeric_limits<int>::max())
        malformedAccount();
    return NasAccount(requiredString(json, "id"), requiredString(json, "name"), *protocol, requiredString(json, "host"),
                      int(*portValue), requiredString(json, "username"), optionalString(json, "share"),
                      optionalString(json, "root"), optionalString(json, "fingerprint"),
                      optionalString(json, "certificate"));
}

void validateNasAccount(const NasAccount& account)
{
    // The first broken rule decides the message, so the order of the checks matters: port 65536
    // with host "a/b" reports the port. Trimming applies to the test alone; surrounding spaces
    // stay in the account.
    if (account.name().trimmed().isEmpty() || account.host().trimmed().isEmpty() || account.port() < 1
        || account.port() > 65535)
        throw InvalidInputError(QStringLiteral("Enter a name, host and valid port."));
    if (account.host().contains(u'/') || account.host().contains(u'\\') || account.host().contains(u'@'))
        throw InvalidInputError(QStringLiteral("Enter a host name or IP address only."));
    const bool smb = account.protocol() == NasProtocol::smb3 || account.protocol() == NasProtocol::smb2;
    if (smb && (account.share().trimmed().isEmpty() || account.port() != 445))
        throw InvalidInputError(QStringLiteral("SMB requires a share and port 445."));
    const QString& root = account.root();
    // Only a whole segment of ".." is refused: "a/../b" splits into "a", "..", "b" and fails,
    // while "a..b/.../c" passes. "?" and "#" would end the path part of a URL.
    if (root.split(u'/').contains(QStringLiteral("..")) || root.contains(u'\\') || root.contains(u'?')
        || root.contains(u'#'))
        throw InvalidInputError(QStringLiteral("Enter a safe root path."));
    // A 32-byte digest takes 43 Base64 characters and one "=", which may be left out. Other
    // protocols skip this check, whatever their fingerprint holds.
    static const QRegularExpression fingerprint(QStringLiteral("^SHA256:[A-Za-z0-9+/]{43}=?$"));
    if (account.protocol() == NasProtocol::sftp && !fingerprint.match(account.fingerprint().trimmed()).hasMatch())
        throw InvalidInputError(QStringLiteral("Enter the verified SSH SHA256 host key fingerprint."));
}

bool sameFingerprint(const QString& a, const QString& b)
{
    auto normal = [](const QString& text) {
        // Spaces go first, because a space after the padding would hide the "=" from the loop.
        // Letter case is kept, as it carries meaning in Base64.
        QString value = text.trimmed();
        while (value.endsWith(u'='))
            value.chop(1);
        return value;
    };
    return normal(a) == normal(b);
}

QString newId()
{
    // 18 is a multiple of 3, so Base64 gives exactly 18 / 3 * 4 = 24 characters with no padding.
    // The buffer may start uninitialised because it is either filled completely or dropped by the
    // throw.
    QByteArray bytes(18, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), int(bytes.size())) != 1)
        throw StateError(QStringLiteral("No secure random source."));
    // The URL alphabet has "-" and "_" in place of "+" and "/", so an id can be part of a file
    // name.
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

NasItem::NasItem(QString name, QString path, bool isFolder, qint64 size, QString stamp)
    : name_(std::move(name)), path_(std::move(path)), isFolder_(isFolder), size_(size), stamp_(std::move(stamp))
{
}

void NasOperation::update(qint64 done, qint64 total)
{
    // Stored before the callback runs, since the callback reads the counts from the operation it
    // is given.
    done_ = done;
    total_ = total;
    if (onProgress_)
        onProgress_(*this);
}

void NasOperation::cancel()
{
    // Set before the wait is broken, so that an operation resumed by the break already finds
    // cancelled() true. With no onCancel the flag is the only effect.
    cancelled_ = true;
    // A copy: breaking the wait may resume the operation, which can point onCancel elsewhere.
    if (std::function<void()> onCancel = onCancel_)
        onCancel();
}

} // namespace tandelo
