/*
 * Pins down how answers from the television's native side turn into typed values and which
 * failures reach the caller. The parsing tests feed encoded values straight into the parse
 * functions. The channel tests put a scripted FakeTvNative behind a real channel object, run each
 * call to its end with runTask and then compare the result with the recorded calls. Wrong types
 * inside an answer are mostly dropped quietly, while a failing call throws, except for roots(),
 * which turns a failure into an empty answer.
 */
#include "tv/tv_channels.h"

#include "tv/tv_test_support.h"
#include "testing/async.h"

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::FakeTvNative;
using testing::runTask;

TEST(TvChannelsTest, TheRootsAnswerKeepsOnlyWhatHasTheRightType)
{
    struct Case {
        const char* name;
        EncodableValue answer;
        TvRootsAnswer expected;
    };
    // Each row is parsed on its own, and a field with the wrong type falls back to its default
    // without spoiling the others. The flags are strict: the number 1 and the text "true" do not
    // count as true, and allFiles is set by the text "ask" alone, not by "granted" or true. The
    // removable list is looser: 12 and true become the texts "12" and "true", while null and a
    // nested list are left out.
    const Case cases[] = {
        {"null", {}, {}},
        {"not a map", EncodableValue(QStringLiteral("roots")), {}},
        {"everything",
         testing::encodableMap({{"limited", true},
              {"picker", true},
              {"allFiles", "ask"},
              {"internal", "/storage/emulated/0"},
              {"removable", EncodableList{EncodableValue("/storage/A1B2"), EncodableValue("/storage/C3")}}}),
         {true, true, true, QStringLiteral("/storage/emulated/0"), {"/storage/A1B2", "/storage/C3"}}},
        {"flags only when true", testing::encodableMap({{"limited", false}, {"picker", 1}, {"allFiles", "granted"}}), {}},
        {"flags as texts", testing::encodableMap({{"limited", "true"}, {"allFiles", true}}), {}},
        {"internal not a text", testing::encodableMap({{"internal", 7}}), {}},
        {"removable items converted to text",
         testing::encodableMap({{"removable", EncodableList{EncodableValue(12), EncodableValue(true), EncodableValue("/usb"),
                                          EncodableValue(), EncodableValue(EncodableList{})}}}),
         {false, false, false, std::nullopt, {"12", "true", "/usb"}}},
        {"removable not a list", testing::encodableMap({{"removable", "/usb"}}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseTvRoots(c.answer), c.expected);
    }
}

// Three outcomes are kept apart: null gives no file, a map with a text path and a text name gives
// a file, and the broken answers below throw. The mime type is optional, so a number in its place
// only leaves it unset.
TEST(TvChannelsTest, ImportAnswers)
{
    EXPECT_EQ(parseTvImport({}), std::nullopt);
    EXPECT_EQ(parseTvImport(testing::encodableMap({{"path", "/cache/a.jpg"}, {"name", "a.jpg"}, {"mime", "image/jpeg"}})),
              (TvImportedFile{"/cache/a.jpg", "a.jpg", QStringLiteral("image/jpeg")}));
    EXPECT_EQ(parseTvImport(testing::encodableMap({{"path", "/cache/a.jpg"}, {"name", "a.jpg"}, {"mime", 3}})),
              (TvImportedFile{"/cache/a.jpg", "a.jpg", std::nullopt}));
    // A missing path, a missing name, a path of the wrong type, a null name and an answer that is
    // no map at all.
    const EncodableValue broken[] = {
        testing::encodableMap({{"name", "a.jpg"}}),
        testing::encodableMap({{"path", "/cache/a.jpg"}}),
        testing::encodableMap({{"path", 5}, {"name", "a.jpg"}}),
        testing::encodableMap({{"path", "/cache/a.jpg"}, {"name", EncodableValue()}}),
        EncodableValue(QStringLiteral("/cache/a.jpg")),
    };
    for (const EncodableValue& b : broken) {
        // Caught by hand instead of with EXPECT_THROW so that the message can be compared too.
        // Another exception type is not caught here and fails the test.
        try {
            parseTvImport(b);
            ADD_FAILURE() << "accepted";
        } catch (const TvImportFailed& e) {
            EXPECT_STREQ(e.what(), "Media import failed");
        }
    }
}

TEST(TvChannelsTest, MediaKindsFromTheExtension)
{
    struct Case {
        const char* name;
        std::optional<TvMediaKind> kind;
    };
    // Letter case does not matter, and only the part after the last dot counts: "archive.tar.gz"
    // is looked up as "gz", which has no kind. A name without a dot is looked up whole, so "mp3"
    // is music and "song" is nothing. "trailing." leaves an empty extension and has no kind
    // either.
    const Case cases[] = {
        {"Clip.MP4", TvMediaKind::video}, {"archive.tar.gz", std::nullopt}, {"song", std::nullopt},
        {"mp3", TvMediaKind::music},      {"Photo.JPG", TvMediaKind::photo}, {"a.webp", TvMediaKind::photo},
        {"b.3gp", TvMediaKind::video},    {"c.flac", TvMediaKind::music},    {"notes.txt", std::nullopt},
        {"trailing.", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TvMediaKinds::of(QString::fromUtf8(c.name)), c.kind);
    }
}

TEST(TvChannelsTest, WithoutANativeSideEveryCallFallsBack)
{
    MessengerLink link; // nothing serves the channels
    TvFilesChannel files(link.application());
    TvMediaChannel media(link.application());
    // Only roots() absorbs the missing handler and gives the default answer; the other calls pass
    // the exception on, so their callers have to catch it.
    EXPECT_EQ(runTask(files.roots()), TvRootsAnswer{});
    EXPECT_THROW(runTask(files.list()), MissingHandlerException);
    EXPECT_THROW(runTask(files.allFilesGranted()), MissingHandlerException);
    EXPECT_THROW(runTask(media.open(QStringLiteral("/r/clip.mp4"))), MissingHandlerException);
}

TEST(TvChannelsTest, TheNativeSideIsAskedWhatTheScreensNeed)
{
    FakeTvNative native(QString::fromLatin1(TvFilesChannel::name));
    TvFilesChannel files(native.application());
    native.answers.insert("roots", MethodResult::success(testing::encodableMap({{"internal", "/tv"}, {"picker", true}})));
    // A successful call that carries null, which is not the same as an error.
    native.answers.insert("allFilesGranted", MethodResult::success({}));
    native.answers.insert("openAllFiles", MethodResult::success(true));
    // Four entries of which two survive: the number 3 is no map, and the entry with the id "x" has
    // no name. Ids may be numbers or texts, as 41 and "v9" show.
    native.answers.insert(
        "list", MethodResult::success(EncodableList{testing::encodableMap({{"id", 41}, {"name", "beach.jpg"}}), EncodableValue(3),
                                                    testing::encodableMap({{"id", "x"}}), testing::encodableMap({{"id", "v9"}, {"name", "trip.mp4"}})}));
    native.answers.insert("import", MethodResult::success(testing::encodableMap({{"path", "/cache/beach.jpg"}, {"name", "beach.jpg"}})));

    const TvRootsAnswer roots = runTask(files.roots());
    EXPECT_EQ(roots.internal, QStringLiteral("/tv"));
    EXPECT_TRUE(roots.picker);
    EXPECT_FALSE(runTask(files.allFilesGranted())); // none counts as false
    EXPECT_TRUE(runTask(files.openAllFiles()));
    const QList<TvMediaItem> items = runTask(files.list());
    // ASSERT, because the lines below index into the list.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].name, "beach.jpg");
    EXPECT_EQ(items[1].id, EncodableValue("v9"));
    EXPECT_EQ(runTask(files.importItem(items[0].id))->path, "/cache/beach.jpg");
    // The order and the number of calls are both fixed: one native call for each request above,
    // with nothing asked twice.
    EXPECT_EQ(native.methods(), (QStringList{"roots", "allFilesGranted", "openAllFiles", "list", "import"}));
    // The item's id goes back as it came.
    EXPECT_EQ(native.calls.last().arguments, testing::encodableMap({{"id", 41}}));

    // A "list" of the wrong type is an empty list; a failing one throws.
    native.answers["list"] = MethodResult::success(testing::encodableMap({{"id", 1}}));
    EXPECT_TRUE(runTask(files.list()).isEmpty());
    native.answers["list"] = MethodResult::error("denied", "no media permission");
    EXPECT_THROW(runTask(files.list()), PlatformException);
    // The same kind of error that makes list() throw is swallowed by roots(), just like a missing
    // handler.
    native.answers["roots"] = MethodResult::error("denied");
    EXPECT_EQ(runTask(files.roots()), TvRootsAnswer{});
}

TEST(TvChannelsTest, APlayerFailureCarriesTheNativeText)
{
    FakeTvNative native(QString::fromLatin1(TvMediaChannel::name));
    TvMediaChannel media(native.application());
    // open() has no result, so whatever a successful answer carries is dropped.
    native.answers.insert("open", MethodResult::success(QStringLiteral("ignored")));
    runTask(media.open(QStringLiteral("/r/clip.mp4")));
    ASSERT_EQ(native.calls.size(), 1);
    EXPECT_EQ(native.calls[0].arguments, testing::encodableMap({{"path", "/r/clip.mp4"}}));
    native.answers["open"] = MethodResult::error("no_player", "No player for this file");
    try {
        runTask(media.open(QStringLiteral("/r/song.flac")));
        ADD_FAILURE() << "no failure";
    } catch (const PlatformException& e) {
        // The text joins the error code and the native message, so both have to survive the way
        // through the channel.
        EXPECT_STREQ(e.what(), "PlatformException(no_player, No player for this file)");
    }
}

} // namespace
} // namespace tandelo
