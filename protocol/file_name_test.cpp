/*
 * Pins down how names and relative paths are cleaned, and which paths are refused instead. Most
 * tests walk a table of inputs and expected results and print the input when a case fails. The
 * name tests also feed each result back in, because paths and file entries clean text that may
 * already be clean. The path tests check the exact message, which shows which rule refused the
 * input, and they sit on both sides of the depth and length limits.
 */
#include "protocol/exceptions.h"
#include "protocol/file_name.h"
#include "protocol/manifest.h"

#include "protocol/protocol_test_support.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

QString pathFailure(const QString& path)
{
    return testing::protocolFailure([&] { safeRelativePath(path); });
}

// The count is of pieces, not characters: 33 times "a/" is 66 characters.
QString repeat(const char* piece, int count)
{
    return QString::fromUtf8(piece).repeated(count);
}

TEST(SanitizeFileNameTest, Cases)
{
    // Several rows turn on the default limit of 200. A 245-letter name plus ".jpeg" keeps its
    // 5-character extension and 195 letters. The 21-character ending of the next row is longer
    // than the 16 that count as an extension, so it is cut like ordinary text. In "." followed by
    // 249 letters the only point is at position 0, which never starts an extension. In the last
    // row the emoji straddles the cut at 195, so its first half becomes "_" and the total is still
    // 200.
    const struct {
        QString input;
        QString expected;
    } cases[] = {
        {QStringLiteral("../../etc/passwd"), QStringLiteral("passwd")},
        {QStringLiteral("C:\\Users\\me\\report.pdf"), QStringLiteral("report.pdf")},
        {QStringLiteral("dir/"), QStringLiteral("file")},
        {QStringLiteral("a/b\\c"), QStringLiteral("c")},
        {QStringLiteral("report?.pdf"), QStringLiteral("report_.pdf")},
        {QStringLiteral("a<b>c:d\"e|f?g*h"), QStringLiteral("a_b_c_d_e_f_g_h")},
        {QStringLiteral("tab\there\u0000\u007F"), QStringLiteral("tab_here__")},
        {QStringLiteral("x\u202Etxt.exe\u2066"), QStringLiteral("x_txt.exe_")},
        {QStringLiteral("\u200Ekeep\u200F"), QStringLiteral("\u200Ekeep\u200F")},
        {QStringLiteral("name. ."), QStringLiteral("name")},
        {QStringLiteral("..."), QStringLiteral("file")},
        {QStringLiteral("."), QStringLiteral("file")},
        {QStringLiteral(".."), QStringLiteral("file")},
        {QString(), QStringLiteral("file")},
        {QStringLiteral("   "), QStringLiteral("file")},
        {QStringLiteral("\uFEFF\u3000 name \u00A0"), QStringLiteral("name")},
        {QStringLiteral(".hidden"), QStringLiteral(".hidden")},
        {QStringLiteral("aux"), QStringLiteral("_aux")},
        {QStringLiteral("Aux.tar.gz"), QStringLiteral("_Aux.tar.gz")},
        {QStringLiteral("LPT9.log"), QStringLiteral("_LPT9.log")},
        {QStringLiteral("con.txt"), QStringLiteral("_con.txt")},
        {QStringLiteral("COM1"), QStringLiteral("_COM1")},
        {QStringLiteral("nul."), QStringLiteral("_nul")},
        {QStringLiteral("com0"), QStringLiteral("com0")},
        {QStringLiteral("com10"), QStringLiteral("com10")},
        {QStringLiteral("console"), QStringLiteral("console")},
        {QStringLiteral("auxiliary.txt"), QStringLiteral("auxiliary.txt")},
        // Trailing white space uncovered by removing points goes as well.
        {QStringLiteral("a\u00A0."), QStringLiteral("a")},
        {QStringLiteral("\u00A0. .\u3000x. \u00A0."), QStringLiteral(". .\u3000x")},
        {repeat("a", 245) + QStringLiteral(".jpeg"), repeat("a", 195) + QStringLiteral(".jpeg")},
        {repeat("a", 229) + QStringLiteral(".") + repeat("b", 20), repeat("a", 200)},
        {QStringLiteral(".") + repeat("a", 249), QStringLiteral(".") + repeat("a", 199)},
        {repeat("a", 200), repeat("a", 200)},
        // Cuts never end in a point, a space or half a surrogate pair; the length stays exact.
        {repeat("a", 199) + QStringLiteral(" ") + repeat("b", 50), repeat("a", 199) + QStringLiteral("_")},
        {repeat("a", 198) + QStringLiteral(". ") + repeat("b", 50), repeat("a", 198) + QStringLiteral("__")},
        {repeat("a", 199) + QStringLiteral("\U0001F600") + repeat("b", 50), repeat("a", 199) + QStringLiteral("_")},
        {repeat("a", 194) + QStringLiteral("\U0001F600") + repeat("b", 50) + QStringLiteral(".jpeg"),
         repeat("a", 194) + QStringLiteral("_.jpeg")},
    };
    for (const auto& c : cases) {
        const QString got = sanitizeFileName(c.input);
        EXPECT_EQ(got, c.expected) << c.input.toStdString();
        // The second pass must change nothing: cutting or trimming must not uncover a new ending
        // that would itself be cleaned.
        EXPECT_EQ(sanitizeFileName(got), got) << "not stable for " << c.input.toStdString();
    }
}

