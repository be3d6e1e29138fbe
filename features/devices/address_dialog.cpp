/*
 * Lets the user reach a peer by typing either a full IPv4 address or just its last number, the
 * hashtag. Pure text functions turn the input into candidate addresses, and the dialog probes them
 * through the discovery service and closes its route with the peer that answered. Hashtags depend
 * on the device's own addresses, fetched by a coroutine that the constructor starts. That result
 * is shared through `ownKnown_`, so a connect attempt made too early can wait for it. Coroutines
 * here may outlive the dialog, so each rechecks a `QPointer` after awaiting and before touching
 * members.
 */
#include "features/devices/address_dialog.h"

#include "app/app_controller.h"
#include "core/widgets/buttons.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "l10n/app_localizations.h"
#include "net/discovery_base.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <vector>

namespace tandelo {
namespace {

// Shared by the size hint, the height calculation and the route's maximum size, so the height is
// computed for the width the dialog can really get.
constexpr int kMaxWidth = 420;

// Decimal digits only, with blanks around them; none for anything else.
std::optional<int> readDecimal(QStringView text, int max)
{
    text = text.trimmed();
    // Six digits at most keep the sum below 1,000,000, so `value` can't overflow before it is
    // compared with `max`. Leading zeros pass: "007" gives 7.
    if (text.isEmpty() || text.size() > 6)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (value > max)
        return std::nullopt;
    return value;
}

} // namespace

bool isDottedDecimalIPv4(QStringView text)
{
    // Splitting keeps empty parts, so "1..2.3" yields four parts and is refused by the empty check
    // below, not by the count.
    const QList<QStringView> parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (QStringView part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        // A leading zero is refused because some address parsers read such a part as octal, where
        // "010" would mean 8. A lone "0" is fine.
        if (part.size() > 1 && part.front() == QLatin1Char('0'))
            return false;
        int value = 0;
        for (QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            value = value * 10 + (c.unicode() - '0');
        }
        if (value > 255)
            return false;
    }
    return true;
}

std::optional<AddressCandidate> parseAddress(const QString& text)
{
    const QStringList pieces = text.trimmed().split(QLatin1Char(':'));
    if (pieces.size() > 2)
        return std::nullopt;
    const QString host = pieces.first().trimmed();
    if (!isDottedDecimalIPv4(host))
        return std::nullopt;
    int port = kControlPort;
    if (pieces.size() == 2) {
        const std::optional<int> read = readDecimal(pieces[1], 65535);
        // `readDecimal` only checks the upper bound, so port 0 has to be refused here.
        if (!read || *read < 1)
            return std::nullopt;
        port = *read;
    }
    return AddressCandidate{host, port};
}

QList<AddressCandidate> hashtagAddresses(const QString& text, const QStringList& localAddresses)
{
    QString rest = text.trimmed();
    const qsizetype hash = rest.indexOf(QLatin1Char('#'));
    // The sign is optional, and only one is removed: "20" and "# 20" both work, "##20" names
    // nothing.
    if (hash >= 0)
        rest.remove(hash, 1);
    const std::optional<int> n = readDecimal(rest, 255);
    QList<AddressCandidate> out;
    if (!n)
        return out;
    for (const QString& own : localAddresses) {
        if (!isDottedDecimalIPv4(own))
            continue;
        const AddressCandidate c{own.left(own.lastIndexOf(QLatin1Char('.'))) + QLatin1Char('.') + QString::number(*n),
                                 kControlPort};
        // Two own addresses that differ only in the last part lead to the same candidate, which
        // should be probed once.
        if (!out.contains(c))
            out.append(c);
    }
    return out;
}

// AddressDialog

namespace {

QPushButton* chip(ScreenContext& context, const QString& text)
{
    QPushButton* b = outlinedButton(context, text);
    b->setCheckable(true);
    b->setAutoExclusive(false);
    return b;
}

void showChipSelected(QPushButton* b, bool selected)
{
    // A click has already toggled the checkable button, so the state is set again here; otherwise
    // clicking the selected chip would leave it unchecked.
    b->setChecked(selected);
    b->setProperty("tdVariant", selected ? QStringLiteral("tonal") : QStringLiteral("outlined"));
    // Qt doesn't re-evaluate style sheet rules when a dynamic property changes, so the button is
    // polished anew.
    b->style()->unpolish(b);
    b->style()->polish(b);
}

} // namespace

AddressDialog::AddressDialog(ScreenContext& context, QWidget* parent)
    : DialogSurface(context, parent), ownKnown_(std::make_shared<RouteCompletion>())
{
    const AppLocalizations& t = context.texts();
    setAccessibleName(t.addressTitle());
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 24, 24, 20);
    col->setSpacing(12);
    auto* title = new TextLabel(context, t.addressTitle(), TextRole::titleLarge);
    title->setHeading(true);
    col->addWidget(title);

