#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace tandelo {

using Json = nlohmann::ordered_json;

enum class CloudProvider { google, onedrive, dropbox };

// Stored and compared by name ("google", "onedrive", "dropbox").
QString cloudProviderName(CloudProvider provider);
QString cloudProviderDisplayName(CloudProvider provider);
// "CloudProvider." followed by the name.
QString cloudProviderText(CloudProvider provider);
std::optional<CloudProvider> cloudProviderFromName(const QString& name);

// The hosts the cloud drives are reached on, named by kind; their addresses are configuration.
enum class CloudHost {
    googleSignIn,
    googleToken,
    googleApi,
    microsoftIdentity,
    microsoftGraph,
    dropboxWeb,
    dropboxApi,
    dropboxContent,
};
inline constexpr CloudHost allCloudHosts[] = {CloudHost::googleSignIn,   CloudHost::googleToken,
                                              CloudHost::googleApi,      CloudHost::microsoftIdentity,
                                              CloudHost::microsoftGraph, CloudHost::dropboxWeb,
                                              CloudHost::dropboxApi,     CloudHost::dropboxContent};
// Short stable names of the host kinds ("google-signin", ...), used by configuration.
QString cloudHostName(CloudHost host);

struct CloudEndpoint {
    CloudHost host;
    QString path;
};

// The OAuth 2.0 endpoints of each provider.
struct CloudProviderInfo {
    static CloudEndpoint authorization(CloudProvider provider);
    static CloudEndpoint token(CloudProvider provider);
};

// One connected account. Valid by construction; fromJson refuses anything but the three keys as
// strings with a known provider name.
class CloudAccount {
public:
    CloudAccount(QString id, CloudProvider provider, QString label);

    const QString& id() const { return id_; }
    CloudProvider provider() const { return provider_; }
    const QString& label() const { return label_; }

    Json toJson() const;
    static CloudAccount fromJson(const Json& json);

    bool operator==(const CloudAccount&) const = default;

private:
    QString id_;
    CloudProvider provider_;
    QString label_;
};

// One entry of a drive listing.
class CloudItem {
public:
    CloudItem(QString id, QString name, bool isFolder, qint64 size, std::optional<QString> displayPath = std::nullopt,
              std::optional<QString> mimeType = std::nullopt, std::optional<QString> stamp = std::nullopt);

    const QString& id() const { return id_; }
    const QString& name() const { return name_; }
    bool isFolder() const { return isFolder_; }
    qint64 size() const { return size_; }
    const std::optional<QString>& displayPath() const { return displayPath_; }
    const std::optional<QString>& mimeType() const { return mimeType_; }
    const std::optional<QString>& stamp() const { return stamp_; }

    // A Google document (not a folder) is exported as PDF on download.
    bool isGoogleDocument() const;
    QString downloadName() const;

    bool operator==(const CloudItem&) const = default;

private:
    QString id_;
    QString name_;
    bool isFolder_;
    qint64 size_;
    std::optional<QString> displayPath_;
    std::optional<QString> mimeType_;
    std::optional<QString> stamp_;
};

// Cancel flag and progress of one transfer, owned by the caller.
class CloudOperation {
public:
    bool cancelled() const { return cancelled_; }
    qint64 done() const { return done_; }
    qint64 total() const { return total_; }
    std::function<void()> onProgress;

    void update(qint64 done, qint64 total);
    void cancel() { cancelled_ = true; }

private:
    bool cancelled_ = false;
    qint64 done_ = 0;
    qint64 total_ = 0;
};

struct CloudQuota {
    qint64 used = 0;
    std::optional<qint64> total;
    bool operator==(const CloudQuota&) const = default;
};

// Failures of the cloud services, each with its fixed English message.
class CloudException : public std::exception {
public:
    explicit CloudException(QString message) : message_(std::move(message)), what_(message_.toStdString()) {}
    const QString& message() const { return message_; }
    QString toString() const { return message_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    QString message_;
    std::string what_;
};

class CloudSessionExpired : public CloudException {
public:
    CloudSessionExpired() : CloudException(QStringLiteral("Session expired. Connect again.")) {}
};

class CloudStorageFull : public CloudException {
public:
    CloudStorageFull() : CloudException(QStringLiteral("The cloud storage is full.")) {}
};

class CloudNameTaken : public CloudException {
public:
    CloudNameTaken() : CloudException(QStringLiteral("That name is already in use.")) {}
};

class CloudNoDrive : public CloudException {
public:
    CloudNoDrive()
        : CloudException(QStringLiteral("No OneDrive was found for this account. Sign in once on the OneDrive web "
                                        "site, then try again."))
    {
    }
};

class CloudNotConfigured : public CloudException {
public:
    explicit CloudNotConfigured(CloudProvider provider)
        : CloudException(cloudProviderDisplayName(provider) + QStringLiteral(" is not available in this build."))
    {
    }
};

// A cancel, not a failure: deliberately not a CloudException.
class CloudCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

} // namespace tandelo
