#include "data/cloud/cloud_service.h"

#include "data/cloud/cloud_items.h"
#include "data/cloud/cloud_test_support.h"
#include "data/secure_storage_secret_store.h"
#include "testing/keyring.h"
#include "testing/require.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace tandelo;
using namespace tandelo::testing;
using nlohmann::json;

namespace {

const CloudProvider providers[] = {CloudProvider::google, CloudProvider::onedrive, CloudProvider::dropbox};

// GoogleTest joins this to the test's name, so it must differ for each provider and hold only
// letters, digits and underscores.
std::string nameOf(const ::testing::TestParamInfo<CloudProvider>& info)
{
    return cloudProviderName(info.param).toStdString();
}

// The label is the same address for each provider, so the argument goes unused.
QString expectedLabel(CloudProvider) { return QStringLiteral("ada@example.org"); }

// An account id is the provider's name, a colon and the provider's own user id. Dropbox's user id
// holds a colon itself, so only the first one separates the two parts.
QString expectedId(CloudProvider provider)
{
    switch (provider) {
    case CloudProvider::google:
        return QStringLiteral("google:110169484474386276334");
    case CloudProvider::onedrive:
        return QStringLiteral("onedrive:48d31887-5fad-4d73-a9f5-3c356e68a038");
    case CloudProvider::dropbox:
        return QStringLiteral("dropbox:dbid:AAH4f99T0taONIb-OurWxbNQ6ywGRopQngc");
    }
    // Not reached for the three providers above. Without a default case the compiler can warn when
    // a new provider is missing from the switch.
    return {};
}

QUrlQuery queryOf(const json& request) { return QUrlQuery(QString::fromStdString(request.at("query").get<std::string>())); }

// Query values as the server reads them (form-decoded).
QString formValue(const json& request, const QString& key)
{
    // QUrlQuery leaves "+" alone, while a form decoder reads it as a space. The value is therefore
    // taken still encoded, "+" becomes a space, and percent decoding comes last: "a+b%2Bc" gives
    // "a b+c". In the other order the encoded plus would end up as a space too.
    const QString raw = QUrlQuery(QString::fromStdString(request.at("query").get<std::string>()))
                            .queryItemValue(key, QUrl::FullyEncoded)
                            .replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(raw.toUtf8());
}

// Carries only the provider; the test makes its own harness.
class ConnectInBrowser : public ::testing::TestWithParam<CloudProvider> {};

} // namespace

// The whole sign-in in a real browser: it opens the address the program opens, answers the
// consent page, follows the redirect to the loopback listener and shows the landing page.
TEST_P(ConnectInBrowser, SignsInStoresTheAccountAndItsTokens)
{
    // Empty when nothing is missing, otherwise the name of what is. The browser and the keyring
    // are both checked before any sign-in starts.
    const QString missing = chromiumMissing();
    TANDELO_REQUIRE(missing.isEmpty(), "headless Chromium, its driver and Selenium: " << missing.toStdString() << " is missing");
    TANDELO_REQUIRE(SessionKeyring::instance(), "the keyring: " << SessionKeyring::error().toStdString());
    const CloudProvider provider = GetParam();
    // The program's own store class instead of the in-memory one, so the account list and the
    // tokens really pass through the keyring.
    CloudHarness h(std::make_shared<SecureStorageSecretStore>());
    const CloudAccount account = h.connect(provider, {Agent::chromium, {}});

    const json page = h.agentResult();
    EXPECT_EQ(page.value("title", ""), "Access Granted") << page.dump();
    EXPECT_NE(page.value("text", "").find("This page should automatically close."), std::string::npos);
    EXPECT_EQ(h.raised, 1);

    EXPECT_EQ(account, CloudAccount(expectedId(provider), provider, expectedLabel(provider)));
    const json pkce = h.standin.control(QStringLiteral("/pkce"));
    ASSERT_EQ(pkce.size(), 1u);
    EXPECT_EQ(pkce[0].at("provider"), cloudProviderName(provider).toStdString());
    EXPECT_TRUE(pkce[0].at("verifier_ok").get<bool>());
    // PKCE allows 43 to 128 characters.
    EXPECT_EQ(pkce[0].at("verifier_length"), 64);

    // The address opened is the provider's authorize endpoint with a fresh S256 challenge.
    ASSERT_EQ(h.opened.size(), 1);
    const CloudEndpoint endpoint = CloudProviderInfo::authorization(provider);
    const auto authorize = h.standin.requests(endpoint.host, endpoint.path.toStdString());
    ASSERT_EQ(authorize.size(), 1u);
    EXPECT_EQ(formValue(authorize[0], "redirect_uri"), h.standin.redirectUri());
    EXPECT_EQ(formValue(authorize[0], "code_challenge_method"), "S256");
    // A SHA-256 digest has 32 bytes, or 256 bits; at 6 bits a character, base64url without padding
    // needs 43 characters.
    EXPECT_EQ(formValue(authorize[0], "code_challenge").size(), 43);
    EXPECT_EQ(formValue(authorize[0], "state").size(), 32);
    EXPECT_EQ(formValue(authorize[0], "scope"), CloudService::scopeFor(provider));

    // Stored in the Secret Service: the account list and the token record with our two keys.
    const QList<CloudAccount> stored = runTask(h.service->accounts());
    EXPECT_EQ(stored, QList<CloudAccount>{account});
    const auto record = h.record(account);
    EXPECT_EQ(record.value("client_id", ""), h.standin.settings().clientIds.at(provider).toStdString());
    EXPECT_TRUE(record.value("refresh_token", "").size() > 10);
    // Kept as a point in time, in milliseconds since the epoch, whereas the token answer gives a
    // lifetime in seconds.
    EXPECT_GT(record.value("expires_at", qint64(0)), QDateTime::currentMSecsSinceEpoch());
    // An empty list here is a success: the stored token was accepted and the new drive holds
    // nothing.
    EXPECT_TRUE(runTask(h.service->list(account, std::nullopt)).isEmpty());
    // The keyring outlives the harness, so the account and its tokens are taken out again.
    runTask(h.service->disconnect(account));
}

