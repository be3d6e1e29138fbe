/*
 * Lets the user go through a selection, remove entries and hand back what is left.
 * showSelectionPage() shares the page's working copy through a shared_ptr, so there is a result
 * even when the route closes without one. A removal replaces the working copy, and rebuild()
 * derives the labels, the entries and the rows from it; when nothing would be left, the page
 * closes instead. Thumbnails load on their own in a coroutine and repaint when their picture
 * arrives.
 */
#include "features/send/selection_page.h"

#include "core/widgets/buttons.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/file_visuals.h"
#include "core/widgets/flow_rows.h"
#include "core/widgets/formatters.h"
#include "core/widgets/furniture.h"
#include "core/widgets/keyed_rows.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "core/widgets/thumbnails.h"
#include "l10n/app_localizations.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace tandelo {

namespace {

const QColor kFolderTint(0xE8, 0x8A, 0x1A);

// One entry's card: thumbnail, relative path, size of a file, remove button.
class EntryRow : public SoftCard {
public:
    EntryRow(ScreenContext& context, const SelectionEntry& entry, std::function<void(const QString&)> remove)
        : SoftCard(context, QMargins(12, 10, 8, 10)), relative_(entry.relativePath)
    {
        const AppLocalizations& t = context.texts();
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(new SelectionThumb(context, entry.path, entry.relativePath, 48), 0, Qt::AlignVCenter);
        auto* col = new QVBoxLayout;
        col->setSpacing(2);
        auto* name = new TextLabel(context, peerDisplayText(entry.relativePath), TextRole::bodyLarge, 600);
        name->setMaxLines(2);
        name->setNaturalDirection(true);
        col->addWidget(name);
        // Only a file has a path, so a folder's row has no size line. The size is read once, when
        // the row is built.
        if (entry.path) {
            auto* size = new TextLabel(context, formatBytes(fileSize(*entry.path)), TextRole::bodySmall, -1,
                                       colors::onSurfaceVariant);
            size->setNaturalDirection(true);
            col->addWidget(size);
        }
        row->addLayout(col, 1);
        remove_ = iconButton(context, QStringLiteral("remove_circle_outline"), t.selectionRemove());
        // The callback gets a reference to this row's own string, so a receiver that acts later
        // has to copy it.
        connect(remove_, &QToolButton::clicked, this, [this, remove] { remove(relative_); });
        row->addWidget(remove_, 0, Qt::AlignVCenter);
        body()->addLayout(row);
    }
    QToolButton* removeButton() const { return remove_; }

private:
    QString relative_;
    QToolButton* remove_;
};

using Rows = KeyedRows<SelectionEntry, EntryRow>;

} // namespace

QList<SelectionEntry> selectionPageEntries(const TransferSelection& selection)
{
    QList<SelectionEntry> entries;
    for (const TransferSource& file : selection.files())
        entries.append(SelectionEntry{file.path(), file.relativePath()});
    // A folder is listed only when no file lies below it: the files stand for the others.
    QSet<QString> holding;
    for (const TransferSource& file : selection.files()) {
        const QString& relative = file.relativePath();
        // Collects each folder above the file: "a/b/c.txt" adds "a" and "a/b". The loop ends at -1
        // when no slash is left, and at once for a path that starts with a slash.
        for (qsizetype slash = relative.indexOf(u'/'); slash > 0; slash = relative.indexOf(u'/', slash + 1))
            holding.insert(relative.left(slash));
    }
    // With the file "a/b/c.txt" and the folders "a", "a/b" and "a/new", only "a/new" is listed. An
    // empty folder inside another empty folder does not hide its parent: both are listed.
    for (const QString& directory : selection.directories())
        if (!holding.contains(directory))
            entries.append(SelectionEntry{std::nullopt, directory});
    return entries;
}

bool isPreviewedPicture(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // A name without a dot is compared as a whole, so "png" counts as a picture. "photo.JPG" gives
    // "jpg", and a name that ends in a dot gives an empty extension, which matches nothing.
    const QString extension = (dot < 0 ? name : name.mid(dot + 1)).toLower();
    static const QSet<QString> pictures{u"jpg"_qs, u"jpeg"_qs, u"png"_qs, u"gif"_qs, u"webp"_qs, u"bmp"_qs};
    return pictures.contains(extension);
}

