/*
 * Picks an icon and tint from a file's name and paints them as a tile, or shows a decoded picture
 * in their place. The table in fileVisual decides the look, and both widgets draw it through
 * paintIconBadge. FileThumb shows that badge at once, asks the platform's thumbnail loader in a
 * coroutine, and repaints when an image arrives. Its generation_ counter ties a result to the
 * newest request, so a new file or a new pixel ratio may overlap a load still running.
 */
#include "core/widgets/file_visuals.h"

#include "core/theme/material_icons.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/thumbnails.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <cmath>

namespace tandelo {

FileVisual fileVisual(const QString& name)
{
    // Only the text after the last dot counts: "backup.tar.gz" gives "gz". That dot may sit in a
    // folder name: "release1.2/readme" gives "2/readme", which matches no row and ends at the
    // generic icon.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString ext = dot < 0 ? QString() : name.mid(dot + 1).toLower();
    struct Row {
        std::initializer_list<const char*> extensions;
        const char* icon;
        unsigned tint;
    };
    static const Row rows[] = {
        {{"jpg", "jpeg", "png", "gif", "webp", "heic", "bmp"}, kPictureIcon, 0x7C5CFF},
        {{"mp4", "mov", "mkv", "avi", "webm", "m4v"}, "movie", 0xE0457B},
        {{"mp3", "m4a", "wav", "flac", "aac", "ogg"}, "music_note", 0xE88A1A},
        {{"pdf", "doc", "docx", "txt", "xls", "xlsx", "ppt", "pptx"}, "description", 0x149E73},
        {{"zip", "rar", "7z", "tar", "gz"}, "folder_zip", 0x8A6A3B},
    };
    if (!ext.isEmpty()) {
        for (const Row& row : rows)
            for (const char* e : row.extensions)
                if (ext == QLatin1String(e))
                    return {QString::fromLatin1(row.icon), QColor::fromRgb(row.tint)};
    }
    return {QStringLiteral("insert_drive_file"), QColor(0x25, 0x63, 0xEB)};
}

bool isPictureVisual(const FileVisual& visual)
{
    // Judged by the icon alone, so the picture row of the table in fileVisual decides which
    // extensions can get a preview.
    return visual.icon == QLatin1String(kPictureIcon);
}

void paintIconBadge(QPainter& p, const QRectF& square, const QString& icon, const QColor& tint, bool shadow)
{
    const double s = square.width();
    if (s <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = badgeRadius(s);
    if (shadow) {
        // A soft shadow, 4 down: a few widening, fading copies of the shape.
        for (int i = 6; i >= 1; --i) {
            // The copies run from widest to narrowest and overlap, so the shadow deepens towards
            // the tile: the alpha is about 0.009 at i = 6 and 0.056 at i = 1.
            QColor c = tint;
            c.setAlphaF(0.35 * 0.16 * (7 - i) / 6.0);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            const double grow = i * 1.0;
            p.drawRoundedRect(square.translated(0, 4).adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
        }
    }
    QLinearGradient g(square.topLeft(), square.bottomRight());
    g.setColorAt(0, tint);
    g.setColorAt(1, mixed(tint, Qt::black, 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(square, radius, radius);
    const double iconSide = badgeIconSize(s);
    QRectF iconRect(0, 0, iconSide, iconSide);
    iconRect.moveCenter(square.center());
    MaterialIcons::paint(p, iconRect, icon, Qt::white);
    p.restore();
}

IconBadge::IconBadge(const QString& icon, const QColor& tint, int size, QWidget* parent)
    : QWidget(parent), icon_(icon), tint_(tint), size_(std::max(0, size))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

void IconBadge::setIcon(const QString& icon, const QColor& tint)
{
    icon_ = icon;
    tint_ = tint;
    update();
}

QSize IconBadge::sizeHint() const
{
    // Room for the shadow below.
    return {size_ + 8, size_ + 10};
}

void IconBadge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // For a size of 44 the hint is 52 by 54, which puts the tile at (4, 2) and leaves 8 beneath it
    // for the shadow.
    const QRectF square((width() - size_) / 2.0, (height() - 10 - size_) / 2.0 + 2, size_, size_);
    paintIconBadge(p, square, icon_, tint_);
}

FileThumb::FileThumb(ScreenContext& context, const QString& name, const std::optional<QString>& path, int size,
                     QWidget* parent)
    : QWidget(parent), context_(context), size_(std::max(0, size))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&context_, &ScreenContext::metricsChanged, this, [this] {
        // The image carries the ratio it was decoded for, so other metric changes cause no reload.
        // The old image stays visible until the new one arrives.
        if (!preview_.isNull() && std::abs(preview_.devicePixelRatio() - context_.metrics().devicePixelRatio) > 0.01)
            request();
    });
    setFile(name, path);
}

void FileThumb::setFile(const QString& name, const std::optional<QString>& path)
{
    // The icon is empty only before the first call, so the constructor's call gets through even
    // with an empty name and no path.
    if (name == name_ && path == path_ && (!visual_.icon.isEmpty()))
        return;
    name_ = name;
    path_ = path;
    visual_ = fileVisual(name);
    preview_ = QImage();
    request();
    update();
}

void FileThumb::request()
{
    // Counted up before the early return, so switching to a file without a preview also outdates a
    // load still running.
    const quint64 generation = ++generation_;
    if (!path_ || !isPictureVisual(visual_) || size_ <= 0)
        return;
    const double dpr = context_.metrics().devicePixelRatio;
    // In physical pixels: a size of 44 at a ratio of 1.5 asks for 66.
    const int side = int(std::lround(dpr * size_));
    auto loader = context_.platform().thumbnails;
    QPointer<FileThumb> self(this);
    // Everything comes in as a parameter, not a capture: the lambda object is gone after this
    // statement, while parameters live on in the coroutine's frame. The QPointer shows whether the
    // widget died during the wait, and the shared pointer keeps the loader alive.
    [](std::shared_ptr<ThumbnailLoader> loader, QPointer<FileThumb> self, QString path, int side, double dpr,
       quint64 generation) -> QCoro::Task<void> {
        std::optional<QImage> image;
        try {
            image = co_await loader->load(path, side);
        } catch (...) {
            image.reset();
        }
        if (!self || self->generation_ != generation)
            co_return;
        if (image) {
            image->setDevicePixelRatio(dpr);
            self->preview_ = *image;
            self->update();
            emit self->previewChanged();
        } else {
            // A failed load is announced too, with preview_ left as it was.
            emit self->previewChanged();
        }
    }(loader, self, *path_, side, dpr, generation);
}

void FileThumb::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF square((width() - size_) / 2.0, (height() - size_) / 2.0, size_, size_);
    if (preview_.isNull()) {
        paintIconBadge(p, square, visual_.icon, visual_.tint);
        return;
    }
    QPainterPath clip;
    clip.addRoundedRect(square, 0.28 * size_, 0.28 * size_);
    p.setClipPath(clip);
    p.drawImage(square, preview_);
}

} // namespace tandelo
