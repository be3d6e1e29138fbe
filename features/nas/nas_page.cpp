/*
 * Shows the saved NAS servers and the files of the selected one, and puts the dialogs behind the
 * questions that this work raises. Clicks on NasPage start tasks on the NasPageModel; its changed
 * signal goes through redraw_ to sync(), which copies the model's state into the widgets and
 * rebuilds the cards when their data differ from those last built. The model is given its
 * questions as functions, and those the caller left empty are filled with dialogs whose buttons
 * finish an overlay route and so resume the waiting coroutine. The constructor depends on its
 * order: questions, model, build(), first sync(), then loading the accounts. Code that resumes
 * after a file picker or a menu checks a guarded pointer before it touches the form or the page.
 */
#include "features/nas/nas_page.h"

#include "core/widgets/accessible.h"
#include "core/widgets/buttons.h"
#include "core/theme/material_icons.h"
#include "core/widgets/detached.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/flow_rows.h"
#include "core/widgets/file_visuals.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "data/cloud/cloud_service.h"
#include "data/nas/nas_service.h"
#include "features/devices/devices_list.h"
#include "features/devices/favorites_dialog.h"
#include "l10n/app_localizations.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStringDecoder>
#include <QToolButton>
#include <QVBoxLayout>

namespace tandelo {

namespace {

// Largest key file accepted, in bytes and inclusive: chooseKey() takes a file of 65536 bytes and
// refuses one of 65537.
constexpr qint64 kMaxKeyFile = 65536;

QString protocolLabel(NasProtocol protocol)
{
    return nasProtocolName(protocol).toUpper();
}

QString protocolIcon(NasProtocol protocol)
{
    // The default branch serves both SMB versions, so they share one icon.
    switch (protocol) {
    case NasProtocol::sftp:
        return QStringLiteral("terminal");
    case NasProtocol::webdav:
        return QStringLiteral("cloud");
    default:
        return QStringLiteral("storage");
    }
}

// The well-known ports of SSH, HTTPS and SMB; both SMB versions fall to the default branch. The
// account form uses this when the user picks another protocol, while its first port comes from the
// saved account or the server found.
int defaultPort(NasProtocol protocol)
{
    switch (protocol) {
    case NasProtocol::sftp:
        return 22;
    case NasProtocol::webdav:
        return 443;
    default:
        return 445;
    }
}

// Hosts, paths and fingerprints read left to right and sit at the start of the line, which
// is the right edge in a right-to-left layout.
void setLeftToRightAtStart(ScreenContext& context, TextLabel* label)
{
    label->setLeftToRightText();
    // Only the right-to-left case needs a change; in a left-to-right layout the label keeps the
    // alignment it had.
    if (context.layoutDirection() == Qt::RightToLeft)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// A card that reports a click (the whole card is the button) and carries a menu button.
class TapCard : public SoftCard {
    Q_OBJECT
public:
    // onTap may be empty, in which case the card only emits clicked(). As this Q_OBJECT class is
    // defined in a .cpp file, the moc include at the end of the file has to stay.
    TapCard(ScreenContext& context, const QString& name, std::function<void()> onTap)
        : SoftCard(context, QMargins(16, 12, 8, 12)), onTap_(std::move(onTap))
    {
        // StrongFocus lets the card be reached with Tab as well as by click, which the key
        // handling and the focus outline below depend on.
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setAccessibleRole(this, QAccessible::Button);
        setAccessibleName(name);
    }
    void setSelected(bool selected)
    {
        // The flag drives paintEvent(), and the dynamic property offers the same state to code
        // that holds the card as a plain QWidget, since the type itself is local to this file.
        // update() is needed because the outline is painted by hand.
        selected_ = selected;
        setProperty("tdSelected", selected);
        update();
    }
    bool selected() const { return selected_; }

signals:
    void clicked();

public slots:
    // A click, a key or the press action of assistive technology.
    void activate()
    {
        // The signal goes out before the callback, and onTap_ is read after it, so a slot
        // connected to clicked() must not delete the card.
        emit clicked();
        if (onTap_)
            onTap_();
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The release must still lie inside the card: pressing, dragging off and letting go does
        // nothing, as with an ordinary button.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            activate();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // The handled keys return without the base call, so the event counts as used and does not
        // travel on to the parent. Other keys keep the base behaviour, Tab navigation among them.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
            activate();
            return;
        }
        SoftCard::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        // The base paints the card first, since the outline has to lie on top of it.
        SoftCard::paintEvent(event);
        if (!selected_ && !hasFocus())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A card outside a screen context has no theme to ask and falls back to plain blue.
        QColor line = ScreenContext::of(this) ? ScreenContext::of(this)->theme().colors().primary : QColor(Qt::blue);
        // Selection wins over focus: a selected card has a 2.0 wide line whether or not it has
        // focus, and a card that is only focused has 1.5.
        painter.setPen(QPen(line, selected_ ? 2.0 : 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 20, 20);
    }

private:
    std::function<void()> onTap_;
    bool selected_ = false;
};

// Adds a caption and its line edit to the column and returns the edit. Pass caption when the field
// has to be hidden later: the two are separate widgets, so arrange() must switch both or a lone
// caption stays behind.
QLineEdit* field(QVBoxLayout* column, ScreenContext& context, const QString& label, const QString& text,
                 QWidget** caption = nullptr)
{
    auto* title = new TextLabel(context, label, TextRole::labelMedium, -1, colors::onSurfaceVariant);
    auto* edit = new QLineEdit(text);
    edit->setAccessibleName(label);
    title->setBuddy(edit);
    column->addWidget(title);
    column->addWidget(edit);
    if (caption)
        *caption = title;
    return edit;
}

// The account dialog's content.
class AccountForm final : public QWidget {
public:
    // An account means editing and takes precedence over found, which only prefills a new entry.
    // With neither, the form starts as SMB 3 on port 445. openFile is kept and called each time
    // the user asks to choose a key.
    AccountForm(ScreenContext& context, std::optional<NasAccount> account, std::optional<NasFound> found,
                std::function<QCoro::Task<std::optional<QString>>()> openFile)
        : context_(context), account_(std::move(account)), openFile_(std::move(openFile))
    {
        // The account parameter has been moved from by now, so the constructor's body has to read
        // account_; found was not moved and can be used directly.
        const AppLocalizations& t = context.texts();
        protocol_ = account_ ? account_->protocol() : found ? found->protocol() : NasProtocol::smb3;
        const int port = account_ ? account_->port() : found ? found->port() : 445;
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        QList<std::pair<int, QString>> protocols;
        for (NasProtocol p : {NasProtocol::smb3, NasProtocol::smb2, NasProtocol::sftp, NasProtocol::webdav})
            protocols.append({int(p), protocolLabel(p)});
        // The callback overwrites whatever port is there: choosing SFTP turns a typed 2222 into
        // 22. It also uses port_ and, through arrange(), fields created further down, so it relies
        // on the form being complete before a choice is made.
        protocolField_ = new SelectField<int>(context, t.nasProtocol(), int(protocol_), protocols, [this](const int& p) {
            protocol_ = NasProtocol(p);
            port_->setText(QString::number(defaultPort(protocol_)));
            arrange();
        });
        column->addWidget(protocolField_);
        name_ = field(column, context, t.nasConnectionName(), account_ ? account_->name() : QString());
        auto* hostRow = new QHBoxLayout;
        hostRow->setSpacing(12);
        auto* hostColumn = new QVBoxLayout;
        hostColumn->setSpacing(6);
        host_ = field(hostColumn, context, t.nasHost(),
                      account_ ? account_->host() : found ? found->host() : QString());
        auto* portColumn = new QVBoxLayout;
        portColumn->setSpacing(6);
        port_ = field(portColumn, context, t.nasPort(), QString::number(port));
        // This is only a hint to on-screen keyboards and does not stop other text from being
        // entered, so draft() still checks that the port parses.
        port_->setInputMethodHints(Qt::ImhDigitsOnly);
        port_->setFixedWidth(96);
        hostRow->addLayout(hostColumn, 1);
        hostRow->addLayout(portColumn);
        column->addLayout(hostRow);
        user_ = field(column, context, t.nasUsername(), account_ ? account_->username() : QString());
        // The password is never prefilled. When an account is edited the caption asks for a new
        // one, and a field left empty leaves the draft's password unset.
        password_ = field(column, context, account_ ? t.nasNewPassword() : t.nasPassword(), {});
        password_->setEchoMode(QLineEdit::Password);
        password_->setProperty("tdSecret", true);
        share_ = field(column, context, t.nasShare(), account_ ? account_->share() : QString(), &shareCaption_);
        root_ = field(column, context, t.nasRootPath(), account_ ? account_->root() : QString(), &rootCaption_);
        key_ = outlinedButton(context, t.nasKeyChoose(), QStringLiteral("key"));
        column->addWidget(key_);
        QObject::connect(key_, &QPushButton::clicked, this, [this] { chooseKey(); });
        passphrase_ = field(column, context, t.nasKeyPassphrase(), {}, &passphraseCaption_);
        passphrase_->setEchoMode(QLineEdit::Password);
        fingerprint_ = field(column, context, t.nasFingerprint(), account_ ? account_->fingerprint() : QString(),
                             &fingerprintCaption_);
        fingerprintHelp_ = new TextLabel(context, t.nasFingerprintHelp(), TextRole::bodySmall, -1,
                                         colors::onSurfaceVariant);
        column->addWidget(fingerprintHelp_);
        note_ = new FormNote(context, {});
        column->addSpacing(6);
        column->addWidget(note_);
        name_->setProperty("tdInitialFocus", true);
        // Comes last because arrange() touches the captions, the key button and the note, all of
        // which must exist by then.
        arrange();
    }

    QLineEdit* nameField() const { return name_; }
    QLineEdit* hostField() const { return host_; }
    QLineEdit* portField() const { return port_; }
    QLineEdit* userField() const { return user_; }
    QLineEdit* passwordField() const { return password_; }
    QLineEdit* fingerprintField() const { return fingerprint_; }
    QLineEdit* rootField() const { return root_; }

    // The result of Save, or none while the port does not parse.
    std::optional<NasAccountDraft> draft() const
    {
        // trimmed() lets a pasted " 445 " pass as 445, while an empty or non-numeric text leaves
        // ok false and yields no draft.
        bool ok = false;
        const int port = port_->text().trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        const QString host = host_->text().trimmed();
        // Editing keeps the id, so the draft still stands for the account the form was opened
        // with; only a new entry gets a fresh one.
        const QString id = account_ ? account_->id() : newId();
        // The stored certificate belongs to one host and port. Moving an account from port 443 to
        // 8443 on the same host, or to another host, drops it, so that a certificate accepted for
        // one endpoint is not carried over to another.
        const QString pin = account_ && host == account_->host() && port == account_->port() ? account_->certificate()
                                                                                              : QString();
        NasAccount account(id, name_->text().trimmed(), protocol_, host, port, user_->text().trimmed(),
                           share_->text().trimmed(), root_->text().trimmed(), fingerprint_->text().trimmed(), pin);
        // The three secrets start out unset, and each is filled in below only when the form has
        // something for it.
        NasAccountDraft draft{account, std::nullopt, std::nullopt, std::nullopt};
        // Unlike the name, host and user, the password and the passphrase are taken untrimmed,
        // because spaces at either end can be part of them.
        if (!password_->text().isEmpty())
            draft.password = password_->text();
        // A key chosen under SFTP stays in the form when the user moves to another protocol, so
        // the check keeps it out of the draft there. Under SFTP with no key chosen, privateKey_ is
        // empty and the draft's key stays unset.
        if (protocol_ == NasProtocol::sftp)
            draft.privateKey = privateKey_;
        if (!passphrase_->text().isEmpty())
            draft.passphrase = passphrase_->text();
        return draft;
    }

private:
    // Fits the visible fields and the warning to protocol_ and privateKey_, so it must run after
    // either one changes. Fields are hidden, not cleared: a share typed under SMB is still there
    // after a switch to SFTP and back. draft() reads the share, root and fingerprint whether or
    // not they are shown.
    void arrange()
    {
        const AppLocalizations& t = context_.texts();
        const bool smb = protocol_ == NasProtocol::smb3 || protocol_ == NasProtocol::smb2;
        const bool sftp = protocol_ == NasProtocol::sftp;
        shareCaption_->setVisible(smb);
        share_->setVisible(smb);
        rootCaption_->setVisible(!smb);
        root_->setVisible(!smb);
        key_->setVisible(sftp);
        // The passphrase belongs to a key chosen in this form, so it stays hidden under SFTP until
        // chooseKey() has stored one. Editing an existing SFTP account therefore starts without
        // it.
        passphraseCaption_->setVisible(sftp && privateKey_);
        passphrase_->setVisible(sftp && privateKey_);
        fingerprintCaption_->setVisible(sftp);
        fingerprint_->setVisible(sftp);
        fingerprintHelp_->setVisible(sftp);
        switch (protocol_) {
        case NasProtocol::smb3:
            note_->label()->setText(t.nasSmb3Warning());
            break;
        case NasProtocol::smb2:
            note_->label()->setText(t.nasSmb2Warning());
            break;
        case NasProtocol::sftp:
            note_->label()->setText(t.nasSftpWarning());
            break;
        case NasProtocol::webdav:
            note_->label()->setText(t.nasHttpsWarning());
            break;
        }
        // The call from the constructor comes before the form sits in a dialog, so having no route
        // is a normal case. Later calls let the open dialog adapt to the changed number of fields.
        if (OverlayRoute* route = OverlayRoute::of(this))
            route->update();
        // Tells the layout above that the form's size hint has changed, since rows have appeared
        // or gone.
        updateGeometry();
    }

    // Asks for a file and keeps its text as the private key. A cancelled picker, an unreadable or
    // oversized file and text that is not UTF-8 all end it quietly, leaving a key chosen earlier
    // and the button as they were.
    QCoro::Task<void> chooseKey()
    {
        // The form can be closed while the picker is open. The guard is a local in the coroutine's
        // frame, so it can be tested after the wait without touching the form itself.
        QPointer<AccountForm> guard(this);
        auto choosing = openFile_();
        const std::optional<QString> path = co_await choosing;
        if (!path || !guard)
            co_return;
        QFile file(*path);
        // The size is asked before reading, so a huge file picked by mistake is turned away
        // without being loaded.
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxKeyFile)
            co_return;
        // The reported size may not be the whole truth, as the file can grow in between and some
        // devices report 0. Reading one byte more than allowed shows this: 65537 bytes returned
        // means too large, while a file of exactly 65536 passes.
        const QByteArray bytes = file.read(kMaxKeyFile + 1);
        if (bytes.size() > kMaxKeyFile)
            co_return;
        QStringDecoder decoder(QStringDecoder::Utf8);
        // The decoder works when its result is converted to a QString, so hasError() has an answer
        // only after this line. The test refuses binary key formats, which are rarely valid UTF-8.
        const QString text = decoder(bytes);
        if (decoder.hasError())
            co_return;
        // Must be set before arrange(), which shows the passphrase field only once there is a key.
        privateKey_ = text;
        key_->setText(context_.texts().nasKeySaved());
        setThemedIcon(context_, key_, QStringLiteral("check"), colors::primary);
        arrange();
    }

    ScreenContext& context_;
    std::optional<NasAccount> account_;
    std::function<QCoro::Task<std::optional<QString>>()> openFile_;
    NasProtocol protocol_;
    SelectField<int>* protocolField_;
    QLineEdit* name_;
    QLineEdit* host_;
    QLineEdit* port_;
    QLineEdit* user_;
    QLineEdit* password_;
    QWidget* shareCaption_ = nullptr;
    QLineEdit* share_;
    QWidget* rootCaption_ = nullptr;
    QLineEdit* root_;
    QPushButton* key_;
    QWidget* passphraseCaption_ = nullptr;
    QLineEdit* passphrase_;
    QWidget* fingerprintCaption_ = nullptr;
    QLineEdit* fingerprint_;
    TextLabel* fingerprintHelp_;
    FormNote* note_;
    // Set once a key file has been read successfully; until then it is empty, and both arrange()
    // and draft() go by that.
    std::optional<QString> privateKey_;
};

RouteOptions formOptions(const QString& title)
{
    return FormDialog::options(title);
}

} // namespace

// Shows the account form and waits until its route is finished. The parameters apart from the
// context are taken by value and so live in the coroutine's frame during the wait; the context is
// a reference and has to outlive the dialog.
QCoro::Task<std::optional<NasAccountDraft>> NasDialogs::account(ScreenContext& context, std::optional<NasAccount> account,
                                                                std::optional<NasFound> found,
                                                                std::function<QCoro::Task<std::optional<QString>>()> openFile)
{
    const AppLocalizations& t = context.texts();
    const QString title = account ? t.nasEditServer() : t.nasAddServer();
    auto* form = new AccountForm(context, account, found, std::move(openFile));
    auto* cancel = textButton(context, t.cancel());
    auto* save = filledButton(context, t.save());
    save->setObjectName(QStringLiteral("nasSave"));
    auto* dialog = new FormDialog(context, QStringLiteral("dns"), title, {form}, {cancel, save});
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] {
        if (auto* route = OverlayRoute::of(dialog))
            route->finish(std::nullopt);
    });
    QObject::connect(save, &QPushButton::clicked, dialog, [dialog, form] {
        // A port that does not parse keeps the dialog open with all that was typed. The draft is
        // put into the std::any as the same type that open() is called with below; the two must be
        // changed together.
        const std::optional<NasAccountDraft> draft = form->draft();
        if (!draft)
            return;
        if (auto* route = OverlayRoute::of(dialog))
            route->finish(std::any(*draft));
    });
    auto pending = context.navigator().open<NasAccountDraft>(dialog, formOptions(title));
    co_return co_await pending;
}

