#pragma once

// What the storage benchmarks share: the process's memory readings and generated files.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>

namespace tandelo::bench {

inline constexpr qint64 kMiB = 1024 * 1024;

// A "Vm...:" line of /proc/self/status, in KiB.
inline qint64 statusKiB(const char* key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(static_cast<qsizetype>(std::strlen(key))).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// How long `run` takes, in seconds.
inline double seconds(const std::function<void()>& run)
{
    QElapsedTimer clock;
    clock.start();
    run();
    return double(clock.nsecsElapsed()) / 1e9;
}

// Resets the peak resident size, so that the next reading is the peak of what follows.
inline void resetPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

// `size` pseudo-random bytes (not compressible), the same in every run.
inline void makeFile(const QString& path, qint64 size)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    std::mt19937_64 random(42);
    QByteArray block(kMiB, Qt::Uninitialized);
    for (qint64 done = 0; done < size; done += kMiB) {
        auto* words = reinterpret_cast<quint64*>(block.data());
        for (qsizetype i = 0; i < kMiB / 8; ++i)
            words[i] = random();
        file.write(block.constData(), std::min(kMiB, size - done));
    }
}

} // namespace tandelo::bench
