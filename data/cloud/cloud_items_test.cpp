/*
 * Checks the data layer's conversions against literal input: provider entries into items, search
 * text into query strings, accounts to and from JSON, redirect addresses into yes or no, and HTTP
 * answers into JSON or a typed exception. The tests share no state and need no network. Many walk
 * a table of cases and attach the case's text to a failure, so a broken row can be told from its
 * neighbours.
 */
#include "data/cloud/cloud_items.h"

#include "data/cloud/cloud_http.h"
#include "data/cloud/cloud_service.h"

#include <gtest/gtest.h>

using namespace tandelo;

TEST(CloudItems, EachProvidersEntryIsReadIntoAnItem)
{
    // The last field of an expected item joins two version marks with a colon. A missing mark
    // leaves its side empty, so an entry with neither gives ":" and not an absent value. Sizes
    // come out whole: 12.7 becomes 12, the text "123" becomes 123, and "lots" becomes 0 without
    // failing the entry.
    struct Case {
        const char* what;
        CloudItem (*reader)(const Json&);
        const char* entry;
        CloudItem expected;
    } cases[] = {
        {"dropbox file", dropboxItem,
         R"({".tag":"file","name":"A.txt","path_lower":"/w/a.txt","path_display":"/W/A.txt","id":"id:1","size":12.7,
             "content_hash":"h","server_modified":"2024-01-01T00:00:00Z"})",
         CloudItem("/w/a.txt", "A.txt", false, 12, QStringLiteral("/W/A.txt"), std::nullopt, QStringLiteral("h:2024-01-01T00:00:00Z"))},
        {"dropbox folder without lower path", dropboxItem, R"({".tag":"folder","name":"B","id":"id:2"})",
         CloudItem("id:2", "B", true, 0, std::nullopt, std::nullopt, QStringLiteral(":"))},
        {"onedrive folder", oneDriveItem, R"({"id":"01B","name":"b","folder":{"childCount":0},"eTag":"e","lastModifiedDateTime":"t"})",
         CloudItem("01B", "b", true, 0, std::nullopt, std::nullopt, QStringLiteral("t:e"))},
        {"onedrive file", oneDriveItem, R"({"id":"01A","name":"a","size":3,"file":{}})",
         CloudItem("01A", "a", false, 3, std::nullopt, std::nullopt, QStringLiteral(":"))},
        {"google document", googleItem, R"({"id":"1a","name":"doc","mimeType":"application/vnd.google-apps.document","modifiedTime":"m"})",
         CloudItem("1a", "doc", false, 0, std::nullopt, QStringLiteral("application/vnd.google-apps.document"), QStringLiteral(":m"))},
        {"google file with text size", googleItem, R"({"id":"1b","name":"f","mimeType":"x/y","size":"123","md5Checksum":"00"})",
         CloudItem("1b", "f", false, 123, std::nullopt, QStringLiteral("x/y"), QStringLiteral("00:"))},
        {"google size not a number", googleItem, R"({"id":"1c","name":"g","size":"lots"})",
         CloudItem("1c", "g", false, 0, std::nullopt, std::nullopt, QStringLiteral(":"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.reader(Json::parse(c.entry)), c.expected);
    }
    // Each reader must refuse a missing id, a missing name, a numeric id and an array in place of
    // an object.
    for (auto reader : {dropboxItem, oneDriveItem, googleItem})
        for (const char* bad : {R"({"name":"x"})", R"({"id":"x"})", R"({"id":1,"name":"x"})", "[]"})
            EXPECT_THROW(reader(Json::parse(bad)), CloudFormatError) << bad;
}

TEST(CloudItems, GoogleDocumentsDownloadAsPdfAndFoldersNever)
{
    // The folder's MIME type begins with the same "application/vnd.google-apps." as the
    // spreadsheet's, so that prefix alone must not make an item a document.
    const CloudItem doc("1", "Plan", false, 0, std::nullopt, QStringLiteral("application/vnd.google-apps.spreadsheet"));
    const CloudItem folder("2", "Dir", true, 0, std::nullopt, QStringLiteral("application/vnd.google-apps.folder"));
    const CloudItem file("3", "a.pdf", false, 0, std::nullopt, QStringLiteral("application/pdf"));
    EXPECT_EQ(doc.downloadName(), QStringLiteral("Plan.pdf"));
    EXPECT_FALSE(folder.isGoogleDocument());
    EXPECT_EQ(folder.downloadName(), QStringLiteral("Dir"));
    EXPECT_EQ(file.downloadName(), QStringLiteral("a.pdf"));
}

