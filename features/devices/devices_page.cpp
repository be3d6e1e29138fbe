/*
 * Builds the devices destination: a framed page with the device list first and a section of paired
 * devices under it. Controller and language changes pass through a coalescer into sync(), which
 * compares a key of what is shown with the current pairing list and replaces the whole content
 * widget when they differ. A click on a remove button starts a detached unpair and leaves the row
 * alone; the row goes when a later sync() finds the pairing gone.
 */
#include "features/devices/devices_page.h"

#include "app/app_controller.h"
#include "core/platform_info.h"
#include "core/widgets/buttons.h"
#include "core/widgets/furniture.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/sync.h"
#include "core/widgets/text_label.h"
#include "features/devices/devices_list.h"
#include "l10n/app_localizations.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace tandelo {
namespace {

// The pointer and the fingerprint are parameters, not captures: parameters are copied into the
// coroutine frame, while captures would die with the temporary lambda. Nobody awaits the task, so
// errors have to be caught inside it.
void detachUnpair(AppController& controller, const QString& fingerprint)
{
    [](QPointer<AppController> c, QString fp) -> QCoro::Task<void> {
        try {
            if (c)
                co_await c->unpair(fp);
        } catch (const std::exception&) {
            // The list shows what the pairing service holds; a failed removal leaves it there.
        }
    }(&controller, fingerprint);
}

} // namespace

PairedSection::PairedSection(ScreenContext& context, QWidget* parent) : QWidget(parent), context_(context)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    coalescer_ = std::make_unique<SyncCoalescer>(this, [this] { sync(); });
    connect(&context_.controller(), &AppController::changed, this, [this] { coalescer_->request(); });
    connect(&context_, &ScreenContext::textsChanged, this, [this] {
        // Clearing the key makes the next sync() rebuild even if the device list has not changed.
        shownKey_.clear();
        coalescer_->request();
    });
    sync();
}

PairedSection::~PairedSection() = default;

void PairedSection::syncNow()
{
    sync();
}

void PairedSection::sync()
{
    const QList<TrustedDevice>& devices = context_.controller().pairing().devices();
    QStringList parts{context_.language()};
    for (const TrustedDevice& d : devices)
        parts << d.fingerprint() << d.alias() << QString::number(int(d.platform()));
    // The null character keeps neighbouring parts apart, so ordinary punctuation in an alias
    // cannot make two different lists give the same key.
    const QString key = parts.join(QChar(0));
    // While there are no devices content_ is null, so this never returns early; the pass then ends
    // at the empty check below.
    if (key == shownKey_ && content_)
        return;
    shownKey_ = key;
    delete content_;
    content_ = nullptr;
    if (devices.isEmpty()) {
        updateGeometry();
        return;
    }
    const AppLocalizations& t = context_.texts();
    content_ = new QWidget();
    auto* col = new QVBoxLayout(content_);
    col->setContentsMargins(0, 12, 0, 0);
    col->setSpacing(10);
    col->addWidget(new SectionHeader(context_, t.trusted()));
    for (const TrustedDevice& d : devices) {
        auto* card = new SoftCard(context_, QMargins(16, 10, 8, 10));
        auto* row = new QHBoxLayout();
        row->setSpacing(12);
        row->addWidget(new IconGlyph(context_, DevicePlatformUi::icon(d.platform()), 24, colors::primary));
        auto* name = new TextLabel(context_, d.alias(), TextRole::bodyLarge, 600);
        name->setMaxLines(1);
        name->setNaturalDirection(true);
        row->addWidget(name, 1);
        QToolButton* remove = iconButton(context_, QStringLiteral("link_off"), t.unpair());
        remove->setAccessibleDescription(d.alias());
        // Copied for the click handler, because d refers into the pairing service's list, which
        // may have changed by the time of the click.
        const QString fingerprint = d.fingerprint();
        connect(remove, &QToolButton::clicked, this,
                [this, fingerprint] { detachUnpair(context_.controller(), fingerprint); });
        row->addWidget(remove);
        card->body()->addLayout(row);
        col->addWidget(card);
    }
    layout()->addWidget(content_);
    updateGeometry();
}

QList<QToolButton*> PairedSection::unpairButtons() const
{
    return content_ ? content_->findChildren<QToolButton*>() : QList<QToolButton*>();
}

QStringList PairedSection::names() const
{
    QStringList out;
    if (!content_)
        return out;
    // Searching card by card leaves out the section heading, whose label is not inside a card.
    for (SoftCard* card : content_->findChildren<SoftCard*>()) {
        for (TextLabel* l : card->findChildren<TextLabel*>())
            out << l->text();
    }
    return out;
}

DevicesPage::DevicesPage(ScreenContext& context, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    frame_ = new PageFrame(context, context.texts().navDevices());
    layout->addWidget(frame_);
    DevicesListOptions o;
    o.embedded = false;
    o.dense = false;
    o.columns = 1;
    list_ = new DevicesList(context, o);
    frame_->addPart(list_);
    paired_ = new PairedSection(context);
    frame_->addPart(paired_);
    // The context is the sender, so the captured reference is alive whenever this runs.
    connect(&context, &ScreenContext::textsChanged, this,
            [this, &context] { frame_->title()->setText(context.texts().navDevices()); });
}

} // namespace tandelo