// Shows the certificate's subject and fingerprint and returns true only when the user confirms.
// With changed set, a warning that the certificate has changed comes first.
QCoro::Task<bool> NasDialogs::trust(ScreenContext& context, NasCertificate certificate, bool changed)
{
    const AppLocalizations& t = context.texts();
    QList<QWidget*> body;
    if (changed)
        body.append(new FormNote(context, t.nasCertificateChanged()));
    auto* explain = new TextLabel(context, t.nasCertificateExplain(), TextRole::bodyMedium);
    body.append(explain);
    auto* subject = new TextLabel(context, certificate.subject(), TextRole::bodyMedium, QFont::DemiBold);
    subject->setNaturalDirection(true);
    body.append(subject);
    // Eight pairs a line, so that no pair is broken where the dialog wraps.
    const QStringList pairs = formatCertificateFingerprint(certificate.fingerprint()).split(u':');
    // i steps through 0, 8, 16 and 24 for a fingerprint of 32 pairs, which gives four lines of
    // eight. mid() returns what is left when fewer than eight remain, so a shorter fingerprint
    // needs no special case.
    QStringList lines;
    for (qsizetype i = 0; i < pairs.size(); i += 8)
        lines.append(pairs.mid(i, 8).join(u':'));
    auto* algorithm = new TextLabel(context, QStringLiteral("SHA-256"), TextRole::labelMedium, -1, colors::onSurfaceVariant);
    setLeftToRightAtStart(context, algorithm);
    body.append(algorithm);
    // The Unicode line separator breaks the lines within one label, so the whole fingerprint can
    // be selected in one go and compared or copied.
    auto* fingerprint = new TextLabel(context, lines.join(QChar::LineSeparator), TextRole::bodySmall);
    fingerprint->setObjectName(QStringLiteral("nasFingerprint"));
    fingerprint->setMonospace(true);
    setLeftToRightAtStart(context, fingerprint);
    fingerprint->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    body.append(fingerprint);
    auto* cancel = textButton(context, t.cancel());
    auto* trust = filledButton(context, t.nasTrust());
    trust->setObjectName(QStringLiteral("nasTrust"));
    auto* dialog = new FormDialog(context, QStringLiteral("verified_user"), t.nasCertificateTitle(), body, {cancel, trust});
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] {
        if (auto* route = OverlayRoute::of(dialog))
            route->finish(std::any(false));
    });
    QObject::connect(trust, &QPushButton::clicked, dialog, [dialog] {
        // The bool must match open<bool>() below, as the answer travels through a std::any, which
        // remembers the exact type put in.
        if (auto* route = OverlayRoute::of(dialog))
            route->finish(std::any(true));
    });
    auto pending = context.navigator().open<bool>(dialog, formOptions(t.nasCertificateTitle()));
    const std::optional<bool> answer = co_await pending;
    // A dialog that ends without an answer counts as no, so only the trust button can produce
    // true.
    co_return answer.value_or(false);
}

