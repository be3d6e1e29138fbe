/*
 * Builds the page for browsing cloud accounts and moving files between them, this computer and
 * nearby devices. The methods change the page's state and then call rebuild, which brings the
 * widgets into line with it. Requests run as coroutines: they hold the CloudService through a
 * shared pointer and, after a wait, look at a QPointer to the page before touching its members. A
 * transfer runs from beginTransfer to endTransfer, which set and clear the busy state that
 * disables many controls. Listings are numbered, so that only the newest one is shown.
 */
#include "features/clouds/clouds_page.h"

#include "app/app_controller.h"
#include "core/theme/material_icons.h"
#include "core/widgets/buttons.h"
#include "core/widgets/detached.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/furniture.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "core/widgets/transfer_tile.h"
#include "data/cloud/cloud_http.h"
#include "features/clouds/cloud_quota_view.h"
#include "features/files/received_files.h"
#include "l10n/app_localizations.h"
#include "net/errors.h"
#include "net/transfer_engine.h"
#include "protocol/exceptions.h"
#include "protocol/services.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <QCoro/QCoroSignal>

#include <typeinfo>

namespace tandelo {

namespace {

// rebuild makes one tile for each entry, in this order; a provider left out here gets no tile.
constexpr CloudProvider tileOrder[] = {CloudProvider::google, CloudProvider::onedrive, CloudProvider::dropbox};
// Bytes copied at a time: 1 << 20 is 1,048,576, so a large file never has to be held in memory
// whole.
constexpr qint64 copyPiece = qint64(1) << 20;

QString providerIcon(CloudProvider provider)
{
    switch (provider) {
    case CloudProvider::google:
        return QStringLiteral("add_to_drive");
    case CloudProvider::onedrive:
        return QStringLiteral("cloud");
    case CloudProvider::dropbox:
        return QStringLiteral("inventory_2");
    }
    return QStringLiteral("cloud");
}

// The icon that points onwards in the reading direction: "<kind>_right", or "_left" (chevron) or
// "_back" (arrow) right to left.
QString forwardIcon(ScreenContext& context, const QString& kind)
{
    const bool rtl = context.layoutDirection() == Qt::RightToLeft;
    if (kind == QLatin1String("chevron"))
        return rtl ? QStringLiteral("chevron_left") : QStringLiteral("chevron_right");
    return rtl ? QStringLiteral("arrow_back") : QStringLiteral("arrow_forward");
}

// A line at the top of the page: an icon and a text on a tinted surface, with an optional close
// button and an optional part below.
class Banner final : public QFrame {
public:
    // The label is handed back through the reference, because the caller sets its text later: the
    // page passes its own members for the banners whose text changes. The label takes the row's
    // spare width, so a close button added afterwards sits at the far edge.
    Banner(ScreenContext& context, const QString& icon, ColorPick color, TextLabel*& label)
        : context_(context), color_(std::move(color))
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(14, 10, 10, 10);
        column->setSpacing(6);
        row_ = new QHBoxLayout;
        row_->setSpacing(10);
        row_->addWidget(new IconGlyph(context, icon, 20, color_), 0, Qt::AlignVCenter);
        label = new TextLabel(context, QString(), TextRole::bodyMedium);
        label->setNaturalDirection(true);
        row_->addWidget(label, 1, Qt::AlignVCenter);
        column->addLayout(row_);
        body_ = column;
    }
    QToolButton* addClose(const QString& tooltip)
    {
        QToolButton* close = iconButton(context_, QStringLiteral("close"), tooltip);
        row_->addWidget(close, 0, Qt::AlignVCenter);
        return close;
    }
    // The banner's outer column: a widget added here lands below the row with the icon.
    QVBoxLayout* body() const { return body_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The colour is taken from the theme at each paint and not stored, so a repaint picks up a
        // changed theme.
        const QColor tint = color_(context_.theme());
        p.setPen(QPen(withOpacity(tint, 0.35), 1));
        p.setBrush(withOpacity(tint, 0.10));
        // The half-pixel inset keeps the whole of the 1 wide border inside the widget; without it
        // the outer half would be cut off.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    }

private:
    ScreenContext& context_;
    ColorPick color_;
    QHBoxLayout* row_;
    QVBoxLayout* body_;
};

// Tiles side by side, equally wide, 10 apart, when there is room for them (at least 300 wide, text
// scale at most 1.3); otherwise stacked at full width.
class TileRow final : public QWidget {
public:
    explicit TileRow(ScreenContext& context) : context_(context)
    {
        layout_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->setSpacing(10);
    }
    void setTiles(const QList<QWidget*>& tiles)
    {
        // Old tiles are deleted later, not at once: a press on a tile can lead through select and
        // rebuild to here while that tile's click is still being handled. takeAt gives up the
        // layout item, so it is deleted here.
        while (QLayoutItem* item = layout_->takeAt(0)) {
            if (QWidget* w = item->widget())
                w->deleteLater();
            delete item;
        }
        // Each tile takes its share of the row whatever its texts would like.
        for (QWidget* tile : tiles) {
            tile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            layout_->addWidget(tile, 1);
        }
        arrange(width());
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override
    {
        if (sideBySide(w)) {
            int tallest = 0;
            // With 3 tiles and w = 320 the two gaps take 20, and each tile is asked for its height
            // at 100. An empty row uses the full width, which avoids dividing by zero.
            const int each = layout_->count() ? (w - 10 * (layout_->count() - 1)) / layout_->count() : w;
            for (int i = 0; i < layout_->count(); ++i)
                if (QWidget* tile = layout_->itemAt(i)->widget())
                    tallest = std::max(tallest, tile->hasHeightForWidth() ? tile->heightForWidth(each) : tile->sizeHint().height());
            return tallest;
        }
        // Each tile adds 10 for the gap below it, and the last 10 is the bottom margin that
        // arrange sets for stacked tiles. Two tiles 80 high come to 180.
        int total = 0;
        for (int i = 0; i < layout_->count(); ++i)
            if (QWidget* tile = layout_->itemAt(i)->widget())
                total += (tile->hasHeightForWidth() ? tile->heightForWidth(w) : tile->sizeHint().height()) + 10;
        return total;
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        arrange(width());
    }

private:
    bool sideBySide(int w) const { return w >= 300 && context_.metrics().textScale <= 1.3; }
    // Direction and bottom margin change together, since heightForWidth counts on the 10 below
    // stacked tiles and on none below a row.
    void arrange(int w)
    {
        const bool across = sideBySide(w);
        layout_->setDirection(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        layout_->setContentsMargins(0, 0, 0, across ? 0 : 10);
    }
    ScreenContext& context_;
    QBoxLayout* layout_;
};

// One entry of the listing: icon, name (bold, two lines at most), the size of a file, a chevron
// for a folder, and the actions button. A folder opens when pressed.
class ItemRow final : public QAbstractButton {
public:
    // onMenu is given the actions button, so that the caller can anchor a menu to it. A file row
    // takes no focus and keeps the plain arrow cursor, because rebuildRows connects the click of
    // folders only.
    ItemRow(ScreenContext& context, const CloudItem& item, std::function<void(QWidget*)> onMenu, bool menuEnabled)
        : context_(context)
    {
        setFocusPolicy(item.isFolder() ? Qt::StrongFocus : Qt::NoFocus);
        // A button's size hint would be its least width: a long name would widen the page.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        setCursor(item.isFolder() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 8, 4, 8);
        row->setSpacing(12);
        row->addWidget(new IconGlyph(context, item.isFolder() ? QStringLiteral("folder") : QStringLiteral("description"), 24,
                                     item.isFolder() ? colors::primary : colors::onSurfaceVariant),
                       0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* name = new TextLabel(context, item.name(), TextRole::bodyLarge, QFont::Bold);
        name->setMaxLines(2);
        name->setNaturalDirection(true);
        texts->addWidget(name);
        // The accessible name gathers what the row shows: "a.txt, 2048 bytes" for a file, just the
        // name for a folder.
        QString spoken = item.name();
        if (!item.isFolder()) {
            const QString size = QString::number(item.size()) + QStringLiteral(" bytes");
            auto* line = new TextLabel(context, size, TextRole::bodySmall, -1, colors::onSurfaceVariant);
            line->setMaxLines(1);
            line->setNaturalDirection(true);
            texts->addWidget(line);
            spoken += QStringLiteral(", ") + size;
        }
        row->addLayout(texts, 1);
        if (item.isFolder())
            row->addWidget(new IconGlyph(context, forwardIcon(context, QStringLiteral("chevron")), 20), 0, Qt::AlignVCenter);
        menu_ = iconButton(context, QStringLiteral("more_vert"), context.texts().cloudFileActions());
        menu_->setEnabled(menuEnabled);
        connect(menu_, &QToolButton::clicked, this, [this, onMenu] { onMenu(menu_); });
        row->addWidget(menu_, 0, Qt::AlignVCenter);
        setAccessibleName(spoken);
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QToolButton* menuButton() const { return menu_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The labels and icons paint themselves. This adds only the highlight behind them, while
        // the row is held down under the pointer or has the focus.
        if (!(underMouse() && isDown()) && !hasFocus())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(context_.theme().colors().primary, 0.08));
        p.drawRoundedRect(QRectF(rect()), 12, 12);
    }

private:
    ScreenContext& context_;
    QToolButton* menu_;
};

// Copies a file into a new one in pieces; false when either side fails.
bool copyStreamed(const QString& from, const QString& to)
{
    QFile in(from);
    QFile out(to);
    // NewOnly makes open fail when the target exists, so a caller that means to replace a file
    // removes it first. An empty source skips the loop and leaves an empty target.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray piece = in.read(copyPiece);
        // read gives an empty array on failure as well as at the end, and the error state tells
        // the two apart. A false result can leave part of the target behind; download and upload
        // both remove it.
        if (piece.isEmpty() && in.error() != QFileDevice::NoError)
            return false;
        if (out.write(piece) != piece.size())
            return false;
    }
    // Written data may still sit in QFile's buffer; the flush brings out a failure that write did
    // not see.
    return out.flush();
}

// The platform's dialogs, shown window-modal without blocking the event loop.
class SystemDialogs final : public CloudFileDialogs {
public:
    explicit SystemDialogs(QWidget* parent) : parent_(parent) {}
    QCoro::Task<std::optional<QString>> saveLocation(QString suggestedName) override
    {
        auto* dialog = new QFileDialog(parent_);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->selectFile(suggestedName);
        // The dialog deletes itself once closed, so after the wait it is read only through this
        // guard. A dialog that is already gone counts as no choice.
        QPointer<QFileDialog> guard(dialog);
        dialog->open();
        const int result = co_await qCoro(dialog, &QFileDialog::finished);
        if (result != QDialog::Accepted || !guard || guard->selectedFiles().isEmpty())
            co_return std::nullopt;
        co_return guard->selectedFiles().first();
    }
    QCoro::Task<QStringList> openFiles() override
    {
        auto* dialog = new QFileDialog(parent_);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setFileMode(QFileDialog::ExistingFiles);
        QPointer<QFileDialog> guard(dialog);
        dialog->open();
        const int result = co_await qCoro(dialog, &QFileDialog::finished);
        // No choice comes back as an empty list, which upload takes as nothing to do.
        if (result != QDialog::Accepted || !guard)
            co_return QStringList();
        co_return guard->selectedFiles();
    }

private:
    // Guarded, because a running transfer can hold these dialogs longer than the parent widget
    // lives.
    QPointer<QWidget> parent_;
};

} // namespace

// The accent of a provider's tile: its icon and, at 0.18 opacity, the disc behind it. The values
// are ARGB with a full alpha of 0xFF. A value outside the cases gives an invalid QColor.
QColor cloudProviderColor(CloudProvider provider)
{
    switch (provider) {
    case CloudProvider::google:
        return QColor::fromRgba(0xFF22C55E);
    case CloudProvider::onedrive:
        return QColor::fromRgba(0xFF22D3EE);
    case CloudProvider::dropbox:
        return QColor::fromRgba(0xFF2F7BFF);
    }
    return {};
}

// Turns a caught exception into the text for the error banner. It is rethrown here so that the
// catch clauses can sort it by type; they are tried from top to bottom. failure must hold an
// exception, as rethrowing an empty pointer is undefined.
QString cloudFailureText(const AppLocalizations& texts, std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const CloudException& e) {
        // typeid of the reference gives the type of the object actually thrown, and == asks for
        // exactly that type. A class derived from one of these would not match and would end at
        // e.message().
        const std::type_info& type = typeid(e);
        if (type == typeid(CloudNoDrive))
            return texts.cloudNoOneDrive();
        if (type == typeid(CloudNameTaken))
            return texts.cloudNameTaken();
        if (type == typeid(CloudStorageFull))
            return texts.cloudStorageFull();
        if (type == typeid(CloudSessionExpired) || type == typeid(CloudUnauthorized))
            return texts.cloudSignInAgain();
        return e.message();
    } catch (const NetworkException&) {
        return texts.cloudNetworkError();
    } catch (const MessageException& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

// The part after the last slash: "/docs/a.txt" gives "a.txt". Without a slash lastIndexOf returns
// -1, so mid(0) keeps the whole text.
QString cloudUploadName(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// Names the local copy of a file to be uploaded: "a/b.txt" at 5000 gives
// "tandelo-cloud-upload-5000-a_b.txt". Slashes, backslashes and control characters become
// underscores, so the result stays a single path component. The cloud still gets the real name,
// which upload passes separately.
QString cloudStagingName(const QString& name, qint64 microseconds)
{
    QString safe = name;
    for (QChar& c : safe)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20)
            c = u'_';
    return QStringLiteral("tandelo-cloud-upload-") + QString::number(microseconds) + u'-' + safe;
}

std::shared_ptr<CloudFileDialogs> systemCloudFileDialogs(QWidget* parent)
{
    return std::make_shared<SystemDialogs>(parent);
}

// The path is copied into the callback, so it does not depend on the caller's variables. Once this
// has been called, sendToDevice no longer removes the file itself.
void deleteWhenTransferEnds(TransferEngine& engine, const QString& transferId, const QString& file)
{
    cleanUpWhenTransferEnds(engine, transferId, [file] { QFile::remove(file); });
}

// A null quota leaves out the quota view, an empty onTap leaves the tile without an action, and an
// empty onAdd leaves out the plus button. The layouts make the tile the parent of its parts, the
// quota view included, so they are deleted with it.
CloudTile::CloudTile(ScreenContext& context, const QString& icon, QColor color, const QString& title,
                     const QString& subtitle, bool checked, bool selected, QWidget* quota, std::function<void()> onTap,
                     std::function<void()> onAdd, const QString& addTooltip, QWidget* parent)
    : QAbstractButton(parent), context_(context), title_(title), subtitle_(subtitle), check_(checked), selected_(selected),
      quota_(quota)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 12);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    auto* badge = new QWidget;
    badge->setFixedSize(40, 40);
    // paintEvent finds the badge by this object name and reads its "tint" property, so both
    // strings must match the ones used there.
    badge->setObjectName(QStringLiteral("badge"));
    auto* badgeLayout = new QHBoxLayout(badge);
    badgeLayout->setContentsMargins(8, 8, 8, 8);
    badgeLayout->addWidget(new IconGlyph(context, icon, 24, [color](const AppTheme&) { return color; }));
    top->addWidget(badge, 0, Qt::AlignTop);
    top->addStretch(1);
    if (onAdd) {
        add_ = iconButton(context, QStringLiteral("add"), addTooltip, colors::primary);
        connect(add_, &QToolButton::clicked, this, [onAdd] { onAdd(); });
        top->addWidget(add_, 0, Qt::AlignTop);
    }
    column->addLayout(top);
    auto* name = new TextLabel(context, title, TextRole::titleSmall, QFont::Bold);
    name->setMaxLines(2);
    column->addWidget(name);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    if (checked)
        line->addWidget(new IconGlyph(context, QStringLiteral("check_circle"), 16,
                                      [](const AppTheme&) { return QColor::fromRgba(0xFF22C55E); }),
                        0, Qt::AlignVCenter);
    auto* sub = new TextLabel(context, subtitle, TextRole::bodySmall, -1, colors::onSurfaceVariant);
    sub->setMaxLines(1);
    sub->setNaturalDirection(true);
    line->addWidget(sub, 1);
    column->addLayout(line);
    if (quota)
        column->addWidget(quota);
    column->addStretch(1);
    setEnabled(true);
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, [onTap] { onTap(); });
    setAccessibleName(title + QStringLiteral(", ") + subtitle);
    // The badge is drawn by the tile, tinted with the provider's colour.
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    badge->setProperty("tint", color);
}

void CloudTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const AppTheme& theme = context_.theme();
    // The inset of 1 leaves room for the outer half of the widest border, the 2 wide one of a
    // selected tile.
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setBrush(theme.colors().surfaceContainerLow);
    if (selected_)
        p.setPen(QPen(theme.colors().primary, 2));
    else
        p.setPen(QPen(hasFocus() ? theme.colors().primary : theme.colors().outlineVariant, 1));
    p.drawRoundedRect(area, 18, 18);
    // A parent paints before its children, so the disc ends up behind the badge's icon. geometry()
    // is in the tile's coordinates, which puts the ellipse exactly where the badge is.
    if (const QWidget* badge = findChild<QWidget*>(QStringLiteral("badge"))) {
        const QColor tint = badge->property("tint").value<QColor>();
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(tint, 0.18));
        p.drawEllipse(QRectF(badge->geometry()));
    }
}

