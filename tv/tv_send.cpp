/*
 * Lets the viewer choose what to send and which device gets it. The choice itself lives in the
 * shell: the three ways of picking end in setSelection, and the shell's selectionChanged signal
 * makes the page redraw its line, its received tiles and its device tiles. New sessions and new
 * peers arrive from outside and rebuild the parts that depend on them. The picking and sending
 * coroutines may outlive the page, so after a wait they work through a guarded pointer to the
 * shell and leave the page's members alone.
 */
#include "tv/tv_send.h"

#include "app/app_controller.h"
#include "core/widgets/detached.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/lan_status.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "tv/tv_action.h"
#include "tv/tv_parts.h"
#include "tv/tv_inbox.h"
#include "tv/tv_shell.h"
#include "l10n/app_localizations.h"
#include "net/transfer_engine.h"
#include "protocol/file_name.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tandelo {

namespace {

// A name whose kind is not recognised gets the general file icon.
QString kindIcon(const QString& name)
{
    const auto kind = TvMediaKinds::of(name);
    return kind ? TvMediaKinds::icon(*kind) : QStringLiteral("insert_drive_file");
}

// The media library's dialog: one tile per item; Select closes it with the item's index.
class MediaChooser : public DialogSurface {
public:
    // The route is looked up when a tile is tapped, since the dialog is not yet inside one while
    // it is being built. It finishes with the index into `items`, not the item's id, so the caller
    // has to keep the same list to make sense of the answer.
    MediaChooser(ScreenContext& c, const QList<TvMediaItem>& items) : DialogSurface(c)
    {
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(28, 24, 28, 24);
        col->addWidget(tvHeading(c, c.texts().sendMedia(), 28, 700));
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setFixedSize(700, 400);
        auto* body = new QWidget;
        auto* rows = new QVBoxLayout(body);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        for (int i = 0; i < items.size(); ++i) {
            TvAction::Options o;
            o.icon = kindIcon(items[i].name);
            o.label = peerDisplayText(items[i].name);
            // The first tile takes the focus, so that the remote has a place to start from and
            // Select works at once.
            o.autofocus = i == 0;
            o.onTap = [this, i] {
                if (auto* route = OverlayRoute::of(this))
                    route->finish(i);
            };
            rows->addWidget(new TvAction(c, o));
        }
        // Takes up the spare height, so that a short list keeps its tiles together at the top.
        rows->addStretch(1);
        scroll->setWidget(body);
        col->addWidget(scroll);
    }
};

} // namespace

// Further entries are dropped without a count: three files under Holiday give "Holiday/a.jpg ·
// Holiday/b.jpg". An empty selection gives an empty line, which showSelection uses to hide the
// label.
QString tvSelectionLine(const QList<TransferSource>& selection)
{
    QStringList parts;
    for (int i = 0; i < selection.size() && i < 2; ++i)
        parts << selection[i].relativePath();
    return parts.join(QStringLiteral(" · "));
}

// Expects the newest session first and so walks from the back. With out12 down to out1 in the list
// it collects out1 to out10 and stops. Received sessions are passed over and do not count towards
// the ten.
QList<TransferSession> tvOutgoingRows(const QList<TransferSession>& sessions)
{
    QList<TransferSession> rows;
    for (auto it = sessions.crbegin(); it != sessions.crend() && rows.size() < 10; ++it)
        if (it->direction() == TransferDirection::send)
            rows << *it;
    return rows;
}

