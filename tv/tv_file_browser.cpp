/*
 * Builds a page for choosing files with a remote from three pieces of state: the stack of opened
 * folders, the marked files and the access flag. Opening a folder, going up, marking a file and a
 * fresh access answer each change that state and then call rebuild(), which makes the tiles anew
 * from it. An empty stack stands for the roots view. A choice ends in finishWith(), which hands
 * the files to the route around the page. The page may be gone when a coroutine wakes up, so each
 * one checks a QPointer after its co_await before it touches a member.
 */
#include "tv/tv_file_browser.h"

#include "core/widgets/detached.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "tv/tv_action.h"
#include "tv/tv_parts.h"
#include "l10n/app_localizations.h"

#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tandelo {

TvFileBrowser::TvFileBrowser(ScreenContext& context, TvFileBrowserOptions options, QWidget* parent)
    : QWidget(parent), context_(context), o_(std::move(options))
{
    // Qt no longer clears the background for this widget, so paintEvent() has to keep filling the
    // entire rectangle; a gap there would show stale pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(64, 40, 64, 24);
    col->setSpacing(16);
    title_ = new TextLabel(context_, {}, TextRole::headlineMedium, 800, colors::white);
    title_->setFont(tvFont(title_->font(), 40, 800));
    title_->setMaxLines(1);
    title_->setNaturalDirection(true);
    title_->setHeading(true);
    col->addWidget(title_);
    note_ = new TextLabel(context_, context_.texts().tvLimitedStorage(), TextRole::bodyLarge, 400, colors::white);
    note_->setFont(tvFont(note_->font(), 20));
    note_->setMaxLines(3);
    col->addWidget(note_);
    scroll_ = tvScrollArea(nullptr);
    col->addWidget(scroll_, 1);
    rebuild();
}

// Searches the current tiles by their visible text; the first match wins, and null means there is
// none. Do not keep the pointer across a rebuild(), which replaces the tiles.
TvAction* TvFileBrowser::tile(const QString& label) const
{
    for (TvAction* t : tiles_)
        if (t->label() == label)
            return t;
    return nullptr;
}

// Only the exact path of a received root matches, so a folder below it gives false.
bool TvFileBrowser::isReceivedRoot(const QString& folder) const
{
    for (const TvRoot& r : o_.roots)
        if (r.kind == TvRootKind::received && r.path == folder)
            return true;
    return false;
}

void TvFileBrowser::rebuild()
{
    const AppLocalizations& t = context_.texts();
    // granted_ starts as false, so on limited storage the note stays, in folders as well as in the
    // roots view, until resumed() has read a grant.
    note_->setVisible(o_.limited && !granted_);
    // A new list for every folder, so that focus and scrolling start at its top.
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // Both refer to widgets of the previous list, so they are reset before the new rows are added.
    tiles_.clear();
    empty_ = nullptr;
    QPointer<TvFileBrowser> self(this);
    TvAction* first = nullptr;
    // Appends a tile and remembers the first one that may take the focus. A tile added with false
    // is still reachable with the remote, it just does not get the initial focus.
    auto add = [&](TvAction::Options o, bool takesFocus) {
        auto* a = new TvAction(context_, std::move(o));
        rows->addWidget(a);
        tiles_ << a;
        if (takesFocus && !first)
            first = a;
        return a;
    };
    if (stack_.isEmpty()) {
        title_->setText(t.sendFiles());
        for (const TvRoot& root : o_.roots) {
            const QString icon = root.kind == TvRootKind::internal    ? QStringLiteral("tv")
                                 : root.kind == TvRootKind::removable ? QStringLiteral("usb")
                                                                      : QStringLiteral("inbox");
            const QString path = root.path;
            add({icon, tvRootTitle(root, t), {}, [this, path] { open(path); }, false, false, false}, true);
        }
        if (o_.systemPicker)
            add({QStringLiteral("folder_open"), t.tvSystemPicker(), {},
                 [this] { runDetached(useSystemPicker()); }, false, false, false},
                true);
        if (o_.allFiles && !granted_)
            add({QStringLiteral("admin_panel_settings"), t.tvAllFiles(), t.tvAllFilesHint(),
                 [this] { runDetached(allowAllFiles()); }, false, false, false},
                false);
    } else {
        const QString folder = stack_.last();
        // A stack of one is a root's own folder, which shows the root's title instead of its
        // folder name.
        if (stack_.size() == 1) {
            QString rootTitle = tvPathName(folder);
            for (const TvRoot& r : o_.roots)
                if (r.path == folder)
                    rootTitle = tvRootTitle(r, t);
            title_->setText(rootTitle);
        } else {
            title_->setText(peerDisplayText(tvPathName(folder)));
        }
        // With two marked files the label ends in "(2)". The tile stands at the top but is added
        // with false, so the initial focus goes to the next tile below it.
        if (!marked_.isEmpty())
            add({QStringLiteral("send"), t.tvUseSelection() + QStringLiteral(" (%1)").arg(marked_.size()), {},
                 [this] { finishWith(tvMarkedSources(marked_)); }, false, false, false},
                false);
        // Offered only below a root, so a whole root cannot be sent at once. It comes before the
        // entries and therefore gets the initial focus.
        if (stack_.size() > 1)
            add({QStringLiteral("drive_folder_upload"), t.tvSendFolder(), {}, [this, folder] { useFolder(folder); },
                 false, false, false},
                true);
        const QList<TvEntry> entries = tvListing(folder, isReceivedRoot(folder));
        for (const TvEntry& e : entries) {
            // Copied for each tile, because the tap handler runs long after the loop and its
            // entries are gone.
            const QString path = e.path;
            const bool marked = marked_.contains(path);
            TvAction::Options o{e.folder ? QStringLiteral("folder") : marked ? QStringLiteral("check_circle")
                                                                              : QStringLiteral("insert_drive_file"),
                                peerDisplayText(e.name), {}, {}, marked, false, false};
            if (e.folder)
                o.onTap = [this, path] { open(path); };
            else
                o.onTap = [this, path] { toggle(path); };
            add(std::move(o), true);
        }
        if (entries.isEmpty()) {
            empty_ = new TextLabel(context_, t.tvFolderEmpty(), TextRole::titleLarge, 400, colors::white);
            rows->addWidget(empty_);
        }
    }
    rows->addStretch(1);
    if (list_)
        list_->deleteLater();
    list_ = list;
    scroll_->setWidget(list);
    // The focus is set from the event loop, once the new list is in place. The tile is also the
    // context object, so the call is dropped if the tile is deleted first.
    if (first)
        QTimer::singleShot(0, first, [first] { first->setFocus(Qt::OtherFocusReason); });
}