// Asks before an account is removed, with the account's name as the title. As in trust(), closing
// the dialog without an answer counts as no.
QCoro::Task<bool> NasDialogs::confirmRemove(ScreenContext& context, NasAccount account)
{
    const AppLocalizations& t = context.texts();
    auto* cancel = textButton(context, t.cancel());
    auto* remove = filledButton(context, t.nasRemove());
    remove->setObjectName(QStringLiteral("nasRemoveConfirm"));
    auto* text = new TextLabel(context, t.nasRemoveConfirm(), TextRole::bodyMedium);
    auto* dialog = new FormDialog(context, QStringLiteral("delete"), account.name(), {text}, {cancel, remove});
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] {
        if (auto* route = OverlayRoute::of(dialog))
            route->finish(std::any(false));
    });
    QObject::connect(remove, &QPushButton::clicked, dialog, [dialog] {
        if (auto* route = OverlayRoute::of(dialog))
            route->finish(std::any(true));
    });
    auto pending = context.navigator().open<bool>(dialog, formOptions(account.name()));
    const std::optional<bool> answer = co_await pending;
    co_return answer.value_or(false);
}

namespace {

// A file dialog of the window, opened without a nested event loop.
QCoro::Task<std::optional<QString>> fileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& name)
{
    auto* dialog = new QFileDialog(parent);
    dialog->setAcceptMode(mode);
    // Saving has to allow a name that does not exist yet, hence AnyFile; opening accepts one file
    // that is already there.
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!name.isEmpty())
        dialog->selectFile(name);
    // A plain return, not a co_return: this function is no coroutine and passes on the task of
    // runFileDialog(). The dialog is therefore created as soon as the function is called.
    return runFileDialog(dialog);
}

} // namespace

