/*
 * Turns a picture file into a square preview and shares the work between callers. A load looks for
 * a finished image, then for a decode already running under the same key, and only then starts one
 * on the pool. The workers run just the static decode, which touches no member, so the cache, the
 * running map and the counters need no lock while loads start and resume on one thread.
 */
#include "core/widgets/thumbnails.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>

#include <cmath>

namespace tandelo {

ThumbnailLoader::ThumbnailLoader(int threads, qint64 cacheBytes, QObject* parent) : QObject(parent)
{
    pool_.setMaxThreadCount(std::max(1, threads));
    cache_.setMaxCost(std::max<qint64>(1, cacheBytes / 1024)); // cost in KiB
}

ThumbnailLoader::~ThumbnailLoader()
{
    // Decodes still queued are dropped and started ones waited for, so no worker outlives the
    // loader.
    pool_.clear();
    pool_.waitForDone();
}

std::optional<QImage> ThumbnailLoader::decode(const QString& path, int side)
{
    if (side <= 0)
        return std::nullopt;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    // Orientation may swap the sides; the scaled size applies before the transform.
    const double scale = std::min(1.0, double(side) / std::min(size.width(), size.height()));
    // With a side of 256, a 2048 by 1024 picture gets scale 0.25 and is read at 512 by 256; the
    // crop then starts at x 128.
    const QSize scaled(std::max(side, int(std::ceil(size.width() * scale))),
                       std::max(side, int(std::ceil(size.height() * scale))));
    if (reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(scaled);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (image.width() != scaled.width() && image.height() != scaled.height())
        image = image.scaled(image.size().scaled(side, side, Qt::KeepAspectRatioByExpanding), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    const int s = std::min({side, image.width(), image.height()});
    QImage square = image.copy((image.width() - s) / 2, (image.height() - s) / 2, s, s);
    if (s != side)
        square = square.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return square.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QCoro::Task<std::optional<QImage>> ThumbnailLoader::load(QString path, int side)
{
    const QFileInfo info(path);
    if (side <= 0 || !info.isFile())
        co_return std::nullopt;
    const QString key = QStringLiteral("%1|%2|%3|%4")
                            .arg(info.absoluteFilePath())
                            .arg(info.lastModified().toMSecsSinceEpoch())
                            .arg(info.size())
                            .arg(side);
    if (const QImage* hit = cache_.object(key)) {
        ++hits_;
        co_return *hit;
    }
    // A request that joins a running decode counts as neither a hit nor a decode.
    QFuture<std::optional<QImage>> future = running_.value(key);
    if (!future.isValid()) {
        ++decodes_;
        future = QtConcurrent::run(&pool_, [path, side] { return decode(path, side); });
        running_.insert(key, future);
    }
    QPointer<ThumbnailLoader> self(this);
    const std::optional<QImage> image = co_await future;
    if (!self)
        co_return image;
    // Several callers may resume from one future: removing the key again does nothing, and the
    // first cached image stays. A failure is not stored, so the next load tries again.
    running_.remove(key);
    if (image && !cache_.contains(key))
        cache_.insert(key, new QImage(*image), std::max<qint64>(1, image->sizeInBytes() / 1024));
    co_return image;
}

} // namespace tandelo