    auto* chips = new QHBoxLayout();
    chips->setSpacing(8);
    hashtagChip_ = chip(context, t.addressHashtag());
    addressChip_ = chip(context, t.addressTab());
    chips->addWidget(hashtagChip_);
    chips->addWidget(addressChip_);
    chips->addStretch(1);
    col->addLayout(chips);
    connect(hashtagChip_, &QPushButton::clicked, this, [this] { setMode(Mode::hashtag); });
    connect(addressChip_, &QPushButton::clicked, this, [this] { setMode(Mode::address); });

    // Addresses read left to right in every language.
    auto* field = new QWidget();
    field->setLayoutDirection(Qt::LeftToRight);
    auto* row = new QHBoxLayout(field);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    prefix_ = new TextLabel(context, QStringLiteral("# "), TextRole::bodyLarge, 700, colors::onSurfaceVariant);
    prefix_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(prefix_);
    input_ = new QLineEdit();
    input_->setLayoutDirection(Qt::LeftToRight);
    input_->setProperty("tdInitialFocus", true);
    // Only a hint for on-screen keyboards. It filters nothing, so the parsers must still cope with
    // arbitrary text.
    input_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    input_->setMaxLength(64);
    row->addWidget(input_, 1);
    col->addWidget(field);
    connect(input_, &QLineEdit::returnPressed, this, [this] { connectToInput(); });

    error_ = new TextLabel(context, QString(), TextRole::bodySmall, -1, colors::error);
    error_->setMaxLines(4);
    error_->hide();
    col->addWidget(error_);

    hint_ = new TextLabel(context, QString(), TextRole::bodySmall, -1, colors::onSurfaceVariant);
    hintOwn_ = new TextLabel(context, QString(), TextRole::bodySmall, -1, colors::onSurfaceVariant);
    auto* hints = new QVBoxLayout();
    hints->setSpacing(2);
    hints->addWidget(hint_);
    hints->addWidget(hintOwn_);
    col->addLayout(hints);

    progress_ = new QProgressBar();
    // An empty range makes Qt show a busy indicator without a percentage.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(4);
    progress_->setAccessibleName(t.addressConfirm());
    progress_->hide();
    col->addWidget(progress_);

    auto* actions = new QHBoxLayout();
    actions->setSpacing(8);
    actions->addStretch(1);
    cancel_ = textButton(context, t.cancel());
    confirm_ = filledButton(context, t.addressConfirm());
    actions->addWidget(cancel_);
    actions->addWidget(confirm_);
    col->addLayout(actions);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (auto* route = OverlayRoute::of(this))
            route->finish();
    });
    connect(confirm_, &QPushButton::clicked, this, [this] { connectToInput(); });

    // Must come after all widgets exist, since it writes to the chips, prefix, input, error and
    // hints.
    setMode(Mode::hashtag);
    fetchOwnAddresses();
}

AddressDialog::~AddressDialog() = default;

QCoro::Task<void> AddressDialog::fetchOwnAddresses()
{
    QPointer<AddressDialog> self(this);
    // A copy of the shared pointer, so the completion can still be fulfilled once the dialog is
    // gone.
    auto known = ownKnown_;
    QStringList list;
    try {
        if (const auto& fetch = context_.controller().localAddresses())
            list = co_await fetch();
    } catch (const std::exception&) {
        // No own addresses: hashtags then name nothing.
    }
    QStringList ipv4;
    for (const QString& a : std::as_const(list)) {
        if (isDottedDecimalIPv4(a))
            ipv4.append(a);
    }
    // Completed even when the fetch failed or the dialog has been destroyed, so that a waiting
    // `connectToInput` always resumes. The list travels inside the completion, so a waiter needn't
    // rely on `own_` being set yet.
    known->complete(std::any(ipv4));
    if (!self)
        co_return;
    own_ = ipv4;
    updateHint();
    emit ownAddressesKnown();
}

void AddressDialog::setMode(Mode mode)
{
    mode_ = mode;
    showChipSelected(hashtagChip_, mode == Mode::hashtag);
    showChipSelected(addressChip_, mode == Mode::address);
    prefix_->setVisible(mode == Mode::hashtag);
    // Text from one mode makes no sense in the other. Clicking the chip that is already selected
    // clears the input too.
    input_->clear();
    input_->setAccessibleName(mode == Mode::hashtag ? context_.texts().addressHashtag()
                                                    : context_.texts().addressTab());
    showError(std::nullopt);
    updateHint();
}

std::optional<QString> AddressDialog::error() const
{
    // `isHidden` reflects the label's own flag, so the answer is right even while the dialog
    // itself isn't on screen.
    if (error_->isHidden())
        return std::nullopt;
    return error_->text();
}

