#pragma once

#include "core/widgets/dialogs.h"
#include "net/transfer_source.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace tandelo {

class ScreenContext;
class TextLabel;

// What a tile of the source grid does.
enum class SourceAction { files, media, folder, message, paste, appPackage };

// One tile as the grid shows it: icon, label key's text, accent.
struct SourceTileInfo {
    SourceAction action;
    QString icon;
    QColor accent;
};
// The six tiles in their order.
const QList<SourceTileInfo>& sourceTiles();
// The picker kind of a tile that picks, none for the message and paste tiles.
std::optional<SelectionKind> pickKindOf(SourceAction action);
// The tile's label in the current language.
QString sourceLabel(const ScreenContext& context, SourceAction action);

// 3 columns from an available width of 570 on, else 2; the width of each tile, 8 apart.
int sourceGridColumns(int available);
double sourceTileWidth(int available);

// One tile: an outlined rounded button with the accent's badge over its label.
class SourceTile : public QAbstractButton {
    Q_OBJECT
public:
    SourceTile(ScreenContext& context, const SourceTileInfo& info, QWidget* parent = nullptr);
    const SourceTileInfo& info() const { return info_; }
    QString label() const;
    // The height the tile needs at `width` for a label of up to two lines.
    int heightAt(int width) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void changeEvent(QEvent*) override;

private:
    QFont labelFont() const;

    ScreenContext& context_;
    SourceTileInfo info_;
    bool hovered_ = false;
};

// The six sources as tiles that flow in two or three columns. `run` receives the tile's
// action when a tile is pressed (the send screen acts on it at once; the add sheet closes
// first). Disabled, the tiles are dimmed and do nothing.
class SourceGrid : public QWidget {
    Q_OBJECT
public:
    SourceGrid(ScreenContext& context, bool enabled, std::function<void(SourceAction)> run, QWidget* parent = nullptr);
    void setGridEnabled(bool enabled);
    bool gridEnabled() const { return enabled_; }
    const QList<SourceTile*>& tiles() const { return tiles_; }
    int columns() const { return sourceGridColumns(width()); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void place(int width);
    int tileHeight(int width) const;

    ScreenContext& context_;
    bool enabled_;
    std::function<void(SourceAction)> run_;
    QList<SourceTile*> tiles_;
};

// The small editor behind the message tile: finishes with the text as written (untrimmed,
// possibly empty) on "Add message", with nothing on cancel.
class MessageDialog : public DialogSurface {
    Q_OBJECT
public:
    static constexpr int maxLength = 16000;
    static constexpr int fieldWidth = 420;

    explicit MessageDialog(ScreenContext& context, QWidget* parent = nullptr);
    QPlainTextEdit* field() const { return field_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* cancelButton() const { return cancel_; }
    TextLabel* counter() const { return counter_; }
    static RouteOptions options(const ScreenContext& context);
    // As wide as the field and its margins; the window may make it narrower.
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent*) override;

private:
    void enforceLimit();

    ScreenContext& context_;
    QPlainTextEdit* field_;
    TextLabel* counter_;
    QPushButton* cancel_;
    QPushButton* add_;
};

// Opens the message dialog; completes with its text, or none when cancelled.
QCoro::Task<std::optional<QString>> showMessageDialog(ScreenContext& context);

} // namespace tandelo