QCoro::Task<std::optional<QString>> systemOpenFile(QWidget* parent)
{
    return fileDialog(parent, QFileDialog::AcceptOpen, {});
}

QCoro::Task<std::optional<QString>> systemSaveFile(QWidget* parent, QString suggestedName)
{
    return fileDialog(parent, QFileDialog::AcceptSave, suggestedName);
}

// Builds the dialog-based answer to each question the model can ask. The functions keep a pointer
// to the context, so it must outlive the returned object.
NasPageQuestions nasDialogQuestions(ScreenContext& context, std::function<QCoro::Task<std::optional<QString>>()> openFile,
                                    std::function<QCoro::Task<std::optional<QString>>(QString)> saveFile)
{
    ScreenContext* c = &context;
    NasPageQuestions q;
    // openFile is copied here and once more into the account question, so the key file in the
    // account form is chosen with the same picker as other files.
    q.openFile = openFile;
    q.saveFile = std::move(saveFile);
    q.account = [c, openFile](std::optional<NasAccount> account, std::optional<NasFound> found) {
        return NasDialogs::account(*c, std::move(account), std::move(found), openFile);
    };
    // The choices and the title are complete before the wait, so nothing captured by the lambda is
    // needed once the dialog answers. The list is taken by value for the same reason as in the
    // other questions that wait.
    q.foundServer = [c](QList<NasFound> found) -> QCoro::Task<std::optional<NasFound>> {
        QList<Choice<NasFound>> choices;
        for (const NasFound& f : found) {
            // Both SMB versions are shown under one name, because the version is settled in the
            // account form. A server found on port 445 appears with its host as the title and "SMB
            // · 445" below it.
            const QString kind = f.protocol() == NasProtocol::smb3 || f.protocol() == NasProtocol::smb2
                                     ? QStringLiteral("SMB")
                                     : protocolLabel(f.protocol());
            choices.append({f, QStringLiteral("dns"), f.host(), kind + QStringLiteral(" \u00b7 ") + QString::number(f.port())});
        }
        const QString title = c->texts().nasServers();
        auto pending = showChoiceDialog(*c, choices, title);
        co_return co_await pending;
    };
    q.trust = [c](NasCertificate certificate, bool changed) { return NasDialogs::trust(*c, certificate, changed); };
    q.confirmRemove = [c](NasAccount account) { return NasDialogs::confirmRemove(*c, account); };
    q.newName = [c](QString initial) {
        AskNameOptions o;
        o.confirm = c->texts().save();
        return askName(*c, initial, c->texts().nasRename(), o);
    };
    q.targetServer = [c](QList<NasAccount> targets) -> QCoro::Task<std::optional<NasAccount>> {
        QList<Choice<NasAccount>> choices;
        for (const NasAccount& a : targets)
            choices.append({a, QStringLiteral("dns"), a.name(), a.host()});
        const QString title = c->texts().nasCopyServer();
        auto pending = showChoiceDialog(*c, choices, title);
        co_return co_await pending;
    };
    q.cloudAccount = [c](QString title, QList<CloudAccount> accounts) -> QCoro::Task<std::optional<CloudAccount>> {
        QList<Choice<CloudAccount>> choices;
        for (const CloudAccount& a : accounts) {
            // The provider is the title and the account's label the second line, which tells two
            // accounts at the same provider apart. Values other than google and onedrive take the
            // last branch.
            const QString provider = a.provider() == CloudProvider::google     ? QStringLiteral("Google Drive")
                                     : a.provider() == CloudProvider::onedrive ? QStringLiteral("OneDrive")
                                                                               : QStringLiteral("Dropbox");
            choices.append({a, QStringLiteral("cloud"), provider, a.label()});
        }
        auto pending = showChoiceDialog(*c, choices, title);
        co_return co_await pending;
    };
    q.cloudEntry = [c](CloudAccount account, QList<CloudItem> entries) -> QCoro::Task<std::optional<CloudItem>> {
        QList<Choice<CloudItem>> choices;
        for (const CloudItem& item : entries)
            choices.append({item, item.isFolder() ? QStringLiteral("folder") : QStringLiteral("insert_drive_file"),
                            item.name(), std::nullopt});
        // The account's label on the first line of the title reminds the user whose files are
        // listed.
        const QString title = account.label() + u'\n' + c->texts().nasCloudFolder();
        auto pending = showChoiceDialog(*c, choices, title);
        co_return co_await pending;
    };
    q.device = [c]() { return showDevicePicker(*c); };
    return q;
}