// One name can fill a whole message from a peer; cleaning it must stay linear in its length.
TEST(SanitizeFileNameTest, LongAlternatingEndIsCleanedQuickly)
{
    // About 1 MiB of UTF-8: points and no-break spaces alternate, so removing white space
    // uncovers a point and removing a point uncovers white space, 349,000 times over.
    const QString name = QStringLiteral("a") + QStringLiteral("\u00A0.").repeated(349000);
    // Started after the long name is built, so only the cleaning is timed, once directly and once
    // through a path.
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(sanitizeFileName(name), u"a");
    // The length limit for paths is applied to the cleaned text, so this input passes once it has
    // shrunk to three characters.
    EXPECT_EQ(safeRelativePath(QStringLiteral("d/") + name), u"d/a");
    // Linear work takes milliseconds; work quadratic in this length takes minutes. The bound is
    // far above the first even on a busy machine under the sanitizers.
    EXPECT_LT(timer.elapsed(), 10000);
}

TEST(SanitizeFileNameTest, OtherMaxLength)
{
    // Twelve characters with a limit of 8: ".txt" takes 4 and leaves 4 for the stem. With a limit
    // of 4 the extension would leave no room for a stem, so it is given up and the plain text is
    // cut. A limit of 0 is raised to 1.
    EXPECT_EQ(sanitizeFileName(QStringLiteral("abcdefgh.txt"), 8), QStringLiteral("abcd.txt"));
    EXPECT_EQ(sanitizeFileName(QStringLiteral("abcdefgh.txt"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(sanitizeFileName(QStringLiteral("abc"), 0), QStringLiteral("a"));
}

TEST(SafeRelativePathTest, Accepted)
{
    // Cleaning works on one segment at a time. A segment of one space or of three points is
    // neither empty nor "." nor "..", so it is not refused; it trims to nothing and becomes
    // "file".
    const struct {
        QString input;
        QString expected;
    } cases[] = {
        {QStringLiteral("a/b/c.txt"), QStringLiteral("a/b/c.txt")},
        {QStringLiteral("x/con"), QStringLiteral("x/_con")},
        {QStringLiteral("dir/file?.txt"), QStringLiteral("dir/file_.txt")},
        {QStringLiteral("a/ /b"), QStringLiteral("a/file/b")},
        {QStringLiteral("a/.../b"), QStringLiteral("a/file/b")},
        {QStringLiteral(".hidden/x"), QStringLiteral(".hidden/x")},
        {QStringLiteral("a:b/c."), QStringLiteral("a_b/c")},
        {QStringLiteral("single"), QStringLiteral("single")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(safeRelativePath(c.input), c.expected) << c.input.toStdString();
}

TEST(SafeRelativePathTest, Refused)
{
    // The last two rows show the order of the checks. With 32 slashes and a final "a" there are 33
    // good segments, one too many. With 33 slashes and nothing after them the last of 34 segments
    // is empty, and that is reported before the depth is looked at.
    const struct {
        QString input;
        const char* message;
    } cases[] = {
        {QString(), "Unsafe relative path."},
        {QStringLiteral("/etc/passwd"), "Unsafe relative path."},
        {QStringLiteral("\\x"), "Unsafe relative path."},
        {QStringLiteral("a\\b"), "Unsafe relative path."},
        {QStringLiteral("a//b"), "Unsafe relative path."},
        {QStringLiteral("a/b/"), "Unsafe relative path."},
        {QStringLiteral("a/./b"), "Unsafe relative path."},
        {QStringLiteral("a/../b"), "Unsafe relative path."},
        {QStringLiteral(".."), "Unsafe relative path."},
        {QStringLiteral("a/b\u0000c"), "Unsafe relative path."},
        {repeat("a/", 32) + QStringLiteral("a"), "Folder nesting is too deep."},
        {repeat("a/", 33), "Unsafe relative path."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pathFailure(c.input), QString::fromLatin1(c.message)) << c.input.toStdString();
    }
}

TEST(SafeRelativePathTest, DepthAndLengthLimits)
{
    // 31 folders and the final name make 32 segments, the deepest path accepted.
    EXPECT_NO_THROW(safeRelativePath(repeat("a/", 31) + QStringLiteral("a")));
    // Segments are cut to 200 first: 10 segments of 300 give 10 * 200 + 9 = 2009 characters.
    const QString tenLong = (repeat("b", 300) + QStringLiteral("/")).repeated(9) + repeat("b", 300);
    EXPECT_EQ(safeRelativePath(tenLong).size(), 2009);
    // 10 segments of 200, then one of 38: 2000 + 10 + 38 = 2048 passes, one more does not.
    const QString base = (repeat("c", 200) + QStringLiteral("/")).repeated(10);
    EXPECT_EQ(safeRelativePath(base + repeat("d", 38)).size(), 2048);
    EXPECT_EQ(pathFailure(base + repeat("d", 39)), u"Relative path is too long.");
    // The last segment is cut from 500 to 200 first, but 2010 + 200 = 2210 is still over the
    // limit.
    EXPECT_EQ(pathFailure(base + repeat("d", 500)), u"Relative path is too long.");
}

} // namespace
} // namespace tandelo