void paintSelectionThumb(QPainter& p, const QRectF& square, const QString& name, bool folder, const QImage& picture)
{
    // Paired with restore() at the end, so the clip and the render hints do not leak into what the
    // caller paints next.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!picture.isNull()) {
        const double side = square.width();
        QPainterPath clip;
        clip.addRoundedRect(square, side / 4.0, side / 4.0);
        p.setClipPath(clip);
        const QSizeF source = picture.size();
        // The larger scale makes the picture cover the square. A picture of 200 by 100 in a square
        // of 48 has the scales 0.24 and 0.48; with 0.48 it is drawn 96 by 48, centred, and the
        // clip cuts 24 from each side.
        const double scale = std::max(side / source.width(), square.height() / source.height());
        const QSizeF drawn = source * scale;
        p.drawImage(QRectF(square.center().x() - drawn.width() / 2, square.center().y() - drawn.height() / 2,
                           drawn.width(), drawn.height()),
                    picture);
    } else if (folder) {
        paintIconBadge(p, square, QStringLiteral("folder"), kFolderTint, false);
    } else {
        const FileVisual visual = fileVisual(name);
        paintIconBadge(p, square, visual.icon, visual.tint, false);
    }
    p.restore();
}

// SelectionThumb

SelectionThumb::SelectionThumb(ScreenContext& context, std::optional<QString> path, QString name, int size,
                               QWidget* parent)
    : QWidget(parent), context_(context), path_(std::move(path)), name_(std::move(name)), size_(size)
{
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Without a path, a picture extension or a thumbnail loader there is nothing to wait for: the
    // thumb is settled at once, keeps its badge and never emits pictureChanged().
    if (path_ && isPreviewedPicture(name_) && context_.platform().thumbnails)
        load();
    else
        settled_ = true;
}

QCoro::Task<void> SelectionThumb::load()
{
    // The widget may be destroyed while the decode runs, so no member may be touched after the
    // wait until this pointer has been checked.
    QPointer<SelectionThumb> self(this);
    // The local shared_ptr keeps the loader alive until the decode has answered, even if the
    // widget goes first.
    std::shared_ptr<ThumbnailLoader> loader = context_.platform().thumbnails;
    // A thumb of 48 asks for 144.
    QCoro::Task<std::optional<QImage>> loading = loader->load(*path_, int(std::lround(3.0 * size_)));
    const std::optional<QImage> image = co_await std::move(loading);
    if (!self)
        co_return;
    // Set before the signal, so a listener already finds the thumb settled. The signal comes
    // without a picture too, when the decode gave none and the badge stays.
    settled_ = true;
    if (image && !image->isNull()) {
        picture_ = *image;
        update();
    }
    emit pictureChanged();
}

void SelectionThumb::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintSelectionThumb(p, QRectF(0, 0, size_, size_), name_, !path_, picture_);
}

// SelectionPage