// The empty options and questions make the other constructor put in its default for each of them.
NasPage::NasPage(ScreenContext& context, QWidget* parent)
    : NasPage(context, {}, {}, parent)
{
}

// Fills in what the caller left out, then creates the model, the widgets and the first display, in
// that order. Options and questions that were passed in are kept, so a single question can be
// replaced while the others stay dialogs.
NasPage::NasPage(ScreenContext& context, NasPageModel::Options options, NasPageQuestions questions, QWidget* parent)
    : QWidget(parent), context_(context), redraw_(this, [this] { sync(); })
{
    ScreenContext* c = &context;
    // The function asks the context on each call, so the model gets the texts in force at that
    // moment instead of a copy made now.
    if (!options.texts)
        options.texts = [c]() -> const AppLocalizations& { return c->texts(); };
    if (!options.controller)
        options.controller = &context.controller();
    // The question functions are handed over to the model and may be called late, so they hold a
    // guarded pointer. The window is looked up when a dialog opens, as the page may not have been
    // placed in one yet; with the page gone the parent is null.
    QPointer<NasPage> self(this);
    if (!questions.openFile)
        questions.openFile = [self]() { return systemOpenFile(self ? self->window() : nullptr); };
    if (!questions.saveFile)
        questions.saveFile = [self](QString name) { return systemSaveFile(self ? self->window() : nullptr, name); };
    // Both file pickers must be settled before this call, since the account dialog copies openFile
    // and would otherwise keep an empty function.
    const NasPageQuestions dialogs = nasDialogQuestions(context, questions.openFile, questions.saveFile);
    // The lambda is generic because each question has its own function type. The test relies on an
    // empty std::function being false.
    auto fill = [](auto& mine, const auto& fallback) {
        if (!mine)
            mine = fallback;
    };
    fill(questions.account, dialogs.account);
    fill(questions.foundServer, dialogs.foundServer);
    fill(questions.trust, dialogs.trust);
    fill(questions.confirmRemove, dialogs.confirmRemove);
    fill(questions.newName, dialogs.newName);
    fill(questions.targetServer, dialogs.targetServer);
    fill(questions.cloudAccount, dialogs.cloudAccount);
    fill(questions.cloudEntry, dialogs.cloudEntry);
    fill(questions.device, dialogs.device);
    model_ = new NasPageModel(std::move(options), std::move(questions), this);
    // Changes go through redraw_, whose callback is sync(). Slots and tasks in this class
    // therefore need not update widgets after a model call themselves.
    connect(model_, &NasPageModel::changed, this, [this] { redraw_.request(); });
    // sync() uses the widgets without checking for null, so build() has to come first. The
    // accounts are loaded last, so that a change signalled during loading finds a complete page.
    build();
    sync();
    runDetached(model_->loadAccounts());
}

// Members are destroyed only after this body, so redraw_ still exists if the model signals a
// change while it is being deleted.
NasPage::~NasPage()
{
    // The model goes first, so that its running operation is cancelled while the page exists.
    delete model_;
}