// Gives one test per provider, with the provider's name as the last part of the test's name.
INSTANTIATE_TEST_SUITE_P(Providers, ConnectInBrowser, ::testing::ValuesIn(providers), nameOf);

// The redirect names "localhost", which may resolve to either loopback address; and a browser
// may ask for a favicon before anything else: neither may lose the sign-in.
TEST(CloudSignIn, TheListenerAnswersOnBothLoopbackAddressesAfterAStrayRequest)
{
    // Both addresses are tried with each provider, which makes six sign-ins, each with a harness
    // of its own.
    for (const QString via : {QStringLiteral("127.0.0.1"), QStringLiteral("::1")})
        for (const CloudProvider provider : providers) {
            SCOPED_TRACE(via.toStdString() + " " + cloudProviderName(provider).toStdString());
            CloudHarness h;
            // "--via" picks the loopback address the script sends the redirect to, and "--stray"
            // makes it send another request first.
            const CloudAccount account = h.connect(provider, {Agent::script, {"--via", via, "--stray"}});
            EXPECT_EQ(account.id(), expectedId(provider));
            const json result = h.agentResult();
            // The stray request is answered with 404 and the listener goes on waiting; only the
            // redirect that follows gets the landing page and ends the sign-in.
            EXPECT_EQ(result["stray"].value("status", 0), 404) << result.dump();
            EXPECT_EQ(result["redirect"].value("status", 0), 200) << result.dump();
            EXPECT_NE(result["redirect"].value("body", "").find("<title>Access Granted</title>"), std::string::npos);
        }
}

