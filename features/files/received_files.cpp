/*
 * Lists the files that completed incoming transfers saved, by category, and opens their folders.
 * QuickAccess offers a chip per category, and each pushes a ReceivedFilesPage. The page keeps the
 * engine's latest sessions, and each sync() filters them through receivedFiles() and matches the
 * result to row widgets keyed by path. Scrolling near the end raises the number of rows shown.
 * Session updates and scrolling both go through redraw_, which leads back to sync().
 */
#include "features/files/received_files.h"

#include "app/app_controller.h"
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
#include "core/widgets/transfer_tile.h"
#include "data/received_folder_opener.h"
#include "l10n/app_localizations.h"
#include "net/transfer_engine.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace tandelo {

// These names do more than pick a picture: belongsTo() compares them with the icon that
// fileVisual() gives a file, so a name changed in one place only would empty that category.
QString categoryIcon(FileCategory category)
{
    switch (category) {
    case FileCategory::photos:
        return QStringLiteral("image");
    case FileCategory::videos:
        return QStringLiteral("movie");
    case FileCategory::documents:
        return QStringLiteral("description");
    case FileCategory::music:
        return QStringLiteral("music_note");
    case FileCategory::all:
        return QStringLiteral("download");
    }
    // Reached only by a value outside the enumeration; with no default case, compilers can warn
    // when a new category is left out.
    return {};
}

QString categoryLabel(FileCategory category, const AppLocalizations& t)
{
    switch (category) {
    case FileCategory::photos:
        return t.catPhotos();
    case FileCategory::videos:
        return t.catVideos();
    case FileCategory::documents:
        return t.catDocuments();
    case FileCategory::music:
        return t.catMusic();
    case FileCategory::all:
        return t.catDownloads();
    }
    return {};
}

bool belongsTo(const QString& name, FileCategory category)
{
    // A file has no category of its own: it counts as a photo when its name gets the "image" icon.
    // The first test lets files through whose icon belongs to no category.
    return category == FileCategory::all || fileVisual(name).icon == categoryIcon(category);
}

QList<TransferSession> newestFirst(const QList<TransferSession>& sessions)
{
    QList<TransferSession> sorted = sessions;
    const auto key = [](const TransferSession& s) {
        // A session without a valid time counts as the epoch and so sorts behind dated ones.
        return s.at().isValid() ? s.at().toMSecsSinceEpoch() : qint64(0);
    };
    // Stable, so sessions of the same millisecond keep the order the engine gave them.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const TransferSession& a, const TransferSession& b) { return key(a) > key(b); });
    return sorted;
}

// Walks the sessions from newest to oldest and keeps each saved path once, for the newest session
// that wrote it. The order matters: with two transfers saved to the same path, the later one
// supplies the sender and size shown. The unique paths are also what lets the page use them as row
// keys.
QList<ReceivedFile> receivedFiles(const QList<TransferSession>& sessions, FileCategory category)
{
    QList<ReceivedFile> kept;
    QSet<QString> taken;
    for (const TransferSession& s : newestFirst(sessions)) {
        if (s.direction() != TransferDirection::receive || s.state() != TransferState::completed)
            continue;
        const QList<FileEntry>& files = s.manifest().files();
        // File and path are matched by index, so the shorter list sets the limit: three files with
        // two saved paths give two candidates.
        const qsizetype n = std::min(files.size(), s.savedPaths().size());
        for (qsizetype i = 0; i < n; ++i) {
            const FileEntry& f = files[i];
            // Text messages travel as entries of this media type and are not listed as files.
            if (f.mimeType() == QLatin1String(kMessageMediaType))
                continue;
            if (!belongsTo(f.name(), category))
                continue;
            const QString& path = s.savedPaths()[i];
            if (taken.contains(path))
                continue;
            // Marked before the disk is asked, so a missing file is looked up once even when older
            // sessions name the same path.
            taken.insert(path);
            // The index kept is the one in the session's manifest, not the position in this list,
            // since skipped entries leave gaps.
            if (QFileInfo::exists(path))
                kept.append(ReceivedFile{s, int(i)});
        }
    }
    return kept;
}

// The file is taken by value so that it lives in the coroutine frame: the row that was clicked may
// be gone before the opener answers. After the wait, the context is not touched again.
QCoro::Task<void> openReceivedFile(ScreenContext& context, ReceivedFile file)
{
    // Taken first: the page may be gone when the opener answers; the window's bar stays.
    QPointer<SnackBarHost> bars(&context.snackBars());
    const QString failed = context.texts().openFolderFailed();
    try {
        // Opens the folder that holds the file, not the file itself.
        co_await ReceivedFolderOpener::open(QFileInfo(file.path()).path());
    } catch (...) {
        // The guarded pointer is null if the bar went away during the wait; the failure is then
        // dropped silently.
        if (bars)
            bars->show(failed);
    }
}