// Builds the parts in their order on the page. The widgets that rebuild expects must exist before
// the first rebuild at the end. loadAccounts comes last, because QCoro starts a task at once, and
// it may call rebuild itself before it returns here.
CloudsPage::CloudsPage(ScreenContext& context, CloudsPageOptions options, QWidget* parent)
    : QWidget(parent), context_(context), options_(std::move(options)), service_(options_.service)
{
    if (!options_.dialogs)
        options_.dialogs = systemCloudFileDialogs(this);
    const AppLocalizations& t = context.texts();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    frame_ = new PageFrame(context, t.navClouds());
    outer->addWidget(frame_);

    // Wraps a part in a box with a gap below it. The page shows and hides the box, not the part,
    // so a hidden banner takes its gap with it.
    auto spaced = [](QWidget* part, int below) {
        auto* box = new QWidget;
        auto* l = new QVBoxLayout(box);
        l->setContentsMargins(0, 0, 0, below);
        l->addWidget(part);
        return box;
    };

    auto* error = new Banner(context, QStringLiteral("error"), colors::error, errorLabel_);
    errorBanner_ = spaced(error, 10);
    frame_->addPart(errorBanner_);
    auto* info = new Banner(context, QStringLiteral("check_circle"), colors::primary, infoLabel_);
    infoBanner_ = spaced(info, 10);
    frame_->addPart(infoBanner_);
    auto* signIn = new Banner(context, QStringLiteral("open_in_browser"), colors::primary, signInLabel_);
    signInCancel_ = signIn->addClose(t.cancel());
    connect(signInCancel_, &QToolButton::clicked, this, [this] { service().cancelSignIn(); });
    auto* waiting = new QProgressBar;
    // A range of 0 to 0 makes Qt show a busy bar without a share, as there is no measure of how
    // far a sign-in has come.
    waiting->setRange(0, 0);
    waiting->setTextVisible(false);
    waiting->setMaximumHeight(6);
    waiting->setAccessibleName(t.cloudAccounts());
    signIn->body()->addWidget(waiting);
    signInBanner_ = spaced(signIn, 10);
    frame_->addPart(signInBanner_);
    // The title of this banner never changes, so its label is needed only here and not as a
    // member.
    TextLabel* transferTitle = nullptr;
    auto* transfer = new Banner(context, QStringLiteral("sync"), colors::primary, transferTitle);
    transferTitle->setText(t.cloudTransfer());
    transferCancel_ = transfer->addClose(t.cancel());
    connect(transferCancel_, &QToolButton::clicked, this, [this] {
        // operation_ is null between transfers, so a press that comes too late does nothing.
        if (operation_)
            operation_->cancel();
    });
    transferBar_ = new QProgressBar;
    transferBar_->setTextVisible(false);
    transferBar_->setMaximumHeight(6);
    transferBar_->setAccessibleName(t.cloudTransfer());
    transfer->body()->addWidget(transferBar_);
    transferLine_ = new TextLabel(context, QString(), TextRole::bodySmall, -1, colors::onSurfaceVariant);
    transferLine_->setLeftToRightText();
    transfer->body()->addWidget(transferLine_);
    transferBanner_ = spaced(transfer, 10);
    frame_->addPart(transferBanner_);

    frame_->addPart(new SectionHeader(context, t.cloudAccounts()));
    auto* tiles = new TileRow(context);
    tileRow_ = tiles;
    frame_->addPart(spaced(tileRow_, 14));

    bodyText_ = new TextLabel(context, t.cloudsBody(), TextRole::bodyMedium, -1, colors::onSurfaceVariant);
    frame_->addPart(spaced(bodyText_, 14));

    accountPart_ = new QWidget;
    accountBox_ = new QVBoxLayout(accountPart_);
    accountBox_->setContentsMargins(0, 0, 0, 14);
    accountBox_->setSpacing(10);
    auto* card = new SoftCard(context, QMargins(16, 14, 16, 10));
    remove_ = textButton(context, t.cloudRemoveAccount(), QStringLiteral("link_off"));
    connect(remove_, &QPushButton::clicked, this, [this] { disconnectAccount(); });
    auto* removeRow = new QHBoxLayout;
    removeRow->addStretch(1);
    removeRow->addWidget(remove_);
    card->body()->addLayout(removeRow);
    // rebuild reaches this card as item 0 of accountBox_ when it inserts the account field, so the
    // card has to stay the first entry.
    accountBox_->addWidget(card);
    accountBox_->addWidget(new SectionHeader(context, t.cloudFiles()));

    auto* searchRow = new QHBoxLayout;
    searchRow->setSpacing(8);
    search_ = new QLineEdit;
    search_->setPlaceholderText(QCoreApplication::translate("QLineEdit", "Search"));
    search_->setClearButtonEnabled(true);
    search_->addAction(MaterialIcons::icon(QStringLiteral("search"), context.theme().colors().onSurfaceVariant),
                       QLineEdit::LeadingPosition);
    search_->setAccessibleName(search_->placeholderText());
    // loadItems reads the text when it runs. Typing alone starts no request; Return and the two
    // buttons beside the field do.
    connect(search_, &QLineEdit::returnPressed, this, [this] { loadItems(); });
    searchRow->addWidget(search_, 1);
    QToolButton* go = iconButton(context, forwardIcon(context, QStringLiteral("arrow")), search_->placeholderText());
    connect(go, &QToolButton::clicked, this, [this] { loadItems(); });
    searchRow->addWidget(go);
    QToolButton* refresh = iconButton(context, QStringLiteral("refresh"), t.cloudRefresh());
    connect(refresh, &QToolButton::clicked, this, [this] { loadItems(); });
    searchRow->addWidget(refresh);
    accountBox_->addLayout(searchRow);

    auto* toolRow = new QHBoxLayout;
    toolRow->setSpacing(8);
    back_ = textButton(context, QString(),
                       context.layoutDirection() == Qt::RightToLeft ? QStringLiteral("arrow_forward") : QStringLiteral("arrow_back"));
    connect(back_, &QPushButton::clicked, this, [this] { goBack(); });
    toolRow->addWidget(back_);
    toolRow->addStretch(1);
    newFolder_ = iconButton(context, QStringLiteral("create_new_folder"), t.cloudNewFolder(), colors::primary);
    connect(newFolder_, &QToolButton::clicked, this, [this] { newFolder(); });
    toolRow->addWidget(newFolder_);
    upload_ = filledButton(context, t.cloudUpload(), QStringLiteral("upload"));
    connect(upload_, &QPushButton::clicked, this, [this] { upload(); });
    toolRow->addWidget(upload_);
    accountBox_->addLayout(toolRow);

    listingBar_ = new QProgressBar;
    listingBar_->setRange(0, 0);
    listingBar_->setTextVisible(false);
    listingBar_->setMaximumHeight(6);
    listingBar_->setAccessibleName(t.cloudFiles());
    accountBox_->addWidget(listingBar_);
    rowsBox_ = new QWidget;
    rowsLayout_ = new QVBoxLayout(rowsBox_);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(2);
    accountBox_->addWidget(rowsBox_);
    noFiles_ = new TextLabel(context, t.cloudNoFiles(), TextRole::bodyMedium, -1, colors::onSurfaceVariant);
    noFiles_->setAlignment(Qt::AlignHCenter);
    accountBox_->addWidget(noFiles_);
    frame_->addPart(accountPart_);

    navRow_ = new TileRow(context);
    {
        QList<QWidget*> nav;
        for (AppDestination d : {AppDestination::servers, AppDestination::sync}) {
            auto* tile = new CloudTile(context, destinationIcon(d), QColor::fromRgba(0xFF7C5CFF), destinationLabel(d, t),
                                       QString(), false, false, nullptr,
                                       [this, d] {
                                           // navigate is optional; without it a press on these
                                           // tiles does nothing.
                                           if (options_.navigate)
                                               options_.navigate(d);
                                       },
                                       {}, QString());
            nav.append(tile);
        }
        static_cast<TileRow*>(navRow_)->setTiles(nav);
    }
    frame_->addPart(spaced(navRow_, 14));

    frame_->addPart(new SectionHeader(context, t.quickAccess()));
    frame_->addPart(new QuickAccess(context));

    // Whether navRow_ is shown depends on the layout class, so a change of metrics has to go
    // through rebuild.
    connect(&context, &ScreenContext::metricsChanged, this, [this] { rebuild(); });
    rebuild();
    loadAccounts();
}