TEST(CloudSignIn, RefusedOrForeignRedirectsFailWithTheirMessage)
{
    struct Case {
        const char* what;
        json faults;
        QStringList agent;
        QString message;
    } cases[] = {
        {"state differs", {{"wrong_state", "dropbox"}}, {}, QStringLiteral("OAuth response did not match this request.")},
        {"error with description",
         {{"authorize_error", {{"provider", "dropbox"}, {"error", "access_denied"}, {"error_description", "No thanks"}}}},
         {},
         QStringLiteral("No thanks")},
        {"error alone", {{"authorize_error", {{"provider", "dropbox"}, {"error", "server_error"}}}}, {}, QStringLiteral("server_error")},
        {"error beside a code",
         {{"authorize_error", {{"provider", "dropbox"}, {"error", "temporarily_unavailable"}, {"with_code", true}}}},
         {},
         QStringLiteral("temporarily_unavailable")},
        {"user denies", json::object(), {"--decision", "deny"}, QStringLiteral("The user denied access.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CloudHarness h;
        h.standin.faults(c.faults);
        try {
            h.connect(CloudProvider::dropbox, {Agent::script, c.agent});
            ADD_FAILURE() << "connected";
        } catch (const CloudException& e) {
            // The provider's error_description is shown when there is one, otherwise its bare
            // error code. An error counts even when a code stands beside it, and a state that
            // differs has a message of its own.
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_TRUE(runTask(h.service->accounts()).isEmpty());
        EXPECT_TRUE(h.standin.control("/pkce").empty());
    }
}

TEST(CloudSignIn, CancelAndTheTimeLimitEndTheWaitAsCancelled)
{
    {
        CloudHarness h;
        // Nobody answers the opened page, so only the cancel can end the wait.
        h.agent = {Agent::none, {}};
        // Set up before connect() is called, because runTask returns only when the sign-in is
        // over; the event loop fires it while connect() waits.
        QTimer::singleShot(50, [&] { h.service->cancelSignIn(); });
        EXPECT_THROW(runTask(h.service->connect(CloudProvider::google)), CloudCancelled);
    }
    {
        // Time for the service's timers moves only through advance(), so the five-minute limit is
        // tested without waiting for it.
        ManualTimers timers;
        CloudHarness h(std::make_shared<InMemorySecretStore>(), timers.factory());
        h.agent = {Agent::none, {}};
        bool cancelled = false;
        // A named lambda: the coroutine reads its captures for as long as it runs.
        auto body = [&]() -> QCoro::Task<void> {
            try {
                co_await h.service->connect(CloudProvider::onedrive);
            } catch (const CloudCancelled&) {
                cancelled = true;
            }
        };
        // A QCoro task starts to run at once and goes on from the event loop. It is held here and
        // not given to runTask, which leaves the test free to move the clock while the sign-in
        // waits.
        auto task = body();
        // The sign-in must have got as far as opening the browser before the clock is moved.
        ASSERT_TRUE(waitUntil([&] { return h.opened.size() == 1; }));
        // The limit is 300 seconds: after 299 the sign-in must still be waiting, and one more
        // second ends it. Events are processed in between so that a cancellation that came too
        // early would show.
        timers.advance(std::chrono::seconds(299));
        QCoreApplication::processEvents();
        EXPECT_FALSE(cancelled);
        timers.advance(std::chrono::seconds(1));
        EXPECT_TRUE(waitUntil([&] { return cancelled; }));
        // The listener is closed: nothing answers on its port any more.
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, h.standin.redirectPort());
        EXPECT_FALSE(probe.waitForConnected(1000));
    }
}

TEST(CloudSignIn, ASecondSignInAbandonsTheFirst)
{
    CloudHarness h;
    // The first sign-in gets no answer, so it is still waiting when the second one starts.
    h.agent = {Agent::none, {}};
    bool firstCancelled = false;
    auto body = [&]() -> QCoro::Task<void> {
        try {
            co_await h.service->connect(CloudProvider::google);
        } catch (const CloudCancelled&) {
            firstCancelled = true;
        }
    };
    auto first = body();
    ASSERT_TRUE(waitUntil([&] { return h.opened.size() == 1; }));
    // Changed only after the first page was opened, so the script answers the second sign-in
    // alone.
    h.agent = {Agent::script, {}};
    const CloudAccount second = runTask(h.service->connect(CloudProvider::dropbox));
    // The first caller gets the same exception as after cancelSignIn(), and has it by the time the
    // second sign-in is finished.
    EXPECT_TRUE(firstCancelled);
    EXPECT_EQ(second.provider(), CloudProvider::dropbox);
}

TEST(CloudSignIn, AProviderWithoutClientIdIsNotConfigured)
{
    CloudStandin standin;
    // The client id has to be gone before the service is made from the settings, so the service is
    // put together by hand here.
    CloudSettings settings = standin.settings();
    settings.clientIds.erase(CloudProvider::onedrive);
    CloudPlatform platform;
    platform.store = std::make_shared<InMemorySecretStore>();
    // Claims success without opening anything; connect() is expected to fail without needing a
    // browser.
    platform.openBrowser = [](const QUrl&) { return true; };
    CloudService service(settings, platform);
    EXPECT_FALSE(service.isConfigured(CloudProvider::onedrive));
    try {
        runTask(service.connect(CloudProvider::onedrive));
        ADD_FAILURE();
    } catch (const CloudNotConfigured& e) {
        EXPECT_EQ(e.message(), QStringLiteral("OneDrive is not available in this build."));
    }
    // Not even one request may be sent for a provider that is not configured.
    EXPECT_TRUE(standin.log().empty());
}

TEST(CloudSignIn, GoogleWithoutTheDriveScopeIsRefused)
{
    CloudHarness h;
    // On Google's permission screen the user can leave single boxes unticked, so a sign-in may
    // succeed and still bring less than was asked for. Here the token covers the e-mail address
    // but not the drive.
    h.standin.faults({{"google_scope", "https://www.googleapis.com/auth/userinfo.email"}});
    try {
        h.connect(CloudProvider::google);
        ADD_FAILURE();
    } catch (const CloudException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Google Drive permission was not granted. Connect again and tick the "
                                              "Google Drive box on the permission screen."));
    }
    // The granted scope is checked before anything is stored, so no account without drive access
    // is left in the list.
    EXPECT_TRUE(runTask(h.service->accounts()).isEmpty());
}

TEST(CloudSignIn, ReconnectingMovesTheAccountToTheEnd)
{
    CloudHarness h;
    const CloudAccount dropbox = h.connect(CloudProvider::dropbox);
    const CloudAccount google = h.connect(CloudProvider::google);
    h.connect(CloudProvider::dropbox);
    // The same user connected again replaces the earlier entry and does not become a second one:
    // Dropbox, Google turns into Google, Dropbox.
    EXPECT_EQ(runTask(h.service->accounts()), (QList<CloudAccount>{google, dropbox}));
}

TEST(CloudSignIn, TheLabelFallsBackPerProvider)
{
    struct Case {
        CloudProvider provider;
        json drop;
        QString label;
    } cases[] = {{CloudProvider::dropbox, {"email"}, QStringLiteral("Dropbox")},
                 {CloudProvider::google, {"email"}, QStringLiteral("Google Drive")},
                 {CloudProvider::onedrive, {"userPrincipalName"}, QStringLiteral("Ada")},
                 {CloudProvider::onedrive, {"userPrincipalName", "displayName"}, QStringLiteral("OneDrive")}};
    for (const Case& c : cases) {
        CloudHarness h;
        h.standin.faults({{"profile_drop", c.drop}});
        EXPECT_EQ(h.connect(c.provider).label(), c.label) << c.drop.dump();
    }
}

