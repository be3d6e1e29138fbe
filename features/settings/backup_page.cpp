/*
 * Shows the backup settings page and saves each choice through the backup controller. The page
 * keeps no settings of its own: build() makes all widgets from the controller's current state, and
 * handlers derive a changed copy of the settings and hand it to change(). The controller's changed
 * signal leads to refresh(), which either updates the progress widgets or replaces the whole
 * content. Destinations arrive later, from load(), which starts in the constructor. Coroutines
 * that wait check through a QPointer that the page still exists before they touch it again.
 */
#include "features/settings/backup_page.h"

#include "app/app_controller.h"
#include "core/widgets/buttons.h"
#include "core/widgets/detached.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/flow_rows.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/theme/app_theme.h"
#include "core/widgets/text_label.h"
#include "data/backup/backup_controller.h"
#include "data/cloud/cloud_service.h"
#include "data/nas/nas_service.h"
#include "features/settings/settings_parts.h"
#include "features/storage_common/sync_texts.h"
#include "l10n/app_localizations.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimeZone>
#include <QVBoxLayout>

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace tandelo {
namespace {

// Minutes in a day. As the end of the time window it stands for midnight at the close of the day,
// while 0 is midnight at its start.
constexpr int kDay = 1440;

int dayMinute(int minute)
{
    // Maps any minute into 0 to 1439. The second step is for negative values, as % keeps the sign
    // in C++: -30 stays -30, then becomes 1410, which is 23:30. The end value 1440 becomes 0.
    return ((minute % kDay) + kDay) % kDay;
}

// The best pattern of `skeleton` for the language, applied to `at` (its own zone); empty when
// ICU cannot give one.
QString icuFormat(const QDateTime& at, const QString& language, const char* skeleton)
{
    // ICU reports errors through this variable and does not throw, so it is checked after each
    // step that can fail. Calls given a failed status do nothing.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(language.toLatin1().constData());
    // createInstance() hands over ownership, hence the unique_ptr.
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status) || !generator)
        return {};
    // A skeleton only names the wanted fields; their order and punctuation come from the locale.
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
    if (U_FAILURE(status))
        return {};
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status))
        return {};
    const QByteArray zone = at.timeZone().id();
    // adoptTimeZone() takes ownership of the zone object, so it must not be deleted here. Without
    // this call the formatter would use ICU's default zone instead of the one carried by the date.
    format.adoptTimeZone(zone.isEmpty()
                             ? icu::TimeZone::createDefault()
                             : icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.constData())));
    icu::UnicodeString out;
    // UDate counts milliseconds since the epoch, the same unit Qt returns, so a cast is enough.
    format.format(UDate(at.toMSecsSinceEpoch()), out);
    // Both string types hold UTF-16, which allows the cast. The length is passed because the ICU
    // buffer need not end in a null; QString makes its own copy before the ICU string is gone.
    return QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
}

// Made without a parent; it gets one when the caller adds it to a layout.
SoftCard* card(ScreenContext& context, int pad = 8)
{
    auto* c = new SoftCard(context, QMargins(pad, pad, pad, pad));
    c->body()->setSpacing(0);
    return c;
}

// The object name is more than a label for debugging: showProgress() finds its text line through
// it.
TextLabel* line(ScreenContext& context, const QString& name, const QString& text,
                ColorPick color = colors::onSurfaceVariant)
{
    auto* l = new TextLabel(context, text, TextRole::bodyMedium, -1, color);
    l->setObjectName(name);
    return l;
}