// Builds the fixed parts once and leaves the tiles and rows to the rebuild methods. Those write
// into the strip, the device box and the outgoing layout, so all of these must exist before the
// first calls at the end.
TvSendPage::TvSendPage(TvShell& shell, const QList<TransferSession>& sessions, QWidget* parent)
    : TvSectionPage(parent), shell_(shell), sessions_(sessions)
{
    ScreenContext& c = shell_.context();
    const AppLocalizations& t = c.texts();
    QVBoxLayout* col = tvScrollingColumn(this);

    col->addWidget(tvHeading(c, t.navSend(), 36, 700));
    auto* picks = new QHBoxLayout;
    picks->setSpacing(0);
    // The tiles' handlers hold the page weakly and do nothing once it is gone.
    QPointer<TvSendPage> self(this);
    media_ = new TvAction(c, {QStringLiteral("perm_media"), t.sendMedia(), {}, [self] {
                                  if (self)
                                      runDetached(self->pickMedia());
                              }, false, false, false});
    files_ = new TvAction(c, {QStringLiteral("folder_open"), t.sendFiles(), {}, [self] {
                                  if (self)
                                      runDetached(self->pickOtherFiles());
                              }, false, false, false});
    picks->addWidget(media_, 1);
    picks->addWidget(files_, 1);
    col->addLayout(picks);
    selectionLine_ = new TextLabel(c, {}, TextRole::bodyLarge, 400, colors::white);
    selectionLine_->setFont(tvFont(selectionLine_->font(), 20));
    selectionLine_->setMaxLines(1);
    selectionLine_->setNaturalDirection(true);
    // The label's wish for width is ignored, so a long file name cannot widen the page.
    selectionLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    col->addWidget(selectionLine_);

    receivedBox_ = new QWidget;
    auto* receivedCol = new QVBoxLayout(receivedBox_);
    receivedCol->setContentsMargins(0, 0, 0, 0);
    receivedCol->addWidget(tvHeading(c, t.navInbox(), 23, 600));
    receivedStrip_ = tvStrip(receivedCol, receivedHeight).row;
    col->addWidget(receivedBox_);

    col->addWidget(tvHeading(c, t.homeNearby(), 24, 600));
    // The devices are listed in an area of their own height, which scrolls as the focus moves.
    auto* devices = new QWidget;
    devicesBox_ = new QVBoxLayout(devices);
    devicesBox_->setContentsMargins(0, 0, 0, 0);
    devicesBox_->setSpacing(0);
    QScrollArea* devicesArea = tvScrollArea(devices);
    devicesArea->setFixedHeight(devicesHeight);
    col->addWidget(devicesArea);

    outgoingBox_ = new QWidget;
    auto* outCol = new QVBoxLayout(outgoingBox_);
    outCol->setContentsMargins(0, 0, 0, 0);
    outCol->addWidget(tvHeading(c, t.homeRecent(), 24, 600));
    outgoingRows_ = new QVBoxLayout;
    outgoingRows_->setSpacing(10);
    outCol->addLayout(outgoingRows_);
    col->addWidget(outgoingBox_);
    col->addStretch(1);

    // The received tiles show which file is selected and the device tiles can be activated just
    // while there is a selection, so both are rebuilt along with the line.
    connect(&shell_, &TvShell::selectionChanged, this, [this] {
        showSelection();
        rebuildReceived();
        rebuildDevices();
    });
    DiscoveryService& discovery = c.controller().discovery();
    connect(&discovery, &DiscoveryService::peers, this, &TvSendPage::setPeers);
    // Later changes come through the signal; the peers already known have to be read here, before
    // rebuildDevices uses them.
    peers_ = discovery.currentPeers();
    // The shell may already hold a selection when the page is built, and no signal announces that
    // one.
    showSelection();
    setSessions(sessions);
    rebuildDevices();
}

// Visibility follows the raw line, not the text prepared for display.
void TvSendPage::showSelection()
{
    const QString line = tvSelectionLine(shell_.selection());
    selectionLine_->setText(peerDisplayText(line));
    selectionLine_->setVisible(!line.isEmpty());
}

void TvSendPage::setSessions(const QList<TransferSession>& sessions)
{
    // Stored first, because rebuildReceived reads the member and not the argument.
    sessions_ = sessions;
    rebuildReceived();
    ScreenContext& c = shell_.context();
    const QList<TransferSession> outgoing = tvOutgoingRows(sessions);
    // Rows are kept while the same transfers are listed, so that progress updates them in place.
    bool same = outgoing.size() == rows_.size();
    // `same` starts as the comparison of the sizes, so rows_[i] is never read past its end. The
    // order counts too: the same ids in another order lead to a rebuild.
    for (int i = 0; same && i < outgoing.size(); ++i)
        same = rows_[i]->session().id() == outgoing[i].id();
    if (same) {
        for (int i = 0; i < outgoing.size(); ++i)
            rows_[i]->setSession(outgoing[i]);
    } else {
        // Both lists are emptied together, so that rows_ keeps no pointer to a row that is waiting
        // to be deleted.
        tvClearLayout(outgoingRows_);
        rows_.clear();
        for (const TransferSession& s : outgoing) {
            auto* row = new TvTransferRow(c, s);
            rows_ << row;
            outgoingRows_->addWidget(row);
        }
    }
    outgoingBox_->setVisible(!outgoing.isEmpty());
}