TEST(CloudTokens, ATokenWithoutLifetimeLastsAnHour)
{
    CloudHarness h;
    // Set before connecting, because the lifetime has to be missing from the answer to the first
    // code exchange.
    h.standin.faults({{"omit_expires_in", true}});
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const CloudAccount account = h.connect(CloudProvider::dropbox);
    const qint64 expiresAt = h.record(account).at("expires_at");
    // The service reads its clock at some moment inside connect(), so the expiry must lie between
    // the times taken before and after the call, each plus one hour, or 3'600'000 ms.
    EXPECT_GE(expiresAt, before + 3'600'000);
    EXPECT_LE(expiresAt, QDateTime::currentMSecsSinceEpoch() + 3'600'000);
}

// A provider that hands out tokens for less than the minute we keep in hand: each use refreshes.
TEST(CloudTokens, AShortLivedTokenIsRefreshedBeforeEachUse)
{
    CloudHarness h;
    // Thirty seconds is below the one-minute margin from the start, so even the token fresh from
    // the sign-in counts as used up.
    h.standin.faults({{"token_lifetime", 30}});
    const CloudAccount account = h.connect(CloudProvider::google);
    runTask(h.service->list(account, std::nullopt));
    runTask(h.service->quota(account));
    // One refresh for the listing and one for the quota. The sign-in adds none, as it exchanges a
    // code instead.
    EXPECT_EQ(h.tokenRequests(CloudProvider::google, "refresh_token"), 2);
    // The code exchange and the refreshes go to the same address, and each of them must carry
    // Google's client secret.
    for (const auto& r : h.standin.requests(CloudHost::googleToken, "/token"))
        EXPECT_NE(r.at("body").get<std::string>().find("client_secret="), std::string::npos);
}