void AddressDialog::showError(std::optional<QString> text)
{
    error_->setText(text.value_or(QString()));
    error_->setVisible(text.has_value());
    input_->setAccessibleDescription(text.value_or(QString()));
    updateGeometry();
}

QString AddressDialog::hintText() const
{
    return hintOwn_->isHidden() ? hint_->text() : hint_->text() + QLatin1Char('\n') + hintOwn_->text();
}

void AddressDialog::updateHint()
{
    const AppLocalizations& t = context_.texts();
    const QStringList own = own_.value_or(QStringList());
    QString example = own.isEmpty() ? QStringLiteral("192.168.1.20") : own.first();
    if (mode_ == Mode::hashtag)
        example = example.mid(example.lastIndexOf(QLatin1Char('.')) + 1);
    hint_->setText(t.addressExample(example));
    hintOwn_->setText(own.isEmpty() ? QString() : t.addressOwn(own.join(QStringLiteral(", "))));
    hintOwn_->setVisible(!own.isEmpty());
    updateGeometry();
}

void AddressDialog::setBusy(bool busy)
{
    busy_ = busy;
    confirm_->setEnabled(!busy);
    progress_->setVisible(busy);
    updateGeometry();
}

QCoro::Task<void> AddressDialog::connectToInput()
{
    // Return in the input still arrives while the confirm button is disabled, so the flag is what
    // prevents a second run.
    if (busy_)
        co_return;
    QPointer<AddressDialog> self(this);
    setBusy(true);
    showError(std::nullopt);
    // Copied before any await, so editing the field meanwhile doesn't change this attempt.
    const QString text = input_->text();
    QList<AddressCandidate> candidates;
    if (mode_ == Mode::hashtag) {
        QStringList own;
        if (own_) {
            own = *own_;
        } else {
            auto known = ownKnown_;
            const std::optional<std::any> value = co_await RouteCompletion::wait(known);
            // The type must match exactly what `fetchOwnAddresses` stored, or the cast throws.
            if (value)
                own = std::any_cast<QStringList>(*value);
            if (!self)
                co_return;
        }
        candidates = hashtagAddresses(text, own);
    } else if (const std::optional<AddressCandidate> c = parseAddress(text)) {
        candidates.append(*c);
    }

    std::optional<DiscoveredPeer> found;
    // Holds the service alive across the awaits below, whatever happens to the controller's own
    // reference.
    std::shared_ptr<DiscoveryService> keep = context_.controller().discoveryService();
    if (auto* discovery = dynamic_cast<BaseDiscoveryService*>(keep.get())) {
        // All probes at once; the answer is the first candidate, in order, that proved itself.
        std::vector<QCoro::Task<std::optional<DiscoveredPeer>>> probes;
        for (const AddressCandidate& c : std::as_const(candidates))
            probes.push_back(discovery->addAddress(c.host, c.port));
        // Every probe is awaited even after one has answered, so the outcome comes with the
        // slowest. A later candidate that replies faster doesn't win over an earlier one.
        for (auto& probe : probes) {
            std::optional<DiscoveredPeer> peer;
            try {
                peer = co_await std::move(probe);
            } catch (const std::exception&) {
                // A probe that fails counts as no answer.
            }
            if (peer && !found)
                found = peer;
        }
    }
    if (!self)
        co_return;
    // Busy stays set on success, so no new attempt can start while the route closes.
    if (found) {
        emit connectFinished();
        if (auto* route = OverlayRoute::of(this))
            route->finish(std::any(*found));
        co_return;
    }
    setBusy(false);
    const AppLocalizations& t = context_.texts();
    // No candidates means unreadable text, or a hashtag when no own address is known; otherwise
    // the candidates were there but no peer was found.
    showError(candidates.isEmpty() ? t.addressInvalid() : t.addressNotFound());
    emit connectFinished();
}

QSize AddressDialog::sizeHint() const
{
    return {kMaxWidth, heightForWidth(kMaxWidth)};
}

int AddressDialog::heightForWidth(int width) const
{
    // Wrapped text needs more height at smaller widths, so the layout is asked; widths beyond the
    // cap count as the cap.
    return layout()->totalHeightForWidth(std::min(width, kMaxWidth));
}

QCoro::Task<std::optional<DiscoveredPeer>> showAddressDialog(ScreenContext& context)
{
    auto* dialog = new AddressDialog(context);
    RouteOptions o;
    o.kind = RouteKind::dialog;
    o.maxSize = QSize(kMaxWidth, 16777215);
    o.accessibleName = dialog->accessibleName();
    // The type must agree with the `DiscoveredPeer` that `connectToInput` hands to `finish`.
    return context.navigator().open<DiscoveredPeer>(dialog, o);
}

} // namespace tandelo
