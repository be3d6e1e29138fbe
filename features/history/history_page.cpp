/*
 * Builds the transfer history: a folder card when a folder is known, two groups of filter chips
 * and a list of tiles. Session lists come from the engine's signal into sessions_ and are redrawn
 * through redraw_, while a chip sets direction_ or status_ and redraws at once. Both ways end in
 * sync(), which derives the checked chips, shown_, the tiles and the empty state from those three
 * fields. The constructor therefore creates chips and tiles before its first sync(). Opening the
 * folder runs as a coroutine that may outlive the page.
 */
#include "features/history/history_page.h"

#include "app/app_controller.h"
#include "core/widgets/buttons.h"
#include "core/widgets/flow_rows.h"
#include "core/widgets/furniture.h"
#include "core/widgets/keyed_rows.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "core/widgets/transfer_tile.h"
#include "data/received_folder_opener.h"
#include "features/files/received_files.h"
#include "l10n/app_localizations.h"
#include "net/transfer_engine.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace tandelo {
namespace {

using Tiles = KeyedRows<TransferSession, TransferTile>;

// The folder's path as a link: underlined, in the primary colour, opening the folder on a
// click or with Enter and Space.
class FolderLink final : public TextLabel {
public:
    FolderLink(ScreenContext& context, const QString& path, std::function<void()> open)
        : TextLabel(context, path, TextRole::bodySmall, -1, colors::primary), open_(std::move(open))
    {
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
        setMaxLines(2);
        setLeftToRightText();
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void changeEvent(QEvent* e) override
    {
        // The base class goes first, so a font it sets while handling the event is already in
        // place when the underline is checked below.
        TextLabel::changeEvent(e);
        // setFont raises another FontChange. The test for a missing underline ends that recursion:
        // the second pass finds the underline set and does nothing.
        if (e->type() == QEvent::FontChange && !font().underline()) {
            QFont f = font();
            f.setUnderline(true);
            setFont(f);
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // The release must still be inside the label, so dragging off it before letting go cancels
        // the click.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && open_)
            open_();
    }

private:
    std::function<void()> open_;
};

} // namespace

// Groups the session states for the status chips. A paused transfer still counts as active, and
// cancelled or rejected ones count as failed. A state that is not listed under a group shows up
// under `all` alone.
bool matchesStatus(TransferState state, HistoryStatus status)
{
    switch (status) {
    case HistoryStatus::all:
        return true;
    case HistoryStatus::completed:
        return state == TransferState::completed;
    case HistoryStatus::active:
        return state == TransferState::queued || state == TransferState::pending
            || state == TransferState::transferring || state == TransferState::paused;
    case HistoryStatus::failed:
        return state == TransferState::failed || state == TransferState::cancelled
            || state == TransferState::rejected;
    }
    // Reached just for a value outside the enumerators, since each case above returns.
    return false;
}

// Sorting comes first and the filter keeps that order, so the result needs no second sort. An
// empty direction lets both directions through.
QList<TransferSession> historyEntries(const QList<TransferSession>& sessions,
                                      std::optional<TransferDirection> direction, HistoryStatus status)
{
    QList<TransferSession> kept;
    for (const TransferSession& s : newestFirst(sessions))
        if ((!direction || s.direction() == *direction) && matchesStatus(s.state(), status))
            kept.append(s);
    return kept;
}

// Returns the first folder that is set and not empty. With an empty save folder and downloads "/d"
// the result is "/d", because an empty string is passed over just like an unset one. The loop uses
// pointers so the optionals are not copied.
std::optional<QString> receivedFolderOf(const std::optional<QString>& save, const std::optional<QString>& downloads,
                                        const std::optional<QString>& received)
{
    for (const auto* f : {&save, &downloads, &received})
        if (*f && !(*f)->isEmpty())
            return **f;
    return std::nullopt;
}

HistoryPage::HistoryPage(ScreenContext& context, QWidget* parent)
    : QWidget(parent), context_(context), redraw_(this, [this] { sync(); })
{
    const AppLocalizations& t = context.texts();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    frame_ = new PageFrame(context, t.navHistory());
    outer->addWidget(frame_);

    const AppController& c = context.controller();
    folder_ = receivedFolderOf(c.saveDirectory(), c.downloadsDirectory(), c.receivedDirectory());
    // Without a folder no card is made, so folderCard_ and openFolder_ stay null and callers have
    // to check them.
    if (folder_) {
        auto* card = new SoftCard(context, QMargins(16, 14, 16, 14));
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(new IconGlyph(context, QStringLiteral("folder"), 24, colors::primary), 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(new TextLabel(context, t.receivedFolder(), TextRole::labelMedium));
        texts->addWidget(new FolderLink(context, *folder_, [this] { openFolder(); }));
        row->addLayout(texts, 1);
        row->addSpacing(8);
        openFolder_ = textButton(context, t.openFolder(), QStringLiteral("open_in_new"));
        openFolder_->setIconSize(QSize(18, 18));
        connect(openFolder_, &QPushButton::clicked, this, &HistoryPage::openFolder);
        row->addWidget(openFolder_, 0, Qt::AlignVCenter);
        card->body()->addLayout(row);
        auto* spaced = new QWidget;
        auto* below = new QVBoxLayout(spaced);
        below->setContentsMargins(0, 0, 0, 16);
        below->addWidget(card);
        frame_->addPart(spaced);
        folderCard_ = card;
    }

    // Makes one group of chips and appends them to `out` in the order given. sync() finds the chip
    // for a filter value by its index, so that order is part of the contract.
    auto addChips = [&](QList<std::pair<QString, std::function<void()>>> chips, QList<QPushButton*>& out, int below) {
        auto* box = new FlowBox({}, 8, 4);
        for (auto& [label, choose] : chips) {
            QPushButton* chip = chipButton(context, label, {}, true);
            connect(chip, &QPushButton::clicked, this, [chip, choose = std::move(choose)] {
                // Its own chip never switches a filter off.
                chip->setChecked(true);
                choose();
            });
            box->flow()->addWidget(chip);
            out << chip;
        }
        box->setContentsMargins(0, 0, 0, below);
        frame_->addPart(box);
    };
    // Same order as the directions array in sync(); a change here needs the same change there.
    addChips({{t.filterAll(), [this] { setDirectionFilter(std::nullopt); }},
              {t.filterIncoming(), [this] { setDirectionFilter(TransferDirection::receive); }},
              {t.filterOutgoing(), [this] { setDirectionFilter(TransferDirection::send); }}},
             directionChips_, 4);
    // Same order as the HistoryStatus enumerators, because sync() casts the chip's index to that
    // type.
    addChips({{t.filterAnyStatus(), [this] { setStatusFilter(HistoryStatus::all); }},
              {t.transferCompleted(), [this] { setStatusFilter(HistoryStatus::completed); }},
              {t.transferActive(), [this] { setStatusFilter(HistoryStatus::active); }},
              {t.transferFailed(), [this] { setStatusFilter(HistoryStatus::failed); }}},
             statusChips_, 12);

    list_ = new QWidget;
    rows_ = new QVBoxLayout(list_);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(10);
    empty_ = new EmptyState(context, QStringLiteral("history"), t.emptyTransfers());
    rows_->addWidget(empty_);
    frame_->addPart(list_);
    // The three functions give a session's key, make a tile for a new key, and update the tile of
    // a key that is already shown.
    auto* tiles = new Tiles(rows_, {
        [](const TransferSession& s) { return s.id(); },
        [this](const TransferSession& s) {
            return new TransferTile(context_, s, &context_.controller().transfers(), false);
        },
        [](TransferTile* tile, const TransferSession& s) { tile->setSession(s); },
    });
    // The empty state holds index 0 of rows_, so the tiles start at index 1.
    tiles->setOffset(1);
    // Tiles is an alias local to this source, so the header stores a void pointer. Each cast back
    // must name exactly this type.
    keyed_ = tiles;
    // The page's own members are already gone when destroyed is emitted, so the lambda keeps the
    // pointer itself instead of reading keyed_.
    connect(this, &QObject::destroyed, [tiles] { delete tiles; });

    TransferEngine& engine = context.controller().transfers();
    // The signal reports later changes; the sessions that exist now have to be fetched for the
    // first fill.
    sessions_ = engine.currentSessions();
    connect(&engine, &TransferEngine::sessions, this, [this](const QList<TransferSession>& s) {
        sessions_ = s;
        redraw_.request();
    });
    sync();
}

QList<TransferTile*> HistoryPage::tiles() const
{
    return static_cast<Tiles*>(keyed_)->rows();
}

void HistoryPage::setDirectionFilter(std::optional<TransferDirection> direction)
{
    direction_ = direction;
    sync();
}

void HistoryPage::setStatusFilter(HistoryStatus status)
{
    status_ = status;
    sync();
}

void HistoryPage::sync()
{
    // Two empty optionals compare equal, so the first chip is checked when no direction is set.
    // Exactly one entry matches a filter of none, receive or send.
    const std::optional<TransferDirection> directions[] = {std::nullopt, TransferDirection::receive,
                                                           TransferDirection::send};
    for (int i = 0; i < directionChips_.size(); ++i)
        directionChips_[i]->setChecked(directions[i] == direction_);
    for (int i = 0; i < statusChips_.size(); ++i)
        statusChips_[i]->setChecked(HistoryStatus(i) == status_);
    shown_ = historyEntries(sessions_, direction_, status_);
    static_cast<Tiles*>(keyed_)->reconcile(shown_);
    empty_->setVisible(shown_.isEmpty());
}

void HistoryPage::openFolder()
{
    if (!folder_)
        return;
    // The page, folder and message are parameters rather than captures: parameters are copied into
    // the coroutine frame, while the lambda object dies at the end of this statement, possibly
    // before the coroutine resumes.
    [](QPointer<HistoryPage> self, QString folder, QString failed) -> QCoro::Task<void> {
        try {
            co_await ReceivedFolderOpener::open(folder);
        } catch (...) {
            // The page may have been closed during the wait. The QPointer is then null and the
            // failure is dropped, since context_ is reached through the page.
            if (self)
                self->context_.snackBars().show(failed);
        }
    }(this, *folder_, context_.texts().openFolderFailed());
}

} // namespace tandelo