// Hours and minutes in the language's short time format, a cancel and an OK button.
class TimeDialog final : public DialogSurface {
public:
    TimeDialog(ScreenContext& context, QTime initial) : DialogSurface(context)
    {
        const AppLocalizations& t = context.texts();
        setAccessibleName(t.backupTimeWindow());
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(24, 24, 24, 20);
        col->setSpacing(16);
        auto* title = new TextLabel(context, t.backupTimeWindow(), TextRole::titleSmall, 700);
        title->setHeading(true);
        col->addWidget(title);
        edit_ = new QTimeEdit(initial);
        edit_->setObjectName(QStringLiteral("timeField"));
        const QLocale locale(context.language());
        edit_->setLocale(locale);
        // The format decides whether the field shows 24 hours or an AM/PM section.
        edit_->setDisplayFormat(locale.timeFormat(QLocale::ShortFormat));
        // Stepping past the last value goes on at the first, so an hour of 23 steps up to 0.
        edit_->setWrapping(true);
        edit_->setAlignment(Qt::AlignCenter);
        edit_->setButtonSymbols(QAbstractSpinBox::NoButtons);
        // Drawn like the theme's text fields.
        const ColorScheme& c = context.theme().colors();
        auto hex = [](const QColor& color) { return color.name(QColor::HexArgb); };
        // On focus the border grows from 1 to 2 pixels while the padding shrinks from 10 and 14 to
        // 9 and 13. The sums stay the same, so the field does not jump.
        edit_->setStyleSheet(QStringLiteral("QTimeEdit { background: %1; color: %2; border: 1px solid %3;"
                                            " border-radius: 16px; padding: 10px 14px; min-height: 28px;"
                                            " selection-background-color: %4; selection-color: %5; }"
                                            " QTimeEdit:focus { border: 2px solid %6; padding: 9px 13px; }")
                                 .arg(hex(c.surfaceContainer), hex(c.onSurface), hex(c.outlineVariant), hex(c.primary),
                                      hex(c.onPrimary), hex(context.theme().accent())));
        edit_->setAccessibleName(t.backupTimeWindow());
        edit_->setProperty("tdInitialFocus", true);
        col->addWidget(edit_);
        auto* actions = new QHBoxLayout;
        actions->setSpacing(8);
        actions->addStretch(1);
        auto* cancel = textButton(context, t.cancel());
        cancel->setObjectName(QStringLiteral("timeCancel"));
        auto* ok = filledButton(context, toolkitOkText());
        ok->setObjectName(QStringLiteral("timeOk"));
        actions->addWidget(cancel);
        actions->addWidget(ok);
        col->addLayout(actions);
        connect(cancel, &QPushButton::clicked, this, [this] { finish(std::nullopt); });
        // The time is read at the click. The wrapped type has to remain QTime, the type
        // pickBackupTime() opens the route for.
        connect(ok, &QPushButton::clicked, this, [this] { finish(std::any(edit_->time())); });
    }
    // The width is fixed at 320; only the height follows the content.
    QSize sizeHint() const override { return {320, layout()->sizeHint().height()}; }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // The OK button is looked up by the name given in the constructor, so the two strings must
        // stay equal.
        if (!pressOnEnter(this, e, findChild<QPushButton*>(QStringLiteral("timeOk"))))
            DialogSurface::keyPressEvent(e);
    }

private:
    // Closes the dialog with the value, or with nothing for a cancel. Outside an overlay route it
    // has no effect.
    void finish(std::optional<std::any> value)
    {
        if (auto* route = OverlayRoute::of(this))
            route->finish(std::move(value));
    }
    QTimeEdit* edit_;
};

} // namespace

// Joins kind and account id into one string, so that a selector can compare destinations by a
// single value. Without a kind the key is empty, and it can't match a real destination, whose key
// holds at least the colon.
QString backupDestinationKey(std::optional<SyncKind> kind, const QString& accountId)
{
    if (!kind)
        return {};
    return syncKindName(*kind) + QLatin1Char(':') + accountId;
}

