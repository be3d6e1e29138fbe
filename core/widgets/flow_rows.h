#pragma once

#include <QLayout>
#include <QList>
#include <QWidget>

namespace tandelo {

// Parts in rows that wrap at the width, each at its own size, in the reading direction;
// rows start at the leading side or are centred.
class FlowRows final : public QLayout {
public:
    explicit FlowRows(QWidget* parent, int spacing = 12, int lineSpacing = 12, bool centred = false);
    ~FlowRows() override;

    void addItem(QLayoutItem* item) override { items_.append(item); }
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int i) const override { return items_.value(i); }
    QLayoutItem* takeAt(int i) override { return i >= 0 && i < items_.size() ? items_.takeAt(i) : nullptr; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return place(QRect(0, 0, w, 0), false); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& r) override;

private:
    int place(const QRect& r, bool apply) const;

    QList<QLayoutItem*> items_;
    int spacing_;
    int lineSpacing_;
    bool centred_;
};

// A widget whose parts flow in wrapping rows.
class FlowBox final : public QWidget {
    Q_OBJECT
public:
    explicit FlowBox(QList<QWidget*> parts = {}, int spacing = 12, int lineSpacing = 12, bool centred = false,
                     QWidget* parent = nullptr);
    FlowRows* flow() const { return flow_; }

private:
    FlowRows* flow_;
};

} // namespace tandelo
