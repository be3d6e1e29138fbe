/*
 * Fills a dark window with a header, a row of section tabs and the page of one section, and keeps
 * them in step with the controller. A change in the controller refreshes the header and, if the
 * transfer engine is a new one, moves the session connection over to it; each session list then
 * goes to the offer check and on to the current page. Showing offers, opening media and choosing
 * files are coroutines that check whether the shell still exists. The app widget around it owns or
 * borrows the controller, and deletes the shell before disposing of the controller.
 */
#include "tv/tv_shell.h"

#include "app/app_controller.h"
#include "core/widgets/detached.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "tv/tv_action.h"
#include "tv/tv_parts.h"
#include "tv/tv_focus.h"
#include "data/transfer_picker.h"
#include "tv/tv_file_browser.h"
#include "tv/tv_inbox.h"
#include "tv/tv_media.h"
#include "tv/tv_send.h"
#include "tv/tv_settings.h"
#include "tv/tv_offer_dialog.h"
#include "l10n/app_localizations.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace tandelo {

// Fixed text that isn't translated. A value outside the enumeration gives an empty string.
QString tvSectionText(TvSection section)
{
    switch (section) {
    case TvSection::receive:
        return QStringLiteral("_TvSection.receive");
    case TvSection::send:
        return QStringLiteral("_TvSection.send");
    case TvSection::library:
        return QStringLiteral("_TvSection.library");
    case TvSection::settings:
        return QStringLiteral("_TvSection.settings");
    }
    return {};
}

