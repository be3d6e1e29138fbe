#pragma once

#include "protocol/json_util.h"

#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace tandelo {

// The protocol a saved server speaks. The order is the stored index; names are stored.
enum class NasProtocol { smb3, smb2, sftp, webdav };

QString nasProtocolName(NasProtocol protocol);                       // "smb3"
std::optional<NasProtocol> nasProtocolFromName(const QString& name); // exact name
QString toString(NasProtocol protocol);                              // "NasProtocol.smb3"

// Failure kinds of network storage. Names are stable: sync history keeps them as codes.
enum class NasFailure {
    nameTaken,
    incomplete,
    passwordNeeded,
    invalid,
    auth,
    hostKey,
    certificate,
    certificateChanged,
    badKey,
    unreachable,
    denied,
    full,
    other,
};

QString nasFailureName(NasFailure failure);
std::optional<NasFailure> nasFailureFromName(const QString& name);
QString toString(NasFailure failure); // "NasFailure.nameTaken"

// A network storage operation failed with a known kind.
class NasException : public std::exception {
public:
    explicit NasException(NasFailure failure);
    NasFailure failure() const { return failure_; }
    // "NasException(nameTaken)".
    QString toString() const { return text_; }
    QString message() const { return text_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    NasFailure failure_;
    QString text_;
    std::string utf8_;
};

// The operation was cancelled by its caller. It replaces whatever error the cancel caused.
class NasCancelled : public std::exception {
public:
    QString toString() const { return QStringLiteral("NasCancelled"); }
    QString message() const { return toString(); }
    const char* what() const noexcept override { return "NasCancelled"; }
};

// One saved server. Building one checks only the types; `validateNasAccount` checks the
// settings before an account is saved or connected (a dialog builds accounts as they are typed).
class NasAccount {
public:
    NasAccount(QString id, QString name, NasProtocol protocol, QString host, int port, QString username,
               QString share = {}, QString root = {}, QString fingerprint = {}, QString certificate = {});

    const QString& id() const { return id_; }
    const QString& name() const { return name_; }
    NasProtocol protocol() const { return protocol_; }
    const QString& host() const { return host_; }
    int port() const { return port_; }
    const QString& username() const { return username_; }
    // SMB share; "" for the other protocols.
    const QString& share() const { return share_; }
    // Start folder on the server; "" is the top.
    const QString& root() const { return root_; }
    // SFTP: "SHA256:" and 43 Base64 characters of the verified host key.
    const QString& fingerprint() const { return fingerprint_; }
    // WebDAV: SHA-256 of the pinned certificate's DER bytes, 64 lower-case hex digits, or "".
    const QString& certificate() const { return certificate_; }

    NasAccount withName(QString value) const;
    NasAccount withProtocol(NasProtocol value) const;
    NasAccount withHost(QString value) const;
    NasAccount withPort(int value) const;
    NasAccount withUsername(QString value) const;
    NasAccount withShare(QString value) const;
    NasAccount withRoot(QString value) const;
    NasAccount withFingerprint(QString value) const;
    NasAccount withCertificate(QString value) const;

    // The ten keys in field order; the protocol by name.
    Json toJson() const;
    // Requires id, name, protocol, host and username as strings and port as an integer;
    // share, root, fingerprint and certificate read as "" when absent or null. Throws
    // FormatException "Malformed network storage account." otherwise.
    static NasAccount fromJson(const Json& json);

    bool operator==(const NasAccount& other) const = default;

private:
    QString id_;
    QString name_;
    NasProtocol protocol_;
    QString host_;
    int port_;
    QString username_;
    QString share_;
    QString root_;
    QString fingerprint_;
    QString certificate_;
};

// Throws InvalidInputError with the first message that applies: "Enter a name, host and valid
// port.", "Enter a host name or IP address only.", "SMB requires a share and port 445.",
// "Enter a safe root path.", "Enter the verified SSH SHA256 host key fingerprint.".
void validateNasAccount(const NasAccount& account);

// SSH fingerprints compared without surrounding spaces and trailing "=".
bool sameFingerprint(const QString& a, const QString& b);

// 18 random bytes from OpenSSL, Base64url without padding: always 24 characters. Names
// accounts, part files and temporary files.
QString newId();

// One entry of a remote folder.
class NasItem {
public:
    NasItem(QString name, QString path, bool isFolder, qint64 size, QString stamp);

    const QString& name() const { return name_; }
    const QString& path() const { return path_; }
    bool isFolder() const { return isFolder_; }
    // Bytes; 0 when the server gives none.
    qint64 size() const { return size_; }
    // Changes when the file changes (modification time or entity tag, by protocol).
    const QString& stamp() const { return stamp_; }

    bool operator==(const NasItem& other) const = default;

private:
    QString name_;
    QString path_;
    bool isFolder_;
    qint64 size_;
    QString stamp_;
};

// Progress and cancel handle of one running operation. The caller makes it, keeps it alive
// until the operation ends and may cancel it from the event loop at any time. The running
// operation points `onCancel` at whatever breaks its current network wait.
class NasOperation {
public:
    using Progress = std::function<void(const NasOperation&)>;

    explicit NasOperation(Progress onProgress = {}) : onProgress_(std::move(onProgress)) {}
    NasOperation(const NasOperation&) = delete;
    NasOperation& operator=(const NasOperation&) = delete;

    bool cancelled() const { return cancelled_; }
    qint64 done() const { return done_; }
    qint64 total() const { return total_; }
    // Some folders were not searched.
    bool partial() const { return partial_; }
    void setPartial() { partial_ = true; }

    // Stores both counts, then reports progress.
    void update(qint64 done, qint64 total);
    // Sets the flag, then breaks the running network wait.
    void cancel();

    void setOnCancel(std::function<void()> onCancel) { onCancel_ = std::move(onCancel); }
    void clearOnCancel() { onCancel_ = nullptr; }

private:
    bool cancelled_ = false;
    qint64 done_ = 0;
    qint64 total_ = 0;
    bool partial_ = false;
    Progress onProgress_;
    std::function<void()> onCancel_;
};

// A server found by multicast DNS browsing.
class NasFound {
public:
    NasFound(QString host, int port, NasProtocol protocol) : host_(std::move(host)), port_(port), protocol_(protocol) {}
    // The advertised host name without a trailing ".".
    const QString& host() const { return host_; }
    int port() const { return port_; }
    NasProtocol protocol() const { return protocol_; }
    bool operator==(const NasFound& other) const = default;

private:
    QString host_;
    int port_;
    NasProtocol protocol_;
};

// A server certificate that the platform does not trust, offered for pinning.
class NasCertificate {
public:
    NasCertificate(QString fingerprint, QString subject)
        : fingerprint_(std::move(fingerprint)), subject_(std::move(subject))
    {
    }
    // SHA-256 of the DER bytes, 64 lower-case hex digits (the form of NasAccount::certificate).
    const QString& fingerprint() const { return fingerprint_; }
    const QString& subject() const { return subject_; }
    bool operator==(const NasCertificate& other) const = default;

private:
    QString fingerprint_;
    QString subject_;
};

} // namespace tandelo
