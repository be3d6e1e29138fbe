/*
 * Pins down which file entries and manifests are accepted, the exact message each refusal carries
 * and the order in which the checks run. Most tests walk a table: each row is built or parsed
 * inside protocolFailure, and the text that comes back is compared with expected(message), where a
 * null message stands for a row that must be accepted. The remaining tests compare exact JSON
 * text, read it back to an equal object and check sizes and totals beyond 32 bits. Rows that break
 * two rules at once fix the check order, so reordering checks in the constructors shows up here.
 */
#include "protocol/exceptions.h"
#include "protocol/manifest.h"

#include "protocol/protocol_test_support.h"

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::expected;
using testing::protocolFailure;

// Parentheses matter: they select the count-and-character constructor, giving 64 letters, while
// braces would build a two-character string.
const std::string kDigest(64, 'a');

// Takes the name from the last path segment, so the name and path mismatch check cannot be what
// fails in collision tests. Without a slash lastIndexOf returns -1, and mid(0) yields the whole
// path. Each entry has size 1, which makes totals equal the file count.
FileEntry file(const QString& id, const QString& path)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return FileEntry(id, name, path, 1);
}

TEST(FileEntryTest, ConstructorChecksInOrder)
{
    // The rows with several faults show the order: unsafe path, then size, then id, then digest,
    // and last the name and path mismatch. For instance an empty id with "../a.txt" and size -1
    // reports the path, and a 63-character digest beside a mismatched path reports the digest.
    // "x?.txt" with "d/x?.txt" passes because name and last segment are sanitised to the same text
    // before they are compared.
    const struct {
        QString id;
        QString name;
        std::optional<QString> path;
        qint64 size;
        std::optional<QString> sha;
        const char* message;
    } cases[] = {
        {"1", "a.txt", std::nullopt, 0, std::nullopt, nullptr},
        {"1", "x?.txt", QStringLiteral("d/x?.txt"), 5, std::nullopt, nullptr},
        {"1", "a.txt", QStringLiteral("d/b.txt"), 5, std::nullopt, "File name and path mismatch."},
        {"1", "a.txt", QStringLiteral("../a.txt"), 5, std::nullopt, "Unsafe relative path."},
        {"", "a.txt", QStringLiteral("../a.txt"), -1, std::nullopt, "Unsafe relative path."},
        {"", "a.txt", std::nullopt, -1, std::nullopt, "File size must be >= 0."},
        {"", "a.txt", std::nullopt, 0, std::nullopt, "File id must be 1-64 characters."},
        {QString(65, 'i'), "a.txt", std::nullopt, 0, std::nullopt, "File id must be 1-64 characters."},
        {QString(64, 'i'), "a.txt", std::nullopt, 0, QString(64, 'A'), "Invalid SHA-256 digest."},
        {"1", "a.txt", QStringLiteral("d/b.txt"), 0, QString(63, 'a'), "Invalid SHA-256 digest."},
        {"1", "a.txt", std::nullopt, 0, QString(64, 'f'), nullptr},
    };
    for (const auto& c : cases) {
        const QString got = protocolFailure([&] { FileEntry(c.id, c.name, c.path, c.size, std::nullopt, c.sha); });
        EXPECT_EQ(got, expected(c.message)) << c.name.toStdString();
    }
    // The colon is replaced by an underscore in the name, and the path of a top-level file must
    // follow the sanitised name, not the given one.
    const FileEntry topLevel(QStringLiteral("1"), QStringLiteral("a:b.txt"), std::nullopt, 3);
    EXPECT_EQ(topLevel.name(), u"a_b.txt");
    EXPECT_EQ(topLevel.relativePath(), u"a_b.txt");
}

TEST(FileEntryTest, JsonFormsAndRoundTrip)
{
    const FileEntry top(QStringLiteral("f1"), QStringLiteral("a.txt"), std::nullopt, 7);
    // For a top-level file the path equals the name, so relativePath is left out, as are the unset
    // optional members.
    EXPECT_EQ(top.toJson().dump(), R"({"id":"f1","name":"a.txt","size":7})");
    // The size is above 32 bits, so a narrowing anywhere on the way through JSON would change the
    // text or the value read back.
    const FileEntry nested(QStringLiteral("f2"), QStringLiteral("b.bin"), QStringLiteral("d/e/b.bin"), 5000000000LL,
                           QStringLiteral("application/octet-stream"), QString::fromStdString(kDigest));
    EXPECT_EQ(nested.toJson().dump(),
              R"({"id":"f2","name":"b.bin","size":5000000000,"mimeType":"application/octet-stream",)"
              R"("sha256":")"
                  + kDigest + R"(","relativePath":"d/e/b.bin"})");
    for (const FileEntry& e : {top, nested}) {
        EXPECT_EQ(FileEntry::fromJson(e.toJson()), e);
        // This second pass goes through text, so fromJson sees the size as the parser types it and
        // not as toJson stored it. Both forms must be accepted.
        EXPECT_EQ(FileEntry::fromJson(*parseStrictJson(QByteArray::fromStdString(e.toJson().dump()))), e);
    }
}