// QuickAccess

QuickAccess::QuickAccess(ScreenContext& context, QWidget* parent) : QWidget(parent)
{
    auto* flow = new FlowRows(this, 8, 8);
    for (FileCategory category : kFileCategories) {
        QPushButton* chip = chipButton(context, categoryLabel(category, context.texts()), categoryIcon(category));
        flow->addWidget(chip);
        chips_ << chip;
        // The context is captured by reference and used at each click, so it must outlive the
        // chips. The page is built only then, with the sessions of that moment.
        connect(chip, &QPushButton::clicked, this, [&context, category] {
            RouteOptions o;
            o.kind = RouteKind::page;
            o.accessibleName = categoryLabel(category, context.texts());
            context.navigator().push(new ReceivedFilesPage(context, category), o);
        });
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The chips wrap, so a narrower widget needs more rows; without this flag a layout would not
    // ask for the matching height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// ReceivedFileRow

ReceivedFileRow::ReceivedFileRow(ScreenContext& context, const ReceivedFile& file, QWidget* parent)
    : QAbstractButton(parent), context_(context), file_(file)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint when the pointer enters or leaves, which the highlight in paintEvent()
    // depends on.
    setAttribute(Qt::WA_Hover);
    content_ = new QWidget(this);
    // The thumbnail and labels lie on top of the button; without this they would receive the
    // clicks meant for it.
    content_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(content_);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(14);
    thumb_ = new FileThumb(context, file.name(), file.path(), 44);
    row->addWidget(thumb_, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    name_ = new TextLabel(context, QString(), TextRole::bodyLarge, 600);
    name_->setMaxLines(1);
    name_->setNaturalDirection(true);
    detail_ = new TextLabel(context, QString(), TextRole::bodySmall, -1, colors::onSurfaceVariant);
    detail_->setMaxLines(1);
    texts->addWidget(name_);
    texts->addWidget(detail_);
    row->addLayout(texts, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Comes last because it fills the labels and measures the content built above.
    setFile(file);
}

// Serves both a new row and a reused one whose path stayed the same while its session changed, so
// everything shown has to be set again here.
void ReceivedFileRow::setFile(const ReceivedFile& file)
{
    file_ = file;
    const QString name = peerDisplayText(file.name());
    // The isolate characters fence off the sender's name, so a right-to-left name cannot reorder
    // the dot and the size after it.
    const QString detail = QChar(0x2068) + peerDisplayText(file.sender(), 128) + QChar(0x2069) + QStringLiteral(" · ")
        + formatBytes(file.size());
    thumb_->setFile(file.name(), file.path());
    name_->setText(name);
    detail_->setText(detail);
    // The button's own text is never painted, since paintEvent() draws only the highlight; the
    // labels show the name.
    setText(name);
    setAccessibleName(name);
    setAccessibleDescription(detail);
    // Measured after the new texts are in, since sizeHint() asks the content's layout; a row is
    // never lower than 64.
    setFixedHeight(sizeHint().height());
}

QSize ReceivedFileRow::sizeHint() const
{
    return {360, std::max(64, content_->layout()->sizeHint().height())};
}

void ReceivedFileRow::resizeEvent(QResizeEvent*)
{
    // The content sits in no layout of the button, so its size has to be passed on by hand.
    content_->setGeometry(rect());
}

void ReceivedFileRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (hasFocus() || underMouse()) {
        p.setPen(hasFocus() ? QPen(context_.theme().accent(), 2) : Qt::NoPen);
        // Hover decides the strength of the fill, also for a focused row: 0.10 under the pointer,
        // 0.06 with focus alone. The outline belongs to focus only.
        p.setBrush(withOpacity(context_.theme().accent(), underMouse() ? 0.10 : 0.06));
        // Drawn one pixel inside, so the two-pixel outline is not cut off at the edges.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 16, 16);
    }
}

// ReceivedFilesPage

namespace {

using FileRows = KeyedRows<ReceivedFile, ReceivedFileRow>;

} // namespace

ReceivedFilesPage::ReceivedFilesPage(ScreenContext& context, FileCategory category, QWidget* parent)
    : QWidget(parent), context_(context), category_(category), redraw_(this, [this] { sync(); })
{
    const AppLocalizations& t = context.texts();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* backdrop = new Backdrop(context);
    outer->addWidget(backdrop);
    auto* page = new QWidget;
    backdrop->setChild(page);
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(8, 8, 8, 0);
    col->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(8);
    back_ = iconButton(context, layoutDirection() == Qt::RightToLeft ? QStringLiteral("arrow_forward")
                                                                      : QStringLiteral("arrow_back"),
                       toolkitBackText());
    connect(back_, &QAbstractButton::clicked, this, [this] {
        if (auto* route = OverlayRoute::of(this))
            route->finish();
    });
    bar->addWidget(back_);
    auto* title = new TextLabel(context, categoryLabel(category, t), TextRole::titleLarge, 700);
    title->setHeading(true);
    title->setMaxLines(1);
    bar->addWidget(title, 1, Qt::AlignVCenter);
    col->addLayout(bar);

    scroll_ = new QScrollArea;
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Viewport and body leave their background unfilled, so the backdrop shows through.
    scroll_->viewport()->setAutoFillBackground(false);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("tdScrollBody"));
    body->setAutoFillBackground(false);
    auto* centre = new QHBoxLayout(body);
    centre->setContentsMargins(8, 8, 8, 24);
    list_ = new QWidget;
    list_->setMaximumWidth(720);
    centre->addStretch(1);
    // The large factor gives the list nearly the whole width until it meets its maximum of 720;
    // what is left is then split evenly on both sides, which centres it.
    centre->addWidget(list_, 1000);
    centre->addStretch(1);
    rows_ = new QVBoxLayout(list_);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(4);
    rows_->setAlignment(Qt::AlignTop);
    scroll_->setWidget(body);
    col->addWidget(scroll_, 1);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        // Asks for more 400 pixels before the end, so that new rows are usually there when the
        // user reaches it.
        if (v >= scroll_->verticalScrollBar()->maximum() - 400)
            showMore();
    });

    TransferEngine& engine = context.controller().transfers();
    // The current sessions are fetched for the first sync(); the signal below brings the later
    // ones, each time as a whole list that replaces this one.
    sessions_ = engine.currentSessions();
    connect(&engine, &TransferEngine::sessions, this, [this](const QList<TransferSession>& s) {
        sessions_ = s;
        redraw_.request();
    });
    // Describes how rows are handled: the key that identifies one, how to build it, and how to
    // update it when its key is still listed.
    auto* keyed = new FileRows(rows_, {
        [](const ReceivedFile& f) { return f.path(); },
        [this](const ReceivedFile& f) {
            auto* row = new ReceivedFileRow(context_, f);
            // The file is read from the row at the click, because setFile() may have replaced it
            // since. With the row as context, the connection ends with the row.
            connect(row, &QAbstractButton::clicked, row, [this, row] { openReceivedFile(context_, row->file()); });
            return row;
        },
        [](ReceivedFileRow* row, const ReceivedFile& f) { row->setFile(f); },
    });
    // The row keeper is stored as an untyped pointer in a property; sync() must cast it back to
    // exactly this type.
    setProperty("tdRows", QVariant::fromValue(static_cast<void*>(keyed)));
    // The property does not own what it points to, so the keeper is deleted when the page is
    // destroyed.
    connect(this, &QObject::destroyed, [keyed] { delete keyed; });
    // Needs the sessions, the layout and the property set above, so it comes at the end.
    sync();
}

