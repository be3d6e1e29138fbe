/*
 * Puts the send screen together and keeps it in step with a SendModel. The widgets are created
 * once in build(); later changes of the model or the controller request a redraw, whose callback
 * sync() copies the model's state into them. User actions run the other way: clicks call the model
 * directly or start detached coroutines that show a dialog first and then pass its result on.
 * Those that use the page after a wait check a QPointer to it, because the page may be gone by
 * then. The thumbnail strip works on demand, as painting a square without its picture is what
 * starts the load.
 */
#include "features/send/send_page.h"

#include "app/app_controller.h"
#include "core/widgets/buttons.h"
#include "core/widgets/detached.h"
#include "core/widgets/formatters.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "core/widgets/thumbnails.h"
#include "features/devices/devices_list.h"
#include "features/send/link_share_dialog.h"
#include "features/send/recent_sends.h"
#include "features/send/selection_page.h"
#include "features/send/send_modes.h"
#include "features/send/source_grid.h"
#include "l10n/app_localizations.h"

#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace tandelo {

namespace {

// Decoded pictures the strip keeps for drawing; the loader's own cache holds more.
constexpr int kKeptPictures = 96;

} // namespace

// The named kinds get a translated message. A general failure has none and shows the text carried
// by the error as it is.
QString sendErrorText(const SendError& error, const ScreenContext& context)
{
    const AppLocalizations& t = context.texts();
    switch (error.kind) {
    case SendError::Kind::tooLarge:
        return t.selectionTooLarge();
    case SendError::Kind::pasteEmpty:
        return t.pasteEmpty();
    case SendError::Kind::shareFailed:
        return t.shareFailed();
    case SendError::Kind::failure:
        break;
    }
    return error.text;
}

// ThumbStrip

ThumbStrip::ThumbStrip(ScreenContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    // The height is fixed for good here; the width follows the number of items in setSelection().
    setFixedHeight(side);
    connect(&context_, &ScreenContext::themeChanged, this, qOverload<>(&QWidget::update));
}

// Replaces the items and raises the generation, so that a load begun for the previous selection
// drops its result when it ends. Pictures whose path is also in the new selection are kept and
// need no second load.
void ThumbStrip::setSelection(const TransferSelection& selection)
{
    ++generation_;
    items_.clear();
    for (const TransferSource& file : selection.files())
        items_.append(Item{file.path(), file.relativePath()});
    // An item without a path stands for a folder; paintEvent() relies on that to choose the badge
    // and to skip loading.
    if (items_.isEmpty() && !selection.directories().isEmpty())
        items_.append(Item{std::nullopt, selection.directories().first()});
    // Keep what is still shown.
    QSet<QString> paths;
    for (const Item& item : items_)
        if (item.path)
            paths.insert(*item.path);
    for (auto it = pictures_.begin(); it != pictures_.end();)
        it = paths.contains(it.key()) ? std::next(it) : pictures_.erase(it);
    // Loads still running belong to the old generation and will be dropped. If their paths stayed
    // in here, request() would refuse them and a file found in both selections could remain
    // without its picture.
    asked_.clear();
    // One gap fewer than squares: three items give 3 * 64 - 8 = 184. No items would give -8, hence
    // the lower bound of 0.
    setFixedWidth(std::max(0, int(items_.size()) * (side + gap) - gap));
    update();
}

QSize ThumbStrip::sizeHint() const
{
    return {std::max(0, int(items_.size()) * (side + gap) - gap), side};
}

// Starts one load for a path. The path stays in asked_ while the load runs and also when it yields
// nothing, so repaints do not start a failing load over and over; the next setSelection() allows a
// new try. Without a thumbnail loader on the platform nothing is asked and the square is painted
// without a picture.
void ThumbStrip::request(const QString& path)
{
    if (asked_.contains(path) || !context_.platform().thumbnails)
        return;
    asked_.insert(path);
    QPointer<ThumbStrip> self(this);
    std::shared_ptr<ThumbnailLoader> loader = context_.platform().thumbnails;
    const quint64 generation = generation_;
    // The lambda captures nothing and takes its values as parameters on purpose: parameters are
    // copied into the coroutine's frame, while captures would live in the temporary lambda and be
    // gone when the load resumes. The shared pointer keeps the loader alive until then.
    runDetached([](QPointer<ThumbStrip> self, std::shared_ptr<ThumbnailLoader> loader, QString path,
                   quint64 generation) -> QCoro::Task<void> {
        QCoro::Task<std::optional<QImage>> loading = loader->load(path, 3 * side);
        const std::optional<QImage> image = co_await std::move(loading);
        // Four reasons to drop the result: the strip is gone, the selection has changed since, the
        // load failed, or the image is empty. The test of `self` has to come first, as the next
        // one reads through it.
        if (!self || self->generation_ != generation || !image || image->isNull())
            co_return;
        if (self->pictures_.size() >= kKeptPictures)
            self->pictures_.clear(); // the loader's cache answers again at once
        self->pictures_.insert(path, *image);
        self->asked_.insert(path);
        self->update();
    }(self, loader, path, generation));
}