TEST(FileEntryTest, FromJsonCases)
{
    // A size must be written as an integer: 1.0 and 1e3 are whole numbers in value but still
    // refused. 18446744073709551615 is 2^64-1 and does not fit qint64, while 9223372036854775807
    // is its maximum and passes. A digest of the wrong type is reported before a path of the wrong
    // type. Null counts as absent for the digest and the path, and a mimeType that is no string is
    // dropped without an error.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"id":"1","name":"a","size":1.5})", "Malformed file entry."},
        {R"({"id":"1","name":"a","size":1.0})", "Malformed file entry."},
        {R"({"id":"1","name":"a","size":1e3})", "Malformed file entry."},
        {R"({"id":"1","name":"a","size":"12"})", "Malformed file entry."},
        {R"({"id":"1","name":"a","size":18446744073709551615})", "Malformed file entry."},
        {R"({"id":"1","name":"a"})", "Malformed file entry."},
        {R"({"id":1,"name":"a","size":1})", "Malformed file entry."},
        {R"({"id":"1","size":1})", "Malformed file entry."},
        {R"({"id":"1","name":"a","size":-1})", "File size must be >= 0."},
        {R"({"id":"1","name":"a","size":1,"sha256":5})", "Malformed SHA-256 digest."},
        {R"({"id":"1","name":"a","size":1,"sha256":5,"relativePath":5})", "Malformed SHA-256 digest."},
        {R"({"id":"1","name":"a","size":1,"relativePath":["a"]})", "Malformed relative path."},
        {R"({"id":"1","name":"a","size":1,"relativePath":"b/c"})", "File name and path mismatch."},
        {R"({"id":"1","name":"a","size":1,"sha256":"ABC"})", "Invalid SHA-256 digest."},
        {R"({"id":"1","name":"a","size":1,"sha256":null,"relativePath":null,"mimeType":7})", nullptr},
        {R"({"id":"1","name":"a","size":9223372036854775807})", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<Json> json = parseStrictJson(QByteArray(c.json));
        // Must be an ASSERT: it leaves the test before the dereference of an empty optional below.
        ASSERT_TRUE(json) << c.json;
        const QString got = protocolFailure([&] { FileEntry::fromJson(*json); });
        EXPECT_EQ(got, expected(c.message)) << c.json;
    }
    // 4294967297 is 2^32+1, so a cut to 32 bits would read back as 1.
    const FileEntry e =
        FileEntry::fromJson(*parseStrictJson(R"({"id":"1","name":"a","size":4294967297,"mimeType":7})"));
    EXPECT_EQ(e.size(), 4294967297LL);
    EXPECT_FALSE(e.mimeType());
    EXPECT_FALSE(e.sha256());
}

TEST(TransferManifestTest, CollisionsAndLimits)
{
    const QStringList none;
    // A path cannot be both a file and a folder, whichever entry comes first: file "a/b" clashes
    // with file "a/b/c" and with directory "a/b/c/d", because both need "a/b" as a folder. Listing
    // a folder that a file already implies is fine. Comparison happens after sanitising, so
    // "a:b.txt" equals "a_b.txt", and by whole segments, so "ab" and "abc" do not clash although
    // one is a prefix of the other.
    const struct {
        QList<FileEntry> files;
        QStringList dirs;
        const char* message;
    } cases[] = {
        {{}, {QStringLiteral("empty")}, nullptr},
        {{}, {}, "Manifest has no files or directories."},
        {{file("1", "a/b"), file("2", "a/b/c")}, {}, "File/directory path collision."},
        {{file("1", "a/b/c"), file("2", "a/b")}, {}, "File/directory path collision."},
        {{file("1", "a/b")}, {QStringLiteral("a/b")}, "File/directory path collision."},
        {{file("1", "a/b")}, {QStringLiteral("a/b/c/d")}, "File/directory path collision."},
        {{file("1", "a/b/c")}, {QStringLiteral("a/b")}, nullptr},
        {{}, {QStringLiteral("a"), QStringLiteral("a/b")}, nullptr},
        {{file("1", "a:b.txt"), file("2", "a_b.txt")}, {}, "File/directory path collision."},
        {{file("1", "x"), file("1", "y")}, {}, "Duplicate file ids in manifest."},
        {{}, {QStringLiteral("d"), QStringLiteral("d")}, "Invalid directory list."},
        {{}, {QStringLiteral("d?"), QStringLiteral("d_")}, "Invalid directory list."},
        {{file("1", "x")}, {QStringLiteral("../d")}, "Unsafe relative path."},
        {{file("1", "ab")}, {QStringLiteral("abc")}, nullptr},
    };
    for (const auto& c : cases) {
        const QString got = protocolFailure([&] { TransferManifest(c.files, c.dirs); });
        EXPECT_EQ(got, expected(c.message));
    }
}