// Lists cloud accounts first, then NAS accounts, each in the order its service returns them. The
// controller is held by reference over both waits and has to live until the list is done.
QCoro::Task<QList<BackupDestination>> backupDestinations(BackupController& backup)
{
    QList<BackupDestination> list;
    try {
        const SyncEnvironment& env = backup.sync().engine().environment();
        // Either service may be absent; its accounts are then skipped without an error.
        if (env.cloud) {
            QCoro::Task<QList<CloudAccount>> listing = env.cloud->accounts();
            const QList<CloudAccount> clouds = co_await std::move(listing);
            for (const CloudAccount& a : clouds)
                list.append({a.id(), SyncKind::cloud, a.label()});
        }
        if (env.nas) {
            QCoro::Task<QList<NasAccount>> listing = env.nas->accounts();
            const QList<NasAccount> servers = co_await std::move(listing);
            for (const NasAccount& a : servers)
                if (a.protocol() != NasProtocol::smb2)
                    list.append({a.id(), SyncKind::nas, a.name()});
        }
    } catch (...) {
        // A failure in either listing drops what was already gathered: if the cloud accounts load
        // and the NAS listing throws, the result is empty, not half a list.
        list.clear();
    }
    co_return list;
}

QString backupTimeText(int minute, const QString& language)
{
    // Wraps first, since QTime accepts no hour 24: 1440 is shown as midnight and 1290 as half past
    // nine in the evening.
    const int m = dayMinute(minute);
    const QLocale locale(language);
    return locale.toString(QTime(m / 60, m % 60), locale.timeFormat(QLocale::ShortFormat));
}

// Asks ICU for the date and the time separately and joins them with a space. The H in the time
// skeleton requests the 24-hour clock, unlike backupTimeText(), which follows the language's short
// format.
QString backupMomentText(const QDateTime& at, const QString& language)
{
    const QString date = icuFormat(at, language, "yMMMd");
    const QString time = icuFormat(at, language, "Hm");
    // If one part is missing, both are formatted by Qt, so the text never mixes the two sources.
    // The fallback keeps the 24-hour clock.
    if (date.isEmpty() || time.isEmpty()) {
        const QLocale locale(language);
        return locale.toString(at.date(), QLocale::ShortFormat) + QLatin1Char(' ')
               + locale.toString(at.time(), QStringLiteral("HH:mm"));
    }
    return date + QLatin1Char(' ') + time;
}

QCoro::Task<std::optional<BackupFolderChoice>> pickBackupFolder(QWidget* parent)
{
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QStringLiteral("backupFolderDialog"));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    auto picking = runFileDialog(dialog);
    const std::optional<QString> folder = co_await picking;
    if (!folder)
        co_return std::nullopt;
    // Stored as an absolute path, so that it does not depend on the working directory at the time
    // of a later backup.
    co_return BackupFolderChoice{QString(), QDir(*folder).absolutePath()};
}

// Not a coroutine itself: it creates the dialog at once and returns the navigator's task, which
// ends with the chosen time or nothing.
QCoro::Task<std::optional<QTime>> pickBackupTime(ScreenContext& context, QTime initial)
{
    RouteOptions o;
    // Limits the width to 360, a little above the 320 the dialog prefers, and leaves the height
    // practically free.
    o.maxSize = QSize(360, 16777215);
    o.accessibleName = context.texts().backupTimeWindow();
    return context.navigator().open<QTime>(new TimeDialog(context, initial), o);
}

BackupPage::BackupPage(ScreenContext& context, BackupController& backup, QWidget* parent)
    : QWidget(parent), context_(context), backup_(backup)
{
    setAccessibleName(context.texts().backupTitle());
    frame_ = pushedPageFrame(context, this, context.texts().backupTitle(), &title_);
    auto* host = new QWidget;
    host_ = new QVBoxLayout(host);
    host_->setContentsMargins(0, 0, 0, 0);
    frame_->addPart(host);
    // Needs title_ and host_, so it comes after the frame is set up. This first build runs before
    // any destination is known.
    rebuild();
    connect(&backup_, &BackupController::changed, this, &BackupPage::refresh);
    connect(&context, &ScreenContext::textsChanged, this, &BackupPage::rebuild);
    // A constructor can't wait, so loading runs on its own and rebuilds the page when the
    // destinations are there.
    runDetached(load());
}

// Finds the switch inside the row of that name, or returns null if the present content has no such
// row.
ToggleSwitch* BackupPage::toggle(const QString& name) const
{
    auto* row = part<SettingsRow>(name);
    return row ? row->findChild<ToggleSwitch*>() : nullptr;
}

