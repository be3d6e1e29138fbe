/*
 * Builds the form for creating or editing a sync profile, shows it in a dialog and returns a
 * validated profile, or nothing on cancel. Switches and the two endpoints write their changes into
 * members at once, while the name, hour and peer texts are read when saving. Kind, account and
 * folder choices go through setSide, which replaces one endpoint and rebuilds that side's widgets.
 * Save collects everything with values() and passes it to syncProfileFromForm, which refuses bad
 * input. The pickers are coroutines, so each checks that the form still exists after an await
 * before touching it.
 */
#include "features/sync/sync_profile_dialog.h"

#include "core/widgets/buttons.h"
#include "core/widgets/detached.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "features/devices/favorites_dialog.h"
#include "features/settings/settings_parts.h"
#include "features/storage_common/sync_texts.h"
#include "l10n/app_localizations.h"
#include "protocol/exceptions.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace tandelo {

namespace {

// Relative paths are resolved against the process's working directory. The work is purely textual,
// so the folder need not exist.
QString cleanedAbsolute(const QString& path)
{
    // cleanPath also drops any run of trailing "/" (but keeps the root itself).
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

// Expects both paths already cleaned, because it compares plain strings.
bool insideOrSame(const QString& outer, const QString& inner)
{
    if (inner == outer)
        return true;
    // The closing slash keeps siblings apart: "/data/pho" must not count as the parent of
    // "/data/photos". The root already ends in a slash, and adding another would give "//", which
    // no cleaned path starts with.
    const QString prefix = outer.endsWith(u'/') ? outer : outer + u'/';
    return inner.startsWith(prefix);
}

// Local and photo sides have no account to pick, so they pass.
bool needsAccount(const SyncEndpoint& side)
{
    return (side.kind() == SyncKind::nas || side.kind() == SyncKind::cloud) && side.accountId().isEmpty();
}

// Adds a caption with an edit below it to the column. The buddy link ties the caption to its edit,
// and the accessible name repeats the label for screen readers.
QLineEdit* labelledField(ScreenContext& context, QVBoxLayout* column, const QString& label, const QString& text)
{
    auto* caption = new TextLabel(context, label, TextRole::labelMedium, -1, colors::onSurfaceVariant);
    auto* edit = new QLineEdit(text);
    edit->setAccessibleName(label);
    caption->setBuddy(edit);
    column->addWidget(caption);
    column->addWidget(edit);
    return edit;
}

} // namespace

// Rethrows the stored exception to find its type, so error must not be null. MessageException is
// caught first so that its own message wins over what() should it also be a std::exception.
QString syncErrorText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const MessageException& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

// Lets the user choose an existing directory and returns its absolute path. Cancelling gives
// nullopt, which callers treat as no change rather than as an error.
QCoro::Task<std::optional<SyncFolderPick>> pickSyncFolder(QWidget* parent)
{
    auto* dialog = new QFileDialog(parent);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    auto picking = runFileDialog(dialog);
    const std::optional<QString> folder = co_await picking;
    if (!folder)
        co_return std::nullopt;
    co_return SyncFolderPick{QString(), QDir(*folder).absolutePath()};
}

// True when b is a or lies below it, but not the other way round: "/data" and "/data/x/" match,
// while "/data/x" and "/data" do not. A caller that wants overlap in either direction has to ask
// twice with the arguments swapped.
bool syncSameOrNested(const QString& a, const QString& b)
{
    return insideOrSame(cleanedAbsolute(a), cleanedAbsolute(b));
}

// Reads a whole number, ignoring surrounding spaces, so " 07 " gives 7. The hour range is left to
// the caller, so "99" gives 99 here.
std::optional<int> syncHourValue(const QString& text)
{
    const QString digits = text.trimmed();
    // Nine digits at most, since 999999999 still fits an int and toInt cannot overflow.
    if (digits.isEmpty() || digits.size() > 9)
        return std::nullopt;
    // Accepts ASCII digits alone, so signs, decimal points and digits of other scripts are
    // refused; "-1" fails at the minus.
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return digits.toInt();
}

// Turns raw form values into a profile, or returns nullopt if any single rule fails, without
// saying which one.
std::optional<SyncProfile> syncProfileFromForm(const SyncProfileFormValues& v, const std::function<QString()>& makeId)
{
    const QString name = v.name.trimmed();
    const std::optional<int> from = syncHourValue(v.fromHour);
    const std::optional<int> until = syncHourValue(v.untilHour);
    const bool bothLocal = v.source.kind() == SyncKind::local && v.target.kind() == SyncKind::local;
    // Two remote sides of the same kind must use different accounts. The same account on both ends
    // is refused even when the folders differ.
    const bool sameRemoteKind = v.source.kind() == v.target.kind()
        && (v.source.kind() == SyncKind::nas || v.source.kind() == SyncKind::cloud);
    // The order matters: from and until are tested for a value before they are dereferenced. The
    // start hour runs from 0 to 23 and the end hour from 1 to 24, so 24 can stand for the end of
    // the day. Local folders are checked both ways, because either one could contain the other.
    const bool valid = !name.isEmpty()
        && !(v.source.kind() == SyncKind::local && v.source.location().isEmpty())
        && !(v.target.kind() == SyncKind::local && v.target.location().isEmpty())
        && !needsAccount(v.source) && !needsAccount(v.target)
        && from && until
        && *from >= 0 && *from <= 23
        && *until >= 1 && *until <= 24
        && !(bothLocal && (syncSameOrNested(v.source.location(), v.target.location())
                           || syncSameOrNested(v.target.location(), v.source.location())))
        && !(sameRemoteKind && v.source.accountId() == v.target.accountId());
    if (!valid)
        return std::nullopt;
    // An edited profile keeps its id; makeId runs just for a new one, and not before validation
    // has passed. Hours become minutes of the day, so "8" and "24" are stored as 480 and 1440.
    return SyncProfile(v.editedId ? *v.editedId : makeId(), name, v.source, v.target, v.twoWay, v.automatic, v.wifiOnly,
                       v.requiredPeer.trimmed(), *from * 60, *until * 60);
}

// Without a profile the form starts with two empty local sides and all switches off. Members are
// initialised in the order the class declares them, so profile_ has to be declared before the
// sides and flags that read it here.
SyncProfileForm::SyncProfileForm(ScreenContext& context, std::optional<SyncProfile> profile, QList<NasAccount> nasAccounts,
                                 QList<CloudAccount> cloudAccounts, SyncProfileDialogHooks hooks, QWidget* parent)
    : QWidget(parent), context_(context), profile_(std::move(profile)), nasAccounts_(std::move(nasAccounts)),
      cloudAccounts_(std::move(cloudAccounts)), hooks_(std::move(hooks)),
      source_(profile_ ? profile_->source() : SyncEndpoint(SyncKind::local, {})),
      target_(profile_ ? profile_->target() : SyncEndpoint(SyncKind::local, {})),
      twoWay_(profile_ && profile_->twoWay()), automatic_(profile_ && profile_->automatic()),
      wifiOnly_(profile_ && profile_->wifiOnly())
{
    const AppLocalizations& t = context_.texts();
    QPointer<SyncProfileForm> self(this);
    // Defaults fill in just the hooks the caller left empty. The form is captured through a
    // guarded pointer, so a call after its destruction falls back to no parent window. The cloud
    // hook gets no default here; pickCloud handles its absence.
    if (!hooks_.pickLocal)
        hooks_.pickLocal = [self] { return pickSyncFolder(self ? self->window() : nullptr); };
    if (!hooks_.pickPeer) {
        ScreenContext* c = &context_;
        hooks_.pickPeer = [c] {
            DevicePickerOptions o;
            o.title = c->texts().navDevices();
            o.actionLabel = toolkitOkText();
            return showDevicePicker(*c, o);
        };
    }
    if (!hooks_.makeId)
        hooks_.makeId = [] { return newId(); };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    name_ = labelledField(context_, column, t.syncName(), profile_ ? profile_->name() : QString());
    name_->setObjectName(QStringLiteral("syncName"));

    // Creates an empty host with its own layout for each side. rebuildBlock later swaps the
    // contents while the host keeps its place in the form.
    for (const bool isSource : {true, false}) {
        // The kind field's caption names the side.
        column->addSpacing(6);
        auto* host = new QWidget;
        host->setObjectName(isSource ? QStringLiteral("syncSourceBlock") : QStringLiteral("syncTargetBlock"));
        auto* hostLayout = new QVBoxLayout(host);
        hostLayout->setContentsMargins(0, 0, 0, 0);
        hostLayout->setSpacing(6);
        (isSource ? sourceBlock_ : targetBlock_) = host;
        column->addWidget(host);
    }

    auto* switches = new QVBoxLayout;
    switches->setSpacing(0);
    // Photos can be a source but not a target, so a photo source cannot sync both ways and the
    // switch starts off and disabled.
    const bool photos = source_.kind() == SyncKind::photos;
    twoWayRow_ = switchRow(context_, QStringLiteral("sync_alt"), t.syncTwoWay(), {}, twoWay_ && !photos, !photos,
                           &twoWaySwitch_);
    switches->addWidget(twoWayRow_);
    switches->addWidget(switchRow(context_, QStringLiteral("schedule"), t.syncAutomatic(), {}, automatic_, true,
                                  &automaticSwitch_));
    switches->addWidget(switchRow(context_, QStringLiteral("wifi"), t.syncWifi(), {}, wifiOnly_, true, &wifiSwitch_));
    column->addLayout(switches);
    // Connected after the switches have their starting values, so building the form does not write
    // back into the flags.
    connect(twoWaySwitch_, &QAbstractButton::toggled, this, [this](bool on) { twoWay_ = on; });
    connect(automaticSwitch_, &QAbstractButton::toggled, this, [this](bool on) { automatic_ = on; });
    connect(wifiSwitch_, &QAbstractButton::toggled, this, [this](bool on) { wifiOnly_ = on; });

    auto* hours = new QHBoxLayout;
    hours->setSpacing(12);
    auto* fromColumn = new QVBoxLayout;
    auto* untilColumn = new QVBoxLayout;
    // The profile stores minutes and the fields show hours: 480 appears as 8. A new profile starts
    // with 0 to 24, the whole day.
    from_ = labelledField(context_, fromColumn, t.syncFromHour(),
                          profile_ ? QString::number(profile_->startMinute() / 60) : QStringLiteral("0"));
    until_ = labelledField(context_, untilColumn, t.syncUntilHour(),
                           profile_ ? QString::number(profile_->endMinute() / 60) : QStringLiteral("24"));
    // This is a hint for on-screen keyboards and does not restrict typing, so syncHourValue still
    // has to check the text.
    for (QLineEdit* edit : {from_, until_})
        edit->setInputMethodHints(Qt::ImhDigitsOnly);
    hours->addLayout(fromColumn, 1);
    hours->addLayout(untilColumn, 1);
    column->addLayout(hours);

    auto* peerColumn = new QVBoxLayout;
    peerColumn->setSpacing(4);
    auto* peerCaption = new TextLabel(context_, t.syncRequiredPeer(), TextRole::labelMedium, -1, colors::onSurfaceVariant);
    peerColumn->addWidget(peerCaption);
    auto* peerRow = new QHBoxLayout;
    peerRow->setSpacing(4);
    peer_ = new QLineEdit(profile_ ? profile_->requiredPeer() : QString());
    peer_->setAccessibleName(t.syncRequiredPeer());
    peerCaption->setBuddy(peer_);
    peerRow->addWidget(peer_, 1);
    QToolButton* devices = iconButton(context_, QStringLiteral("devices"), t.navDevices(), colors::primary);
    devices->setObjectName(QStringLiteral("syncPickPeer"));
    // A click handler cannot await, so the picker coroutine is started detached and reports its
    // own errors in the form.
    connect(devices, &QToolButton::clicked, this, [this] { runDetached(pickPeer()); });
    peerRow->addWidget(devices);
    peerColumn->addLayout(peerRow);
    column->addLayout(peerColumn);

    errorLine_ = new TextLabel(context_, {}, TextRole::bodyMedium, -1, colors::error);
    errorLine_->setObjectName(QStringLiteral("syncFormError"));
    // Stays hidden, and takes no room in the layout, until showError gives it a text.
    errorLine_->setVisible(false);
    column->addWidget(errorLine_);

    // Needs the two hosts and their layouts created above.
    rebuildBlock(true);
    rebuildBlock(false);
}

// Takes a snapshot with the texts untrimmed and unchecked. The sides come from source_ and target_
// rather than from widgets, because the widgets of a block are replaced on each rebuild.
SyncProfileFormValues SyncProfileForm::values() const
{
    SyncProfileFormValues v;
    v.editedId = profile_ ? std::optional<QString>(profile_->id()) : std::nullopt;
    v.name = name_->text();
    v.source = source_;
    v.target = target_;
    v.twoWay = twoWay_;
    v.automatic = automatic_;
    v.wifiOnly = wifiOnly_;
    v.requiredPeer = peer_->text();
    v.fromHour = from_->text();
    v.untilHour = until_->text();
    return v;
}

// Validates and returns the profile without storing it or closing the dialog. On failure the user
// sees one general message and the input stays as typed.
std::optional<SyncProfile> SyncProfileForm::save()
{
    std::optional<SyncProfile> profile = syncProfileFromForm(values(), hooks_.makeId);
    if (!profile)
        showError(context_.texts().syncValidation());
    return profile;
}

// Passing nullopt clears the line and hides it again.
void SyncProfileForm::showError(std::optional<QString> text)
{
    error_ = std::move(text);
    errorLine_->setText(error_.value_or(QString()));
    errorLine_->setVisible(error_.has_value());
}

// Replaces the whole endpoint and then rebuilds its block, so pointers to widgets of that block
// must not be kept across this call.
void SyncProfileForm::setSide(bool isSource, SyncEndpoint endpoint)
{
    (isSource ? source_ : target_) = std::move(endpoint);
    rebuildBlock(isSource);
}

// Starts the side afresh, dropping location and account, since a local path means nothing to a NAS
// or cloud account. Choosing photos as the source clears twoWay_ itself, so the switch stays off
// when the user later goes back to another kind. syncSwitches comes last because it reads the new
// source kind.
void SyncProfileForm::chooseKind(bool isSource, SyncKind kind)
{
    if (isSource && kind == SyncKind::photos)
        twoWay_ = false;
    setSide(isSource, SyncEndpoint(kind, {}));
    syncSwitches();
}

// Keeps the kind but clears the location, because a folder path or id belongs to the account it
// was chosen in.
void SyncProfileForm::chooseAccount(bool isSource, const QString& accountId)
{
    const SyncKind kind = (isSource ? source_ : target_).kind();
    setSide(isSource, SyncEndpoint(kind, {}, accountId));
}

void SyncProfileForm::syncSwitches()
{
    const bool photos = source_.kind() == SyncKind::photos;
    // Without the blocker, setChecked would emit toggled and the connected handler would overwrite
    // twoWay_ with the displayed value.
    const QSignalBlocker block(twoWaySwitch_);
    twoWaySwitch_->setChecked(twoWay_ && !photos);
    twoWaySwitch_->setEnabled(!photos);
    twoWayRow_->setEnabled(!photos);
}

// Empties the host of one side and fills it again from the current endpoint: the kind field first,
// then the controls that kind needs. The other side is left alone.
void SyncProfileForm::rebuildBlock(bool isSource)
{
    const AppLocalizations& t = context_.texts();
    QWidget* host = block(isSource);
    auto* layout = static_cast<QVBoxLayout*>(host->layout());
    // takeAt hands over the layout item, which must be deleted here, but not its widget. The
    // widget goes through deleteLater, as a signal from it may still be on the call stack.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    const SyncEndpoint side = isSource ? source_ : target_;
    QList<std::pair<SyncKind, QString>> kinds;
    // Photos are offered for the source side alone.
    for (SyncKind kind : {SyncKind::local, SyncKind::nas, SyncKind::cloud, SyncKind::photos})
        if (isSource || kind != SyncKind::photos)
            kinds.append({kind, syncKindLabel(t, kind)});
    QPointer<SyncProfileForm> self(this);
    auto* kindField = new SelectField<int>(
        context_, isSource ? t.syncSource() : t.syncTarget(), int(side.kind()),
        [&] {
            QList<std::pair<int, QString>> o;
            for (const auto& [k, label] : kinds)
                o.append({int(k), label});
            return o;
        }(),
        [self, isSource](const int& kind) {
            // Choosing a kind leads to a rebuild that discards this very field, so the change
            // waits for the next event loop turn, when the field's callback has returned. The form
            // is checked again then, as it may have closed in between.
            if (self)
                QTimer::singleShot(0, self, [self, isSource, kind] {
                    if (self)
                        self->chooseKind(isSource, SyncKind(kind));
                });
        },
        QStringLiteral("category"));
    kindField->setObjectName(QStringLiteral("syncKind"));
    layout->addWidget(kindField);

    switch (side.kind()) {
    case SyncKind::local: {
        const QString text = side.location().isEmpty() ? t.syncChooseFolder() : side.location();
        QPushButton* choose = outlinedButton(context_, text, QStringLiteral("folder"));
        choose->setObjectName(QStringLiteral("syncLocalFolder"));
        // The visible text gets shortened below, so the accessible name keeps the full path and
        // the tooltip shows it.
        choose->setAccessibleName(text);
        choose->setToolTip(side.location());
        // Ignoring the width hint lets the button be narrower than its text, so a long path does
        // not stretch the dialog.
        choose->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        const QString full = text;
        QPointer<QPushButton> guard(choose);
        // The folder's path, cut with an ellipsis in the middle to the button's width.
        auto elide = [guard, full] {
            if (!guard)
                return;
            // Leaves 64 pixels of the width free but never goes below 40 for the text: a width of
            // 300 gives 236, while a width of 80 would give 16 and is raised to 40.
            const int room = std::max(40, guard->width() - 64);
            guard->setText(guard->fontMetrics().elidedText(full, Qt::ElideMiddle, room));
        };
        // Delayed by one event loop turn because the button has no laid-out width yet while the
        // block is being built.
        QTimer::singleShot(0, choose, elide);
        connect(choose, &QPushButton::clicked, this, [this, isSource] { runDetached(pickLocal(isSource)); });
        layout->addWidget(choose);
        break;
    }
    case SyncKind::photos:
        layout->addWidget(new FormNote(context_, t.syncPhotoHint()));
        break;
    case SyncKind::nas:
    case SyncKind::cloud: {
        QList<std::pair<QString, QString>> accounts;
        if (side.kind() == SyncKind::nas) {
            for (const NasAccount& a : nasAccounts_)
                accounts.append({a.id(), a.name()});
        } else {
            for (const CloudAccount& a : cloudAccounts_)
                accounts.append({a.id(), a.label()});
        }
        // A stored account id missing from the list shows as an empty selection instead of naming
        // a wrong account.
        bool known = false;
        for (const auto& entry : accounts)
            known = known || entry.first == side.accountId();
        auto* accountField = new SelectField<QString>(
            context_, t.syncAccount(), known ? side.accountId() : QString(), accounts,
            [self, isSource](const QString& id) {
                // Deferred for the same reason as the kind field: chooseAccount rebuilds the block
                // this field sits in.
                if (self)
                    QTimer::singleShot(0, self, [self, isSource, id] {
                        if (self)
                            self->chooseAccount(isSource, id);
                    });
            },
            side.kind() == SyncKind::nas ? QStringLiteral("dns") : QStringLiteral("cloud"));
        accountField->setObjectName(QStringLiteral("syncAccount"));
        layout->addWidget(accountField);
        auto* fieldColumn = new QVBoxLayout;
        auto* fieldHost = new QWidget;
        fieldHost->setLayout(fieldColumn);
        fieldColumn->setContentsMargins(0, 0, 0, 0);
        QLineEdit* location = labelledField(context_, fieldColumn,
                                            side.kind() == SyncKind::nas ? t.syncFolderPath() : t.syncCloudFolderId(),
                                            side.location());
        location->setObjectName(QStringLiteral("syncLocation"));
        // Typing replaces the side without rebuilding the block, so the field keeps its focus.
        connect(location, &QLineEdit::textEdited, this, [this, isSource](const QString& text) {
            SyncEndpoint& mine = isSource ? source_ : target_;
            // Kind and account are read from the current endpoint and carried over, so just the
            // location changes with each edit.
            mine = SyncEndpoint(mine.kind(), text, mine.accountId());
        });
        layout->addWidget(fieldHost);
        if (side.kind() == SyncKind::cloud) {
            QPushButton* browse = outlinedButton(context_, t.syncChooseFolder(), QStringLiteral("folder_open"));
            browse->setObjectName(QStringLiteral("syncCloudFolder"));
            // pickCloud needs an account to list folders from. Choosing one rebuilds the block,
            // which enables the button.
            browse->setEnabled(!side.accountId().isEmpty());
            connect(browse, &QPushButton::clicked, this, [this, isSource] { runDetached(pickCloud(isSource)); });
            layout->addWidget(browse, 0, Qt::AlignLeading);
        }
        break;
    }
    }
}

// Asks for a local folder and stores it on the given side. Cancelling leaves the side as it was,
// and an exception ends up in the form's error line.
QCoro::Task<void> SyncProfileForm::pickLocal(bool isSource)
{
    QPointer<SyncProfileForm> self(this);
    try {
        // The task is held in a local variable so that it lives in the coroutine frame for the
        // whole await.
        auto picking = hooks_.pickLocal();
        const std::optional<SyncFolderPick> pick = co_await picking;
        if (!self || !pick)
            co_return;
        setSide(isSource, SyncEndpoint(SyncKind::local, pick->path, {}, pick->access));
    } catch (...) {
        if (self)
            showError(syncErrorText(std::current_exception()));
    }
}

// Lets the user walk through the cloud folders, one choice dialog per level, until one is selected
// or the dialog is dismissed. Each step lists the current folder anew.
QCoro::Task<void> SyncProfileForm::pickCloud(bool isSource)
{
    QPointer<SyncProfileForm> self(this);
    // The account is looked up and copied once, so the walk stays in one account even though it
    // spans several awaits. An id with no match ends it without a dialog.
    const QString accountId = (isSource ? source_ : target_).accountId();
    std::optional<CloudAccount> account;
    for (const CloudAccount& a : cloudAccounts_)
        if (a.id() == accountId)
            account = a;
    if (!account)
        co_return;
    ScreenContext* c = &context_;
    // These markers share the choice list with folder ids, so they must differ from any id the
    // service returns.
    const QString select = QStringLiteral("@select");
    const QString up = QStringLiteral("@up");
    // Holds the path from the root, which is nullopt, to the folder being shown. Opening A and
    // then B gives root, A, B; going up leaves root, A, and selecting there stores A. Selecting at
    // the root stores an empty location.
    QList<std::optional<QString>> stack{std::nullopt};
    try {
        while (self) {
            // The shared pointer keeps the service alive while its listing is awaited.
            std::shared_ptr<CloudService> service = hooks_.cloud ? hooks_.cloud() : std::make_shared<CloudService>();
            auto listing = service->list(*account, stack.last());
            const QList<CloudItem> items = co_await listing;
            if (!self)
                co_return;
            const AppLocalizations& t = c->texts();
            QList<Choice<QString>> choices;
            choices.append({select, QStringLiteral("check"), t.syncChooseFolder(), std::nullopt});
            // Up is offered below the root alone, so the stack never loses its root entry and
            // last() stays valid.
            if (stack.size() > 1)
                choices.append({up, QStringLiteral("arrow_upward"), t.nasUp(), std::nullopt});
            // Files are left out, since the result has to be a folder.
            for (const CloudItem& item : items)
                if (item.isFolder())
                    choices.append({item.id(), QStringLiteral("folder"), item.name(), std::nullopt});
            const QString title = account->label();
            auto asking = showChoiceDialog(*c, choices, title);
            const std::optional<QString> chosen = co_await asking;
            if (!self || !chosen)
                co_return;
            if (*chosen == up) {
                stack.removeLast();
            } else if (*chosen == select) {
                setSide(isSource, SyncEndpoint(SyncKind::cloud, stack.last().value_or(QString()), account->id()));
                co_return;
            } else {
                // Any other choice is a folder id, and the next round lists that folder.
                stack.append(*chosen);
            }
        }
    } catch (...) {
        if (self)
            showError(syncErrorText(std::current_exception()));
    }
}

// Fills the peer field with the chosen device's fingerprint. Setting the text is enough, because
// values() reads the field when saving.
QCoro::Task<void> SyncProfileForm::pickPeer()
{
    QPointer<SyncProfileForm> self(this);
    try {
        auto picking = hooks_.pickPeer();
        const std::optional<DiscoveredPeer> peer = co_await picking;
        if (!self || !peer)
            co_return;
        peer_->setText(peer->device().fingerprint());
    } catch (...) {
        if (self)
            showError(syncErrorText(std::current_exception()));
    }
}

// Opens the form as a dialog and completes with the saved profile, or with nullopt after Cancel.
// Nothing is stored here, so keeping the result is up to the caller.
QCoro::Task<std::optional<SyncProfile>> showSyncProfileDialog(ScreenContext& context, std::optional<SyncProfile> profile,
                                                              QList<NasAccount> nasAccounts,
                                                              QList<CloudAccount> cloudAccounts,
                                                              SyncProfileDialogHooks hooks)
{
    const AppLocalizations& t = context.texts();
    // The title must be chosen before profile is moved into the form below.
    const QString title = profile ? t.syncEditProfile() : t.syncNewProfile();
    auto* form = new SyncProfileForm(context, std::move(profile), std::move(nasAccounts), std::move(cloudAccounts),
                                     std::move(hooks));
    auto* cancel = textButton(context, t.cancel());
    auto* save = filledButton(context, t.save());
    save->setObjectName(QStringLiteral("syncSave"));
    auto* dialog = new FormDialog(context, QStringLiteral("sync"), title, {form}, {cancel, save});
    dialog->setObjectName(QStringLiteral("syncProfileDialog"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] {
        if (auto* route = OverlayRoute::of(dialog))
            route->finish(std::nullopt);
    });
    QObject::connect(save, &QPushButton::clicked, dialog, [dialog, form] {
        std::optional<SyncProfile> saved = form->save();
        // Validation failed and save() has already shown the message, so the dialog stays open for
        // corrections.
        if (!saved)
            return;
        if (auto* route = OverlayRoute::of(dialog))
            route->finish(std::any(*saved));
    });
    auto pending = context.navigator().open<SyncProfile>(dialog, FormDialog::options(title));
    co_return co_await pending;
}

} // namespace tandelo