SelectionPage::SelectionPage(ScreenContext& context, TransferSelection selection, QWidget* parent)
    : QWidget(parent), context_(context), working_(std::make_shared<TransferSelection>(std::move(selection)))
{
    const AppLocalizations& t = context.texts();
    setAccessibleName(t.selectionTitle());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget;
    auto* col = new QVBoxLayout(inner);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    outer->addWidget(new Backdrop(context, inner));

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 8, 16, 8);
    bar->setSpacing(8);
    // The back arrow is mirrored by choosing the other icon in a right-to-left layout.
    const bool rtl = context.layoutDirection() == Qt::RightToLeft;
    back_ = iconButton(context, rtl ? QStringLiteral("arrow_forward") : QStringLiteral("arrow_back"), toolkitBackText());
    connect(back_, &QToolButton::clicked, this, [this] { close(std::nullopt); });
    bar->addWidget(back_);
    auto* title = new TextLabel(context, t.selectionTitle(), TextRole::titleLarge, 700);
    title->setHeading(true);
    bar->addWidget(title, 1);
    col->addLayout(bar);

    frame_ = new PageFrame(context);
    col->addWidget(frame_, 1);

    auto* head = new QWidget;
    auto* flow = new FlowRows(head, 16, 8);
    files_ = new TextLabel(context, {}, TextRole::bodyLarge, 600);
    size_ = new TextLabel(context, {}, TextRole::bodyLarge, 600);
    size_->setLeftToRightText();
    removeAll_ = tonalButton(context, t.selectionRemoveAll(), QStringLiteral("clear_all"));
    // Closes the page with an empty selection instead of showing an empty list.
    connect(removeAll_, &QPushButton::clicked, this,
            [this] { close(TransferSelection({}, {}, SelectionKind::files)); });
    flow->addWidget(files_);
    flow->addWidget(size_);
    flow->addWidget(removeAll_);
    // The head's height depends on how many lines the flow breaks into at the given width, so the
    // policy has to say so.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    head->setSizePolicy(policy);
    frame_->addPart(head);

    list_ = new QWidget;
    rows_ = new QVBoxLayout(list_);
    rows_->setContentsMargins(0, 12, 0, 0);
    rows_->setSpacing(8);
    // Rows are keyed by relative path. The update function is empty because the page only removes
    // entries, so a row that stays has nothing new to show.
    auto* rows = new Rows(rows_, {
        [](const SelectionEntry& e) { return e.relativePath; },
        [this](const SelectionEntry& e) {
            // The string belongs to the row that is about to go, so the timer's lambda takes a
            // copy. With the page as its context, the timer does nothing once the page is gone.
            return new EntryRow(context_, e, [this](const QString& relative) {
                // After the click has been handled: the row goes away with the removal.
                QTimer::singleShot(0, this, [this, relative] { remove(relative); });
            });
        },
        [](EntryRow*, const SelectionEntry&) {},
    });
    // Frees the reconciler together with the list, which is why the page needs no destructor;
    // keyed_ only points to it.
    connect(list_, &QObject::destroyed, [rows] { delete rows; });
    keyed_ = rows;
    frame_->addPart(list_);
    rebuild();
}

void SelectionPage::rebuild()
{
    const AppLocalizations& t = context_.texts();
    files_->setText(t.selectionFiles(int(working_->files().size())));
    size_->setText(t.selectionSize(formatBytes(tandelo::selectionBytes(*working_))));
    // Worked out afresh, not by dropping one entry: a folder whose last file has gone is listed
    // itself if the selection still holds it.
    shown_ = selectionPageEntries(*working_);
    auto* rows = static_cast<Rows*>(keyed_);
    rows->reconcile(shown_);
    // Refilled after reconcile(), which may have removed rows, so that no pointer to a removed
    // row's button stays behind.
    removes_.clear();
    for (EntryRow* row : rows->rows())
        removes_ << row->removeButton();
}

void SelectionPage::remove(const QString& relativePath)
{
    TransferSelection rest = working_->without(relativePath);
    // Checked before the working copy is replaced, so rebuild() is not run for an empty selection.
    if (rest.isEmpty()) {
        close(std::move(rest));
        return;
    }
    *working_ = std::move(rest);
    rebuild();
}

// A given result first goes into the shared working copy, so the opener and the route see the same
// selection. std::nullopt, from the back button, keeps the copy as it stands. Without a route
// around the page, only the copy changes.
void SelectionPage::close(std::optional<TransferSelection> result)
{
    if (result)
        *working_ = std::move(*result);
    if (auto* route = OverlayRoute::of(this))
        route->finish(*working_);
}

QCoro::Task<TransferSelection> showSelectionPage(ScreenContext& context, TransferSelection selection)
{
    auto* page = new SelectionPage(context, std::move(selection));
    // Taken before the page opens, because the page may no longer exist when the wait ends, while
    // the shared copy still does.
    std::shared_ptr<TransferSelection> working = page->working();
    RouteOptions o;
    o.kind = RouteKind::page;
    o.accessibleName = context.texts().selectionTitle();
    QCoro::Task<std::optional<TransferSelection>> opening = context.navigator().open<TransferSelection>(page, o);
    const std::optional<TransferSelection> result = co_await std::move(opening);
    // Escape or the window's back close the page without a value: it ends with its working copy.
    TransferSelection ended = result ? *result : *working;
    co_return ended;
}

} // namespace tandelo