TEST(CloudItems, QueryTextIsQuotedForEachProvider)
{
    // The sample mixes an apostrophe, a backslash, a two-byte letter and a character that QString
    // holds as a surrogate pair. That pair must be encoded as one four-byte UTF-8 sequence,
    // %F0%9F%99%82.
    const QString text = QStringLiteral("it's a\\b \u00e9 \U0001F642");
    EXPECT_EQ(googleQueryLiteral(text), QStringLiteral("'it\\'s a\\\\b \u00e9 \U0001F642'"));
    EXPECT_EQ(oneDriveSearchArgument(text), QStringLiteral("it%27%27s%20a%5Cb%20%C3%A9%20%F0%9F%99%82"));
    EXPECT_EQ(oneDriveSearchArgument(QStringLiteral("a/b?c#d%e")), QStringLiteral("a%2Fb%3Fc%23d%25e"));
}

TEST(CloudAccounts, JsonFormIsExactAndStrict)
{
    const CloudAccount account(QStringLiteral("google:1"), CloudProvider::google, QStringLiteral("a@b"));
    // The expected text has "provider" before "label", which is not alphabetical, so a Json type
    // that sorts its keys would fail here.
    EXPECT_EQ(account.toJson().dump(), R"({"id":"google:1","provider":"google","label":"a@b"})");
    EXPECT_EQ(CloudAccount::fromJson(account.toJson()), account);
    for (const char* bad : {R"({"id":"x","provider":"box","label":"l"})", R"({"id":"x","provider":"google"})",
                            R"({"id":1,"provider":"google","label":"l"})", "[]"})
        EXPECT_ANY_THROW(CloudAccount::fromJson(Json::parse(bad))) << bad;
    EXPECT_EQ(cloudProviderText(CloudProvider::onedrive), QStringLiteral("CloudProvider.onedrive"));
}

TEST(CloudSignIn, OnlyTheRedirectAddressIsACallback)
{
    const QUrl expected(QStringLiteral("http://localhost:53682"));
    const struct {
        const char* uri;
        bool matches;
    } cases[] = {
        {"http://localhost:53682?code=1&state=2", true},
        {"http://localhost:53682/?code=1&state=2", true},
        {"http://LOCALHOST:53682/", true},
        {"http://localhost:53682/other?code=1", false},
        {"http://localhost:53683/?code=1", false},
        {"https://localhost:53682/?code=1", false},
        {"http://127.0.0.1:53682/?code=1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isCloudCallback(expected, QUrl(QString::fromLatin1(c.uri))), c.matches) << c.uri;
}

TEST(CloudResponses, StatusHandlingOfEveryJsonCall)
{
    EXPECT_EQ(decodeCloudResponse({200, R"({"a":1})", {}}).at("a"), 1);
    EXPECT_THROW(decodeCloudResponse({200, "[1]", {}}), CloudFormatError);
    EXPECT_THROW(decodeCloudResponse({200, "nope", {}}), CloudFormatError);
    EXPECT_THROW(decodeCloudResponse({401, "{}", {}}), CloudSessionExpired);
    EXPECT_THROW(decodeCloudResponse({507, "", {}}), CloudStorageFull);
    // A 403 counts as full storage when its body holds one of these markers.
    for (const char* marker : {"storageQuotaExceeded", "quotaLimitReached", "insufficient_space"})
        EXPECT_THROW(decodeCloudResponse({403, QByteArray("{\"error\":\"") + marker + "\"}", {}}), CloudStorageFull);
    // The message keeps 300 characters of a 1000-byte body, so a long error page cannot flood it.
    const QByteArray long_(1000, 'x');
    try {
        decodeCloudResponse({500, long_, {}});
        ADD_FAILURE();
    } catch (const CloudException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cloud request failed (500): ") + QString(300, QLatin1Char('x')));
    }
}

TEST(CloudQuota, OperationUpdateCallsProgressOnlyWhenSet)
{
    CloudOperation op;
    // This first update runs with no handler set and must still record the progress. It is also
    // why only one call is counted below.
    op.update(5, 10);
    EXPECT_EQ(op.done(), 5);
    int calls = 0;
    op.onProgress = [&] { ++calls; };
    op.update(10, 10);
    EXPECT_EQ(calls, 1);
    op.cancel();
    EXPECT_TRUE(op.cancelled());
}