// Replaces every tile, as the selected mark is set when a tile is made. It runs on new sessions
// and on each change of the selection.
void TvSendPage::rebuildReceived()
{
    const QList<TvFile> files = tvReceivedFiles(sessions_);
    ScreenContext& c = shell_.context();
    QWidget* focused = QApplication::focusWidget();
    // Remembers the focused tile by position, since the tile itself is about to be replaced. If
    // the third of ten is chosen, the new third tile gets the focus back and the remote stays
    // where it was.
    int focusedAt = -1;
    for (int i = 0; i < received_.size(); ++i)
        if (received_[i] == focused)
            focusedAt = i;
    tvClearLayout(receivedStrip_);
    received_.clear();
    QPointer<TvSendPage> self(this);
    for (const TvFile& f : files) {
        bool selected = false;
        // A tile counts as selected when any source in the selection has its path; the names are
        // not compared.
        for (const TransferSource& s : shell_.selection())
            selected = selected || s.path() == f.path;
        auto* tile = new TvAction(c, {kindIcon(f.entry.name()), peerDisplayText(f.entry.name()), {}, [self, f] {
                                          if (self)
                                              runDetached(self->selectReceived(f));
                                      }, selected, false, false});
        tile->setFixedWidth(270);
        tile->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        received_ << tile;
        receivedStrip_->addWidget(tile);
    }
    receivedStrip_->addStretch(1);
    receivedBox_->setVisible(!files.isEmpty());
    // When the list has become shorter than the remembered position, the focus is left alone.
    if (focusedAt >= 0 && focusedAt < received_.size())
        received_[focusedAt]->setFocus(Qt::OtherFocusReason);
}

void TvSendPage::setPeers(const QList<DiscoveredPeer>& peers)
{
    peers_ = peers;
    rebuildDevices();
}

// Runs when the peers change and when the selection does, because a tile's handler is decided as
// it is built.
void TvSendPage::rebuildDevices()
{
    ScreenContext& c = shell_.context();
    QWidget* focused = QApplication::focusWidget();
    int focusedAt = -1;
    for (int i = 0; i < devices_.size(); ++i)
        if (devices_[i] == focused)
            focusedAt = i;
    tvClearLayout(devicesBox_);
    devices_.clear();
    QList<DiscoveredPeer> usable;
    for (const DiscoveredPeer& p : peers_)
        if (p.status() == PeerStatus::reachable && p.publicKey())
            usable << p;
    if (usable.isEmpty()) {
        // The builder takes the context and not the page, as LanStatus calls it with the state of
        // the link to get the text that fits.
        ScreenContext* context = &c;
        devicesBox_->addWidget(new LanStatus(c, [context](bool hasLink) -> QWidget* {
            auto* l = new TextLabel(*context,
                                    hasLink ? context->texts().devicesScanning() : context->texts().noNetworkBody(),
                                    TextRole::titleLarge, 400, colors::white);
            l->setFont(tvFont(l->font(), 24));
            l->setAlignment(Qt::AlignCenter);
            return l;
        }));
        return;
    }
    // Without a selection the tiles get no handler. They still show the devices but cannot be
    // activated.
    const bool canSend = !shell_.selection().isEmpty();
    QPointer<TvSendPage> self(this);
    for (const DiscoveredPeer& p : usable) {
        TvAction::Options o{QStringLiteral("devices"), peerDisplayText(p.device().alias()), wire(p.device().platform()),
                            {}, false, false, false};
        if (canSend)
            o.onTap = [self, p] {
                if (self)
                    runDetached(self->send(p));
            };
        auto* tile = new TvAction(c, o);
        devices_ << tile;
        devicesBox_->addWidget(tile);
    }
    devicesBox_->addStretch(1);
    // A tile that cannot be activated is not given the focus, so after the selection is emptied
    // the focus is not put back here.
    if (focusedAt >= 0 && focusedAt < devices_.size() && devices_[focusedAt]->canActivate())
        devices_[focusedAt]->setFocus(Qt::OtherFocusReason);
}