QList<ReceivedFileRow*> ReceivedFilesPage::rows() const
{
    // The rows are direct children of list_ because its layout holds them; nothing deeper is
    // searched.
    return list_->findChildren<ReceivedFileRow*>(Qt::FindDirectChildrenOnly);
}

void ReceivedFilesPage::showMore()
{
    // Once every file is shown, further scrolling asks for no redraw.
    if (shown_ >= files_.size())
        return;
    // May go past the number of files; sync() cuts the list to what exists.
    shown_ += batch;
    redraw_.request();
}

void ReceivedFilesPage::sync()
{
    // Built afresh each time, disk check included, so a file deleted meanwhile drops out at the
    // next sync.
    files_ = receivedFiles(sessions_, category_);
    auto* keyed = static_cast<FileRows*>(property("tdRows").value<void*>());
    // Only the first shown_ files get widgets. The count is not reset here, so a list extended by
    // scrolling stays extended after an update.
    keyed->reconcile(files_.mid(0, shown_));
    // The empty notice is built the first time it is needed, and afterwards only shown or hidden.
    if (files_.isEmpty() && !empty_) {
        empty_ = new EmptyState(context_, categoryIcon(category_), context_.texts().receivedFilesEmpty());
        rows_->addWidget(empty_);
    }
    if (empty_)
        empty_->setVisible(files_.isEmpty());
}

} // namespace tandelo