// Snapshot of what decides which widgets exist and what they show, apart from the run's figures.
// Those are left out on purpose of comparison: two progress steps of one run give equal snapshots.
// For destinations it records only whether they are loaded, which is why load() calls rebuild()
// itself.
BackupPage::Shown BackupPage::now() const
{
    return {backup_.settings(), backup_.currentRun() != nullptr, backup_.configured(), destinations_.has_value()};
}

void BackupPage::refresh()
{
    // Progress steps of a live run move the bar and its line; everything else builds anew.
    if (shown_ && *shown_ == now())
        showProgress();
    else
        rebuild();
}

// Replaces the whole content and remembers the state it was built from, for refresh() to compare
// with. The titles are set again because this also runs after a change of language.
void BackupPage::rebuild()
{
    const AppLocalizations& t = context_.texts();
    setAccessibleName(t.backupTitle());
    title_->setText(t.backupTitle());
    shown_ = now();
    replaceContent(this, host_, content_, build());
    // Must follow the replacement: build() creates the bar and its line without values, and this
    // finds them by name and fills them.
    showProgress();
    emit rebuilt();
}

void BackupPage::showProgress()
{
    SyncRun* run = backup_.currentRun();
    auto* bar = part<QProgressBar>(QStringLiteral("progress"));
    auto* figures = part<TextLabel>(QStringLiteral("progressLine"));
    // The widgets exist only if the content was built during a run, so leaving early is the normal
    // case without one.
    if (!run || !bar || !figures)
        return;
    if (run->filesTotal <= 0) {
        // An equal minimum and maximum of 0 turns QProgressBar into a busy indicator, used while
        // the number of files is unknown.
        bar->setRange(0, 0);
    } else {
        bar->setRange(0, run->filesTotal);
        // QProgressBar ignores a value outside its range, so a count above the total would leave
        // the bar where it was. With 12 of 10 files it is set to 10 and shows full.
        bar->setValue(std::min(run->filesDone, run->filesTotal));
    }
    figures->setText(QStringLiteral("%1/%2 · %3")
                         .arg(run->filesDone)
                         .arg(run->filesTotal)
                         .arg(formatBytesPerSecond(run->bytesPerSecond())));
}

