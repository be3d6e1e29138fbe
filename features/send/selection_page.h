#pragma once

#include "features/send/selection_size.h"
#include "net/transfer_source.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QPainter;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace tandelo {

class PageFrame;
class ScreenContext;
class TextLabel;

// One entry of the selection page: a file (with its path) or a folder that holds no file.
struct SelectionEntry {
    std::optional<QString> path;
    QString relativePath;
    bool operator==(const SelectionEntry&) const = default;
};
// Every file, then every folder below which no file lies.
QList<SelectionEntry> selectionPageEntries(const TransferSelection& selection);

// Whether a name's extension (after its last ".", lower-cased) is one the thumbnail draws as
// a picture: jpg, jpeg, png, gif, webp, bmp.
bool isPreviewedPicture(const QString& name);

// Paints one entry into `square`: `picture` covering it with corners of a quarter of its side
// when there is one, else the badge of the name (the folder's badge for a folder).
void paintSelectionThumb(QPainter& painter, const QRectF& square, const QString& name, bool folder,
                         const QImage& picture);

// One entry drawn at `size`: the picture itself for picture files (decoded off the event loop
// at three times the size, cached by the shared thumbnail loader), else the file's badge; a
// folder's badge without a path.
class SelectionThumb : public QWidget {
    Q_OBJECT
public:
    SelectionThumb(ScreenContext& context, std::optional<QString> path, QString name, int size,
                   QWidget* parent = nullptr);
    bool showsPicture() const { return !picture_.isNull(); }
    // The decode was asked for and has answered (picture or not).
    bool settled() const { return settled_; }
    QSize sizeHint() const override { return {size_, size_}; }

signals:
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QCoro::Task<void> load();

    ScreenContext& context_;
    std::optional<QString> path_;
    QString name_;
    int size_;
    QImage picture_;
    bool settled_ = false;
};

// Review of the send screen's selection, entry by entry: remove one, or all. It always ends
// with a selection: the working copy (back), an empty one (remove all, or the last entry
// removed).
class SelectionPage : public QWidget {
    Q_OBJECT
public:
    SelectionPage(ScreenContext& context, TransferSelection selection, QWidget* parent = nullptr);
    const TransferSelection& selection() const { return *working_; }
    // The working copy, shared with whoever opened the page.
    std::shared_ptr<TransferSelection> working() const { return working_; }
    QList<SelectionEntry> entries() const { return shown_; }
    QPushButton* removeAllButton() const { return removeAll_; }
    QToolButton* backButton() const { return back_; }
    QList<QToolButton*> removeButtons() const { return removes_; }
    TextLabel* filesLine() const { return files_; }
    TextLabel* sizeLine() const { return size_; }
    PageFrame* frame() const { return frame_; }
    void remove(const QString& relativePath);

private:
    void rebuild();
    void close(std::optional<TransferSelection> result);

    ScreenContext& context_;
    std::shared_ptr<TransferSelection> working_;
    QList<SelectionEntry> shown_;
    PageFrame* frame_;
    QToolButton* back_;
    TextLabel* files_;
    TextLabel* size_;
    QPushButton* removeAll_;
    QWidget* list_;
    QVBoxLayout* rows_;
    QList<QToolButton*> removes_;
    void* keyed_ = nullptr; // the rows by relative path
};

// Opens the selection page over the window; completes with the selection it ends with.
QCoro::Task<TransferSelection> showSelectionPage(ScreenContext& context, TransferSelection selection);

} // namespace tandelo
