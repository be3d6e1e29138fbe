// File hashing as the sender and the resuming receiver use it: whatever way a file is read (one
// buffer, or blocks read ahead on a thread beside the hash), the digest is the one of its bytes.

#include "net/transfer_engine_test_support.h"

#include <QCryptographicHash>

using namespace tandelo;
using namespace tandelo::testing;
using namespace tandelo::engine_files;

namespace {

QString digestOf(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.path() + QStringLiteral("/data.bin");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
}

constexpr qint64 mib = 1 << 20;

} // namespace

TEST(HashFile, DigestIsTheOneOfTheBytesWhateverTheSizeAndLimit)
{
    struct Case {
        qint64 size;
        qint64 limit; // -1: the whole file
    };
    // Around the block size of the read-ahead path (2 MiB) and the cut-over to it (two blocks).
    const Case cases[] = {{0, -1},           {1, -1},           {4 * mib, -1},         {4 * mib + 1, -1},
                          {5 * mib + 17, -1}, {5 * mib + 17, 0}, {5 * mib + 17, 2 * mib}, {9 * mib + 3, 7 * mib + 5},
                          {9 * mib + 3, 9 * mib + 3}};
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QByteArray bytes = randomBytes(c.size);
        const QString path = writeFile(dir, bytes);
        const QString expected = digestOf(c.limit < 0 ? bytes : bytes.left(c.limit));
        EXPECT_EQ(hashFileBlocking(path, c.limit).hex(), expected) << c.size << " " << c.limit;
        EXPECT_EQ(runTask(hashFile(path, c.limit)).hex(), expected) << c.size << " " << c.limit;
        const HashOutcome started = runTask([&]() -> QCoro::Task<HashOutcome> {
            QFuture<HashOutcome> future = startHash(path);
            co_return co_await future;
        }());
        if (c.limit < 0) {
            ASSERT_TRUE(started.digest.has_value()) << c.size;
            EXPECT_EQ(started.digest->hex(), expected) << c.size;
        }
    }
}

TEST(HashFile, APrefixLongerThanTheFileFails)
{
    QTemporaryDir dir;
    for (const qint64 size : {qint64(1000), 5 * mib + 1}) {
        const QString path = writeFile(dir, randomBytes(size));
        EXPECT_THROW(hashFileBlocking(path, size + 1), FileSystemException) << size;
    }
}

TEST(HashFile, ALinkOrAMissingFileFails)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, randomBytes(100));
    const QString link = dir.path() + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_THROW(hashFileBlocking(link), FileSystemException);
    EXPECT_THROW(hashFileBlocking(dir.path() + QStringLiteral("/missing")), FileSystemException);
    const HashOutcome started = runTask([&]() -> QCoro::Task<HashOutcome> {
        QFuture<HashOutcome> future = startHash(link);
        co_return co_await future;
    }());
    EXPECT_FALSE(started.digest.has_value());
    EXPECT_TRUE(started.error);
}
