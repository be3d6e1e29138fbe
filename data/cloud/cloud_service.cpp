/*
 * Connects accounts at Google Drive, OneDrive and Dropbox through an OAuth sign-in in the browser,
 * then lists, creates, renames and measures storage for them. The secret store holds one JSON list
 * of accounts and one token record per account, and both are read again when needed instead of
 * being cached here. File operations go through call, which gets a token from access, refreshes it
 * when it is about to expire and repeats a request once after a 401. Provider differences are
 * handled by a switch inside each operation, while exchange and refresh serve all three providers.
 */
#include "data/cloud/cloud_service.h"

#include "data/cloud/cloud_items.h"

#include <QDateTime>
#include <QUrlQuery>

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace tandelo {

namespace {

// Output uses only letters, digits, "-" and "_", with no padding, so it can stand in a URL
// unescaped. 48 bytes give 64 characters, 24 give 32, and a 32-byte hash gives 43.
QString base64Url(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The buffer starts uninitialized, so any result of RAND_bytes other than 1 has to throw before
// its contents can be used as a secret.
QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw std::runtime_error("No secure random source.");
    return bytes;
}

// Spaces are left out of the percent-encoding and then turned into "+". A real plus has become %2B
// by that time, so the two cannot be confused: "a b+c" gives "a+b%2Bc".
QByteArray formEncode(const QList<QPair<QString, QString>>& fields)
{
    QByteArray out;
    for (const auto& [key, value] : fields) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(key, " ").replace(' ', '+') + '=' +
               QUrl::toPercentEncoding(value, " ").replace(' ', '+');
    }
    return out;
}

// Query parameters of a redirect, form-decoded ("+" is a space).
std::optional<QString> queryValue(const QUrl& url, const QString& key)
{
    // The query is split while still encoded, so a %26 or %3D inside a value does not cut it. The
    // first pair with the wanted name wins.
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    for (const QByteArray& pair : query.split('&')) {
        // A name without "=" yields an empty value, which callers can tell from nullopt for an
        // absent name.
        const qsizetype eq = pair.indexOf('=');
        QByteArray name = eq < 0 ? pair : pair.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        // Plus signs must be replaced before percent-decoding. In the other order a %2B would
        // first become "+" and then wrongly a space.
        name.replace('+', ' ');
        value.replace('+', ' ');
        if (QString::fromUtf8(QByteArray::fromPercentEncoding(name)) == key)
            return QString::fromUtf8(QByteArray::fromPercentEncoding(value));
    }
    return std::nullopt;
}

QString text(const Json& object, const char* key) { return jsonText(object, key); }

QByteArray dumpJson(const Json& json) { return QByteArray::fromStdString(json.dump()); }

// This exact text is both requested in scopeFor and looked for in the granted scopes by connect,
// so the two uses must stay identical.
const QString googleDriveScope = QStringLiteral("https://www.googleapis.com/auth/drive");
const QString googleEmailScope = QStringLiteral("https://www.googleapis.com/auth/userinfo.email");
const QString googleScopeMissing = QStringLiteral(
    "Google Drive permission was not granted. Connect again and tick the Google Drive box on the permission screen.");

} // namespace

// Bare origins with no path and no final slash; hostUrl appends the path of each call.
std::map<CloudHost, QUrl> CloudSettings::publicHosts()
{
    return {
        {CloudHost::googleSignIn, QUrl(QStringLiteral("https://accounts.google.com"))},
        {CloudHost::googleToken, QUrl(QStringLiteral("https://oauth2.googleapis.com"))},
        {CloudHost::googleApi, QUrl(QStringLiteral("https://www.googleapis.com"))},
        {CloudHost::microsoftIdentity, QUrl(QStringLiteral("https://login.microsoftonline.com"))},
        {CloudHost::microsoftGraph, QUrl(QStringLiteral("https://graph.microsoft.com"))},
        {CloudHost::dropboxWeb, QUrl(QStringLiteral("https://www.dropbox.com"))},
        {CloudHost::dropboxApi, QUrl(QStringLiteral("https://api.dropboxapi.com"))},
        {CloudHost::dropboxContent, QUrl(QStringLiteral("https://content.dropboxapi.com"))},
    };
}