CloudsPage::~CloudsPage()
{
    // The coroutine that started the transfer owns the operation in its frame, so the pointer
    // still holds here. That coroutine goes on after the page is gone, and the cancel is how it
    // learns to stop.
    if (operation_)
        operation_->cancel();
}

CloudService& CloudsPage::service()
{
    return *shared();
}

// Creates the service on first use when the options gave none. Coroutines keep the returned
// pointer in their frame, so a request under way does not lose the service when the page is
// destroyed.
std::shared_ptr<CloudService> CloudsPage::shared()
{
    if (!service_)
        service_ = std::make_shared<CloudService>();
    return service_;
}

// The id of the folder opened last, or nothing at the top of the account. With path_ holding Docs
// and then Photos it is the id of Photos.
std::optional<QString> CloudsPage::currentFolder() const
{
    if (path_.isEmpty())
        return std::nullopt;
    return path_.last().id();
}

// Clears the messages of the previous action along with setting busy_. Whoever calls this has to
// reset busy_ on each way out that finds the page still alive, or the controls stay disabled.
void CloudsPage::startWork()
{
    busy_ = true;
    error_.reset();
    info_.reset();
    rebuild();
}

// Sets a message but does not rebuild: the callers go on to endTransfer, which does. A cancelled
// transfer is reported in info_, not as an error. The catch-all only ends this first sorting;
// cloudFailureText then rethrows the same exception.
void CloudsPage::fail(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const CloudCancelled&) {
        info_ = context_.texts().transferCancelled();
        return;
    } catch (...) {
    }
    error_ = cloudFailureText(context_.texts(), failure);
}

