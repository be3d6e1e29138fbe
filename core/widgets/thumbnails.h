#pragma once

#include <QCache>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QCoro/QCoroTask>

#include <optional>

namespace tandelo {

// Decodes pictures for previews off the event loop, at the size they are shown, and keeps the
// results by path, modification time and size, so that a changed file is decoded again.
class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    explicit ThumbnailLoader(int threads = 2, qint64 cacheBytes = 48LL * 1024 * 1024, QObject* parent = nullptr);
    ~ThumbnailLoader() override;

    // A square of `side` device pixels covering the picture (cropped, not distorted), or none
    // when the file cannot be read or decoded.
    QCoro::Task<std::optional<QImage>> load(QString path, int side);

    // The decoding itself, for any thread: reads only as many pixels as the square needs.
    static std::optional<QImage> decode(const QString& path, int side);

    int decodes() const { return decodes_; }
    // The workers that decode (a test can keep them busy to see what shows meanwhile).
    QThreadPool& pool() { return pool_; }
    int cacheHits() const { return hits_; }

private:
    QThreadPool pool_;
    QCache<QString, QImage> cache_;
    QHash<QString, QFuture<std::optional<QImage>>> running_;
    int decodes_ = 0;
    int hits_ = 0;
};

} // namespace tandelo