// Marks belong to the folder on top of the stack. They are dropped on the way down here and on the
// way back in up(); otherwise files that are no longer shown could be sent.
void TvFileBrowser::open(const QString& folder)
{
    marked_.clear();
    stack_ << folder;
    rebuild();
}

// Needs a non-empty stack, which handleBack() checks first.
void TvFileBrowser::up()
{
    marked_.clear();
    stack_.removeLast();
    rebuild();
}

void TvFileBrowser::paintEvent(QPaintEvent*)
{
    // The shell's own backdrop: the page covers it whole.
    QPainter p(this);
    QLinearGradient g(rect().topLeft(), rect().bottomRight());
    g.setColorAt(0, QColor(0x05, 0x0B, 0x20));
    g.setColorAt(1, QColor(0x10, 0x20, 0x44));
    p.fillRect(rect(), g);
}

// False in the roots view leaves Back to the caller, which then closes the route.
bool TvFileBrowser::handleBack()
{
    if (stack_.isEmpty())
        return false;
    up();
    return true;
}

void TvFileBrowser::toggle(const QString& file)
{
    // removeOne() tells whether the file was there, so one call both tests and clears the mark.
    // New marks go to the end, which keeps them in the order of marking.
    if (!marked_.removeOne(file))
        marked_ << file;
    // The same folder again, with the focus kept on the file.
    const QString label = peerDisplayText(tvPathName(file));
    rebuild();
    // Queued after the focus call that rebuild() has just queued for the first tile, so this one
    // runs later and wins.
    if (TvAction* a = tile(label))
        QTimer::singleShot(0, a, [a] { a->setFocus(Qt::OtherFocusReason); });
}

// The std::any holds exactly a QList<TransferSource>, and whoever waits on the route has to read
// it back as that type. Outside a route nothing happens.
void TvFileBrowser::finishWith(QList<TransferSource> files)
{
    if (auto* route = OverlayRoute::of(this))
        route->finish(std::any(std::move(files)));
}

// Either problem leaves the page open in the same folder: an empty folder gets its own message,
// anything else the general failure text.
void TvFileBrowser::useFolder(const QString& folder)
{
    auto result = tvFolderSources(folder);
    if (auto* problem = std::get_if<TvFolderProblem>(&result)) {
        context_.snackBars().show(*problem == TvFolderProblem::empty ? context_.texts().tvFolderEmpty()
                                                                     : context_.texts().transferFailed());
        return;
    }
    finishWith(std::get<QList<TransferSource>>(std::move(result)));
}

QCoro::Task<void> TvFileBrowser::useSystemPicker()
{
    QPointer<TvFileBrowser> self(this);
    ScreenContext* context = &context_;
    try {
        auto picking = o_.systemPicker();
        const std::optional<QList<TransferSource>> files = co_await picking;
        // No value means the user cancelled; an empty list is treated alike, and the page stays
        // open in both cases.
        if (self && files && !files->isEmpty())
            finishWith(*files);
    } catch (const std::exception&) {
        if (self)
            context->snackBars().show(context->texts().transferFailed());
    }
}

// An exception and a plain false end the same way, with the hint on how to turn the access on by
// hand.
QCoro::Task<void> TvFileBrowser::allowAllFiles()
{
    QPointer<TvFileBrowser> self(this);
    ScreenContext* context = &context_;
    bool opened = false;
    try {
        auto opening = o_.allFiles->open();
        opened = co_await opening;
    } catch (const std::exception&) {
        opened = false;
    }
    // Once the system screen is open, the answer is read when the application comes back.
    if (!opened && self)
        context->snackBars().show(context->texts().tvAllFilesManual());
}

QCoro::Task<void> TvFileBrowser::resumed()
{
    if (!o_.allFiles)
        co_return;
    QPointer<TvFileBrowser> self(this);
    try {
        auto asking = o_.allFiles->granted();
        const bool granted = co_await asking;
        if (!self)
            co_return;
        // The answer may also take a grant back, in which case the note and the tile return.
        // Folder and marks are kept, while the focus starts again at the first tile that may take
        // it.
        granted_ = granted;
        rebuild();
    } catch (const std::exception&) {
        // The flag keeps its value.
    }
}

} // namespace tandelo