QCoro::Task<void> CloudsPage::loadAccounts()
{
    QPointer<CloudsPage> self(this);
    std::shared_ptr<CloudService> keep = shared();
    try {
        auto reading = keep->accounts();
        const QList<CloudAccount> accounts = co_await reading;
        if (!self)
            co_return;
        accounts_ = accounts;
        // The first account becomes the selected one. With none, account_ is empty and the listing
        // at the end is skipped.
        account_ = accounts_.isEmpty() ? std::nullopt : std::optional<CloudAccount>(accounts_.first());
        loading_ = false;
        rowsStale_ = true;
        rebuild();
    } catch (...) {
        // A failure can also arrive after the page has been destroyed, so self is looked at here
        // too before any member is touched.
        if (!self)
            co_return;
        error_ = cloudFailureText(context_.texts(), std::current_exception());
        loading_ = false;
        rebuild();
        co_return;
    }
    if (account_) {
        auto listing = loadItems();
        co_await listing;
    }
}

QCoro::Task<void> CloudsPage::loadItems()
{
    if (!account_)
        co_return;
    QPointer<CloudsPage> self(this);
    std::shared_ptr<CloudService> keep = shared();
    // Gives this listing a number. If listing 2 starts while 1 is still waiting, then 1 finds
    // listing_ at 2 when it returns and drops its result. It also leaves loading_ alone, since
    // that now belongs to listing 2.
    const quint64 mine = ++listing_;
    loading_ = true;
    error_.reset();
    rebuild();
    // Account, folder and query are copied before the wait, because the user can change all of
    // them while the request runs.
    const CloudAccount account = *account_;
    const std::optional<QString> folder = currentFolder();
    const QString query = search_->text().trimmed();
    try {
        auto listing = keep->list(account, folder, query);
        const QList<CloudItem> items = co_await listing;
        if (!self || mine != listing_)
            co_return;
        items_ = items;
    } catch (...) {
        if (!self || mine != listing_)
            co_return;
        // items_ is not touched on failure, so the earlier entries stay in view below the error.
        error_ = cloudFailureText(context_.texts(), std::current_exception());
    }
    loading_ = false;
    rowsStale_ = true;
    rebuild();
}