// A provider whose macro is not defined gets no entry, and clientIdFor then answers with an empty
// string. The macros must expand to string literals, because QStringLiteral accepts nothing else.
CloudSettings CloudSettings::fromBuild()
{
    CloudSettings settings;
#ifdef TANDELO_GOOGLE_CLIENT_ID
    settings.clientIds[CloudProvider::google] = QStringLiteral(TANDELO_GOOGLE_CLIENT_ID);
#endif
#ifdef TANDELO_ONEDRIVE_CLIENT_ID
    settings.clientIds[CloudProvider::onedrive] = QStringLiteral(TANDELO_ONEDRIVE_CLIENT_ID);
#endif
#ifdef TANDELO_DROPBOX_CLIENT_ID
    settings.clientIds[CloudProvider::dropbox] = QStringLiteral(TANDELO_DROPBOX_CLIENT_ID);
#endif
#ifdef TANDELO_GOOGLE_CLIENT_SECRET
    settings.googleClientSecret = QStringLiteral(TANDELO_GOOGLE_CLIENT_SECRET);
#endif
    return settings;
}

bool isCloudCallback(const QUrl& expected, const QUrl& uri)
{
    // Browsers may add the "/" of an empty path, so both forms compare equal. The port is compared
    // as written: an address without a port does not equal the same one with :80.
    auto path = [](const QUrl& u) { return u.path() == QLatin1String("/") ? QString() : u.path(); };
    return uri.isValid() && expected.scheme() == uri.scheme() &&
           expected.host().compare(uri.host(), Qt::CaseInsensitive) == 0 && expected.port() == uri.port() &&
           path(expected) == path(uri);
}

// http_ and signIn_ are built from settings_ and platform_, not from the moved-from parameters.
// Members are initialized in declaration order, so those two must stay declared ahead of them in
// the class.
CloudService::CloudService(CloudSettings settings, CloudPlatform platform)
    : settings_(std::move(settings)), platform_(std::move(platform)), http_(settings_.authorities, platform_.timers),
      signIn_(platform_.openBrowser, platform_.raiseWindow, platform_.timers)
{
    if (!platform_.store)
        throw std::invalid_argument("CloudService needs a secret store.");
}

CloudService::~CloudService() = default;

// These keys name what is already stored on users' machines. With a changed key, existing accounts
// or tokens would no longer be found.
QString CloudService::accountsKey() { return QStringLiteral("tandelo.p7.accounts"); }
QString CloudService::tokenKey(const QString& accountId) { return QStringLiteral("tandelo.p7.token.") + accountId; }

// Milliseconds since the epoch, the same unit as expires_at in a token record. A clock supplied by
// the platform takes precedence over the system's.
qint64 CloudService::now() const
{
    return platform_.nowMs ? platform_.nowMs() : QDateTime::currentMSecsSinceEpoch();
}

QString CloudService::clientIdFor(CloudProvider provider) const
{
    auto it = settings_.clientIds.find(provider);
    return it == settings_.clientIds.end() ? QString() : it->second;
}

QUrl CloudService::hostUrl(CloudHost host, const QString& path) const
{
    auto it = settings_.hosts.find(host);
    if (it == settings_.hosts.end())
        throw std::logic_error("No address configured for a cloud host.");
    QString base = it->second.toString(QUrl::FullyEncoded);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl::fromEncoded((base + path).toUtf8(), QUrl::StrictMode);
}

QString CloudService::redirectUri() const { return QStringLiteral("http://localhost:%1").arg(settings_.redirectPort); }

// For OneDrive the scope offline_access is what brings a refresh token. Google and Dropbox are
// asked for theirs by query parameters that connect adds.
QString CloudService::scopeFor(CloudProvider provider)
{
    switch (provider) {
    case CloudProvider::google:
        return googleDriveScope + QLatin1Char(' ') + googleEmailScope;
    case CloudProvider::onedrive:
        return QStringLiteral("offline_access User.Read Files.ReadWrite");
    case CloudProvider::dropbox:
        return QStringLiteral("account_info.read files.metadata.read files.content.read files.content.write");
    }
    return {};
}

// Nothing stored means no accounts yet. Text that does not parse, or is not an array, throws
// instead, so connect and disconnect stop before they would write a new list over it.
QCoro::Task<QList<CloudAccount>> CloudService::accounts()
{
    const auto stored = co_await platform_.store->read(accountsKey());
    QList<CloudAccount> result;
    if (!stored)
        co_return result;
    const Json list = Json::parse(stored->toStdString());
    if (!list.is_array())
        throw std::invalid_argument("The cloud account list is not an array.");
    for (const auto& element : list)
        result.append(CloudAccount::fromJson(element));
    co_return result;
}

QCoro::Task<void> CloudService::writeAccounts(const QList<CloudAccount>& accounts)
{
    Json list = Json::array();
    for (const auto& account : accounts)
        list.push_back(account.toJson());
    co_await platform_.store->write(accountsKey(), QString::fromStdString(list.dump()));
}