// Creates the complete content from one reading of the settings. The handlers don't reuse that
// copy but ask the controller again when they fire, so a change made after the build is not
// overwritten by old values.
QWidget* BackupPage::build()
{
    const AppLocalizations& t = context_.texts();
    const QString language = context_.language();
    const BackupSettings s = backup_.settings();
    const bool running = backup_.currentRun() != nullptr;
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("backupBody"));
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(16);

    // On and off.
    {
        auto* k = card(context_);
        QString subtitle = t.backupSubtitle();
        if (!backup_.configured() && !s.enabled())
            subtitle += QChar(QChar::LineSeparator) + t.backupSetupFirst();
        // The last argument lets an active backup be switched off at any time, but allows
        // switching on only once it is configured.
        auto* row = switchRow(context_, QStringLiteral("backup"), t.backupTitle(), subtitle, s.enabled(),
                              s.enabled() || backup_.configured());
        row->setObjectName(QStringLiteral("enabled"));
        row->setSubtitleLines(0);
        // Connected after the row has received its initial state, so building the page does not
        // itself trigger a call to the controller.
        connect(row->findChild<ToggleSwitch*>(), &QAbstractButton::toggled, this,
                [this](bool on) { runDetached(backup_.setEnabled(on)); });
        k->body()->addWidget(row);
        col->addWidget(k);
    }

    // How the last run went, and the live one.
    {
        auto* k = card(context_, 20);
        k->setObjectName(QStringLiteral("status"));
        k->body()->setSpacing(8);
        const QString when = s.lastSuccess() ? backupMomentText(*s.lastSuccess(), language) : t.backupNever();
        k->body()->addWidget(line(context_, QStringLiteral("lastLine"), t.backupLast() + QStringLiteral(": ") + when,
                                  colors::onSurface));
        if (s.lastSuccess())
            k->body()->addWidget(
                line(context_, QStringLiteral("addedLine"),
                     t.backupAdded() + QStringLiteral(": ") + QLocale(language).toString(s.lastCopied())));
        if (s.paused())
            k->body()->addWidget(line(context_, QStringLiteral("pausedLine"), t.backupPaused()));
        // The stored error is hidden while a run is live and comes back into view only when none
        // is.
        if (!running && !s.lastError().isEmpty()) {
            k->body()->addWidget(
                line(context_, QStringLiteral("errorLine"), syncMessage(t, s.lastError()), colors::error));
        } else if (running) {
            k->body()->addWidget(line(context_, QStringLiteral("runningLine"), t.backupRunning(), colors::onSurface));
            auto* bar = new QProgressBar;
            // This name and progressLine below are the ones showProgress() searches for; renaming
            // them here alone would stop the updates.
            bar->setObjectName(QStringLiteral("progress"));
            bar->setTextVisible(false);
            bar->setAccessibleName(t.backupRunning());
            k->body()->addWidget(bar);
            auto* figures = line(context_, QStringLiteral("progressLine"), {});
            figures->setNaturalDirection(true);
            k->body()->addWidget(figures);
        }
        if (s.enabled()) {
            auto* buttons = new FlowBox({}, 8, 8);
            QPushButton* toggle = s.paused() ? outlinedButton(context_, t.syncResume(), QStringLiteral("play_arrow"))
                                             : outlinedButton(context_, t.syncPause(), QStringLiteral("pause"));
            toggle->setObjectName(QStringLiteral("pauseResume"));
            // The button keeps the state it was labelled for, so a click does what its text says.
            const bool paused = s.paused();
            connect(toggle, &QPushButton::clicked, this,
                    [this, paused] { runDetached(paused ? backup_.resume() : backup_.pause()); });
            buttons->flow()->addWidget(toggle);
            // Within this block the local name hides the method now().
            QPushButton* now = filledButton(context_, t.syncRun(), QStringLiteral("cloud_upload"));
            now->setObjectName(QStringLiteral("runNow"));
            // Can't be pressed while a run is live or the backup is paused.
            now->setEnabled(!running && !s.paused());
            connect(now, &QPushButton::clicked, this, [this] { runDetached(backup_.backUpNow()); });
            buttons->flow()->addWidget(now);
            k->body()->addSpacing(4);
            k->body()->addWidget(buttons);
        }
        col->addWidget(k);
    }

    // What is backed up.
    {
        auto* section = new QWidget;
        auto* sectionCol = new QVBoxLayout(section);
        sectionCol->setContentsMargins(0, 0, 0, 0);
        sectionCol->setSpacing(4);
        sectionCol->addWidget(new SectionHeader(context_, t.backupWhat()));
        auto* k = card(context_);
        auto* photos = switchRow(context_, QStringLiteral("photo"), t.catPhotos(), {}, s.photos(), true);
        photos->setObjectName(QStringLiteral("photos"));
        // copyWith() is given just the one field to change; the others keep the controller's
        // current values.
        connect(photos->findChild<ToggleSwitch*>(), &QAbstractButton::toggled, this,
                [this](bool on) { change(backup_.settings().copyWith({.photos = on})); });
        k->body()->addWidget(photos);
        auto* videos = switchRow(context_, QStringLiteral("movie"), t.backupVideos(), {}, s.videos(), true);
        videos->setObjectName(QStringLiteral("videos"));
        connect(videos->findChild<ToggleSwitch*>(), &QAbstractButton::toggled, this,
                [this](bool on) { change(backup_.settings().copyWith({.videos = on})); });
        k->body()->addWidget(videos);
        auto* source = new SettingsRow(context_, QStringLiteral("folder"), t.backupSourceFolder(),
                                       s.sourceFolder().isEmpty() ? t.syncChooseFolder() : s.sourceFolder());
        source->setObjectName(QStringLiteral("source"));
        // Only a real path gets the natural direction; the prompt to choose a folder is ordinary
        // translated text.
        if (!s.sourceFolder().isEmpty())
            source->setSubtitleNatural();
        source->setSubtitleLines(2);
        source->setPressable(true);
        connect(source, &QAbstractButton::clicked, this, [this] { runDetached(pickSource()); });
        k->body()->addWidget(source);
        sectionCol->addWidget(k);
        col->addWidget(section);
    }

    // Where to.
    const QString currentKey = backupDestinationKey(s.targetKind(), s.accountId());
    // Three cases: no value means the list is still loading, and the selector appears with just a
    // dash; a filled list gives the selector with its accounts; a loaded but empty list gives the
    // notice in the other branch.
    if (!destinations_ || !destinations_->isEmpty()) {
        const QList<BackupDestination> list = destinations_.value_or(QList<BackupDestination>());
        QList<std::pair<QString, QString>> choices;
        // Stays false if the saved account is not in the list, because it is gone, none was chosen
        // yet or the list is still loading.
        bool known = false;
        for (const BackupDestination& d : list)
            known = known || backupDestinationKey(d.kind, d.id) == currentKey;
        // Gives the selector an entry for its empty current key, so that no account looks chosen
        // when the saved one is not listed.
        if (!known)
            choices.append({QString(), QStringLiteral("—")});
        for (const BackupDestination& d : list)
            choices.append({backupDestinationKey(d.kind, d.id), d.label});
        // The handler captures the list by value, as it runs long after this local is gone.
        auto* field = new SelectField<QString>(
            context_, t.backupDestination(), known ? currentKey : QString(), choices,
            [this, list](const QString& key) {
                // Turns the key back into kind and id. The dash has an empty key, matches no entry
                // and therefore saves nothing.
                for (const BackupDestination& d : list)
                    if (backupDestinationKey(d.kind, d.id) == key)
                        change(backup_.settings().copyWith({.targetKind = d.kind, .accountId = d.id}));
            },
            QStringLiteral("cloud"));
        field->setObjectName(QStringLiteral("destination"));
        col->addWidget(field);
    } else {
        auto* k = card(context_, 20);
        k->setObjectName(QStringLiteral("noDestination"));
        k->body()->addWidget(line(context_, QStringLiteral("noDestinationText"), t.backupNoDestination()));
        col->addWidget(k);
    }

    // How often.
    {
        // The keys are hours between backups, so a week is 7 * 24 = 168.
        const QList<std::pair<int, QString>> choices{
            {1, t.backupHourly()}, {6, t.backupSixHours()}, {24, t.backupDaily()}, {168, t.backupWeekly()}};
        auto* field = new SelectField<int>(
            context_, t.backupFrequency(), s.everyHours(), choices,
            [this](const int& hours) { change(backup_.settings().copyWith({.everyHours = hours})); },
            QStringLiteral("schedule"));
        field->setObjectName(QStringLiteral("frequency"));
        col->addWidget(field);
    }

    // When, and on which network.
    {
        auto* k = card(context_);
        // Only the exact range from 0 to 1440 counts as any time. It needs its own text, because
        // both ends would otherwise read as midnight.
        const bool anyTime = s.startMinute() == 0 && s.endMinute() == kDay;
        const QString start = backupTimeText(s.startMinute(), language);
        const QString end = backupTimeText(s.endMinute(), language);
        auto* row = new SettingsRow(context_, QStringLiteral("schedule"), t.backupTimeWindow(),
                                    anyTime ? t.backupAnyTime() : start + QStringLiteral(" – ") + end);
        row->setObjectName(QStringLiteral("timeWindow"));
        k->body()->addWidget(row);
        auto* chips = new FlowBox({}, 8, 8);
        chips->setContentsMargins(12, 0, 12, 8);
        // The number tells the chips apart in the handler: 0 sets the start, 1 the end, 2 clears
        // the window.
        const std::tuple<QString, QString, int> entries[] = {
            {QStringLiteral("startChip"), start, 0},
            {QStringLiteral("endChip"), end, 1},
            {QStringLiteral("anyTimeChip"), t.backupAnyTime(), 2},
        };
        for (const auto& [name, text, which] : entries) {
            QPushButton* chip = chipButton(context_, text, which == 2 ? QString() : QStringLiteral("schedule"));
            chip->setObjectName(name);
            if (which < 2)
                chip->setAccessibleDescription(t.backupTimeWindow());
            // A plain copy for the lambda to capture, since the array no longer exists when the
            // chip is clicked.
            const int w = which;
            connect(chip, &QPushButton::clicked, this, [this, w] {
                // Resets both ends in a single update, so no window with just one of them changed
                // is saved in between.
                if (w == 2)
                    change(backup_.settings().copyWith({.startMinute = 0, .endMinute = kDay}));
                else
                    runDetached(pickTime(w == 0));
            });
            chips->flow()->addWidget(chip);
        }
        k->body()->addWidget(chips);
        auto* wifi = switchRow(context_, QStringLiteral("wifi"), t.syncWifi(), {}, s.wifiOnly(), true);
        wifi->setObjectName(QStringLiteral("wifi"));
        connect(wifi->findChild<ToggleSwitch*>(), &QAbstractButton::toggled, this,
                [this](bool on) { change(backup_.settings().copyWith({.wifiOnly = on})); });
        k->body()->addWidget(wifi);
        col->addWidget(k);
    }
    return body;
}