// Path, items and search text belong to the account shown before, so they are cleared ahead of the
// new listing. The task from loadItems can be dropped: QCoro has already started it, and it turns
// request failures into error_ itself.
void CloudsPage::select(const CloudAccount& account)
{
    account_ = account;
    path_.clear();
    items_.clear();
    search_->clear();
    rowsStale_ = true;
    rebuild();
    loadItems();
}

QCoro::Task<void> CloudsPage::connectProvider(CloudProvider provider)
{
    QPointer<CloudsPage> self(this);
    std::shared_ptr<CloudService> keep = shared();
    // A provider that is not configured gets a snack bar only; the busy state has not begun, so
    // there is nothing to undo.
    if (!keep->isConfigured(provider)) {
        context_.snackBars().show(context_.texts().cloudNotConfigured(cloudProviderDisplayName(provider)));
        co_return;
    }
    startWork();
    // startWork has cleared the old messages; connecting_ then makes the next rebuild show the
    // sign-in banner with this provider's name.
    connecting_ = provider;
    rebuild();
    bool connected = false;
    try {
        auto signIn = keep->connect(provider);
        const CloudAccount account = co_await signIn;
        if (!self)
            co_return;
        // Signing in again to a known account replaces its entry and moves it to the end, so the
        // list holds an id only once.
        accounts_.removeIf([&](const CloudAccount& a) { return a.id() == account.id(); });
        accounts_.append(account);
        account_ = account;
        path_.clear();
        items_.clear();
        search_->clear();
        // Reached only after a complete sign-in. A cancelled one gets past this without a message,
        // and other failures set error_; in both cases the earlier selection stays.
        connected = true;
    } catch (const CloudCancelled&) {
    } catch (...) {
        if (!self)
            co_return;
        error_ = cloudFailureText(context_.texts(), std::current_exception());
    }
    if (!self)
        co_return;
    // busy_ ends before the listing starts, so the controls work again while the files are still
    // loading.
    busy_ = false;
    connecting_.reset();
    rowsStale_ = true;
    rebuild();
    if (connected) {
        auto listing = loadItems();
        co_await listing;
    }
}

QCoro::Task<void> CloudsPage::disconnectAccount()
{
    if (!account_)
        co_return;
    QPointer<CloudsPage> self(this);
    std::shared_ptr<CloudService> keep = shared();
    // A copy, because account_ may hold another account by the time the answer comes.
    const CloudAccount account = *account_;
    try {
        auto removing = keep->disconnect(account);
        co_await removing;
        if (!self)
            co_return;
        // The list changes only after the service has finished without an error; a failure keeps
        // the account and shows the reason.
        accounts_.removeIf([&](const CloudAccount& a) { return a.id() == account.id(); });
        account_ = accounts_.isEmpty() ? std::nullopt : std::optional<CloudAccount>(accounts_.first());
        path_.clear();
        items_.clear();
        rowsStale_ = true;
        rebuild();
    } catch (...) {
        if (!self)
            co_return;
        error_ = cloudFailureText(context_.texts(), std::current_exception());
        rebuild();
        co_return;
    }
    if (account_) {
        auto listing = loadItems();
        co_await listing;
    }
}

// The folder goes on the path first, because loadItems takes its target from currentFolder.
// Clearing the search keeps an old query from being sent along with the new folder.
void CloudsPage::openFolder(const CloudItem& folder)
{
    path_.append(folder);
    search_->clear();
    loadItems();
}

void CloudsPage::goBack()
{
    // At the top of the account there is nothing to leave, and removeLast must not be called on an
    // empty list.
    if (path_.isEmpty())
        return;
    path_.removeLast();
    loadItems();
}

// Runs one change in the cloud with the page busy, then lists the folder again. action is taken by
// value because a coroutine lambda reads its captures from the closure, not from its own frame.
// The copy held here keeps that closure alive until the task has ended.
QCoro::Task<void> CloudsPage::edit(std::function<QCoro::Task<void>()> action)
{
    QPointer<CloudsPage> self(this);
    startWork();
    try {
        auto doing = action();
        co_await doing;
        if (!self)
            co_return;
        // loadItems reports a failed listing itself, so the catch below is for failures of the
        // action. Rows built during this listing start with their menu buttons disabled, as busy_
        // is still set; the rebuild at the end enables them.
        auto listing = loadItems();
        co_await listing;
    } catch (...) {
        if (!self)
            co_return;
        error_ = cloudFailureText(context_.texts(), std::current_exception());
    }
    if (!self)
        co_return;
    busy_ = false;
    rebuild();
}

// Not a coroutine itself: it passes on the task from askName. The callers treat a missing name and
// an empty one alike and change nothing.
QCoro::Task<std::optional<QString>> CloudsPage::askForName(QString title, QString initial)
{
    AskNameOptions ask;
    ask.label = context_.texts().cloudName();
    return askName(context_, std::move(initial), std::move(title), ask);
}

std::shared_ptr<CloudOperation> CloudsPage::beginTransfer()
{
    auto operation = std::make_shared<CloudOperation>();
    // The operation can outlive the page, so progress reaches the page through a QPointer and is
    // ignored once the page is gone.
    operation->onProgress = [self = QPointer<CloudsPage>(this)] {
        if (self)
            self->showProgress();
    };
    // The caller's shared pointer owns the operation; this one only lends it to the cancel button,
    // showProgress and the destructor. It is set before startWork, so that the rebuild there
    // already shows the transfer banner.
    operation_ = operation.get();
    startWork();
    return operation;
}

