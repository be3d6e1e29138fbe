#pragma once

#include <QString>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

namespace tandelo {

class ScreenContext;

// The large focusable tile that every television screen is made of: an icon, a label and an
// optional subtitle, drawn brighter with a glow while it has the focus. A tile without an
// action takes no focus and cannot be activated.
class TvAction : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString icon;
        QString label;
        std::optional<QString> subtitle;
        std::function<void()> onTap;
        bool selected = false;
        bool autofocus = false;
        bool tall = false;
    };

    TvAction(ScreenContext& context, Options options, QWidget* parent = nullptr);

    const QString& icon() const { return o_.icon; }
    const QString& label() const { return o_.label; }
    const std::optional<QString>& subtitle() const { return o_.subtitle; }
    bool selected() const { return o_.selected; }
    bool autofocus() const { return o_.autofocus; }
    bool tall() const { return o_.tall; }
    bool focused() const { return focused_; }
    bool canActivate() const { return bool(o_.onTap); }
    // Runs the action; false when the tile has none.
    bool activate();
    void setSelected(bool selected);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void updateAccessible();

    ScreenContext& context_;
    Options o_;
    bool focused_ = false;
    QVariantAnimation fade_;
};

} // namespace tandelo