TEST(TransferManifestTest, TenThousandOfEach)
{
    QList<FileEntry> files;
    QStringList dirs;
    for (int i = 0; i < 10000; ++i) {
        files.append(file(QString::number(i), QStringLiteral("f%1").arg(i)));
        dirs.append(QStringLiteral("d%1").arg(i));
    }
    // Exactly at both limits the manifest is still accepted; the f and d prefixes keep file and
    // directory paths apart.
    const TransferManifest ok(files, dirs);
    EXPECT_EQ(ok.totalBytes(), 10000);
    // The extra file has a fresh id and path, so only the count can cause the refusal.
    files.append(file(QStringLiteral("x"), QStringLiteral("x")));
    EXPECT_EQ(protocolFailure([&] { TransferManifest(files, {}); }), u"Manifest has too many files.");
    // Brings the files back to the limit, so that the directory list is the only thing left to
    // refuse.
    files.removeLast();
    dirs.append(QStringLiteral("x"));
    EXPECT_EQ(protocolFailure([&] { TransferManifest(files, dirs); }), u"Invalid directory list.");

    Json tooMany = Json::object();
    tooMany["files"] = Json::array();
    for (int i = 0; i < 10001; ++i)
        tooMany["files"].push_back(5); // refused before any item is read
    EXPECT_EQ(protocolFailure([&] { TransferManifest::fromJson(tooMany); }), u"Manifest has too many files.");
}

TEST(TransferManifestTest, FromJsonCases)
{
    // The files array is required even when empty, whereas directories may be missing or null, and
    // both then mean an empty list. One item that is no string spoils the whole directory list.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({})", "Malformed manifest."},
        {R"({"files":{}})", "Malformed manifest."},
        {R"({"files":[],"directories":["a",1]})", "Malformed directories."},
        {R"({"files":[],"directories":"a"})", "Malformed directories."},
        {R"({"files":[5]})", "Malformed file entry."},
        {R"({"files":[]})", "Manifest has no files or directories."},
        {R"({"files":[],"directories":null})", "Manifest has no files or directories."},
        {R"({"files":[],"directories":["a"]})", nullptr},
        {R"({"files":[{"id":"1","name":"a","size":1}],"directories":null})", nullptr},
    };
    for (const auto& c : cases) {
        const QString got = protocolFailure([&] { TransferManifest::fromJson(*parseStrictJson(QByteArray(c.json))); });
        EXPECT_EQ(got, expected(c.message)) << c.json;
    }
}

TEST(TransferManifestTest, JsonRoundTripAndTotals)
{
    // The LL suffix is needed because 6 << 30 does not fit a 32-bit int; the value is 6442450944.
    // Directory "disc" is also the parent of a file, yet it stays in the list and in the JSON.
    const TransferManifest m(
        {FileEntry(QStringLiteral("1"), QStringLiteral("big.iso"), QStringLiteral("disc/big.iso"), 6LL << 30),
         FileEntry(QStringLiteral("2"), QStringLiteral("a.txt"), std::nullopt, 3)},
        {QStringLiteral("disc"), QStringLiteral("empty/inner")});
    EXPECT_EQ(m.totalBytes(), (6LL << 30) + 3);
    EXPECT_EQ(m.toJson().dump(),
              R"({"files":[{"id":"1","name":"big.iso","size":6442450944,"relativePath":"disc/big.iso"},)"
              R"({"id":"2","name":"a.txt","size":3}],"directories":["disc","empty/inner"]})");
    EXPECT_EQ(TransferManifest::fromJson(m.toJson()), m);

    // An empty directory list is omitted from the JSON, and reading it back must still give an
    // equal manifest.
    const TransferManifest filesOnly({file(QStringLiteral("1"), QStringLiteral("a"))}, {});
    EXPECT_FALSE(filesOnly.toJson().contains("directories"));
    EXPECT_EQ(TransferManifest::fromJson(filesOnly.toJson()), filesOnly);
    EXPECT_EQ(TransferManifest({}, {QStringLiteral("d")}).totalBytes(), 0);

    // Sizes from a peer cannot overflow the total.
    const qint64 max = std::numeric_limits<qint64>::max();
    // Adding the two sizes would exceed qint64, so the total stops at the maximum instead of
    // wrapping to a negative number.
    const TransferManifest huge({FileEntry(QStringLiteral("1"), QStringLiteral("a"), std::nullopt, max),
                                 FileEntry(QStringLiteral("2"), QStringLiteral("b"), std::nullopt, max)},
                                {});
    EXPECT_EQ(huge.totalBytes(), max);
}

} // namespace
} // namespace tandelo