// Creates each widget that stays for the life of the page; what is visible, enabled or filled in
// is left to sync(). Only the cards in accountRows_ and entryRows_ are made later. It is called
// once, from the constructor.
void NasPage::build()
{
    const AppLocalizations& t = context_.texts();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    frame_ = new PageFrame(context_, t.nasTitle());
    outer->addWidget(frame_);

    // Used twice, for the row at the top and for the empty state, so that both pairs of buttons do
    // the same. t is captured by reference, which holds because the lambda is used only inside
    // build().
    auto makeAddButtons = [this, &t](QWidget* host, QPushButton** add, QPushButton** discover) {
        auto* row = new QHBoxLayout(host);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        *add = filledButton(context_, t.nasAddServer(), QStringLiteral("add"));
        *discover = outlinedButton(context_, t.nasDiscover(), QStringLiteral("radar"));
        row->addWidget(*add);
        row->addWidget(*discover);
        row->addStretch(1);
        connect(*add, &QPushButton::clicked, this, [this] { runDetached(model_->edit(std::nullopt)); });
        connect(*discover, &QPushButton::clicked, this, [this] { runDetached(model_->discover()); });
    };
    addRow_ = new QWidget;
    makeAddButtons(addRow_, &add_, &discover_);
    frame_->addPart(addRow_);

    errorCard_ = statusCard(context_, QStringLiteral("error"), colors::error, &errorText_);
    errorText_->setObjectName(QStringLiteral("nasError"));
    frame_->addPart(errorCard_);
    // The colour function ignores the theme, so this card's green is the same in light and dark,
    // unlike the error card's colour.
    infoCard_ = statusCard(context_, QStringLiteral("check_circle"), [](const AppTheme&) { return QColor(0x2e, 0x9d, 0x5a); },
                           &infoText_);
    infoText_->setObjectName(QStringLiteral("nasInfo"));
    frame_->addPart(infoCard_);

    loadingBar_ = new QProgressBar;
    // A range of 0 to 0 turns a QProgressBar into a moving bar without a value, which suits
    // loading of unknown length.
    loadingBar_->setRange(0, 0);
    loadingBar_->setTextVisible(false);
    loadingBar_->setMaximumHeight(4);
    frame_->addPart(loadingBar_);

    auto* emptyActions = new QWidget;
    QPushButton* emptyAdd = nullptr;
    QPushButton* emptyDiscover = nullptr;
    // This second pair is not kept in members; sync() finds the buttons through empty_ to enable
    // or disable them.
    makeAddButtons(emptyActions, &emptyAdd, &emptyDiscover);
    EmptyState::Options emptyOptions;
    emptyOptions.body = t.nasAddHint();
    emptyOptions.action = emptyActions;
    empty_ = new EmptyState(context_, QStringLiteral("dns"), t.nasNoServers(), emptyOptions);
    frame_->addPart(empty_);

    savedSection_ = new QWidget;
    auto* saved = new QVBoxLayout(savedSection_);
    saved->setContentsMargins(0, 8, 0, 0);
    saved->setSpacing(8);
    saved->addWidget(new SectionHeader(context_, t.nasSaved()));
    accountRows_ = new QVBoxLayout;
    accountRows_->setSpacing(8);
    saved->addLayout(accountRows_);
    frame_->addPart(savedSection_);

    folderSection_ = new QWidget;
    auto* folder = new QVBoxLayout(folderSection_);
    folder->setContentsMargins(0, 16, 0, 0);
    folder->setSpacing(8);
    folder->addWidget(new SectionHeader(context_, t.cloudFiles()));
    upload_ = outlinedButton(context_, t.cloudUpload(), QStringLiteral("upload"));
    fromCloud_ = outlinedButton(context_, t.nasFromCloud(), QStringLiteral("cloud_download"));
    refresh_ = outlinedButton(context_, t.cloudRefresh(), QStringLiteral("refresh"));
    up_ = outlinedButton(context_, t.nasUp(), QStringLiteral("arrow_upward"));
    auto* buttonHost = new FlowBox({}, 8, 8);
    for (QPushButton* b : {upload_, fromCloud_, refresh_, up_})
        buttonHost->flow()->addWidget(b);
    folder->addWidget(buttonHost);
    connect(upload_, &QPushButton::clicked, this, [this] { runDetached(model_->upload()); });
    connect(fromCloud_, &QPushButton::clicked, this, [this] { runDetached(model_->importFromCloud()); });
    connect(refresh_, &QPushButton::clicked, this, [this] { runDetached(model_->load()); });
    connect(up_, &QPushButton::clicked, this, [this] { runDetached(model_->up()); });
    folderText_ = new TextLabel(context_, {}, TextRole::bodySmall, -1, colors::onSurfaceVariant);
    setLeftToRightAtStart(context_, folderText_);
    folder->addWidget(folderText_);

    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(8);
    search_ = new QLineEdit;
    search_->setPlaceholderText(t.nasSearch());
    search_->setAccessibleName(t.nasSearch());
    QAction* searchIcon = search_->addAction(
        MaterialIcons::icon(QStringLiteral("search"), context_.theme().colors().onSurfaceVariant), QLineEdit::LeadingPosition);
    // The icon's button is read out with the field.
    searchIcon->setText(t.nasSearch());
    // Onwards in the reading direction.
    const bool rtl = context_.layoutDirection() == Qt::RightToLeft;
    searchGo_ = iconButton(context_, rtl ? QStringLiteral("arrow_back") : QStringLiteral("arrow_forward"), t.nasSearch());
    searchRow->addWidget(search_, 1);
    searchRow->addWidget(searchGo_);
    folder->addLayout(searchRow);
    // Each edit is passed to the model at once, so its query is up to date when Enter or the arrow
    // button starts the search. This also fires when sync() sets the text.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) { model_->setQuery(text); });
    connect(search_, &QLineEdit::returnPressed, this, [this] { runDetached(model_->search()); });
    connect(searchGo_, &QToolButton::clicked, this, [this] { runDetached(model_->search()); });

    progressRow_ = new QWidget;
    auto* progress = new QHBoxLayout(progressRow_);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->setSpacing(12);
    auto* progressColumn = new QVBoxLayout;
    progressColumn->setSpacing(4);
    progress_ = new QProgressBar;
    progress_->setTextVisible(false);
    progress_->setMaximumHeight(6);
    progressText_ = new TextLabel(context_, {}, TextRole::bodySmall, -1, colors::onSurfaceVariant);
    setLeftToRightAtStart(context_, progressText_);
    progressColumn->addWidget(progress_);
    progressColumn->addWidget(progressText_);
    progress->addLayout(progressColumn, 1);
    cancel_ = textButton(context_, t.cancel(), QStringLiteral("cancel"));
    // Called directly and not through runDetached(), as cancel() is the one button action here
    // that is not started as a task.
    connect(cancel_, &QPushButton::clicked, this, [this] { model_->cancel(); });
    progress->addWidget(cancel_);
    folder->addWidget(progressRow_);

    busyBar_ = new QProgressBar;
    busyBar_->setRange(0, 0);
    busyBar_->setTextVisible(false);
    busyBar_->setMaximumHeight(4);
    folder->addWidget(busyBar_);

    auto* emptyCard = new SoftCard(context_, QMargins(16, 14, 16, 14));
    emptyCard->body()->addWidget(new TextLabel(context_, t.nasEmpty(), TextRole::bodyMedium, -1, colors::onSurfaceVariant));
    emptyFolder_ = emptyCard;
    folder->addWidget(emptyFolder_);
    entryRows_ = new QVBoxLayout;
    entryRows_->setSpacing(8);
    folder->addLayout(entryRows_);
    frame_->addPart(folderSection_);
}

