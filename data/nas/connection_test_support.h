#pragma once

// Helpers of the connection tests: failure kinds of a call, and round trips of generated
// files through a connection with the part-file discipline of uploads.

#include "data/nas/nas_connection.h"
#include "data/nas/nas_failure.h"
#include "data/nas/nas_worker.h"
#include "testing/async.h"
#include "testing/stall_proxy.h"

#include <QElapsedTimer>
#include <QTimer>

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <functional>
#include <random>

#if __has_include("testing/require.h")
#include "testing/require.h"
#define NAS_REQUIRE_SERVER(condition, what) TANDELO_REQUIRE(condition, what)
#else
#define NAS_REQUIRE_SERVER(condition, what)                                                                            \
    if (condition) {                                                                                                   \
    } else                                                                                                             \
        GTEST_SKIP() << "needs " << what
#endif

namespace tandelo {

// Lets the connections closed by a test finish ending their sessions (a call stuck on a
// stalled server ends once the server is gone), so that nothing of them outlives the test.
inline void waitForConnectionsToEnd()
{
    EXPECT_TRUE(testing::waitUntil([] { return NasWorker::alive() == 0; }, std::chrono::seconds(40)))
        << NasWorker::alive() << " connection workers still running";
}

// The failure kind that `call` ends with; `other` also for a call that does not fail, marked
// as a test failure.
inline NasFailure failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (...) {
        return nasFailureOf(std::current_exception());
    }
    ADD_FAILURE() << "the call did not fail";
    return NasFailure::other;
}

inline QByteArray randomBytes(qsizetype size, quint32 seed = 7)
{
    QByteArray bytes(size, Qt::Uninitialized);
    std::mt19937 random(seed);
    for (qsizetype i = 0; i + 4 <= size; i += 4) {
        const quint32 value = random();
        std::memcpy(bytes.data() + i, &value, 4);
    }
    for (qsizetype i = size - size % 4; i < size; ++i)
        bytes[i] = static_cast<char>(random());
    return bytes;
}

class Sha256 {
public:
    Sha256() : context_(EVP_MD_CTX_new()) { EVP_DigestInit_ex(context_, EVP_sha256(), nullptr); }
    ~Sha256() { EVP_MD_CTX_free(context_); }
    void add(const QByteArray& bytes) { EVP_DigestUpdate(context_, bytes.constData(), static_cast<size_t>(bytes.size())); }
    QByteArray hex()
    {
        unsigned char digest[32];
        unsigned int size = 0;
        EVP_DigestFinal_ex(context_, digest, &size);
        return QByteArray(reinterpret_cast<const char*>(digest), static_cast<qsizetype>(size)).toHex();
    }

private:
    EVP_MD_CTX* context_;
};

// A generated file: `size` bytes from `seed`, made in pieces as they are asked for.
struct TestFile {
    QString name;
    qint64 size;
    quint32 seed;
};

// The chunks of a generated file, hashed on the way out.
class GeneratedChunks : public NasChunks {
public:
    GeneratedChunks(qint64 size, quint32 seed, qint64 piece = 1024 * 1024)
        : left_(size), random_(seed), piece_(piece)
    {
    }
    QCoro::Task<std::optional<QByteArray>> next() override
    {
        if (left_ == 0)
            co_return std::nullopt;
        QByteArray chunk(std::min(left_, piece_), Qt::Uninitialized);
        for (qsizetype i = 0; i < chunk.size(); i += 4) {
            const quint32 value = random_();
            std::memcpy(chunk.data() + i, &value, static_cast<size_t>(std::min<qsizetype>(4, chunk.size() - i)));
        }
        left_ -= chunk.size();
        hash_.add(chunk);
        co_return chunk;
    }
    QByteArray hex() { return hash_.hex(); }

private:
    qint64 left_;
    std::mt19937 random_;
    qint64 piece_;
    Sha256 hash_;
};

// One large file and many small ones.
inline QList<TestFile> fileSet(int smallFiles = 1000, qint64 bigSize = qint64(1) << 30)
{
    QList<TestFile> files;
    files.append({QStringLiteral("big.bin"), bigSize, 1});
    for (int i = 0; i < smallFiles; ++i)
        files.append({QStringLiteral("small-%1.dat").arg(i, 4, 10, QLatin1Char('0')), (i * 7919) % 20000, quint32(100 + i)});
    return files;
}

// Uploads every file to a part file beside its name and renames it there, as uploads do;
// then lists the folder (every name, with its size, and no part file left) and reads every
// file back, comparing SHA-256.
inline void roundTrip(NasConnection& connection, const QString& folder, const QList<TestFile>& files)
{
    using testing::runTask;
    QHash<QString, QByteArray> sent;
    for (const TestFile& file : files) {
        const QString target = nasJoin(folder, file.name);
        const QString part = newPartialPath(target);
        GeneratedChunks chunks(file.size, file.seed);
        try {
            runTask(connection.write(part, chunks, file.size), std::chrono::minutes(5));
            runTask(connection.rename(part, target));
        } catch (const std::exception& error) {
            ADD_FAILURE() << file.name.toStdString() << ": " << error.what();
            return;
        }
        sent.insert(file.name, chunks.hex());
    }
    const QList<NasItem> listed = runTask(connection.list(folder));
    ASSERT_EQ(listed.size(), files.size());
    QHash<QString, qint64> sizes;
    for (const NasItem& item : listed) {
        EXPECT_FALSE(isOwnPartial(item.path())) << item.path().toStdString();
        sizes.insert(item.name(), item.size());
    }
    for (const TestFile& file : files) {
        EXPECT_EQ(sizes.value(file.name, -1), file.size) << file.name.toStdString();
        NasOperation operation;
        auto chunks = connection.read(nasJoin(folder, file.name), operation);
        Sha256 hash;
        qint64 received = 0;
        try {
            while (std::optional<QByteArray> chunk = runTask(chunks->next(), std::chrono::minutes(5))) {
                received += chunk->size();
                hash.add(*chunk);
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << file.name.toStdString() << ": " << error.what();
            return;
        }
        EXPECT_EQ(received, file.size) << file.name.toStdString();
        EXPECT_EQ(hash.hex(), sent.value(file.name)) << file.name.toStdString();
    }
}

// Reads the first chunk of `path`, then stops the proxy in front of the server and cancels the
// read as a download does (the cancel closes the connection): the read must end as a cancel
// within 5 seconds.
inline void expectCancelEndsAStalledRead(NasConnection& connection, testing::StallProxy& proxy, const QString& path)
{
    using testing::runTask;
    NasOperation operation;
    operation.setOnCancel([&] { connection.close(); });
    auto chunks = connection.read(path, operation);
    ASSERT_TRUE(runTask(chunks->next()).has_value());
    proxy.stall();
    QElapsedTimer clock;
    QTimer::singleShot(300, [&] {
        clock.start();
        operation.cancel();
    });
    EXPECT_THROW(
        {
            while (runTask(chunks->next(), std::chrono::seconds(20))) {
            }
        },
        NasCancelled);
    EXPECT_LT(clock.elapsed(), 5000);
    chunks.reset();
    proxy.resume();
}

} // namespace tandelo