// Has to run before the caller lets go of the operation, or operation_ would point to a deleted
// object. Messages are set before this call, because its rebuild is what brings them to the
// screen.
void CloudsPage::endTransfer()
{
    operation_ = nullptr;
    busy_ = false;
    rebuild();
}

QCoro::Task<void> CloudsPage::newFolder()
{
    if (!account_)
        co_return;
    QPointer<CloudsPage> self(this);
    // Folder and account are taken before the dialog opens, so the new folder goes where the user
    // was when asking for it.
    const std::optional<QString> folder = currentFolder();
    const CloudAccount account = *account_;
    auto asking = askForName(context_.texts().cloudNewFolder(), QString());
    const std::optional<QString> name = co_await asking;
    if (!self || !name || name->isEmpty())
        co_return;
    std::shared_ptr<CloudService> keep = shared();
    const QString chosen = *name;
    // The closure carries copies of all it needs, the service included, so the request does not
    // depend on the page's members.
    auto editing = edit([keep, account, chosen, folder]() -> QCoro::Task<void> {
        auto creating = keep->createFolder(account, chosen, folder);
        co_await creating;
    });
    co_await editing;
}

QCoro::Task<void> CloudsPage::rename(CloudItem item)
{
    if (!account_)
        co_return;
    QPointer<CloudsPage> self(this);
    const CloudAccount account = *account_;
    auto asking = askForName(context_.texts().cloudRename(), item.name());
    const std::optional<QString> name = co_await asking;
    // An unchanged name sends no request, just like a dismissed dialog or an empty one.
    if (!self || !name || name->isEmpty() || *name == item.name())
        co_return;
    std::shared_ptr<CloudService> keep = shared();
    const QString chosen = *name;
    auto editing = edit([keep, account, item, chosen]() -> QCoro::Task<void> {
        auto renaming = keep->rename(account, item, chosen);
        co_await renaming;
    });
    co_await editing;
}

// Fetches into a temporary file first and asks for the target afterwards, so the page stays busy
// until the save dialog has been answered. Once fetched, the temporary file is removed whatever
// comes next: success, failure, a dismissed dialog or a page that is gone.
QCoro::Task<void> CloudsPage::download(CloudItem item)
{
    if (!account_)
        co_return;
    QPointer<CloudsPage> self(this);
    std::shared_ptr<CloudService> keep = shared();
    // Held in the frame, so the dialogs object outlives a page that is destroyed during a wait.
    std::shared_ptr<CloudFileDialogs> dialogs = options_.dialogs;
    const CloudAccount account = *account_;
    const std::shared_ptr<CloudOperation> operation = beginTransfer();
    QString temporary;
    try {
        auto fetching = keep->download(account, item, *operation);
        temporary = co_await fetching;
        // Without the page there is nobody to ask for a target. The throw skips to the clean-up,
        // and the catch reports nothing because self is null.
        if (!self)
            throw CloudCancelled();
        auto choosing = dialogs->saveLocation(item.downloadName());
        const std::optional<QString> target = co_await choosing;
        if (self && target) {
            // copyStreamed refuses a file that exists, so the one chosen for replacement goes
            // first. If the copy fails halfway, the partial file is removed too.
            QFile::remove(*target);
            if (!copyStreamed(temporary, *target)) {
                QFile::remove(*target);
                throw StateError(QStringLiteral("Cannot write ") + *target);
            }
            info_ = context_.texts().cloudDownloadExport() + QStringLiteral(" · ") + context_.texts().transferCompleted();
        }
    } catch (...) {
        if (self)
            fail(std::current_exception());
    }
    if (!temporary.isEmpty())
        QFile::remove(temporary);
    if (self)
        endTransfer();
}

QCoro::Task<void> CloudsPage::upload()
{
    if (!account_)
        co_return;
    QPointer<CloudsPage> self(this);
    std::shared_ptr<CloudService> keep = shared();
    std::shared_ptr<CloudFileDialogs> dialogs = options_.dialogs;
    auto choosing = dialogs->openFiles();
    const QStringList files = co_await choosing;
    if (!self || files.isEmpty())
        co_return;
    const CloudAccount account = *account_;
    const std::optional<QString> folder = currentFolder();
    const QString staging = options_.temporaryFolder.isEmpty() ? QDir::tempPath() : options_.temporaryFolder;
    const std::shared_ptr<CloudOperation> operation = beginTransfer();
    bool done = false;
    try {
        // Files go one at a time. The first failure or a cancel ends the run, and the files after
        // it are not sent.
        for (const QString& file : files) {
            if (operation->cancelled() || !self)
                throw CloudCancelled();
            if (!QDir().mkpath(staging))
                throw StateError(QStringLiteral("Cannot make the folder ") + staging);
            const QString name = cloudUploadName(file);
            // Milliseconds times 1000 give the microseconds the name asks for, in steps of a
            // thousand. Two files with the same name in one step do not clash, as each copy is
            // removed before the next one is made.
            const QString copyPath =
                QDir(staging).filePath(cloudStagingName(name, QDateTime::currentMSecsSinceEpoch() * 1000));
            // Keeps the exception until the staging copy has been removed, so success and failure
            // share one clean-up. It is then thrown on to the outer catch, which ends the loop.
            std::exception_ptr failure;
            try {
                if (!copyStreamed(file, copyPath))
                    throw StateError(QStringLiteral("Cannot read ") + file);
                auto sending = keep->upload(account, copyPath, folder, name, *operation);
                co_await sending;
            } catch (...) {
                failure = std::current_exception();
            }
            QFile::remove(copyPath);
            if (failure)
                std::rethrow_exception(failure);
        }
        done = true;
    } catch (...) {
        if (self)
            fail(std::current_exception());
    }
    if (!self)
        co_return;
    // Set before endTransfer, whose rebuild shows it. The listing that follows clears error_ but
    // not info_, so the message stays while the new files appear.
    if (done)
        info_ = context_.texts().cloudUpload() + QStringLiteral(" · ") + context_.texts().transferCompleted();
    endTransfer();
    if (done) {
        auto listing = loadItems();
        co_await listing;
    }
}

QCoro::Task<void> CloudsPage::copy(CloudItem item)
{
    if (!account_)
        co_return;
    QPointer<CloudsPage> self(this);
    std::shared_ptr<CloudService> keep = shared();
    const CloudAccount account = *account_;
    QList<Choice<QString>> choices;
    // The dialog returns an account id, and this map leads from it back to the account. It is a
    // copy, so a change of accounts_ while the dialog is open does not matter here.
    QMap<QString, CloudAccount> others;
    for (const CloudAccount& a : accounts_)
        if (a.id() != account.id()) {
            choices.append({a.id(), QStringLiteral("cloud"), cloudProviderDisplayName(a.provider()), a.label()});
            others.insert(a.id(), a);
        }
    // Without a second account there is no target: the page says so, and neither the dialog nor
    // the busy state begins.
    if (others.isEmpty()) {
        error_ = context_.texts().cloudConnectAnother();
        info_.reset();
        rebuild();
        co_return;
    }
    auto asking = showChoiceDialog(context_, choices, context_.texts().cloudCopyToCloud());
    const std::optional<QString> chosen = co_await asking;
    if (!self || !chosen || !others.contains(*chosen))
        co_return;
    const CloudAccount target = others.constFind(*chosen).value();
    const std::shared_ptr<CloudOperation> operation = beginTransfer();
    try {
        auto copying = keep->copy(account, item, target, *operation);
        co_await copying;
        if (self)
            info_ = context_.texts().cloudCopyToCloud() + QStringLiteral(" · ") + cloudProviderDisplayName(target.provider()) +
                    QStringLiteral(" · ") + context_.texts().transferCompleted();
    } catch (...) {
        if (self)
            fail(std::current_exception());
    }
    if (self)
        endTransfer();
}