namespace {

const QColor backdropTopLeft{0x05, 0x0B, 0x20};
const QColor backdropBottomRight{0x10, 0x20, 0x44};

// "Tandelo" at 30 pixels, its last four letters in the brand blue.
class TvWordmark : public QWidget {
public:
    explicit TvWordmark(QWidget* parent = nullptr) : QWidget(parent)
    {
        // The word is only painted, so assistive tools need it as a name.
        setAccessibleName(QStringLiteral("Tandelo"));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // Used for both measuring and painting, so the reserved width fits the drawn text.
    QFont nameFont() const
    {
        QFont f(AppTheme::fontFamily());
        f.setPixelSize(30);
        f.setWeight(QFont::ExtraBold);
        return f;
    }
    QSize sizeHint() const override
    {
        const QFontMetrics m(nameFont());
        return {m.horizontalAdvance(QStringLiteral("Tandelo")) + 4, m.height()};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(nameFont());
        const QFontMetrics m(nameFont());
        // The name reads left to right in every language.
        const QString first = QStringLiteral("Tan"), second = QStringLiteral("delo");
        p.setPen(Qt::white);
        p.drawText(QPointF(0, m.ascent()), first);
        p.setPen(brand::seed);
        // Starts where the advance of the first part ends, so the two colours read as one word.
        p.drawText(QPointF(m.horizontalAdvance(first), m.ascent()), second);
    }
};

// The body of a section whose screen is not built yet: its heading.
QWidget* plainSection(TvShell& shell, TvSection section)
{
    ScreenContext& c = shell.context();
    const AppLocalizations& t = c.texts();
    auto* page = new QWidget;
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(0, 0, 0, 0);
    QString heading;
    switch (section) {
    case TvSection::receive:
        heading = t.navInbox();
        break;
    case TvSection::send:
        heading = t.navSend();
        break;
    case TvSection::library:
        // The same text as on the tab, as both come from the shell.
        heading = shell.mediaLabel();
        break;
    case TvSection::settings:
        heading = t.navSettings();
        break;
    }
    auto* label = new TextLabel(c, heading, TextRole::headlineMedium, 700, colors::white);
    label->setFont(tvFont(label->font(), 36, 700));
    label->setHeading(true);
    col->addWidget(label);
    col->addStretch(1);
    return page;
}

} // namespace

// The order of the steps counts: updateHeader needs alias_, followEngine needs live_, and
// rebuildSection needs the body layout and the tabs. The messenger is copied rather than moved
// because the file and media channels both use it.
TvShell::TvShell(ScreenContext& context, std::shared_ptr<BinaryMessenger> messenger, TvShellParts parts,
                 QWidget* parent)
    : QWidget(parent), context_(context), parts_(std::move(parts)), files_(messenger), media_(messenger)
{
    // Tells Qt not to clear the background first, which holds only as long as paintEvent covers
    // the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    focus_ = new TvFocusNavigator(context_.window(), &context_.navigator(), this);
    // Shows progress only; offers get their own dialog through checkOffers.
    live_ = new LiveTransfers(
        context_, [this] { setSection(TvSection::library); }, mediaLabel(), LiveTransfersMode::progressOnly, this);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(48, 32, 48, 24);
    col->setSpacing(0);

    // Header.
    auto* header = new QHBoxLayout;
    header->setSpacing(16);
    header->addWidget(new BrandLogo(56));
    header->addWidget(new TvWordmark);
    header->addSpacing(24);
    alias_ = new TextLabel(context_, {}, TextRole::titleLarge, 500, colors::white);
    alias_->setMaxLines(1);
    alias_->setNaturalDirection(true);
    alias_->setAlignment(Qt::AlignVCenter | Qt::AlignTrailing);
    // The width of the text is ignored in the layout, so a long name can't widen the window and
    // gets just the space the logo leaves.
    alias_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    header->addWidget(alias_, 1);
    col->addLayout(header);
    col->addSpacing(24);

    // Tabs, of equal width.
    const AppLocalizations& t = context_.texts();
    struct Tab {
        TvSection section;
        QString icon;
        QString label;
    };
    const Tab tabs[] = {
        {TvSection::receive, QStringLiteral("call_received"), t.navInbox()},
        {TvSection::send, QStringLiteral("send"), t.navSend()},
        {TvSection::library, QStringLiteral("perm_media"), mediaLabel()},
        {TvSection::settings, QStringLiteral("settings"), t.navSettings()},
    };
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    for (const Tab& tab : tabs) {
        TvAction::Options o;
        o.icon = tab.icon;
        o.label = tab.label;
        // A copy for the tap, which runs long after the loop variable is gone.
        const TvSection s = tab.section;
        o.onTap = [this, s] { setSection(s); };
        o.selected = s == section_;
        o.autofocus = s == TvSection::receive;
        o.tall = true;
        auto* action = new TvAction(context_, o);
        tabs_.insert(s, action);
        row->addWidget(action, 1);
    }
    col->addLayout(row);
    col->addSpacing(14);

    bodyLayout_ = new QVBoxLayout;
    bodyLayout_->setContentsMargins(0, 0, 0, 0);
    col->addLayout(bodyLayout_, 1);

    // The signal also comes for changes that have nothing to do with transfers; followEngine
    // returns at once when the engine is the same.
    connect(&context_.controller(), &AppController::changed, this, [this] {
        updateHeader();
        followEngine();
    });
    updateHeader();
    followEngine();
    // If followEngine has already built the page, this only hands it the current sessions again.
    rebuildSection();
    // The Inbox tab takes the first focus.
    QTimer::singleShot(0, this, [this] {
        // Runs from the event loop, by which time a dialog may be open; the focus then stays with
        // it.
        if (TvAction* inbox = tab(TvSection::receive); inbox && !context_.navigator().top())
            inbox->setFocus(Qt::OtherFocusReason);
    });
}

// Cut here, while the members still exist, so that no session list reaches a shell that is partly
// destroyed.
TvShell::~TvShell()
{
    disconnect(sessionsConnection_);
}

// Choosing the current section again does nothing: the page stays and no signal is sent. Otherwise
// the signal comes last, when the tabs and the page already show the new section.
void TvShell::setSection(TvSection section)
{
    if (section == section_)
        return;
    section_ = section;
    for (auto it = tabs_.begin(); it != tabs_.end(); ++it)
        it.value()->setSelected(it.key() == section_);
    rebuildSection();
    emit sectionChanged(section_);
}

// Replaces the whole selection and signals even if the new one is equal to the old.
void TvShell::setSelection(QList<TransferSource> selection)
{
    selection_ = std::move(selection);
    emit selectionChanged();
}

void TvShell::notice(const QString& text)
{
    context_.snackBars().show(text);
}

QString TvShell::mediaLabel() const
{
    return context_.texts().sendMedia();
}

// Null when no offer is open, since showOffer clears the route after its wait.
TvOfferDialog* TvShell::offerDialog() const
{
    return offerRoute_ ? qobject_cast<TvOfferDialog*>(offerRoute_->content()) : nullptr;
}

void TvShell::updateHeader()
{
    const AppController& c = context_.controller();
    // Without an identity the header says so instead of showing a name.
    alias_->setText(c.self() ? peerDisplayText(c.self()->device().alias()) : context_.texts().identityUnavailable());
    alias_->setFont(tvFont(alias_->font(), 20));
}

void TvShell::followEngine()
{
    TransferEngine* engine = &context_.controller().transfers();
    if (engine == engine_)
        return;
    // The old engine is let go first, so its lists can't mix with those of the new one.
    disconnect(sessionsConnection_);
    engine_ = engine;
    // Transfers that exist already raise no progress dialog.
    live_->seed(engine->currentSessions());
    sessionsConnection_ = connect(engine, &TransferEngine::sessions, this, [this](const QList<TransferSession>& list) {
        checkOffers(list);
        rebuildSection();
    });
    // Offers that were already waiting send no new list, so they are looked for once here. The
    // timer puts that off until the caller, which may be the constructor, is done.
    QTimer::singleShot(0, this, [this] {
        if (engine_)
            checkOffers(engine_->currentSessions());
    });
    rebuildSection();
}

// Called for each session list as well as for a change of section, so the usual case is the early
// return: the page stays, with its focus and scroll position, and only receives the list.
void TvShell::rebuildSection()
{
    const QList<TransferSession> sessions = engine_ ? engine_->currentSessions() : QList<TransferSession>{};
    // A section follows the list by itself once built; only a new section replaces the page.
    if (page_ && page_->property("tdTvSection").toInt() == int(section_)) {
        // A page of another type is left as it is and gets no lists.
        if (auto* follows = qobject_cast<TvSectionPage*>(page_))
            follows->setSessions(sessions);
        return;
    }
    // Asked before the page is hidden, because hiding it makes Qt move the focus away.
    const bool hadFocus = page_ && page_->isAncestorOf(QApplication::focusWidget());
    if (page_) {
        // Out of the layout at once; it is deleted once its events are done.
        bodyLayout_->removeWidget(page_);
        page_->hide();
        page_->deleteLater();
    }
    // The supplied builder has the first say for any section; a null from it falls through to the
    // built-in pages.
    QWidget* page = parts_.section ? parts_.section(section_, *this, sessions) : nullptr;
    if (!page && section_ == TvSection::library)
        page = new TvLibrary(*this, sessions);
    if (!page && section_ == TvSection::send)
        page = new TvSendPage(*this, sessions);
    if (!page && section_ == TvSection::settings)
        page = new TvSettings(*this);
    if (!page && section_ == TvSection::receive)
        page = new TvInbox(*this, sessions);
    if (!page)
        page = plainSection(*this, section_);
    // The mark that the check at the top compares. Without it each new session list would replace
    // the page.
    page->setProperty("tdTvSection", int(section_));
    page_ = page;
    bodyLayout_->addWidget(page, 1);
    // If the focus was inside the old page, it goes to the tab of the new section. A focus that
    // was elsewhere, as on a tab, isn't touched.
    if (hadFocus)
        if (TvAction* t = tab(section_))
            t->setFocus(Qt::OtherFocusReason);
}

// Lets the offer model decide what to do with a list: close the open dialog, show another offer,
// both or neither. Closing is handled first.
void TvShell::checkOffers(const QList<TransferSession>& sessions)
{
    live_->check(sessions, [this] { setSection(TvSection::library); });
    const LiveTransfersModel::OfferStep step = offers_.checkOffers(sessions);
    if (step.closeOpen && offerRoute_) {
        // The offer stopped waiting: its dialog goes without a decision.
        offerRoute_->finish();
    }
    if (step.show) {
        // Copied, because the step is gone by the time the timer runs.
        const TransferSession s = *step.show;
        QTimer::singleShot(0, this, [this, s] { runDetached(showOffer(s)); });
    }
}

QCoro::Task<void> TvShell::showOffer(TransferSession session)
{
    QPointer<TvShell> self(this);
    // Asked again at the time of showing: between the timer being set and running, the offer may
    // have ended or the engine gone.
    if (!engine_ || !offers_.beginOffer(session.id(), engine_->currentSessions())) {
        co_return;
    }
    const QString id = session.id();
    auto* dialog = new TvOfferDialog(context_, session);
    OverlayRoute* route = context_.navigator().push(dialog, TvOfferDialog::options(context_));
    offerRoute_ = route;
    emit offerShown(id);
    auto state = route->completion();
    const std::optional<std::any> result = co_await RouteCompletion::wait(state);
    // The wait lasts as long as the user takes, so no member may be touched before this check.
    if (!self)
        co_return;
    // The offer is closed in the model before the check at the end, which could otherwise not move
    // on to the next one.
    offers_.endOffer();
    offerRoute_ = nullptr;
    // Three outcomes: true accepts, false rejects, and a dialog closed without a bool sends
    // nothing, which leaves the offer undecided.
    const bool* accepted = result ? std::any_cast<bool>(&*result) : nullptr;
    if (accepted)
        if (FileTransferEngine* engine = context_.controller().fileTransfers()) {
            // The outcome comes back through the session list.
            if (*accepted)
                runDetached(engine->accept(id));
            else
                runDetached(engine->reject(id));
        }
    // Takes up an offer that arrived while this dialog was open, without waiting for another
    // session list.
    if (self && engine_)
        checkOffers(engine_->currentSessions());
}

// Checks the file itself before its type. A file that isn't complete gives a notice, a photo opens
// as a page of the app, another known kind goes to the media channel, and a name of no known kind
// does nothing.
QCoro::Task<void> TvShell::openMedia(TvFile file)
{
    QPointer<TvShell> self(this);
    auto check = tvIsCompletedFile(context_.controller().receivedDirectory(), file);
    const bool usable = co_await check;
    if (!self)
        co_return;
    if (!usable) {
        notice(context_.texts().messageUnavailable());
        co_return;
    }
    const std::optional<TvMediaKind> kind = TvMediaKinds::of(file.entry.name());
    if (!kind)
        co_return;
    if (*kind == TvMediaKind::photo) {
        RouteOptions o;
        o.kind = RouteKind::page;
        o.accessibleName = file.entry.name();
        auto opened = context_.navigator().open<bool>(new TvPhoto(context_, file.path, file.entry.name()), o);
        co_await opened;
        co_return;
    }
    try {
        auto playing = media_.open(file.path);
        co_await playing;
    } catch (const std::exception& e) {
        // The text of the exception is shown to the user as it is.
        if (self)
            notice(QString::fromUtf8(e.what()));
    }
}

// Gives a list with at least one file or nothing at all. Nothing covers a dismissed browser, an
// empty choice and a shell that went away while the roots were being fetched.
QCoro::Task<std::optional<QList<TransferSource>>> TvShell::chooseFiles()
{
    QPointer<TvShell> self(this);
    auto asking = files_.roots();
    const TvRootsAnswer answer = co_await asking;
    if (!self)
        co_return std::nullopt;
    TvFileBrowserOptions o;
    o.roots = tvBrowserRoots(answer, context_.controller().receivedDirectory());
    o.limited = answer.limited;
    if (answer.picker)
        o.systemPicker = []() -> QCoro::Task<std::optional<QList<TransferSource>>> {
            auto picking = TransferPicker::pickFiles();
            const std::optional<TransferSelection> picked = co_await picking;
            if (!picked)
                co_return std::nullopt;
            co_return picked->files();
        };
    if (answer.allFiles) {
        // The callbacks point at a member of the shell, so the shell has to outlive the browser
        // page that keeps them.
        const TvFilesChannel* files = &files_;
        o.allFiles = TvAllFiles{[files]() { return files->openAllFiles(); }, [files]() { return files->allFilesGranted(); }};
    }
    auto* page = new TvFileBrowser(context_, std::move(o));
    // The page is the context of the connection, which therefore ends with it.
    connect(this, &TvShell::resumed, page, [page] { runDetached(page->resumed()); });
    RouteOptions route;
    route.kind = RouteKind::page;
    route.accessibleName = context_.texts().sendFiles();
    auto opened = context_.navigator().open<QList<TransferSource>>(page, route);
    // Only the local answer is used after this wait, so the shell needs no second check.
    const std::optional<QList<TransferSource>> chosen = co_await opened;
    if (!chosen || chosen->isEmpty())
        co_return std::nullopt;
    co_return *chosen;
}

void TvShell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Dark whatever the theme: the screen is seen from across a room.
    QLinearGradient g(rect().topLeft(), rect().bottomRight());
    g.setColorAt(0, backdropTopLeft);
    g.setColorAt(1, backdropBottomRight);
    p.fillRect(rect(), g);
}

