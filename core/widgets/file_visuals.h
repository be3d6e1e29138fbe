#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;

namespace tandelo {

class ScreenContext;

struct FileVisual {
    QString icon; // Material Icons name
    QColor tint;
    bool operator==(const FileVisual&) const = default;
};

// The picture icon: screens compare with it to decide on a preview.
inline constexpr char kPictureIcon[] = "image";

// The icon and tint of a file by the extension after its last "."; works on relative paths.
FileVisual fileVisual(const QString& name);
bool isPictureVisual(const FileVisual& visual);

// Measures of a badge of side s.
inline double badgeRadius(double side) { return 0.32 * side; }
inline double badgeIconSize(double side) { return 0.52 * side; }

// Paints a badge into `square`: the gradient tile, its shadow (when `shadow`) and the icon.
void paintIconBadge(QPainter& painter, const QRectF& square, const QString& icon, const QColor& tint, bool shadow = true);

// A rounded tile of a tint showing an icon.
class IconBadge : public QWidget {
    Q_OBJECT
public:
    IconBadge(const QString& icon, const QColor& tint, int size, QWidget* parent = nullptr);
    void setIcon(const QString& icon, const QColor& tint);
    const QString& icon() const { return icon_; }
    int side() const { return size_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString icon_;
    QColor tint_;
    int size_;
};

// A small preview of a picture file, or the file's badge: for other files, without a path, and
// while or when the picture cannot be decoded.
class FileThumb : public QWidget {
    Q_OBJECT
public:
    FileThumb(ScreenContext& context, const QString& name, const std::optional<QString>& path, int size,
              QWidget* parent = nullptr);
    void setFile(const QString& name, const std::optional<QString>& path);
    bool showsPreview() const { return !preview_.isNull(); }
    const FileVisual& visual() const { return visual_; }
    QSize sizeHint() const override { return {size_ + 8, size_ + 8}; }

signals:
    void previewChanged();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void request();

    ScreenContext& context_;
    QString name_;
    std::optional<QString> path_;
    int size_;
    FileVisual visual_;
    QImage preview_;
    quint64 generation_ = 0;
};

} // namespace tandelo
