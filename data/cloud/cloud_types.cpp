/*
 * Gives the cloud enums their fixed names and endpoints, and turns accounts into JSON and back.
 * The provider names are the stored form: toJson writes them and fromJson looks them up again
 * through cloudProviderFromName, so changing one makes accounts saved earlier unreadable.
 * Endpoints pair a host kind with a path, and the address behind the kind comes from the settings.
 * The item and progress methods at the end work on their own object's fields alone.
 */
#include "data/cloud/cloud_types.h"

#include <stdexcept>

namespace tandelo {

QString cloudProviderName(CloudProvider provider)
{
    switch (provider) {
    case CloudProvider::google:
        return QStringLiteral("google");
    case CloudProvider::onedrive:
        return QStringLiteral("onedrive");
    case CloudProvider::dropbox:
        return QStringLiteral("dropbox");
    }
    // Reached only by a value outside the enumerators, for example one made by a cast.
    return {};
}

QString cloudProviderDisplayName(CloudProvider provider)
{
    switch (provider) {
    case CloudProvider::google:
        return QStringLiteral("Google Drive");
    case CloudProvider::onedrive:
        return QStringLiteral("OneDrive");
    case CloudProvider::dropbox:
        return QStringLiteral("Dropbox");
    }
    return {};
}

QString cloudProviderText(CloudProvider provider) { return QStringLiteral("CloudProvider.") + cloudProviderName(provider); }

std::optional<CloudProvider> cloudProviderFromName(const QString& name)
{
    // Compares exactly, case included, so "Google" gives nullopt. A new provider has to be added
    // to this list as well as to the switches.
    for (auto p : {CloudProvider::google, CloudProvider::onedrive, CloudProvider::dropbox})
        if (cloudProviderName(p) == name)
            return p;
    return std::nullopt;
}

QString cloudHostName(CloudHost host)
{
    switch (host) {
    case CloudHost::googleSignIn:
        return QStringLiteral("google-signin");
    case CloudHost::googleToken:
        return QStringLiteral("google-token");
    case CloudHost::googleApi:
        return QStringLiteral("google-api");
    case CloudHost::microsoftIdentity:
        return QStringLiteral("microsoft-identity");
    case CloudHost::microsoftGraph:
        return QStringLiteral("microsoft-graph");
    case CloudHost::dropboxWeb:
        return QStringLiteral("dropbox-web");
    case CloudHost::dropboxApi:
        return QStringLiteral("dropbox-api");
    case CloudHost::dropboxContent:
        return QStringLiteral("dropbox-content");
    }
    return {};
}

CloudEndpoint CloudProviderInfo::authorization(CloudProvider provider)
{
    switch (provider) {
    case CloudProvider::google:
        return {CloudHost::googleSignIn, QStringLiteral("/o/oauth2/v2/auth")};
    case CloudProvider::onedrive:
        return {CloudHost::microsoftIdentity, QStringLiteral("/common/oauth2/v2.0/authorize")};
    case CloudProvider::dropbox:
        return {CloudHost::dropboxWeb, QStringLiteral("/oauth2/authorize")};
    }
    // There is no sensible empty endpoint to return, so an unknown value throws here, unlike in
    // the name functions.
    throw std::logic_error("unknown provider");
}

// The token host can differ from the sign-in host: Dropbox signs in on its web host but issues
// tokens on its API host, while OneDrive uses one host for both.
CloudEndpoint CloudProviderInfo::token(CloudProvider provider)
{
    switch (provider) {
    case CloudProvider::google:
        return {CloudHost::googleToken, QStringLiteral("/token")};
    case CloudProvider::onedrive:
        return {CloudHost::microsoftIdentity, QStringLiteral("/common/oauth2/v2.0/token")};
    case CloudProvider::dropbox:
        return {CloudHost::dropboxApi, QStringLiteral("/oauth2/token")};
    }
    throw std::logic_error("unknown provider");
}

CloudAccount::CloudAccount(QString id, CloudProvider provider, QString label)
    : id_(std::move(id)), provider_(provider), label_(std::move(label))
{
}

Json CloudAccount::toJson() const
{
    // Json is ordered_json, so the keys are written in the order set here: id, provider, label.
    Json j = Json::object();
    j["id"] = id_.toStdString();
    j["provider"] = cloudProviderName(provider_).toStdString();
    j["label"] = label_.toStdString();
    return j;
}

CloudAccount CloudAccount::fromJson(const Json& json)
{
    if (!json.is_object())
        throw std::invalid_argument("Cloud account is not an object.");
    // Checking presence and type first turns both faults into invalid_argument with the key's
    // name, and the get calls below cannot fail on type. A label of 5 is refused as having no text
    // "label"; further keys are ignored.
    for (const char* key : {"id", "provider", "label"})
        if (!json.contains(key) || !json.at(key).is_string())
            throw std::invalid_argument(std::string("Cloud account has no text \"") + key + "\".");
    const auto provider = cloudProviderFromName(QString::fromStdString(json.at("provider").get<std::string>()));
    if (!provider)
        throw std::invalid_argument("Cloud account names an unknown provider.");
    return CloudAccount(QString::fromStdString(json.at("id").get<std::string>()), *provider,
                        QString::fromStdString(json.at("label").get<std::string>()));
}

CloudItem::CloudItem(QString id, QString name, bool isFolder, qint64 size, std::optional<QString> displayPath,
                     std::optional<QString> mimeType, std::optional<QString> stamp)
    : id_(std::move(id)), name_(std::move(name)), isFolder_(isFolder), size_(size), displayPath_(std::move(displayPath)),
      mimeType_(std::move(mimeType)), stamp_(std::move(stamp))
{
}

bool CloudItem::isGoogleDocument() const
{
    // The folder test is needed because Google Drive folders carry a type with this same prefix,
    // application/vnd.google-apps.folder. An item without a type counts as an ordinary file.
    return !isFolder_ && mimeType_ && mimeType_->startsWith(QStringLiteral("application/vnd.google-apps."));
}

// A Google document "Budget" becomes "Budget.pdf"; other items keep their name.
QString CloudItem::downloadName() const { return isGoogleDocument() ? name_ + QStringLiteral(".pdf") : name_; }

// Takes absolute values, not increments: update(50, 200) followed by update(80, 200) leaves done()
// at 80.
void CloudOperation::update(qint64 done, qint64 total)
{
    done_ = done;
    total_ = total;
    // Called after both fields are set, so a callback reading done() and total() sees the new
    // pair. The check matters because calling an empty std::function throws.
    if (onProgress)
        onProgress();
}

} // namespace tandelo
