/*
 * Turns a text into a QR symbol with libqrencode and paints it as a widget. setData encodes the
 * text and asks for a repaint; paintEvent then centres a white square and has the dark modules
 * drawn inside its margin. Painting reuses the stored symbol, so resizing never encodes again.
 */
#include "features/devices/qr_view.h"

#include "core/widgets/accessible.h"

#include <QPainter>
#include <QPainterPath>

#include <qrencode.h>

#include <algorithm>
#include <memory>

namespace tandelo {

std::optional<QrSymbol> QrSymbol::encode(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // Version 0: the smallest that holds it; with the 8-bit hint the encoder still picks numeric
    // and alphanumeric segments where they are shorter.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!code)
        return std::nullopt;
    QrSymbol s;
    s.width_ = code->width;
    s.version_ = code->version;
    // One flag per module, row by row: a 21-wide symbol has 441.
    s.bits_.resize(code->width * code->width);
    // Only the lowest bit of each byte says dark or light; the others carry the encoder's own
    // notes.
    for (int i = 0; i < code->width * code->width; ++i)
        s.bits_[i] = (code->data[i] & 1) != 0;
    return s;
}

QRectF qrModuleRect(int row, int column, int modules, double side)
{
    const double module = side / modules;
    return QRectF(column * module, row * module, module + 0.5, module + 0.5);
}

void paintQrSymbol(QPainter& painter, const QrSymbol& symbol, const QRectF& area)
{
    const int n = symbol.modules();
    if (n <= 0)
        return;
    const double side = std::min(area.width(), area.height());
    QPainterPath path;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (symbol.dark(r, c))
                path.addRect(qrModuleRect(r, c, n, side).translated(area.topLeft()));
        }
    }
    // The half-pixel overlaps are covered twice, and the default odd-even rule would leave them as
    // holes.
    path.setFillRule(Qt::WindingFill);
    painter.fillPath(path, QColor(0x0A, 0x10, 0x30));
}

QrView::QrView(QString data, int size, QString semanticLabel, QWidget* parent)
    : QWidget(parent), size_(std::max(0, size))
{
    setAccessibleRole(this, QAccessible::Graphic);
    setAccessibleName(semanticLabel);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setData(data);
}

void QrView::setData(const QString& data)
{
    // Without a symbol the same text is tried again, and counted again.
    if (symbol_ && data == data_)
        return;
    data_ = data;
    symbol_ = QrSymbol::encode(data_);
    ++encodings_;
    update();
}

int QrView::drawnSide() const
{
    return std::max(0, std::min({size_, width() - 24, height() - 24}));
}

int QrView::heightForWidth(int width) const
{
    // The two 12-pixel margins always remain: a width of 100 gives 100, a width of 10 gives 24.
    return std::max(0, std::min(size_, width - 24)) + 24;
}

void QrView::paintEvent(QPaintEvent*)
{
    const int side = drawnSide();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF square((width() - side - 24) / 2.0, (height() - side - 24) / 2.0, side + 24, side + 24);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(square, 16, 16);
    // A text that could not be encoded leaves just the white square.
    if (symbol_ && side > 0) {
        paintQrSymbol(p, *symbol_, QRectF(square.left() + 12, square.top() + 12, side, side));
    }
}

} // namespace tandelo