QCoro::Task<void> CloudsPage::sendToDevice(CloudItem item)
{
    if (!account_)
        co_return;
    QPointer<CloudsPage> self(this);
    std::shared_ptr<CloudService> keep = shared();
    const CloudAccount account = *account_;
    TransferEngine& engine = context_.controller().transfers();
    // Sending needs the FileTransferEngine interface, so the cast gives null for other engines. An
    // UnavailableTransferEngine is refused as well, even where this first cast succeeds.
    auto* working = dynamic_cast<FileTransferEngine*>(&engine);
    if (!working || dynamic_cast<UnavailableTransferEngine*>(&engine)) {
        error_ = context_.texts().cloudLocalUnavailable();
        info_.reset();
        rebuild();
        co_return;
    }
    // working is a plain pointer to the same object and may be used only while this guard holds.
    // That is why the guard is checked again after the dialog and after the download.
    QPointer<TransferEngine> engineGuard(&engine);
    QList<Choice<QString>> choices;
    QMap<QString, DiscoveredPeer> peers;
    // The choices are a snapshot: a device found after the dialog opens is not offered, and the
    // chosen peer is taken from this copy, not looked up again.
    for (const DiscoveredPeer& peer : context_.controller().discovery().currentPeers()) {
        choices.append({peer.key(), QStringLiteral("devices"), peerDisplayText(peer.device().alias()), peer.address()});
        peers.insert(peer.key(), peer);
    }
    auto picking = showChoiceDialog(context_, choices, context_.texts().cloudSendToDevice());
    const std::optional<QString> chosen = co_await picking;
    if (!self || !chosen || !peers.contains(*chosen) || !engineGuard)
        co_return;
    const DiscoveredPeer peer = peers.constFind(*chosen).value();
    const std::shared_ptr<CloudOperation> operation = beginTransfer();
    QString temporary;
    // Tells who removes the temporary file. The file is still needed after sendItems returns, so
    // deleteWhenTransferEnds takes it over and this becomes true. After a failure, a cancel or the
    // loss of the engine it stays false, and the file is removed below.
    bool handedOver = false;
    try {
        auto fetching = keep->download(account, item, *operation);
        temporary = co_await fetching;
        if (!self || !engineGuard)
            throw CloudCancelled();
        const QList<TransferSource> sources{TransferSource(temporary, item.downloadName())};
        auto sending = working->sendItems(peer, sources, {});
        const TransferSession session = co_await sending;
        if (engineGuard) {
            deleteWhenTransferEnds(*engineGuard, session.id(), temporary);
            handedOver = true;
        }
        if (self)
            info_ = context_.texts().transferQueued();
    } catch (...) {
        if (self)
            fail(std::current_exception());
    }
    if (!handedOver && !temporary.isEmpty())
        QFile::remove(temporary);
    if (self)
        endTransfer();
}

// The first part of each pair is the value that runMenuEntry compares with, so a new entry needs a
// branch there as well.
QList<std::pair<QString, QString>> CloudsPage::menuEntries(const CloudItem& item) const
{
    const AppLocalizations& t = context_.texts();
    QList<std::pair<QString, QString>> entries{{QStringLiteral("rename"), t.cloudRename()}};
    if (item.isFolder()) {
        entries.append({QStringLiteral("folder"), t.folderCopy()});
    } else {
        entries.append({QStringLiteral("download"), t.cloudDownloadExport()});
        entries.append({QStringLiteral("copy"), t.cloudCopyToCloud()});
        entries.append({QStringLiteral("send"), t.cloudSendToDevice()});
    }
    return entries;
}

// Starts the chosen action without waiting for it; an unknown value does nothing. The coroutines
// take the item by value, because this reference may no longer hold when they resume.
void CloudsPage::runMenuEntry(const CloudItem& item, const QString& value)
{
    if (value == QLatin1String("rename"))
        rename(item);
    else if (value == QLatin1String("folder"))
        copyFolder(item);
    else if (value == QLatin1String("download"))
        download(item);
    else if (value == QLatin1String("copy"))
        copy(item);
    else if (value == QLatin1String("send"))
        sendToDevice(item);
}

void CloudsPage::copyFolder(const CloudItem& folder)
{
    if (!account_)
        return;
    // A copy of the page's settings, so that source and name can be filled in for this folder
    // without touching options_.
    FolderCopyOptions options = options_.folderCopy;
    options.source = SyncEndpoint(SyncKind::cloud, folder.id(), account_->id());
    options.name = folder.name();
    runDetached(copyFolderFlow(context_, this, std::move(options)));
}

// Called for each progress report and from every rebuild, so the banner also disappears here once
// endTransfer has cleared operation_.
void CloudsPage::showProgress()
{
    transferBanner_->setVisible(operation_ != nullptr);
    if (!operation_)
        return;
    const qint64 done = operation_->done();
    const qint64 total = operation_->total();
    // Without a total no share can be worked out, so the bar runs as a busy bar.
    if (total < 1) {
        transferBar_->setRange(0, 0);
    } else {
        transferBar_->setRange(0, 1000);
        // Thousandths keep byte counts out of the bar's int range: 512 of 2048 gives 0.25 and a
        // value of 250. A count above the total is held at 1000.
        transferBar_->setValue(int(std::clamp(double(done) / double(total), 0.0, 1.0) * 1000));
    }
    transferLine_->setText(QString::number(done) + QStringLiteral(" / ") + QString::number(total) + QStringLiteral(" bytes"));
}

void CloudsPage::askQuota(const CloudAccount& account)
{
    if (quotaAsked_.contains(account.id()))
        return;
    // Marked before the request goes out. The answer calls rebuild, which builds the tiles and so
    // comes back here; without the mark each answer would start another request.
    quotaAsked_.insert(account.id());
    ++quotaRequests_;
    std::shared_ptr<CloudService> keep = shared();
    // The lambda captures nothing and gets its data as parameters, which are copied into the
    // coroutine's frame. Captures would be lost with this temporary closure at the end of the
    // statement, while the request is still waiting.
    [](QPointer<CloudsPage> self, std::shared_ptr<CloudService> keep, CloudAccount account) -> QCoro::Task<void> {
        std::optional<CloudQuota> quota;
        try {
            auto asking = keep->quota(account);
            quota = co_await asking;
        } catch (...) {
        }
        if (!self)
            co_return;
        // After a failed request quota is empty and is stored like that: the tile shows no quota,
        // and the mark in quotaAsked_ keeps the account from being asked again.
        self->quotas_.insert(account.id(), quota);
        self->rebuild();
    }(this, keep, account);
}