// TvApp

TvApp::TvApp(std::unique_ptr<AppController> controller, TvAppOptions options, QWidget* parent)
    : QWidget(parent), owned_(std::move(controller))
{
    // The form that owns its controller. The texts come before the context and the context before
    // build, as each is needed by the next.
    setWindowTitle(QString::fromLatin1(title));
    texts_ = new LocalizationScope(this, options.texts);
    // Set before any screen exists, so the first one is already built in the chosen language.
    texts_->setChosenLanguage(owned_->locale());
    // The caller's services are taken as a whole if the desktop one is set, and the system's
    // otherwise.
    PlatformServices platform = options.platform.desktop ? std::move(options.platform) : PlatformServices::system();
    context_ = new ScreenContext(this, owned_.get(), texts_, std::move(platform));
    controller_ = owned_.get();
    // Connected before build on purpose of order: Qt calls slots in the order of connection, so
    // the language has changed by the time the shell and its pages refresh.
    connect(owned_.get(), &AppController::changed, this,
            [this] { texts_->setChosenLanguage(owned_->locale()); });
    build(std::move(options.messenger), std::move(options.parts));
}

// The form that borrows: owned_ stays null, and the context brings its own controller and texts.
TvApp::TvApp(ScreenContext& context, std::shared_ptr<BinaryMessenger> messenger, TvShellParts parts, QWidget* parent)
    : QWidget(parent), context_(&context), controller_(&context.controller())
{
    if (QWidget* w = context_->window())
        w->setWindowTitle(QString::fromLatin1(title));
    build(std::move(messenger), std::move(parts));
}

void TvApp::build(std::shared_ptr<BinaryMessenger> messenger, TvShellParts parts)
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    shell_ = new TvShell(*context_, std::move(messenger), std::move(parts));
    col->addWidget(shell_);
}

TvApp::~TvApp()
{
    // Stops changes sent during the teardown from reaching the texts. Only the owning form made
    // this connection.
    if (owned_)
        disconnect(owned_.get(), nullptr, this, nullptr);
    // The screens go before the controller they look at.
    delete shell_.data();
    // Done in both forms, so a borrowed controller is disposed of here too.
    if (controller_)
        controller_->dispose();
}

void TvApp::lifecycleChanged(AppLifecycleState state)
{
    if (!controller_)
        return;
    // The controller follows the new state first, so the shell resumes on top of a controller that
    // already knows.
    controller_->followLifecycle(state);
    if (state == AppLifecycleState::resumed)
        shell_->appResumed();
}

} // namespace tandelo