// Builds the card for one saved account. Selection is fixed when the card is made, so a new
// selection needs new cards, which sync() takes care of. The caller adds the card to the layout
// and deletes it.
QWidget* NasPage::accountCard(const NasAccount& account)
{
    QPointer<NasPage> self(this);
    // The callback has its own copy of the account, so it does not depend on the model's list
    // staying unchanged for as long as the card exists.
    auto* card = new TapCard(context_, account.name(), [self, account] {
        if (self)
            runDetached(self->model_->select(account));
    });
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(new IconBadge(protocolIcon(account.protocol()), context_.theme().colors().primary, 40), 0,
                   Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new TextLabel(context_, peerDisplayText(account.name()), TextRole::titleSmall);
    name->setNaturalDirection(true);
    name->setMaxLines(1);
    texts->addWidget(name);
    auto* sub = new TextLabel(context_, protocolLabel(account.protocol()) + QStringLiteral(" \u00b7 ") + account.host(),
                              TextRole::bodySmall, -1, colors::onSurfaceVariant);
    setLeftToRightAtStart(context_, sub);
    sub->setMaxLines(1);
    texts->addWidget(sub);
    row->addLayout(texts, 1);
    QToolButton* menu = iconButton(context_, QStringLiteral("more_vert"), context_.texts().nasEdit());
    menu->setAccessibleName(account.name() + QStringLiteral(" \u2026"));
    connect(menu, &QToolButton::clicked, this, [this, account, menu] { accountMenu(account, menu); });
    row->addWidget(menu, 0, Qt::AlignVCenter);
    card->body()->addLayout(row);
    // Compared by id, so an account whose name or host has been edited still counts as the
    // selected one.
    card->setSelected(model_->account() && model_->account()->id() == account.id());
    return card;
}

void NasPage::accountMenu(const NasAccount& account, QWidget* anchor)
{
    const AppLocalizations& t = context_.texts();
    QList<QAction*> actions{menuAction(context_, QStringLiteral("edit"), QStringLiteral("edit"), t.nasEdit(), anchor),
                            menuAction(context_, QStringLiteral("remove"), QStringLiteral("delete"), t.nasRemove(), anchor)};
    QPointer<NasPage> self(this);
    // The lambda captures nothing on purpose: it is a temporary that is gone after this statement,
    // while the coroutine still waits for the menu, and captures would go with it. Parameters are
    // copied into the coroutine's frame and stay valid.
    runDetached([](QPointer<NasPage> self, ScreenContext* c, QWidget* anchor, QList<QAction*> actions,
                   NasAccount account) -> QCoro::Task<void> {
        auto showing = showMenu(*c, anchor, actions);
        const std::optional<QVariant> choice = co_await showing;
        // Both can happen while the menu is open: the page is destroyed, or the menu closes
        // without a choice. The page must be tested before model_ is reached through it.
        if (!self || !choice)
            co_return;
        if (choice->toString() == u"edit")
            co_await self->model_->edit(account);
        else if (choice->toString() == u"remove")
            co_await self->model_->remove(account);
    }(self, &context_, anchor, actions, account));
}

// Builds the card for a file or folder: tapping it goes to the model, and other actions are in the
// menu. A second line with the size in bytes is added for files only.
QWidget* NasPage::entryCard(const NasItem& item)
{
    const AppLocalizations& t = context_.texts();
    QPointer<NasPage> self(this);
    auto* card = new TapCard(context_, item.name(), [self, item] {
        if (self)
            runDetached(self->model_->tap(item));
    });
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(new IconGlyph(context_, item.isFolder() ? QStringLiteral("folder") : QStringLiteral("insert_drive_file"),
                                 24, colors::primary),
                   0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new TextLabel(context_, peerDisplayText(item.name()), TextRole::bodyLarge);
    name->setNaturalDirection(true);
    name->setMaxLines(2);
    texts->addWidget(name);
    if (!item.isFolder()) {
        auto* size = new TextLabel(context_, QString::number(item.size()) + u' ' + t.nasBytes(), TextRole::bodySmall, -1,
                                   colors::onSurfaceVariant);
        texts->addWidget(size);
    }
    row->addLayout(texts, 1);
    QToolButton* menu = iconButton(context_, QStringLiteral("more_vert"), item.name());
    menu->setObjectName(QStringLiteral("nasEntryMenu"));
    menu->setAccessibleName(item.name() + QStringLiteral(" \u2026"));
    // The state is read once, while the card is built, and not updated later. This is why sync()
    // also rebuilds the entries when busy changes and the items do not.
    menu->setEnabled(!model_->busy());
    connect(menu, &QToolButton::clicked, this, [this, item, menu] { entryMenu(item, menu); });
    row->addWidget(menu, 0, Qt::AlignVCenter);
    card->body()->addLayout(row);
    return card;
}

void NasPage::entryMenu(const NasItem& item, QWidget* anchor)
{
    const AppLocalizations& t = context_.texts();
    QList<QAction*> actions;
    const std::optional<NasAccount>& account = model_->account();
    // Copying a folder needs a selected account and is not offered over SMB 2. With such an
    // account a folder's menu holds only the rename action, while a file's has five.
    if (item.isFolder() && account && account->protocol() != NasProtocol::smb2)
        actions << menuAction(context_, QStringLiteral("folder"), QStringLiteral("drive_folder_upload"), t.folderCopy(),
                              anchor);
    if (!item.isFolder()) {
        actions << menuAction(context_, QStringLiteral("download"), QStringLiteral("download"), t.nasDownload(), anchor)
                << menuAction(context_, QStringLiteral("nas"), QStringLiteral("dns"), t.nasCopyServer(), anchor)
                << menuAction(context_, QStringLiteral("cloud"), QStringLiteral("cloud_upload"), t.cloudCopyToCloud(), anchor)
                << menuAction(context_, QStringLiteral("device"), QStringLiteral("send_to_mobile"), t.cloudSendToDevice(),
                              anchor);
    }
    actions << menuAction(context_, QStringLiteral("rename"), QStringLiteral("drive_file_rename_outline"), t.nasRename(),
                          anchor);
    QPointer<NasPage> self(this);
    // As in accountMenu(), everything the coroutine needs is passed as a parameter, because
    // captures would be lost with the temporary lambda. The strings compared below must match
    // those given to menuAction() above.
    runDetached([](QPointer<NasPage> self, ScreenContext* c, QWidget* anchor, QList<QAction*> actions,
                   NasItem item) -> QCoro::Task<void> {
        auto showing = showMenu(*c, anchor, actions);
        const std::optional<QVariant> choice = co_await showing;
        if (!self || !choice)
            co_return;
        NasPageModel* m = self->model_;
        const QString value = choice->toString();
        if (value == u"folder")
            self->copyFolder(item);
        else if (value == u"download")
            co_await m->download(item);
        else if (value == u"nas")
            co_await m->copyToServer(item);
        else if (value == u"cloud")
            co_await m->copyToCloud(item);
        else if (value == u"device")
            co_await m->sendToDevice(item);
        else if (value == u"rename")
            co_await m->rename(item);
    }(self, &context_, anchor, actions, item));
}

void NasPage::copyFolder(const NasItem& folder)
{
    const std::optional<NasAccount>& account = model_->account();
    // The account is read when the menu has answered, and by then there may be none selected.
    if (!account)
        return;
    // folderCopy_ serves as a template and is copied, so one folder's source and name do not leak
    // into the next copy.
    FolderCopyOptions options = folderCopy_;
    options.source = SyncEndpoint(SyncKind::nas, folder.path(), account->id());
    options.name = folder.name();
    runDetached(copyFolderFlow(context_, this, std::move(options)));
}

void NasPage::rebuildAccounts()
{
    // std::exchange empties the list before the first delete, so accountCards_ never holds a
    // dangling pointer. A deleted widget leaves its layout by itself in Qt. The cards go at once,
    // so this must not run while one of them is still handling its own event.
    for (QWidget* card : std::exchange(accountCards_, {}))
        delete card;
    for (const NasAccount& account : model_->accounts()) {
        QWidget* card = accountCard(account);
        accountRows_->addWidget(card);
        accountCards_.append(card);
    }
}

void NasPage::rebuildEntries()
{
    // Same order as in rebuildAccounts(): the list is emptied first, then the old cards are
    // deleted and new ones added in the model's order.
    for (QWidget* card : std::exchange(entryCards_, {}))
        delete card;
    for (const NasItem& item : model_->items()) {
        QWidget* card = entryCard(item);
        entryRows_->addWidget(card);
        entryCards_.append(card);
    }
}

// Brings the page in line with the model and can be called at any time after build(), as often as
// wanted. Plain properties are set on each call; the cards are costly and would lose keyboard
// focus, so they are rebuilt only when needed.
void NasPage::sync()
{
    const NasPageModel& m = *model_;
    const bool busy = m.busy();
    const bool hasAccounts = !m.accounts().isEmpty();
    // This condition is the exact opposite of the one for empty_ below, so one of the two pairs of
    // add and discover buttons is shown at a time. While loading with no accounts yet it is the
    // top row, which avoids a brief "no servers" message.
    addRow_->setVisible(hasAccounts || m.loading());
    add_->setEnabled(!busy);
    discover_->setEnabled(!busy);
    for (QPushButton* b : empty_->findChildren<QPushButton*>())
        b->setEnabled(!busy);
    errorCard_->setVisible(m.error().has_value());
    // With no error the text is emptied too, so no old message lingers in the hidden card.
    errorText_->setText(m.error().value_or(QString()));
    infoCard_->setVisible(m.info().has_value());
    infoText_->setText(m.info().value_or(QString()));
    loadingBar_->setVisible(m.loading());
    empty_->setVisible(!hasAccounts && !m.loading());
    savedSection_->setVisible(hasAccounts);
    const std::optional<QString> selection = m.account() ? std::optional<QString>(m.account()->id()) : std::nullopt;
    // The selection is compared as well, because the outline is set while a card is built:
    // choosing another account leaves the list equal but needs new cards.
    if (m.accounts() != builtAccounts_ || selection != builtSelection_) {
        builtAccounts_ = m.accounts();
        builtSelection_ = selection;
        rebuildAccounts();
    }
    folderSection_->setVisible(m.account().has_value());
    for (QPushButton* b : {upload_, fromCloud_, refresh_, up_})
        b->setEnabled(!busy);
    searchGo_->setEnabled(!busy);
    // An empty path is the root: there is nothing above it, so the button goes and the line below
    // shows "/".
    up_->setVisible(!m.path().isEmpty());
    folderText_->setText(m.path().isEmpty() ? QStringLiteral("/") : m.path());
    // Setting the same text again would move the cursor to the end while the user types in the
    // middle. The test also ends the round trip through textChanged and setQuery().
    if (search_->text() != m.query())
        search_->setText(m.query());
    const NasOperation* operation = m.operation();
    progressRow_->setVisible(operation != nullptr);
    if (operation) {
        // A total below 1 means the size is not known, or is zero, so the bar only moves. This
        // also keeps the division below from dividing by zero.
        if (operation->total() < 1) {
            progress_->setRange(0, 0);
        } else {
            progress_->setRange(0, 1000);
            // QProgressBar counts in int, which byte counts above 2 GiB would overflow, so the
            // share is scaled to 0 to 1000: 512 of 2048 bytes gives 0.25 and a value of 250. The
            // clamp covers a done count that runs past the total.
            progress_->setValue(int(std::clamp(double(operation->done()) / double(operation->total()), 0.0, 1.0) * 1000));
        }
        progressText_->setText(QString::number(operation->done()) + QStringLiteral(" / ")
                               + QString::number(operation->total()) + u' ' + context_.texts().nasBytes());
    }
    // The two kinds of progress exclude each other: a running operation has its own row with
    // numbers, and other work shows only this bar.
    busyBar_->setVisible(busy && !operation);
    // While work is going on an empty list may simply not be filled yet, so the "empty" card waits
    // until it is done.
    emptyFolder_->setVisible(m.items().isEmpty() && !busy);
    // busy takes part in the comparison because entryCard() fixes the menu button's state when it
    // builds the card. The start and the end of a task therefore each rebuild the entries even if
    // the items stay the same.
    if (m.items() != builtItems_ || builtBusy_ != busy) {
        builtItems_ = m.items();
        builtBusy_ = busy;
        rebuildEntries();
    }
}

// Collects the non-empty texts of the labels a user would see. Visibility is judged relative to
// the page, so it also works while the page itself is not shown, and labels inside a hidden
// section are left out.
QStringList NasPage::shownTexts() const
{
    QStringList texts;
    for (TextLabel* label : findChildren<TextLabel*>()) {
        if (label->isVisibleTo(const_cast<NasPage*>(this)) && !label->text().isEmpty())
            texts.append(label->text());
    }
    return texts;
}

} // namespace tandelo

#include "nas_page.moc"