void ThumbStrip::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Turns the exposed area into a range of squares, with one spare on either side. An area from
    // x = 640 to 959 gives 640 / 64 - 1 = 9 up to 959 / 64 + 1 = 15, cut to the items there are.
    // With no items `last` is -1 and the loop does not run.
    const int first = std::max(0, e->rect().left() / (side + gap) - 1);
    const int last = std::min(int(items_.size()) - 1, e->rect().right() / (side + gap) + 1);
    for (int i = first; i <= last; ++i) {
        // `i` counts squares from the left, `position` is the item shown there. Right to left,
        // with five items, square 0 shows item 4, so the first item sits at the right edge.
        const int position = rtl ? int(items_.size()) - 1 - i : i;
        const Item& item = items_[position];
        const QRectF square(i * (side + gap), 0, side, side);
        QImage picture;
        // A picture not loaded yet comes back as a null image. It is requested, this pass paints
        // the square without it, and the end of the load triggers another paint.
        if (item.path && isPreviewedPicture(item.name)) {
            picture = pictures_.value(*item.path);
            if (picture.isNull())
                request(*item.path);
        }
        paintSelectionThumb(p, square, item.name, !item.path, picture);
    }
}

// SendErrorBox

SendErrorBox::SendErrorBox(ScreenContext& context, QWidget* parent) : QFrame(parent), context_(context)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    // Aligned to the top so the icon stays beside the first line when the message wraps.
    row->addWidget(new IconGlyph(context, QStringLiteral("error"), 20, colors::error), 0, Qt::AlignTop);
    label_ = new TextLabel(context, {}, TextRole::bodyMedium, -1, colors::error);
    label_->setNaturalDirection(true);
    label_->setMaxLines(6);
    row->addWidget(label_, 1);
    connect(&context_, &ScreenContext::themeChanged, this, qOverload<>(&QWidget::update));
}

void SendErrorBox::setText(const QString& text)
{
    label_->setText(peerDisplayText(text, 2000));
    setAccessibleName(text);
}

// Colours are read from the theme at every paint, so the update() on themeChanged is enough to
// follow a switch between light and dark.
void SendErrorBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor error = context_.theme().colors().error;
    QPainterPath box;
    // Moved in by half a pixel because the 1 wide pen is centred on the path; on the bare
    // rectangle the outer half of the outline would be cut off.
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    p.fillPath(box, withOpacity(error, context_.theme().isDark() ? 0.16 : 0.09));
    p.setPen(QPen(withOpacity(error, 0.45), 1));
    p.drawPath(box);
}

// SendPage