TEST(CloudTokens, RefreshesWhenLessThanAMinuteIsLeftAndNotBefore)
{
    // The pairs are the milliseconds left and the refreshes expected: 59'000 is under a minute and
    // needs one, 61'000 is over it and needs none, and -5'000 has already run out. Exactly 60'000
    // is left open.
    for (const CloudProvider provider : providers)
        for (const auto& [leftMs, refreshes] : {std::pair{59'000, 1}, std::pair{61'000, 0}, std::pair{-5'000, 1}}) {
            SCOPED_TRACE(cloudProviderName(provider).toStdString() + " " + std::to_string(leftMs));
            CloudHarness h;
            const CloudAccount account = h.connect(provider);
            // The expiry below is worked out from this same value, so the time left is leftMs and
            // does not depend on how long the sign-in took.
            h.now = QDateTime::currentMSecsSinceEpoch();
            auto record = h.record(account);
            record["expires_at"] = h.now + leftMs;
            h.setRecord(account, record);
            runTask(h.service->list(account, std::nullopt));
            EXPECT_EQ(h.tokenRequests(provider, "refresh_token"), refreshes);
        }
}

TEST(CloudTokens, ARefreshWithoutANewRefreshTokenKeepsTheOldOne)
{
    // Dropbox and Google never send one on a refresh; Microsoft normally sends a new one.
    struct Case {
        CloudProvider provider;
        json faults;
        // Whether the refresh token stored afterwards must be the one from before.
        bool keepsOld;
    } cases[] = {{CloudProvider::dropbox, json::object(), true},
                 {CloudProvider::google, json::object(), true},
                 {CloudProvider::onedrive, {{"omit_refresh_token", true}}, true},
                 {CloudProvider::onedrive, json::object(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(cloudProviderName(c.provider).toStdString());
        CloudHarness h;
        const CloudAccount account = h.connect(c.provider);
        // Set after connecting, since the sign-in itself still has to hand out a refresh token.
        h.standin.faults(c.faults);
        auto record = h.record(account);
        const std::string old = record.at("refresh_token");
        // Zero lies far in the past, so the next use of the token must refresh it.
        record["expires_at"] = 0;
        // A marker that must be gone afterwards: the refresh token and the client id are carried
        // over when needed, but an old scope is not.
        record["scope"] = "kept only until the refresh";
        h.setRecord(account, record);
        const QString token = runTask(h.service->access(account));
        const auto fresh = h.record(account);
        EXPECT_EQ(fresh.at("access_token").get<std::string>(), token.toStdString());
        // Checked in both directions. Losing the old token fails the first three cases, and
        // holding on to it although a new one came fails the last.
        EXPECT_EQ(fresh.at("refresh_token").get<std::string>() == old, c.keepsOld);
        EXPECT_EQ(fresh.at("client_id"), record.at("client_id"));
        EXPECT_GT(fresh.at("expires_at").get<qint64>(), QDateTime::currentMSecsSinceEpoch());
        EXPECT_NE(fresh.value("scope", ""), "kept only until the refresh");
        // The stored refresh token still works.
        auto again = fresh;
        again["expires_at"] = 0;
        h.setRecord(account, again);
        EXPECT_NO_THROW(runTask(h.service->access(account)));
    }
}

TEST(CloudTokens, ARefusedRefreshOrAMissingRefreshTokenIsSessionExpired)
{
    // Two ways to the same end: either the provider refuses the refresh with invalid_grant, or the
    // record has no refresh token to send.
    for (const bool missing : {false, true}) {
        CloudHarness h;
        const CloudAccount account = h.connect(CloudProvider::onedrive);
        auto record = h.record(account);
        record["expires_at"] = 0;
        if (missing)
            record.erase("refresh_token");
        else
            h.standin.faults({{"refresh_invalid_grant", true}});
        h.setRecord(account, record);
        try {
            runTask(h.service->list(account, std::nullopt));
            ADD_FAILURE();
        } catch (const CloudSessionExpired& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Session expired. Connect again."));
        }
        // The record stays; every operation keeps failing the same way.
        EXPECT_FALSE(h.record(account).is_null());
        // Another operation on the same account, to show that the failure belongs to the session
        // and not to listing.
        EXPECT_THROW(runTask(h.service->createFolder(account, "x", std::nullopt)), CloudSessionExpired);
    }
    CloudHarness h;
    // This account was never connected, so there is no record at all. That is told apart from an
    // expired session by its own message.
    const CloudAccount ghost(QStringLiteral("dropbox:nobody"), CloudProvider::dropbox, QStringLiteral("Dropbox"));
    try {
        runTask(h.service->access(ghost));
        ADD_FAILURE();
    } catch (const CloudException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Account credentials are unavailable. Connect again."));
    }
}

// A token the provider revoked (or let expire early) answers 401: one refresh, one repeat.
TEST(CloudTokens, ARevokedAccessTokenIsRefreshedOnceAndTheRequestRepeated)
{
    for (const CloudProvider provider : providers) {
        SCOPED_TRACE(cloudProviderName(provider).toStdString());
        CloudHarness h;
        const CloudAccount account = h.connect(provider);
        h.standin.seed({{"provider", cloudProviderName(provider).toStdString()}, {"files", {"a.txt"}}});
        // The token stops working at the provider while the stored expiry still lies ahead, so
        // only the 401 answer can tell the service to refresh.
        h.standin.control("/revoke");
        // The caller sees an ordinary listing with the one seeded file; the refresh and the
        // repeated request stay hidden.
        EXPECT_EQ(runTask(h.service->list(account, std::nullopt)).size(), 1);
        EXPECT_EQ(h.tokenRequests(provider, "refresh_token"), 1);

        // Revoked once more, and this time the refresh is refused too. The caller must then get
        // the expired session and not the bare 401.
        h.standin.control("/revoke");
        h.standin.faults({{"refresh_invalid_grant", true}});
        EXPECT_THROW(runTask(h.service->list(account, std::nullopt)), CloudSessionExpired);
    }
}

TEST(CloudListing, ADropboxFolderOf2500EntriesTakesThreeRequests)
{
    CloudHarness h;
    const CloudAccount account = h.connect(CloudProvider::dropbox);
    h.standin.seed({{"provider", "dropbox"}, {"folders", {"Big"}}});
    h.standin.seed({{"provider", "dropbox"}, {"parent", "/big"}, {"count", 2500}});
    h.standin.control("/log/clear");
    // Dropbox items are addressed by their lower-case path, so the folder created as "Big" is
    // listed as "/big".
    const QList<CloudItem> items = runTask(h.service->list(account, QStringLiteral("/big")));
    ASSERT_EQ(items.size(), 2500);
    // The first and the last entry show that the pages were joined in order, with none left out at
    // the ends.
    EXPECT_EQ(items.front().name(), QStringLiteral("file00000.txt"));
    EXPECT_EQ(items.back().id(), QStringLiteral("/big/file02499.txt"));
    // The path is matched from its start, so these three include the two continue requests counted
    // next: one opening request and two continuations.
    EXPECT_EQ(h.standin.requests(CloudHost::dropboxApi, "/2/files/list_folder").size(), 3u);
    EXPECT_EQ(h.standin.requests(CloudHost::dropboxApi, "/2/files/list_folder/continue").size(), 2u);
}

TEST(CloudListing, EveryPageIsFollowedOnOneDriveAndGoogle)
{
    // With pages of 1000 items, the size the search test below sees requested, Google's 2500 files
    // come as 1000, 1000 and 500, which makes three requests.
    struct Case {
        CloudProvider provider;
        int count;
        size_t requests;
    } cases[] = {{CloudProvider::onedrive, 450, 3}, {CloudProvider::google, 2500, 3}};
    for (const Case& c : cases) {
        CloudHarness h;
        const CloudAccount account = h.connect(c.provider);
        h.standin.seed({{"provider", cloudProviderName(c.provider).toStdString()}, {"count", c.count}});
        h.standin.control("/log/clear");
        const QList<CloudItem> items = runTask(h.service->list(account, std::nullopt));
        EXPECT_EQ(items.size(), c.count);
        const CloudHost host = c.provider == CloudProvider::google ? CloudHost::googleApi : CloudHost::microsoftGraph;
        // The log was cleared after the sign-in, so each request to this host belongs to the
        // listing. An exact count also rules out an extra request after the last page.
        EXPECT_EQ(h.standin.requests(host).size(), c.requests);
    }
}

TEST(CloudListing, ADropboxSearchStopsAtTheFirstHundred)
{
    CloudHarness h;
    const CloudAccount account = h.connect(CloudProvider::dropbox);
    h.standin.seed({{"provider", "dropbox"}, {"prefix", "match"}, {"count", 300}});
    const QList<CloudItem> items = runTask(h.service->list(account, std::nullopt, QStringLiteral("match")));
    // All 300 files match, but a search keeps the first hundred and asks for no further page,
    // unlike a plain listing.
    EXPECT_EQ(items.size(), 100);
    EXPECT_EQ(h.standin.requests(CloudHost::dropboxApi, "/2/files/search").size(), 1u);
}

// Each provider's own quoting: the stand-in finds the file only when the text arrived intact.
TEST(CloudListing, SearchTextIsEscapedAsEachProviderExpects)
{
    // The name holds a quote, a backslash, an accented letter and a character that takes two
    // UTF-16 units, each a trap for some layer of quoting.
    const QString name = QStringLiteral("it's a\\b \u00e9 \U0001F642.txt");
    const QString query = QStringLiteral("it's a\\b \u00e9 \U0001F642");
    for (const CloudProvider provider : providers) {
        SCOPED_TRACE(cloudProviderName(provider).toStdString());
        CloudHarness h;
        const CloudAccount account = h.connect(provider);
        h.standin.seed({{"provider", cloudProviderName(provider).toStdString()}, {"files", {name.toStdString(), "other.txt"}}});
        h.standin.control("/log/clear");
        const QList<CloudItem> items = runTask(h.service->list(account, std::nullopt, query));
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0].name(), name);
        const auto log = h.standin.log();
        // Stops the test when there is not exactly one request, because log[0] is read next.
        ASSERT_EQ(log.size(), 1u);
        const json& request = log[0];
        switch (provider) {
        case CloudProvider::dropbox:
            // For Dropbox the text travels inside JSON: decoded it equals the query, and in the
            // raw body the single backslash appears doubled.
            EXPECT_EQ(json::parse(request.at("body").get<std::string>()).at("query"), query.toStdString());
            EXPECT_NE(request.at("body").get<std::string>().find("a\\\\b"), std::string::npos);
            break;
        case CloudProvider::onedrive:
            // OneDrive takes the text as a quoted literal in the path. The quote is doubled first
            // and everything is percent-encoded after that, so ' becomes %27%27, the backslash %5C
            // and the accented letter its two UTF-8 bytes, %C3%A9.
            EXPECT_EQ(request.at("path"), "/v1.0/me/drive/root/search(q='it%27%27s%20a%5Cb%20%C3%A9%20%F0%9F%99%82')");
            break;
        case CloudProvider::google:
            // Google's query language escapes with a backslash. Backslashes have to be doubled
            // before the quote gets its own, or the one added for the quote would be doubled as
            // well and the literal would end too early.
            EXPECT_EQ(formValue(request, "q"), QStringLiteral("trashed = false and name contains 'it\\'s a\\\\b \u00e9 \U0001F642'"));
            EXPECT_EQ(formValue(request, "pageSize"), QStringLiteral("1000"));
            break;
        }
    }
}

// Google documents "name contains" as prefix matching; results come from every folder, never
// from the bin.
TEST(CloudListing, GoogleNameSearchMatchesPrefixesInEveryFolder)
{
    CloudHarness h;
    const CloudAccount account = h.connect(CloudProvider::google);
    // The new folder's id is taken from the answer, since the nested file below needs it as its
    // parent.
    const json folder = h.standin.seed({{"provider", "google"}, {"folders", {"Sub"}}})["created"][0];
    h.standin.seed({{"provider", "google"}, {"files", {"HelloWorld.txt", "WorldHello.txt", "hello.md"}}});
    h.standin.seed({{"provider", "google"}, {"parent", folder["id"]}, {"files", {"Hello inside.txt"}}});
    h.standin.seed({{"provider", "google"}, {"files", {"Hello binned.txt"}}, {"trashed", true}});
    QStringList names;
    for (const CloudItem& item : runTask(h.service->list(account, std::nullopt, QStringLiteral("Hello"))))
        names.append(item.name());
    // Sorted so that the order Google answers in does not matter. Capitals come before small
    // letters, which puts "hello.md" last.
    names.sort();
    // "WorldHello.txt" contains the text but does not begin with it, "hello.md" matches because
    // case is ignored, and the binned file stays out although its name fits.
    EXPECT_EQ(names, (QStringList{"Hello inside.txt", "HelloWorld.txt", "hello.md"}));
}

TEST(CloudListing, ListingTheOneDriveRootWithoutADriveIsNoDrive)
{
    CloudHarness h;
    const CloudAccount account = h.connect(CloudProvider::onedrive);
    h.standin.faults({{"onedrive_no_drive", true}});
    EXPECT_THROW(runTask(h.service->list(account, std::nullopt)), CloudNoDrive);
    // The provider gives the same refusal for a folder and for a search, but there it must stay an
    // ordinary failed request. Only a listing of the root without search text is turned into
    // CloudNoDrive.
    for (const auto& [folder, query] : {std::pair{std::optional<QString>(QStringLiteral("01BYE5RZ000001")), QString()},
                                        std::pair{std::optional<QString>(), QStringLiteral("x")}}) {
        try {
            runTask(h.service->list(account, folder, query));
            ADD_FAILURE();
        } catch (const CloudNoDrive&) {
            ADD_FAILURE() << "only the root becomes no-drive";
        } catch (const CloudException& e) {
            // Only the start with the status is compared; the rest depends on the answer's own
            // text.
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cloud request failed (400): "))) << e.message().toStdString();
        }
    }
}

TEST(CloudDrive, CreatedFoldersComeBackAsFoldersAndAClashGetsANewName)
{
    // A clash is no failure with any of the three: Dropbox appends "(1)", OneDrive a plain "1",
    // and Google keeps two folders of the same name side by side.
    struct Case {
        CloudProvider provider;
        QString second;  // the name the provider gives the second folder of the same name
    } cases[] = {{CloudProvider::dropbox, QStringLiteral("Photos \u00e9 (1)")},
                 {CloudProvider::onedrive, QStringLiteral("Photos \u00e9 1")},
                 {CloudProvider::google, QStringLiteral("Photos \u00e9")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(cloudProviderName(c.provider).toStdString());
        CloudHarness h;
        const CloudAccount account = h.connect(c.provider);
        const CloudItem first = runTask(h.service->createFolder(account, QStringLiteral("Photos \u00e9"), std::nullopt));
        EXPECT_TRUE(first.isFolder());
        EXPECT_EQ(first.name(), QStringLiteral("Photos \u00e9"));
        const CloudItem second = runTask(h.service->createFolder(account, QStringLiteral("Photos \u00e9"), std::nullopt));
        EXPECT_TRUE(second.isFolder());
        // The item must carry the name the provider settled on, which may differ from the one
        // asked for.
        EXPECT_EQ(second.name(), c.second);
        // Created under the first folder's id. That the listing of this folder then shows exactly
        // one entry proves that the parent was passed on, and that the id is usable for both
        // calls.
        const CloudItem inner = runTask(h.service->createFolder(account, QStringLiteral("it's \U0001F642"), first.id()));
        const QList<CloudItem> listed = runTask(h.service->list(account, first.id()));
        ASSERT_EQ(listed.size(), 1);
        EXPECT_EQ(listed[0].id(), inner.id());
        EXPECT_TRUE(listed[0].isFolder());
        EXPECT_EQ(listed[0].name(), QStringLiteral("it's \U0001F642"));
    }
}

TEST(CloudDrive, RenameKeepsTheFolderPartAndReportsATakenName)
{
    CloudHarness h;
    const CloudAccount account = h.connect(CloudProvider::dropbox);
    h.standin.seed({{"provider", "dropbox"}, {"folders", {"Work"}}});
    h.standin.seed({{"provider", "dropbox"}, {"parent", "/work"}, {"files", {"Report.txt", "Taken.txt"}}});
    const QList<CloudItem> items = runTask(h.service->list(account, QStringLiteral("/work")));
    ASSERT_EQ(items.size(), 2);
    // The display path keeps the folder's capitals, while the item's id is all lower case.
    EXPECT_EQ(items[0].displayPath(), QStringLiteral("/Work/Report.txt"));
    h.standin.control("/log/clear");
    runTask(h.service->rename(account, items[0], QStringLiteral("R\u00e9sum\u00e9 \U0001F642.txt")));
    const json body = json::parse(h.standin.log()[0].at("body").get<std::string>());
    // The source is named by the lower-case id, but the target is built from the display path:
    // "/Work" from "/Work/Report.txt", then the new name. Built from the id, the target would lose
    // the folder's spelling.
    EXPECT_EQ(body.at("from_path"), "/work/report.txt");
    EXPECT_EQ(body.at("to_path"), "/Work/R\u00e9sum\u00e9 \U0001F642.txt");
    // The rename before this one has just taken the name, so the second file must collide with it.
    EXPECT_THROW(runTask(h.service->rename(account, items[1], QStringLiteral("R\u00e9sum\u00e9 \U0001F642.txt"))), CloudNameTaken);

    CloudHarness o;
    const CloudAccount onedrive = o.connect(CloudProvider::onedrive);
    o.standin.seed({{"provider", "onedrive"}, {"files", {"a.txt", "b.txt"}}});
    const QList<CloudItem> files = runTask(o.service->list(onedrive, std::nullopt));
    // OneDrive compares names without regard to case, so "B.txt" collides with the other file,
    // "b.txt".
    EXPECT_THROW(runTask(o.service->rename(onedrive, files[0], QStringLiteral("B.txt"))), CloudNameTaken);
    // The refused rename left the item usable, so the same one is renamed again, now to a free
    // name with a quote in it.
    runTask(o.service->rename(onedrive, files[0], QStringLiteral("c's.txt")));
    EXPECT_EQ(runTask(o.service->list(onedrive, std::nullopt))[0].name(), QStringLiteral("c's.txt"));

    CloudHarness g;
    const CloudAccount google = g.connect(CloudProvider::google);
    g.standin.seed({{"provider", "google"}, {"files", {"a.txt"}}});
    const CloudItem file = runTask(g.service->list(google, std::nullopt))[0];
    // Google lets files share a name, so there is no clash to expect here and only the new name is
    // checked.
    runTask(g.service->rename(google, file, QStringLiteral("\u00e9.txt")));
    EXPECT_EQ(runTask(g.service->list(google, std::nullopt))[0].name(), QStringLiteral("\u00e9.txt"));
}

TEST(CloudDrive, InvalidNamesFailBeforeAnythingIsSent)
{
    CloudHarness h;
    const CloudAccount account = h.connect(CloudProvider::dropbox);
    // Clears away the sign-in's requests; otherwise the empty log at the end could not be
    // expected.
    h.standin.control("/log/clear");
    const CloudItem item(QStringLiteral("/a.txt"), QStringLiteral("a.txt"), false, 1, QStringLiteral("/a.txt"));
    for (const QString name : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral("a\\b")}) {
        // Pass 0 renames and pass 1 creates a folder; both must refuse each of the five names with
        // the same message.
        for (int op = 0; op < 2; ++op) {
            try {
                if (op == 0)
                    runTask(h.service->rename(account, item, name));
                else
                    runTask(h.service->createFolder(account, name, std::nullopt));
                ADD_FAILURE() << name.toStdString();
            } catch (const CloudException& e) {
                EXPECT_EQ(e.message(), QStringLiteral("Invalid name."));
            }
        }
    }
    EXPECT_TRUE(h.standin.log().empty());
}

TEST(CloudDrive, QuotaIsReadPerProviderAndNeverFails)
{
    // A quota is the bytes used and then the bytes allowed. For a Dropbox team the team's own
    // figures count, an unlimited Google account has no upper figure, and a OneDrive account
    // without a drive has no quota at all.
    struct Case {
        CloudProvider provider;
        json faults;
        std::optional<CloudQuota> expected;
    } cases[] = {
        {CloudProvider::dropbox, json::object(), CloudQuota{100, 2147483648}},
        {CloudProvider::dropbox, {{"dropbox_team", {{"used", 7000}, {"allocated", 9000}}}}, CloudQuota{7000, 9000}},
        {CloudProvider::onedrive, json::object(), CloudQuota{100, 5368709120}},
        {CloudProvider::google, json::object(), CloudQuota{100, 16106127360}},
        {CloudProvider::google, {{"google_unlimited", true}}, CloudQuota{100, std::nullopt}},
        {CloudProvider::onedrive, {{"onedrive_no_drive", true}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cloudProviderName(c.provider).toStdString() + " " + c.faults.dump());
        CloudHarness h;
        const CloudAccount account = h.connect(c.provider);
        h.standin.seed({{"provider", cloudProviderName(c.provider).toStdString()}, {"files", {"one.bin"}}});
        // Set after connecting, so that the sign-in itself runs undisturbed.
        h.standin.faults(c.faults);
        EXPECT_EQ(runTask(h.service->quota(account)), c.expected);
        // An expired session gives no quota, and no failure.
        h.standin.control("/revoke");
        h.standin.faults({{"refresh_invalid_grant", true}});
        // In this state list() throws CloudSessionExpired, whereas quota() turns the failure into
        // an absent value.
        EXPECT_EQ(runTask(h.service->quota(account)), std::nullopt);
    }
}

TEST(CloudAccounts, DisconnectRemovesTheAccountAndItsTokenAndADamagedListFails)
{
    CloudHarness h;
    const CloudAccount a = h.connect(CloudProvider::dropbox);
    const CloudAccount b = h.connect(CloudProvider::google);
    runTask(h.service->disconnect(a));
    EXPECT_EQ(runTask(h.service->accounts()), QList<CloudAccount>{b});
    // The token record has a key of its own beside the account list, so both have to be removed.
    EXPECT_TRUE(h.record(a).is_null());
    // Disconnecting only clears what is stored here; no request goes to Dropbox's auth addresses.
    EXPECT_TRUE(h.standin.requests(CloudHost::dropboxApi, "/2/auth").empty());

    // A store the test can write to directly, shared with a second service.
    auto store = std::make_shared<InMemorySecretStore>();
    CloudPlatform platform;
    platform.store = store;
    CloudService service(h.standin.settings(), platform);
    // A list that was never written and an empty array both mean that there are no accounts;
    // neither is an error.
    EXPECT_TRUE(runTask(service.accounts()).isEmpty());
    store->setValue(CloudService::accountsKey(), QStringLiteral("[]"));
    EXPECT_TRUE(runTask(service.accounts()).isEmpty());
    // In order: JSON that breaks off, an object in place of the array, an entry that is not an
    // object, an unknown provider, and an entry without a label.
    for (const char* damaged : {"{", "{}", "[1]", R"([{"id":"x","provider":"box","label":"l"}])", R"([{"id":"x","provider":"dropbox"}])"}) {
        store->setValue(CloudService::accountsKey(), QString::fromLatin1(damaged));
        EXPECT_ANY_THROW(runTask(service.accounts())) << damaged;
        // Disconnecting must fail too. If a damaged list were read as empty, writing it back would
        // wipe out the accounts it still names.
        EXPECT_ANY_THROW(runTask(service.disconnect(a))) << damaged;
    }
}