// Loads the settings, then the destinations, and rebuilds the page with them. If the settings fail
// to load, loaded is not emitted; if only the listing fails, the list is empty and the page shows
// the notice.
QCoro::Task<void> BackupPage::load()
{
    QPointer<BackupPage> self(this);
    // Taken before the first wait, so the controller can be reached without going through the
    // page. It has to outlive this coroutine.
    BackupController* backup = &backup_;
    try {
        QCoro::Task<void> loading = backup->load();
        co_await std::move(loading);
    } catch (...) {
        // Unreadable settings: the destinations stay unlisted.
        co_return;
    }
    // The page may have been closed during the wait. Each wait is followed by such a check, and
    // members are then used through self.
    if (!self)
        co_return;
    QCoro::Task<QList<BackupDestination>> listing = backupDestinations(*backup);
    QList<BackupDestination> list = co_await std::move(listing);
    if (!self)
        co_return;
    self->destinations_ = std::move(list);
    self->rebuild();
    emit self->loaded();
}

// Starts saving and returns without waiting. Nothing on the page is altered here; it catches up
// through refresh() when the controller signals a change.
void BackupPage::change(const BackupSettings& settings)
{
    runDetached(backup_.update(settings));
}

QCoro::Task<void> BackupPage::pickSource()
{
    QPointer<BackupPage> self(this);
    auto picking = pickBackupFolder(window());
    const std::optional<BackupFolderChoice> chosen = co_await picking;
    if (!chosen || !self)
        co_return;
    // The settings are read after the dialog has closed, so changes made while it was open are
    // kept. Path and access come from the same choice and are stored together.
    self->change(self->backup_.settings().copyWith({.sourceFolder = chosen->path, .sourceAccess = chosen->access}));
}

QCoro::Task<void> BackupPage::pickTime(bool start)
{
    QPointer<BackupPage> self(this);
    // An end of 1440 has to become 0 first, because QTime(24, 0) is invalid.
    const int v = dayMinute(start ? backup_.settings().startMinute() : backup_.settings().endMinute());
    auto picking = pickBackupTime(context_, QTime(v / 60, v % 60));
    const std::optional<QTime> chosen = co_await picking;
    if (!chosen || !self)
        co_return;
    // Back to minutes of the day: 22:15 gives 22 * 60 + 15 = 1335.
    const int m = chosen->hour() * 60 + chosen->minute();
    const BackupSettings current = self->backup_.settings();
    // Midnight is stored differently for the two ends: as a start it stays 0, as an end it becomes
    // 1440. An end of 0 would otherwise mean the beginning of the day, and a full day could not be
    // entered by hand.
    if (start)
        self->change(current.copyWith({.startMinute = m}));
    else
        self->change(current.copyWith({.endMinute = m == 0 ? kDay : m}));
}

} // namespace tandelo