SendPage::SendPage(ScreenContext& context, ShareInbox* inbox, SendPageOptions options, QWidget* parent)
    : QWidget(parent), context_(context), options_(std::move(options)), redraw_(this, [this] { sync(); })
{
    // Has to exist before build(), which asks it for canAdd() and the mode. The options are read
    // from the member, since the parameter has been moved from.
    model_ = new SendModel(context.controller(), inbox, options_.model, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    build();
    connect(model_, &SendModel::changed, this, [this] { redraw_.request(); });
    connect(model_, &SendModel::notice, this, [this](const SendNotice& n) {
        const AppLocalizations& t = context_.texts();
        // Any state other than rejected is worded as a failure.
        const QString what = n.state == TransferState::rejected ? t.transferRejected() : t.transferFailed();
        context_.snackBars().show(peerDisplayText(n.alias, 80) + QStringLiteral(" · ") + what);
    });
    // New metrics affect only the placement of the two lower columns, so they skip sync().
    connect(&context_, &ScreenContext::metricsChanged, this, [this] { arrange(); });
    connect(&context_.controller(), &AppController::changed, this, [this] { redraw_.request(); });
    // Called directly, not through redraw_, so the widgets match the model when the constructor
    // returns.
    sync();
}

SendPage::~SendPage() = default;

// Runs once, from the constructor. Parts appear on screen in the order they are added here, and
// their texts are fetched now; sync() later refreshes just those that depend on the model.
void SendPage::build()
{
    ScreenContext& c = context_;
    const AppLocalizations& t = c.texts();
    frame_ = new PageFrame(c, t.navSend());
    layout()->addWidget(frame_);

    // The selection card.
    card_ = new SoftCard(c, QMargins(20, 18, 20, 20));
    sourcesView_ = new QWidget;
    auto* sources = new QVBoxLayout(sourcesView_);
    sources->setContentsMargins(0, 0, 0, 0);
    sources->setSpacing(14);
    heading_ = new TextLabel(c, t.sendSourceTitle(), TextRole::titleMedium, 700);
    heading_->setHeading(true);
    sources->addWidget(heading_);
    grid_ = new SourceGrid(c, model_->canAdd(), [this](SourceAction a) { runSource(int(a)); });
    sources->addWidget(grid_);
    card_->body()->addWidget(sourcesView_);

    // Shares the card with sourcesView_. Both are always built, and sync() shows exactly one of
    // them, depending on whether there is a selection.
    selectionView_ = new QWidget;
    auto* sel = new QVBoxLayout(selectionView_);
    sel->setContentsMargins(0, 0, 0, 0);
    sel->setSpacing(0);
    auto* head = new QHBoxLayout;
    selectedHeading_ = new TextLabel(c, t.selectionTitle(), TextRole::titleMedium, 700);
    selectedHeading_->setHeading(true);
    head->addWidget(selectedHeading_, 1, Qt::AlignVCenter);
    clear_ = iconButton(c, QStringLiteral("close"), t.selectionRemoveAll());
    connect(clear_, &QToolButton::clicked, this, [this] { model_->clearSelection(); });
    head->addWidget(clear_, 0, Qt::AlignVCenter);
    sel->addLayout(head);
    sel->addSpacing(6);
    filesLine_ = new TextLabel(c, {}, TextRole::bodyMedium, -1, colors::onSurfaceVariant);
    sizeLine_ = new TextLabel(c, {}, TextRole::bodyMedium, -1, colors::onSurfaceVariant);
    sel->addWidget(filesLine_);
    sel->addWidget(sizeLine_);
    sel->addSpacing(12);
    strip_ = new ThumbStrip(c);
    stripBox_ = new QScrollArea;
    stripBox_->setWidget(strip_);
    // Set after setWidget, which turns it on.
    strip_->setAutoFillBackground(false);
    // Keeps the strip at the width it fixed for itself, so a long selection scrolls instead of
    // being fitted to the view.
    stripBox_->setWidgetResizable(false);
    stripBox_->setFrameShape(QFrame::NoFrame);
    // Ten more than the squares: when the strip is wider than the view, the horizontal scroll bar
    // takes its height from this box.
    stripBox_->setFixedHeight(ThumbStrip::side + 10);
    stripBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stripBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Leading edge: Qt mirrors AlignLeft in a right-to-left layout.
    stripBox_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stripBox_->viewport()->setAutoFillBackground(false);
    sel->addWidget(stripBox_);
    sel->addSpacing(10);
    summary_ = new TextLabel(c, {}, TextRole::bodyMedium);
    summary_->setMaxLines(2);
    summary_->setNaturalDirection(true);
    sel->addWidget(summary_);
    sel->addSpacing(14);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    edit_ = outlinedButton(c, t.selectionEdit(), QStringLiteral("edit"));
    add_ = filledButton(c, t.selectionAdd(), QStringLiteral("add"));
    connect(edit_, &QPushButton::clicked, this, [this] { runDetached(editSelection()); });
    connect(add_, &QPushButton::clicked, this, [this] { runDetached(showAddSheet()); });
    buttons->addWidget(edit_);
    buttons->addWidget(add_);
    buttons->addStretch(1);
    sel->addLayout(buttons);
    card_->body()->addWidget(selectionView_);

    // Placed below both views and outside of them, so an error shows with or without a selection.
    errorBox_ = new SendErrorBox(c);
    card_->body()->addSpacing(0);
    card_->body()->addWidget(errorBox_);
    frame_->addPart(card_);

    // Nearby devices and recent sends.
    lower_ = new QWidget;
    // A plain QBoxLayout because arrange() changes its direction while the page is in use.
    lowerLayout_ = new QBoxLayout(QBoxLayout::TopToBottom, lower_);
    lowerLayout_->setContentsMargins(0, 0, 0, 0);
    lowerLayout_->setSpacing(16);
    nearbyColumn_ = new QWidget;
    auto* nearby = new QVBoxLayout(nearbyColumn_);
    nearby->setContentsMargins(0, 0, 0, 0);
    nearby->setSpacing(0);
    // Made before the header, which takes it into its row and becomes its parent. A chosen mode
    // goes to the model, and sync() brings the model's mode back to the menu.
    modeMenu_ = new SendModeMenu(
        c, model_->mode(), [this](SendMode m) { model_->setMode(m); }, [this] { runDetached(shareByLink()); });
    NearbyHeaderOptions headerOptions;
    headerOptions.onAddress = options_.openAddress;
    headerOptions.onFavorites = options_.openFavorites;
    nearby_ = new NearbyHeader(c, {modeMenu_}, headerOptions);
    nearby->addWidget(nearby_);
    preparingBar_ = new QProgressBar;
    // An empty range makes Qt show a busy bar without a percentage.
    preparingBar_->setRange(0, 0);
    preparingBar_->setTextVisible(false);
    preparingBar_->setFixedHeight(3);
    preparingBar_->setVisible(false);
    nearby->addWidget(preparingBar_);
    nearby->addSpacing(4);
    DevicesListOptions list;
    list.dense = true;
    list.columns = 1;
    list.embedded = false;
    devices_ = new DevicesList(c, list);
    nearby->addWidget(devices_);
    nearby->addSpacing(8);
    trouble_ = textButton(c, t.troubleTitle(), QStringLiteral("help_outline"));
    connect(trouble_, &QPushButton::clicked, this, [this] {
        if (options_.openTroubleshooting)
            options_.openTroubleshooting();
    });
    nearby->addWidget(trouble_, 0, Qt::AlignHCenter);
    trouble_->setVisible(bool(options_.openTroubleshooting));
    recent_ = new RecentSends(c);
    auto* recentColumn = new QWidget;
    auto* recentLayout = new QVBoxLayout(recentColumn);
    recentLayout->setContentsMargins(0, 0, 0, 0);
    recentLayout->addWidget(recent_);
    // Takes up the spare height, so the recent sends stay at the top when the column is taller
    // than they are.
    recentLayout->addStretch(1);
    // This order matters: arrange() sets the stretch by position, 0 for the nearby devices and 1
    // for the recent sends.
    lowerLayout_->addWidget(nearbyColumn_);
    lowerLayout_->addWidget(recentColumn);
    frame_->addPart(lower_);
    arrange();
}

// Places the two lower columns for the current width: at 780 they stand side by side, at 779 one
// above the other. It sets every property for both cases, so it can be called repeatedly and in
// either direction.
void SendPage::arrange()
{
    const bool wide = context_.metrics().width >= sideBySideWidth;
    sideBySide_ = wide;
    lowerLayout_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Equal stretch splits the width in half. Stacked, the columns go back to 0 and take their
    // natural heights.
    lowerLayout_->setStretch(0, wide ? 1 : 0);
    lowerLayout_->setStretch(1, wide ? 1 : 0);
    // Side by side, the nearby column keeps its own height at the top instead of being stretched
    // to that of its neighbour. The empty alignment undoes this when stacked.
    lowerLayout_->setAlignment(nearbyColumn_, wide ? Qt::AlignTop : Qt::Alignment());
}

void SendPage::syncNow()
{
    sync();
}

// Copies the model's state into the widgets without changing the model, so it may run at any time
// after build(). The two costly steps, filling the strip and rebuilding the device cards, are held
// back by shownSelection_ and sendOffered_ until something they show has changed.
void SendPage::sync()
{
    const AppLocalizations& t = context_.texts();
    const SendModel& m = *model_;
    const auto& selection = m.selection();
    sourcesView_->setVisible(!selection);
    selectionView_->setVisible(bool(selection));
    grid_->setGridEnabled(m.canAdd());
    if (selection) {
        filesLine_->setText(t.selectionFiles(int(selection->files().size())));
        sizeLine_->setText(t.selectionSize(formatBytes(m.selectionBytes())));
        // setSelection() discards the loads in progress, so calling it on every sync would keep
        // interrupting the thumbnails.
        if (shownSelection_ != selection.get()) {
            strip_->setSelection(*selection);
            shownSelection_ = selection.get();
        }
        summary_->setText(peerDisplayText(m.summaryLine(), 1200));
        add_->setEnabled(m.canAdd());
        edit_->setEnabled(!m.editing());
    } else {
        // Forgets the address, so that a selection made after a clear reaches the strip even if it
        // is stored at the same place.
        shownSelection_ = nullptr;
    }
    const std::optional<SendError>& error = m.error();
    errorBox_->setVisible(bool(error));
    if (error)
        errorBox_->setText(sendErrorText(*error, context_));
    if (auto* body = card_->body()) {
        // 12 between the card's content and the error box, none without it.
        body->setSpacing(error ? 12 : 0);
    }
    preparingBar_->setVisible(m.preparing());
    modeMenu_->setMode(m.mode());
    const bool offer = m.canSend();
    // sendOffered_ starts as false, so the list is left as it was built until sending first
    // becomes possible.
    if (offer != sendOffered_) {
        sendOffered_ = offer;
        if (offer) {
            // The list keeps this callback, so it holds a guarded pointer and does nothing once
            // the model is gone.
            QPointer<SendModel> model(model_);
            devices_->setOnSend([model](const DiscoveredPeer& peer) {
                if (model)
                    runDetached(model->send(peer));
            });
        } else {
            devices_->setOnSend({});
        }
        // The cards are rebuilt with or without their send action now; their new contents show
        // on the next turn, and only then do the cards know their height: place them again.
        devices_->syncNow();
        QTimer::singleShot(0, devices_, [list = devices_] { list->syncNow(); });
    }
}

// Common end of the source tiles and the add sheet. The action is an int because that is the
// result type of the sheet's route. Actions with a selection kind go to the model's picker, paste
// reads text, and whatever remains asks for a message.
void SendPage::runSource(int action)
{
    const auto a = SourceAction(action);
    if (const std::optional<SelectionKind> kind = pickKindOf(a)) {
        runDetached(model_->pick(*kind));
        return;
    }
    if (a == SourceAction::paste) {
        runDetached(model_->pasteText());
        return;
    }
    QPointer<SendPage> self(this);
    // Parameters again instead of captures, as in ThumbStrip::request(), so the values survive the
    // wait for the dialog. The context is passed by reference and has to outlive the dialog.
    runDetached([](QPointer<SendPage> self, ScreenContext& context) -> QCoro::Task<void> {
        QCoro::Task<std::optional<QString>> asking = showMessageDialog(context);
        const std::optional<QString> text = co_await std::move(asking);
        // A dialog closed without a message gives no text, and nothing is added.
        if (!self || !text)
            co_return;
        QCoro::Task<void> adding = self->model().addMessage(*text);
        co_await std::move(adding);
    }(self, context_));
}

// Shows the source tiles in a sheet and runs the one chosen. A tile finishes the route with its
// action as an int; a sheet dismissed without a choice gives no value, and nothing runs.
QCoro::Task<void> SendPage::showAddSheet()
{
    QPointer<SendPage> self(this);
    auto* sheet = new DialogSurface(context_);
    sheet->setAccessibleName(context_.texts().selectionAdd());
    auto* col = new QVBoxLayout(sheet);
    col->setContentsMargins(20, 20, 20, 24);
    // All tiles are enabled without asking the model, since the button that leads here is itself
    // disabled when canAdd() is false.
    auto* grid = new SourceGrid(context_, true, [sheet](SourceAction a) {
        if (auto* route = OverlayRoute::of(sheet))
            route->finish(int(a));
    });
    col->addWidget(grid);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    sheet->setSizePolicy(policy);
    RouteOptions o;
    o.kind = RouteKind::sheet;
    o.maxSize = QSize(640, 16777215);
    o.accessibleName = context_.texts().selectionAdd();
    QCoro::Task<std::optional<int>> opening = context_.navigator().open<int>(sheet, o);
    const std::optional<int> action = co_await std::move(opening);
    // The sheet is gone now; the action runs after it.
    if (self && action)
        runSource(*action);
}

QCoro::Task<void> SendPage::editSelection()
{
    QPointer<SendPage> self(this);
    // Makes a call without a selection, or during another edit, do nothing. The dereference of the
    // selection below depends on this test.
    if (!model_->selection() || model_->editing())
        co_return;
    // Comes before the first wait, so nothing else can run between the test above and this call.
    model_->beginEditing();
    QCoro::Task<TransferSelection> showing = showSelectionPage(context_, *model_->selection());
    TransferSelection result = co_await std::move(showing);
    // The model is a child of the page and goes with it, so the edited result is dropped here. In
    // the other case finishEditing() closes what beginEditing() opened.
    if (!self)
        co_return;
    QCoro::Task<void> finishing = model_->finishEditing(std::move(result));
    co_await std::move(finishing);
}

QCoro::Task<void> SendPage::shareByLink()
{
    // No value means there is nothing that can be shared, and a short message says so instead of
    // opening the dialog. The list is a local of the coroutine and so lasts until the dialog is
    // done.
    const std::optional<QList<TransferSource>> files = model_->linkFiles();
    if (!files) {
        context_.snackBars().show(context_.texts().linkNeedsSelection());
        co_return;
    }
    QCoro::Task<void> showing = showLinkShareDialog(context_, *files);
    // Nothing of the page is used after this wait, so no guard is needed here.
    co_await std::move(showing);
}

} // namespace tandelo