QWidget* CloudsPage::buildTile(CloudProvider provider)
{
    const AppLocalizations& t = context_.texts();
    QList<CloudAccount> mine;
    for (const CloudAccount& a : accounts_)
        if (a.provider() == provider)
            mine.append(a);
    // The account the tile speaks for: the selected one if it belongs to this provider, otherwise
    // the provider's first. It stays empty when the provider has no account.
    std::optional<CloudAccount> shown;
    if (account_ && account_->provider() == provider)
        shown = account_;
    else if (!mine.isEmpty())
        shown = mine.first();
    QString subtitle = shown ? shown->label() : service().isConfigured(provider) ? QStringLiteral("+") : t.cloudNotConfiguredShort();
    QWidget* quota = nullptr;
    if (shown) {
        askQuota(*shown);
        // No entry means that no answer has come yet, and an empty entry that the request failed.
        // A view is made only for a real value, hence the two tests and the double dereference.
        const auto known = quotas_.constFind(shown->id());
        if (known != quotas_.cend() && *known)
            quota = new CloudQuotaView(context_, **known);
    }
    std::function<void()> onTap;
    // While the page is busy the tile gets no handler at all. shown is captured as a copy, so a
    // press selects the account that the tile displays.
    if (!busy_)
        onTap = [this, provider, shown] {
            if (shown)
                select(*shown);
            else
                connectProvider(provider);
        };
    std::function<void()> onAdd;
    // The plus button is for adding a further account. Without an account the press on the tile
    // itself starts the sign-in.
    if (!mine.isEmpty() && !busy_)
        onAdd = [this, provider] { connectProvider(provider); };
    auto* tile = new CloudTile(context_, providerIcon(provider), cloudProviderColor(provider), cloudProviderDisplayName(provider),
                               subtitle, !mine.isEmpty(), account_ && account_->provider() == provider, quota, onTap, onAdd,
                               cloudProviderDisplayName(provider) + QStringLiteral(" +"));
    tile->setEnabled(!busy_);
    return tile;
}

void CloudsPage::rebuildRows()
{
    // Deleted later, because the click handler of one of these rows may still be running further
    // up the call chain.
    for (QAbstractButton* row : rows_)
        row->deleteLater();
    rows_.clear();
    for (const CloudItem& item : items_) {
        auto* row = new ItemRow(
            context_, item,
            [this, item](QWidget* anchor) {
                // As in askQuota, the data goes in as parameters and not as captures. A rebuild
                // can replace the row while its menu is open, so the item is a copy and the anchor
                // is guarded.
                [](QPointer<CloudsPage> self, CloudItem item, QPointer<QWidget> anchor) -> QCoro::Task<void> {
                    if (!self || !anchor)
                        co_return;
                    QList<QAction*> actions;
                    // Handed to menuAction as the owner of the actions. It has no parent of its
                    // own, so it is deleted by hand as soon as the menu has answered.
                    auto* owner = new QObject;
                    for (const auto& [value, label] : self->menuEntries(item))
                        actions.append(menuAction(self->context_, value, QStringLiteral("chevron_right"), label, owner));
                    auto showing = showMenu(self->context_, anchor, actions);
                    const std::optional<QVariant> chosen = co_await showing;
                    delete owner;
                    if (self && chosen)
                        self->runMenuEntry(item, chosen->toString());
                }(this, item, anchor);
            },
            !busy_);
        // File rows are left unconnected, so pressing one does nothing; their actions are behind
        // the menu button.
        if (item.isFolder())
            connect(row, &QAbstractButton::clicked, this, [this, item] { openFolder(item); });
        rowsLayout_->addWidget(row);
        rows_.append(row);
    }
}

// Brings the widgets into line with the page's state and can be called as often as needed. The
// provider tiles are made anew each time, the file rows only when rowsStale_ is set. A method that
// changes items_ therefore has to set rowsStale_ before it calls this.
void CloudsPage::rebuild()
{
    const AppLocalizations& t = context_.texts();
    errorBanner_->setVisible(error_.has_value());
    errorLabel_->setText(error_.value_or(QString()));
    infoBanner_->setVisible(info_.has_value());
    infoLabel_->setText(info_.value_or(QString()));
    signInBanner_->setVisible(connecting_.has_value());
    if (connecting_)
        signInLabel_->setText(cloudProviderDisplayName(*connecting_));
    showProgress();

    QList<QWidget*> tiles;
    tiles_.clear();
    for (CloudProvider provider : tileOrder) {
        QWidget* tile = buildTile(provider);
        tiles.append(tile);
        tiles_.append(static_cast<CloudTile*>(tile));
    }
    static_cast<TileRow*>(tileRow_)->setTiles(tiles);

    // The introduction waits until loading has ended, so it does not flash up before the accounts
    // are known.
    bodyText_->setVisible(accounts_.isEmpty() && !loading_);
    accountPart_->setVisible(!accounts_.isEmpty());
    QList<std::pair<QString, QString>> choices;
    for (const CloudAccount& a : accounts_)
        choices.append({a.id(), cloudProviderDisplayName(a.provider()) + QStringLiteral(" · ") + a.label()});
    const QString current = account_ ? account_->id() : QString();
    // The field is made at the first rebuild and placed at the top of the card. Later calls only
    // refill it, as it may be the very sender: its callback leads through select back to here.
    if (!accountField_) {
        accountField_ = new SelectField<QString>(context_, context_.texts().cloudAccount(), current, choices, [this](const QString& id) {
            for (const CloudAccount& a : accounts_)
                if (a.id() == id) {
                    // a refers into accounts_, which select leaves unchanged. The return ends the
                    // search, since ids occur once.
                    select(a);
                    return;
                }
        });
        static_cast<SoftCard*>(accountBox_->itemAt(0)->widget())->body()->insertWidget(0, accountField_);
    } else {
        static_cast<SelectField<QString>*>(accountField_)->rebuild(current, choices);
    }
    accountField_->setEnabled(!busy_);
    remove_->setEnabled(!busy_);
    back_->setVisible(!path_.isEmpty());
    back_->setText(path_.isEmpty() ? QString() : path_.last().name());
    newFolder_->setEnabled(!busy_);
    upload_->setEnabled(!busy_);
    listingBar_->setVisible(loading_);
    if (rowsStale_) {
        rowsStale_ = false;
        rebuildRows();
    } else {
        // The rows are kept, and only their menu buttons follow busy_. The cast relies on
        // rebuildRows putting nothing but ItemRow objects into rows_.
        for (QAbstractButton* row : rows_)
            static_cast<ItemRow*>(row)->menuButton()->setEnabled(!busy_);
    }
    noFiles_->setVisible(!loading_ && items_.isEmpty());
    navRow_->setVisible(context_.metrics().layoutClass() == LayoutClass::compact);
    Q_UNUSED(t);
}

} // namespace tandelo
