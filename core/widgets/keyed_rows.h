#pragma once

#include <QBoxLayout>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace tandelo {

// A column of row widgets kept in step with a list of items by key: a row is made for a new
// key, updated in place for a known one and removed with its key, so that a change of one
// item never rebuilds the others.
template <typename Item, typename Row> class KeyedRows {
public:
    struct Hooks {
        std::function<QString(const Item&)> key;
        std::function<Row*(const Item&)> create;
        std::function<void(Row*, const Item&)> update;
    };

    KeyedRows(QBoxLayout* layout, Hooks hooks) : layout_(layout), hooks_(std::move(hooks)) {}

    void reconcile(const QList<Item>& items)
    {
        QHash<QString, Row*> next;
        QList<Row*> order;
        next.reserve(items.size());
        order.reserve(items.size());
        for (const Item& item : items) {
            const QString key = hooks_.key(item);
            if (next.contains(key))
                continue; // a key shows once
            Row* row = rows_.take(key);
            if (!row) {
                row = hooks_.create(item);
                ++created_;
            } else {
                hooks_.update(row, item);
            }
            next.insert(key, row);
            order.append(row);
        }
        for (Row* gone : std::as_const(rows_)) {
            ++destroyed_;
            layout_->removeWidget(gone);
            delete gone;
        }
        rows_ = std::move(next);
        // Move only the rows that are out of place.
        for (int i = 0; i < order.size(); ++i) {
            if (layout_->indexOf(order[i]) != offset_ + i) {
                layout_->removeWidget(order[i]);
                layout_->insertWidget(offset_ + i, order[i]);
            }
            order[i]->show();
        }
        order_ = order;
    }

    // Rows start at this index of the layout (after a header, say).
    void setOffset(int offset) { offset_ = offset; }
    Row* row(const QString& key) const { return rows_.value(key); }
    const QList<Row*>& rows() const { return order_; }
    int created() const { return created_; }
    int destroyed() const { return destroyed_; }

private:
    QBoxLayout* layout_;
    Hooks hooks_;
    QHash<QString, Row*> rows_;
    QList<Row*> order_;
    int offset_ = 0;
    int created_ = 0;
    int destroyed_ = 0;
};

} // namespace tandelo
