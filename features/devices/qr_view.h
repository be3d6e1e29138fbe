#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QWidget>

#include <optional>

class QPainter;

namespace tandelo {

// A QR symbol: the encoder's choice of segment modes, error correction level M, the smallest
// version that holds the text.
class QrSymbol {
public:
    // None when the text does not fit in version 40.
    static std::optional<QrSymbol> encode(const QString& text);

    int modules() const { return width_; }
    bool dark(int row, int column) const { return bits_[row * width_ + column]; }
    int version() const { return version_; }

private:
    int width_ = 0;
    int version_ = 0;
    QVector<bool> bits_;
};

// Paints the dark modules of `symbol` into `area` (its shortest side), each reaching half a
// pixel into its right and lower neighbours so that no seams show between them.
void paintQrSymbol(QPainter& painter, const QrSymbol& symbol, const QRectF& area);
// The rectangle of the module at (row, column) in an area of side `side`.
QRectF qrModuleRect(int row, int column, int modules, double side);

// A text as a QR code: a white rounded square with a 12-pixel margin around a `size` square
// drawing area, announced as one image. Narrower than that, the drawing shrinks, never below 0.
class QrView : public QWidget {
    Q_OBJECT
public:
    QrView(QString data, int size, QString semanticLabel, QWidget* parent = nullptr);

    // A new text is encoded and painted again; the same text changes nothing.
    void setData(const QString& data);
    const QString& data() const { return data_; }
    bool encoded() const { return symbol_.has_value(); }
    const std::optional<QrSymbol>& symbol() const { return symbol_; }
    // The side of the drawing area at the current width.
    int drawnSide() const;
    // How often the symbol was built (tests).
    int encodings() const { return encodings_; }

    QSize sizeHint() const override { return {size_ + 24, size_ + 24}; }
    QSize minimumSizeHint() const override { return {24, 24}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString data_;
    int size_;
    std::optional<QrSymbol> symbol_;
    int encodings_ = 0;
};

} // namespace tandelo