// Goes from the library's list through the dialog to an imported file, and selects that file. Each
// wait may outlast the shell, so the pointer is tested again after each one. An empty library gets
// a notice, closing the dialog without a choice changes nothing, and an exception from any step
// ends in the general failure notice.
QCoro::Task<void> TvSendPage::pickMedia()
{
    QPointer<TvShell> shell(&shell_);
    ScreenContext* c = &shell_.context();
    try {
        auto listing = shell_.filesChannel().list();
        const QList<TvMediaItem> items = co_await listing;
        if (!shell)
            co_return;
        if (items.isEmpty()) {
            shell->notice(c->texts().tvNoMedia());
            co_return;
        }
        RouteOptions o;
        o.maxSize = QSize(760, 16777215);
        o.accessibleName = c->texts().sendMedia();
        auto choosing = c->navigator().open<int>(new MediaChooser(*c, items), o);
        const std::optional<int> picked = co_await choosing;
        if (!shell || !picked)
            co_return;
        // The index from the dialog is turned into the item's id here: picking tile 0 of a list
        // whose first item has id 7 imports 7.
        auto importing = shell->filesChannel().importItem(items[*picked].id);
        const std::optional<TvImportedFile> imported = co_await importing;
        if (!shell || !imported)
            co_return;
        // The imported name comes from outside the program, so it is passed through
        // sanitizeFileName before it becomes the name to send.
        shell->setSelection({TransferSource(imported->path, sanitizeFileName(imported->name), imported->mime)});
    } catch (const std::exception&) {
        if (shell)
            shell->notice(c->texts().transferFailed());
    }
}

// Cancelling and choosing nothing both keep the earlier selection.
QCoro::Task<void> TvSendPage::pickOtherFiles()
{
    QPointer<TvShell> shell(&shell_);
    auto choosing = shell_.chooseFiles();
    const std::optional<QList<TransferSource>> chosen = co_await choosing;
    if (shell && chosen && !chosen->isEmpty())
        shell->setSelection(*chosen);
}

// The file is checked when its tile is tapped, as it may have been removed since the strip was
// built. One that fails the check leaves the selection as it was and shows a notice. `file` is
// taken by value because the tile that started this may be replaced during the wait.
QCoro::Task<void> TvSendPage::selectReceived(TvFile file)
{
    QPointer<TvShell> shell(&shell_);
    auto check = tvIsCompletedFile(shell_.context().controller().receivedDirectory(), file);
    const bool usable = co_await check;
    if (!shell)
        co_return;
    if (!usable) {
        shell->notice(shell->context().texts().messageUnavailable());
        co_return;
    }
    shell->setSelection({TransferSource(file.path, sanitizeFileName(file.entry.name()), file.entry.mimeType())});
}

// Works on a copy of the selection, so a change made during the wait does not alter what is being
// sent. The shell's own selection is kept, ready for another device. No engine or an empty
// selection ends the call without a notice.
QCoro::Task<void> TvSendPage::send(DiscoveredPeer peer)
{
    QPointer<TvShell> shell(&shell_);
    FileTransferEngine* engine = shell_.context().controller().fileTransfers();
    const QList<TransferSource> selection = shell_.selection();
    if (!engine || selection.isEmpty())
        co_return;
    try {
        auto sending = engine->sendItems(peer, selection);
        co_await sending;
        if (shell)
            shell->notice(shell->context().texts().transferPending());
    } catch (const std::exception& e) {
        // Shows the engine's own text, which tells the viewer more than a general failure would.
        if (shell)
            shell->notice(QString::fromUtf8(e.what()));
    }
}

} // namespace tandelo