// The list is read first, so an unreadable one fails before anything is removed. The token goes
// before the list entry: if the last write fails, the account is still listed and access reports
// its credentials as unavailable. Only the local store is changed; no request goes to the
// provider.
QCoro::Task<void> CloudService::disconnect(CloudAccount account)
{
    QList<CloudAccount> list = co_await accounts();
    list.removeIf([&](const CloudAccount& a) { return a.id() == account.id(); });
    co_await platform_.store->remove(tokenKey(account.id()));
    co_await writeAccounts(list);
}

void CloudService::cancelSignIn() { signIn_.cancelAll(); }

// Runs the authorization code flow with PKCE: the browser returns a code, exchange turns it into
// tokens, profile tells whose they are, and only then is anything stored. A failure before that
// leaves the store as it was.
QCoro::Task<CloudAccount> CloudService::connect(CloudProvider provider)
{
    if (!isConfigured(provider))
        throw CloudNotConfigured(provider);
    const QString clientId = clientIdFor(provider);
    const QString verifier = base64Url(randomBytes(48));
    const QString state = base64Url(randomBytes(24));
    // The hash is taken over the encoded text and not over the 48 random bytes, because the text
    // is what exchange later sends as code_verifier and what the provider hashes to compare.
    const QByteArray verifierBytes = verifier.toLatin1();
    QByteArray digest(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    SHA256(reinterpret_cast<const unsigned char*>(verifierBytes.constData()), size_t(verifierBytes.size()),
           reinterpret_cast<unsigned char*>(digest.data()));
    const QString challenge = base64Url(digest);
    const QString redirect = redirectUri();

    QList<QPair<QString, QString>> query = {
        {QStringLiteral("client_id"), clientId},
        {QStringLiteral("response_type"), QStringLiteral("code")},
        {QStringLiteral("redirect_uri"), redirect},
        {QStringLiteral("scope"), scopeFor(provider)},
        {QStringLiteral("state"), state},
        {QStringLiteral("code_challenge"), challenge},
        {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
    };
    // Each provider has its own way of asking for a refresh token. Google's prompt includes
    // "consent" because it may otherwise leave the refresh token out when the user has agreed
    // before; "select_account" lets a second account be chosen.
    switch (provider) {
    case CloudProvider::google:
        query.append({QStringLiteral("access_type"), QStringLiteral("offline")});
        query.append({QStringLiteral("prompt"), QStringLiteral("consent select_account")});
        break;
    case CloudProvider::onedrive:
        query.append({QStringLiteral("prompt"), QStringLiteral("select_account")});
        break;
    case CloudProvider::dropbox:
        query.append({QStringLiteral("token_access_type"), QStringLiteral("offline")});
        break;
    }
    const CloudEndpoint endpoint = CloudProviderInfo::authorization(provider);
    // The query is joined as encoded bytes and parsed as encoded, so the escapes made by
    // formEncode reach the provider unchanged.
    const QUrl authorize = QUrl::fromEncoded(hostUrl(endpoint.host, endpoint.path).toEncoded() + '?' + formEncode(query));

    QUrl returned;
    bool cancelled = false;
    try {
        returned = co_await signIn_.authenticate(authorize, QUrl(redirect), {settings_.signInLimit});
    } catch (const BrowserSignInError& error) {
        // Only a sign-in ended by the user becomes CloudCancelled; any other browser error goes to
        // the caller as it is.
        if (error.code() != QLatin1String("CANCELED"))
            throw;
        cancelled = true;
    }
    if (cancelled)
        throw CloudCancelled();

    // Address and state are checked before the error or code is read, so a redirect that belongs
    // to another request cannot supply either. A missing state is nullopt, which also differs from
    // the expected text.
    if (!isCloudCallback(QUrl(redirect), returned) || queryValue(returned, QStringLiteral("state")) != state)
        throw CloudException(QStringLiteral("OAuth response did not match this request."));
    if (const auto error = queryValue(returned, QStringLiteral("error"))) {
        const auto description = queryValue(returned, QStringLiteral("error_description"));
        throw CloudException(description ? *description : *error);
    }
    // An absent code and an empty one are treated alike.
    const QString code = queryValue(returned, QStringLiteral("code")).value_or(QString());
    if (code.isEmpty())
        throw CloudException(QStringLiteral("OAuth authorization code is missing."));

    // Built before the await: GCC 12 cannot keep an initializer list alive across one.
    const QList<QPair<QString, QString>> fields = {
        {QStringLiteral("client_id"), clientId},
        {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
        {QStringLiteral("code"), code},
        {QStringLiteral("redirect_uri"), redirect},
        {QStringLiteral("code_verifier"), verifier},
    };
    Json record = co_await exchange(provider, fields);
    // Google lets the user untick single permissions and still finish the sign-in. Whole entries
    // of the space-separated list are compared, so a narrower scope such as ".../auth/drive.file"
    // does not pass for ".../auth/drive". A response without "scope" skips the check.
    if (provider == CloudProvider::google && record.contains("scope")) {
        const QStringList granted = text(record, "scope").split(QLatin1Char(' '));
        if (!granted.contains(googleDriveScope))
            throw CloudException(googleScopeMissing);
    }
    // Refresh tokens belong to the client that obtained them, so its id is kept with the record
    // for refresh to use, even if the configured id changes later.
    record["client_id"] = clientId.toStdString();
    if (!record.contains("access_token") || !record.at("access_token").is_string())
        throw CloudFormatError("Token response has no text access_token.");
    const QPair<QString, QString> me =
        co_await profile(provider, QString::fromStdString(record.at("access_token").get<std::string>()));
    // The provider's name in front keeps equal user ids of two providers apart, and the whole text
    // also forms the token's storage key.
    const CloudAccount account(cloudProviderName(provider) + QLatin1Char(':') + me.first, provider, me.second);

    // The token is written before the list. If a later step fails, an unlisted token remains, not
    // a listed account without credentials.
    co_await platform_.store->write(tokenKey(account.id()), QString::fromStdString(record.dump()));
    QList<CloudAccount> list = co_await accounts();
    // Connecting the same account again replaces its entry, with the new label, and moves it to
    // the end of the list.
    list.removeIf([&](const CloudAccount& a) { return a.id() == account.id(); });
    list.append(account);
    co_await writeAccounts(list);
    co_return account;
}

// Serves both grants, the first code and later refreshes. It returns the provider's response with
// expires_at added; callers must put in client_id themselves.
QCoro::Task<Json> CloudService::exchange(CloudProvider provider, QList<QPair<QString, QString>> fields)
{
    if (provider == CloudProvider::google)
        fields.append({QStringLiteral("client_secret"), settings_.googleClientSecret});
    QString grant;
    for (const auto& [key, value] : fields)
        if (key == QLatin1String("grant_type"))
            grant = value;
    const CloudEndpoint endpoint = CloudProviderInfo::token(provider);
    CloudRequest request;
    request.method = "POST";
    request.url = hostUrl(endpoint.host, endpoint.path);
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"}};
    request.body = formEncode(fields);
    request.limit = settings_.requestLimit;
    const CloudResponse response = co_await http_.send(request);
    // Parsed before the status is looked at, since OAuth errors carry their details in JSON too. A
    // body that is not a JSON object therefore fails as a format error whatever the status.
    Json body = parseJsonObject(response.body);
    if (response.status < 200 || response.status > 299) {
        // The same error code has two meanings. During a refresh it says that the refresh token is
        // no longer accepted and the user must connect again; for an authorization code it is an
        // ordinary failure reported with its message.
        if (body.value("error", Json()) == "invalid_grant" && grant == QLatin1String("refresh_token"))
            throw CloudSessionExpired();
        QString message = text(body, "error_description");
        if (message.isEmpty())
            message = text(body, "error");
        if (message.isEmpty())
            message = QStringLiteral("OAuth token request failed.");
        throw CloudException(message);
    }
    // Seconds, with an hour assumed when the provider names no lifetime. A fraction is cut off, so
    // 3599.9 counts as 3599, while a numeric string is refused.
    qint64 lifetime = 3600;
    if (body.contains("expires_in")) {
        const Json& e = body.at("expires_in");
        if (!e.is_number())
            throw CloudFormatError("Token response expires_in is not a number.");
        lifetime = e.is_number_integer() ? e.get<qint64>() : qint64(e.get<double>());
    }
    // The relative lifetime becomes a point in time, so it still holds after a restart: 3600
    // seconds give now plus 3,600,000 ms.
    body["expires_at"] = now() + lifetime * 1000;
    co_return body;
}

// Returns nullopt only when nothing is stored; a record that does not parse or is not an object
// throws.
QCoro::Task<std::optional<Json>> CloudService::readRecord(const QString& accountId)
{
    const auto stored = co_await platform_.store->read(tokenKey(accountId));
    if (!stored)
        co_return std::nullopt;
    Json record = Json::parse(stored->toStdString());
    if (!record.is_object())
        throw CloudFormatError("Token record is not an object.");
    co_return record;
}

// Trades the stored refresh token for a new record, saves it and returns it. Without a refresh
// token there is nothing to trade, and the session counts as expired.
QCoro::Task<Json> CloudService::refresh(CloudAccount account, Json record)
{
    const QString refreshToken = text(record, "refresh_token");
    if (refreshToken.isEmpty())
        throw CloudSessionExpired();
    // The id saved with the record goes first, since the refresh token was issued to that client.
    // The configured id serves only records that lack one.
    QString clientId = text(record, "client_id");
    if (clientId.isEmpty())
        clientId = clientIdFor(account.provider());
    const QList<QPair<QString, QString>> fields = {
        {QStringLiteral("client_id"), clientId},
        {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
        {QStringLiteral("refresh_token"), refreshToken},
    };
    Json fresh = co_await exchange(account.provider(), fields);
    // A provider may leave refresh_token out when the old one stays in force. The response
    // replaces the whole record, so without this copy the next refresh would find none and end the
    // session.
    if (!fresh.contains("refresh_token"))
        fresh["refresh_token"] = refreshToken.toStdString();
    fresh["client_id"] = clientId.toStdString();
    // Saved before it is returned, because a provider may have replaced the refresh token and the
    // one in the store could then be useless.
    co_await platform_.store->write(tokenKey(account.id()), QString::fromStdString(fresh.dump()));
    co_return fresh;
}

QCoro::Task<QString> CloudService::access(CloudAccount account)
{
    auto record = co_await readRecord(account.id());
    if (!record)
        throw CloudException(QStringLiteral("Account credentials are unavailable. Connect again."));
    // A token with less than 60 seconds left is renewed first, so that it does not run out on the
    // way. With expires_at 100,000 it is still used at 40,000 and refreshed from 40,001. A missing
    // or unreadable time counts as 0 and forces a refresh.
    const qint64 expiresAt = jsonInteger(*record, "expires_at").value_or(0);
    if (expiresAt < now() + 60'000)
        record = co_await refresh(account, *record);
    if (!record->contains("access_token") || !record->at("access_token").is_string())
        throw CloudFormatError("Token record has no text access_token.");
    co_return QString::fromStdString(record->at("access_token").get<std::string>());
}

QCoro::Task<Json> CloudService::send(ApiCall call, QString accessToken)
{
    CloudRequest request;
    request.method = call.method;
    request.url = call.url;
    request.headers = {{"Authorization", "Bearer " + accessToken.toUtf8()}};
    // A call other than GET without a body sends the JSON text null, the form Dropbox expects for
    // functions that take no arguments.
    if (call.method != "GET") {
        request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        request.body = call.body ? dumpJson(*call.body) : QByteArray("null");
    }
    request.limit = settings_.requestLimit;
    co_return decodeCloudResponse(co_await http_.send(request));
}

// Takes a bare token and not an account, since profile runs before the account exists. There is no
// record to refresh from at that point, so a 401 is not retried here.
QCoro::Task<Json> CloudService::jsonGet(QUrl uri, QString accessToken)
{
    co_return co_await send({"GET", uri, std::nullopt}, accessToken);
}

QCoro::Task<Json> CloudService::jsonPost(QUrl uri, QString accessToken, std::optional<Json> map)
{
    co_return co_await send({"POST", uri, std::move(map)}, accessToken);
}

// A 401 means the provider no longer takes this access token (revoked, or expired before the
// time we hold for it): refresh once and repeat once; only a refused refresh ends the session.
QCoro::Task<Json> CloudService::call(CloudAccount account, ApiCall request)
{
    const QString token = co_await access(account);
    // C++ does not allow co_await inside a catch handler, so the handler only sets a flag and the
    // refresh follows after it.
    bool unauthorized = false;
    try {
        co_return co_await send(request, token);
    } catch (const CloudUnauthorized&) {
        unauthorized = true;
    }
    // Read again and not reused, because access may itself have refreshed and stored a newer
    // record a moment ago.
    auto record = co_await readRecord(account.id());
    if (!unauthorized || !record || text(*record, "refresh_token").isEmpty())
        throw CloudSessionExpired();
    const Json fresh = co_await refresh(account, *record);
    // The repeat is outside the try block, so a second 401 goes to the caller and cannot start
    // another round.
    co_return co_await send(request, text(fresh, "access_token"));
}

// Returns the provider's permanent user id and a label for display. The id goes into the account
// id, so it must not be taken from something that can change, such as the email address; the label
// falls back to a fixed name when the provider gives none.
QCoro::Task<QPair<QString, QString>> CloudService::profile(CloudProvider provider, QString accessToken)
{
    switch (provider) {
    case CloudProvider::dropbox: {
        const Json me = co_await jsonPost(hostUrl(CloudHost::dropboxApi, QStringLiteral("/2/users/get_current_account")),
                                          accessToken, std::nullopt);
        const QString email = text(me, "email");
        co_return {text(me, "account_id"), email.isEmpty() ? QStringLiteral("Dropbox") : email};
    }
    case CloudProvider::google: {
        const Json me = co_await jsonGet(hostUrl(CloudHost::googleApi, QStringLiteral("/oauth2/v3/userinfo")), accessToken);
        const QString email = text(me, "email");
        co_return {text(me, "sub"), email.isEmpty() ? QStringLiteral("Google Drive") : email};
    }
    case CloudProvider::onedrive: {
        const Json me = co_await jsonGet(hostUrl(CloudHost::microsoftGraph, QStringLiteral("/v1.0/me")), accessToken);
        QString label = text(me, "userPrincipalName");
        if (label.isEmpty())
            label = text(me, "displayName");
        if (label.isEmpty())
            label = QStringLiteral("OneDrive");
        co_return {text(me, "id"), label};
    }
    }
    throw std::logic_error("unknown provider");
}

// Dropbox targets are built as parent + "/" + name, so a slash in the name would address another
// folder: "a/b" would land inside "a". The same rule is applied to all providers, and before any
// request is made.
void CloudService::checkName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')))
        throw CloudException(QStringLiteral("Invalid name."));
}

// Collects all listing pages before returning, so a failure on a later page loses the earlier ones
// too. A non-empty query takes precedence, and folderId is then ignored.
QCoro::Task<QList<CloudItem>> CloudService::list(CloudAccount account, std::optional<QString> folderId, QString query)
{
    QList<CloudItem> items;
    switch (account.provider()) {
    case CloudProvider::dropbox: {
        // A search is a single request for at most 100 results, without the paging used for
        // folders below.
        if (!query.isEmpty()) {
            Json body = {{"query", query.toStdString()}, {"options", {{"max_results", 100}}}};
            const Json result =
                co_await call(account, {"POST", hostUrl(CloudHost::dropboxApi, QStringLiteral("/2/files/search_v2")), body});
            co_return parseDropboxSearch(result);
        }
        // Dropbox names its root by an empty path, which is what a missing folderId becomes.
        Json body = {{"path", folderId.value_or(QString()).toStdString()}, {"limit", 1000}};
        DropboxListPage page = parseDropboxListPage(
            co_await call(account, {"POST", hostUrl(CloudHost::dropboxApi, QStringLiteral("/2/files/list_folder")), body}));
        items += page.items;
        while (page.hasMore) {
            Json next = {{"cursor", page.cursor.toStdString()}};
            page = parseDropboxListPage(co_await call(
                account, {"POST", hostUrl(CloudHost::dropboxApi, QStringLiteral("/2/files/list_folder/continue")), next}));
            items += page.items;
        }
        co_return items;
    }
    case CloudProvider::onedrive: {
        const bool root = query.isEmpty() && !folderId;
        QString path;
        if (!query.isEmpty())
            path = QStringLiteral("/v1.0/me/drive/root/search(q='") + oneDriveSearchArgument(query) + QStringLiteral("')");
        else if (!folderId)
            path = QStringLiteral("/v1.0/me/drive/root/children");
        else
            path = QStringLiteral("/v1.0/me/drive/items/") + percentEncodeSegment(*folderId) + QStringLiteral("/children");
        const QUrl graph = hostUrl(CloudHost::microsoftGraph, QString());
        std::optional<QUrl> url = hostUrl(CloudHost::microsoftGraph, path);
        std::optional<CloudNoDrive> noDrive;
        try {
            while (url) {
                const OneDriveListPage page = parseOneDriveListPage(co_await call(account, {"GET", *url, std::nullopt}));
                items += page.items;
                // Cleared before the link is examined, so the loop ends unless this page names
                // another one.
                url.reset();
                if (page.nextLink) {
                    const QUrl next = QUrl::fromEncoded(page.nextLink->toUtf8(), QUrl::StrictMode);
                    // The next page carries our token: only to the host we asked.
                    if (!CloudHttp::sameOrigin(graph, next))
                        throw CloudFormatError("The next page of a listing is on another host.");
                    url = next;
                }
            }
        } catch (const CloudSessionExpired&) {
            throw;
        } catch (const CloudException& error) {
            // Only the root listing reads these texts as "this account has no drive". For a
            // subfolder itemNotFound simply means that the folder is gone, and the error passes
            // through.
            if (!root || !(error.message().contains(QLatin1String("itemNotFound")) ||
                           error.message().contains(QLatin1String("SPO license"))))
                throw;
            noDrive.emplace();
        }
        if (noDrive)
            throw *noDrive;
        co_return items;
    }
    case CloudProvider::google: {
        // Folder "abc" gives: trashed = false and 'abc' in parents. A search for plan gives:
        // trashed = false and name contains 'plan'. Quoting by googleQueryLiteral keeps an
        // apostrophe in the text from ending the literal.
        const QString filter = QStringLiteral("trashed = false and ") +
                               (query.isEmpty() ? googleQueryLiteral(folderId.value_or(QStringLiteral("root"))) +
                                                      QStringLiteral(" in parents")
                                                : QStringLiteral("name contains ") + googleQueryLiteral(query));
        std::optional<QString> pageToken;
        do {
            // The same filter goes with every page. nextPageToken has to stay in the fields list:
            // Google returns only the fields named there, and without it the loop would end after
            // the first page.
            QList<QPair<QString, QString>> params = {
                {QStringLiteral("q"), filter},
                {QStringLiteral("fields"), QStringLiteral("nextPageToken,files(id,name,mimeType,size,md5Checksum,modifiedTime)")},
                {QStringLiteral("pageSize"), QStringLiteral("1000")},
            };
            if (pageToken)
                params.append({QStringLiteral("pageToken"), *pageToken});
            const QUrl url = QUrl::fromEncoded(hostUrl(CloudHost::googleApi, QStringLiteral("/drive/v3/files")).toEncoded() +
                                               '?' + formEncode(params));
            const GoogleListPage page = parseGoogleListPage(co_await call(account, {"GET", url, std::nullopt}));
            items += page.items;
            pageToken = page.nextPageToken;
        } while (pageToken);
        co_return items;
    }
    }
    co_return items;
}

// An existing name is not an error here: Dropbox and OneDrive are told to pick a free one, so the
// returned item takes its name from the response. Google allows equal names side by side, so there
// the requested name is used.
QCoro::Task<CloudItem> CloudService::createFolder(CloudAccount account, QString name, std::optional<QString> parentId)
{
    checkName(name);
    switch (account.provider()) {
    case CloudProvider::dropbox: {
        // With no parent the path is "/name"; under "/w" it is "/w/name".
        Json body = {{"path", (parentId.value_or(QString()) + QLatin1Char('/') + name).toStdString()}, {"autorename", true}};
        const Json result =
            co_await call(account, {"POST", hostUrl(CloudHost::dropboxApi, QStringLiteral("/2/files/create_folder_v2")), body});
        if (!result.contains("metadata"))
            throw CloudFormatError("Folder result has no metadata.");
        // The result's metadata is a folder's by definition and carries no ".tag".
        const CloudItem read = dropboxItem(result.at("metadata"));
        co_return CloudItem(read.id(), read.name(), true, 0, read.displayPath(), std::nullopt, read.stamp());
    }
    case CloudProvider::onedrive: {
        const QString where = parentId ? QStringLiteral("items/") + percentEncodeSegment(*parentId) : QStringLiteral("root");
        Json body = {{"name", name.toStdString()},
                     {"folder", Json::object()},
                     {"@microsoft.graph.conflictBehavior", "rename"}};
        const Json result = co_await call(
            account, {"POST", hostUrl(CloudHost::microsoftGraph, QStringLiteral("/v1.0/me/drive/") + where + QStringLiteral("/children")),
                      body});
        const CloudItem read = oneDriveItem(result);
        co_return CloudItem(read.id(), read.name(), true, 0);
    }
    case CloudProvider::google: {
        Json body = {{"name", name.toStdString()},
                     {"mimeType", "application/vnd.google-apps.folder"},
                     {"parents", Json::array({parentId.value_or(QStringLiteral("root")).toStdString()})}};
        const Json result = co_await call(
            account, {"POST", hostUrl(CloudHost::googleApi, QStringLiteral("/drive/v3/files?fields=id,name,mimeType")), body});
        if (!result.contains("id") || !result.at("id").is_string())
            throw CloudFormatError("Folder result has no text id.");
        co_return CloudItem(text(result, "id"), name, true, 0);
    }
    }
    throw std::logic_error("unknown provider");
}

QCoro::Task<void> CloudService::renameRequest(CloudAccount account, CloudItem item, QString newName)
{
    switch (account.provider()) {
    case CloudProvider::dropbox: {
        // Dropbox renames by moving to a full path, so the parent is cut from the display path:
        // "/W/A.txt" renamed to "B.txt" goes to "/W/B.txt", and "/A.txt" has an empty parent and
        // goes to "/B.txt". With autorename off, a name in use comes back as a conflict, which
        // rename relies on.
        const QString path = item.displayPath().value_or(item.id());
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const QString parent = slash < 0 ? QString() : path.left(slash);
        Json body = {{"from_path", item.id().toStdString()},
                     {"to_path", (parent + QLatin1Char('/') + newName).toStdString()},
                     {"autorename", false}};
        co_await call(account, {"POST", hostUrl(CloudHost::dropboxApi, QStringLiteral("/2/files/move_v2")), body});
        co_return;
    }
    case CloudProvider::google:
    case CloudProvider::onedrive: {
        const QUrl url = account.provider() == CloudProvider::google
                             ? hostUrl(CloudHost::googleApi, QStringLiteral("/drive/v3/files/") + percentEncodeSegment(item.id()))
                             : hostUrl(CloudHost::microsoftGraph,
                                       QStringLiteral("/v1.0/me/drive/items/") + percentEncodeSegment(item.id()));
        Json body = Json::object();
        // PATCH changes only the fields it is given, so the rest of the item stays as it is.
        body["name"] = newName.toStdString();
        co_await call(account, ApiCall("PATCH", url, body));
        co_return;
    }
    }
}

QCoro::Task<void> CloudService::rename(CloudAccount account, CloudItem item, QString newName)
{
    checkName(newName);
    bool taken = false;
    try {
        co_await renameRequest(account, item, newName);
    } catch (const CloudSessionExpired&) {
        throw;
    } catch (const CloudException& error) {
        // The conflict is recognized by the error's text: the status in brackets plus OneDrive's
        // or Dropbox's own marker. A change to the wording or to the length limit of messages in
        // decodeCloudResponse would affect this test.
        const QString& m = error.message();
        if (!(m.contains(QLatin1String("(409)")) &&
              (m.contains(QLatin1String("nameAlreadyExists")) || m.contains(QLatin1String("to/conflict")))))
            throw;
        taken = true;
    }
    if (taken)
        throw CloudNameTaken();
}

// Any failure, an expired session included, gives nullopt and no exception. A known use with no
// total is still a result, with the second value left empty.
QCoro::Task<std::optional<CloudQuota>> CloudService::quota(CloudAccount account)
{
    try {
        Json used;
        Json total;
        switch (account.provider()) {
        case CloudProvider::dropbox: {
            const Json usage = co_await call(
                account, {"POST", hostUrl(CloudHost::dropboxApi, QStringLiteral("/2/users/get_space_usage")), std::nullopt});
            const Json allocation = usage.value("allocation", Json::object());
            // In a Dropbox team the limit is shared, so the team's use is taken to match the
            // team's allocation; otherwise the user's own figure counts.
            used = allocation.is_object() && allocation.value(".tag", Json()) == "team" ? allocation.value("used", Json())
                                                                                       : usage.value("used", Json());
            total = allocation.is_object() ? allocation.value("allocated", Json()) : Json();
            break;
        }
        case CloudProvider::onedrive: {
            const Json drive = co_await call(
                account, {"GET", QUrl::fromEncoded(hostUrl(CloudHost::microsoftGraph, QStringLiteral("/v1.0/me/drive")).toEncoded() +
                                                   "?%24select=quota"),
                          std::nullopt});
            const Json q = drive.value("quota", Json::object());
            used = q.is_object() ? q.value("used", Json()) : Json();
            total = q.is_object() ? q.value("total", Json()) : Json();
            break;
        }
        case CloudProvider::google: {
            const Json about = co_await call(
                account, {"GET", QUrl::fromEncoded(hostUrl(CloudHost::googleApi, QStringLiteral("/drive/v3/about")).toEncoded() +
                                                   "?fields=storageQuota"),
                          std::nullopt});
            const Json q = about.value("storageQuota", Json::object());
            used = q.is_object() ? q.value("usage", Json()) : Json();
            total = q.is_object() ? q.value("limit", Json()) : Json();
            break;
        }
        }
        // The value is wrapped in an object because jsonInteger looks up a key. It also accepts
        // numeric strings, the form in which Google sends these figures.
        const auto usedValue = jsonInteger(Json{{"v", used}}, "v");
        if (!usedValue)
            co_return std::nullopt;
        co_return CloudQuota{*usedValue, jsonInteger(Json{{"v", total}}, "v")};
    } catch (...) {
        co_return std::nullopt;
    }
}

} // namespace tandelo
