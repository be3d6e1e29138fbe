/*
 * Paints sample pictures, fills one page with the shared widgets fed by invented peers, files and
 * transfers, and can wrap that page in a window of its own. The Gallery constructor settles the
 * picture folder first and then calls build(), which reads options_, pictures_ and engine_ and
 * sets page_. A change of texts throws the whole page away and runs build() again, while the
 * pictures and the engine stay. Click handlers run after build() has returned, so those that need
 * texts fetch them at that moment. GalleryWindow creates controller, texts and services before the
 * context that takes them, and the gallery last.
 */
#include "testing/gallery/gallery.h"

#include "app/app_controller.h"
#include "core/layout/layout_class.h"
#include "core/theme/material_icons.h"
#include "core/widgets/buttons.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/file_visuals.h"
#include "core/widgets/flow_rows.h"
#include "core/widgets/furniture.h"
#include "core/widgets/lan_status.h"
#include "core/widgets/navigator.h"
#include "core/widgets/radar.h"
#include "core/widgets/text_label.h"
#include "core/widgets/thumbnails.h"
#include "core/widgets/transfer_tile.h"
#include "core/widgets/widgets_test_support.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "net/transfer_engine.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tandelo {

// A working engine with no network behind it: it remembers which jobs are held.
class RecordingTransfers : public testing::RecordingEngine {};

namespace {

// Sample peers differ in their alias alone: all share one 64-character string (four characters, 16
// times) and its first 32 characters as the first argument. Code that tells peers apart by those
// values sees a single device.
DeviceDescriptor samplePeer(const QString& alias)
{
    const QString fp = QStringLiteral("3f9a").repeated(16);
    return DeviceDescriptor(fp.left(32), alias, DevicePlatform::windows, fp, {});
}

FileEntry sampleFile(const QString& id, const QString& name, qint64 size, std::optional<QString> mime = std::nullopt)
{
    return FileEntry(id, name, std::nullopt, size, mime);
}

// Builds a session from the values that vary between the samples. The timestamp is a constant, so
// a session comes out the same on each run, whatever the clock says.
TransferSession sampleSession(const QString& id, TransferDirection direction, TransferState state,
                              QList<FileEntry> files, QStringList dirs, qint64 done, double rate, QStringList saved,
                              std::optional<QString> error, const QString& peer)
{
    return TransferSession(id, direction, samplePeer(peer), TransferManifest(files, dirs), state, done, rate, error,
                           saved, QDateTime(QDate(2026, 12, 30), QTime(18, 42)));
}

QWidget* row(QList<QWidget*> parts, int spacing = 12)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    for (QWidget* p : parts)
        l->addWidget(p, 0, Qt::AlignVCenter);
    // The stretch takes up the spare width, which leaves the parts packed at the leading edge
    // instead of spread over the row.
    l->addStretch(1);
    return w;
}

class FlowGrid final : public QWidget {
public:
    FlowGrid(QList<QWidget*> parts, int)
    {
        auto* flow = new FlowRows(this);
        for (QWidget* p : parts)
            flow->addWidget(p);
        // Declares that the preferred height depends on the width. The policy is a plain value, so
        // the flag has to be set before setSizePolicy() copies it.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
};

} // namespace

// Returns the paths of the photos in index order. The list leaves out broken.jpg, so callers that
// need that file build its path from the folder themselves.
QStringList Gallery::writePictures(const QString& folder, int count)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        // Three digits, padded with zeros, are a minimum and not a limit: index 7 gives
        // photo-007.jpg and index 1000 gives photo-1000.jpg.
        const QString path = QDir(folder).filePath(QStringLiteral("photo-%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        paths << path;
        // A photo already in the folder is kept and still listed, so a second run on the same
        // folder skips the painting. Changes to the painting below therefore show up only in a
        // folder without the old files.
        if (QFile::exists(path))
            continue;
        // A painted landscape: sky, sun and two hills, in a hue of its own.
        QImage image(1600, 1200, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // 37 and 360 share no factor, so the hue repeats only after 360 pictures: index 1 gives 37
        // and index 10 gives 370 % 360 = 10. The sums below are reduced again because fromHsv()
        // accepts hues up to 359; a hue of 350 puts (350 + 40) % 360 = 30 at the foot of the sky.
        const int hue = (i * 37) % 360;
        QLinearGradient sky(0, 0, 0, 1200);
        sky.setColorAt(0, QColor::fromHsv(hue, 120, 255));
        sky.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 60, 255));
        p.fillRect(image.rect(), sky);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 226, 120));
        p.drawEllipse(QPointF(1150, 330), 150, 150);
        p.setBrush(QColor::fromHsv((hue + 120) % 360, 160, 150));
        // Both hills are ellipses that run past the picture's edges, so just their tops show. This
        // one reaches y = 700 + 900 = 1600 in a picture 1200 high; the second is painted later and
        // covers it where they overlap.
        p.drawEllipse(QRectF(-300, 700, 1400, 900));
        p.setBrush(QColor::fromHsv((hue + 140) % 360, 170, 110));
        p.drawEllipse(QRectF(600, 800, 1400, 900));
        p.end();
        image.save(path, "JPG", 85);
    }
    // Plain text under a picture's name, rewritten on each call, gives the thumbnails a file that
    // exists but can't be decoded.
    QFile broken(QDir(folder).filePath(QStringLiteral("broken.jpg")));
    if (broken.open(QIODevice::WriteOnly))
        broken.write("not a picture");
    return paths;
}

// The order matters: the folder must be known before pictures are written, and pictures_, the held
// id and the layout must be in place before build() uses them.
Gallery::Gallery(ScreenContext& context, GalleryOptions options, QWidget* parent)
    : QWidget(parent), context_(context), options_(std::move(options)), engine_(std::make_shared<RecordingTransfers>())
{
    if (options_.pictures.isEmpty()) {
        // temp_ owns the folder and removes it with its contents when the gallery goes, so paths
        // in pictures_ are good no longer than that. A folder named by the caller is left alone.
        temp_ = std::make_unique<QTemporaryDir>();
        options_.pictures = temp_->path();
    }
    // build() shows pictures 0 and 1 even without the extra grid, hence at least two. With
    // thumbnails = 0 this writes 2 photos, with 50 it writes 50, which also keeps the grid's index
    // in range.
    pictures_ = writePictures(options_.pictures, std::max(2, options_.thumbnails));
    // This id has to match the paused sample session in build(); it is the one job the engine
    // reports as held.
    engine_->held.insert(QStringLiteral("held"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    build();
    // build() adds exactly one item to the layout, so index 0 is the old backdrop with the page in
    // it. takeAt() only detaches the item, so the widget and the item are deleted separately.
    // Pointers obtained from page() before the change are dangling afterwards.
    connect(&context_, &ScreenContext::textsChanged, this, [this] {
        QLayoutItem* item = layout()->takeAt(0);
        delete item->widget();
        delete item;
        build();
    });
}

Gallery::~Gallery() = default;

// Creates the backdrop and page, appends the sections in the order they are seen, and leaves page_
// pointing at the new page. It expects an empty layout: a caller has to remove the previous page
// first.
void Gallery::build()
{
    ScreenContext& c = context_;
    const AppLocalizations& t = c.texts();
    auto* backdrop = new Backdrop(c);
    page_ = new PageFrame(c, t.navHome());
    backdrop->setChild(page_);
    layout()->addWidget(backdrop);
    PageFrame* p = page_;

    // Brand.
    p->addPart(new SectionHeader(c, QStringLiteral("Tandelo")));
    p->addPart(new BrandWordmark(c, 36));
    p->addPart(new FlowGrid({new BrandLogo(32), new BrandLogo(44), new BrandLogo(48), new BrandLogo(96)}, 124));

    // Actions.
    p->addPart(new SectionHeader(c, t.homeWelcome()));
    auto* hero = new HeroSendButton(c, t.homeSend(), t.homeSendHint(), [] {});
    hero->setMinimumHeight(200);
    p->addPart(hero);
    auto* cards = new QWidget;
    auto* cardsRow = new QBoxLayout(QBoxLayout::LeftToRight, cards);
    // Side by side from the medium class on, one above the other when compact.
    auto direct = [ctx = &c, cardsRow] {
        cardsRow->setDirection(ctx->metrics().layoutClass() == LayoutClass::compact ? QBoxLayout::TopToBottom
                                                                                     : QBoxLayout::LeftToRight);
    };
    // The signal reports changes only, so the first direction is set by hand. With cards as the
    // connection's context object, the connection ends when a rebuild deletes the cards, and the
    // handler can't touch a deleted layout.
    direct();
    connect(&c, &ScreenContext::metricsChanged, cards, direct);
    cardsRow->setContentsMargins(0, 12, 0, 0);
    cardsRow->setSpacing(12);
    cardsRow->addWidget(new GradientActionCard(c, QStringLiteral("download"), t.homeReceive(), t.homeReceiveHint(),
                                               {QColor(0x7C, 0x5C, 0xFF), QColor(0x5B, 0x3F, 0xE0), QColor(0x3A, 0x25, 0xB0)},
                                               [] {}));
    cardsRow->addWidget(new GradientActionCard(c, QStringLiteral("devices"), t.navDevices(), t.homeNearby(),
                                               {QColor(0x14, 0xB8, 0xA6), QColor(0x0E, 0x94, 0x88), QColor(0x0B, 0x6E, 0x6A)},
                                               [] {}));
    p->addPart(cards);

    // Buttons.
    p->addPart(new SectionHeader(c, t.sendSourceTitle()));
    auto* choose = filledButton(c, t.sendFiles(), QStringLiteral("insert_drive_file"));
    auto* folder = tonalButton(c, t.sendFolder(), QStringLiteral("folder"));
    auto* message = outlinedButton(c, t.sendMessage(), QStringLiteral("notes"));
    auto* refresh = textButton(c, t.nearbyRefresh(), QStringLiteral("refresh"));
    auto* close = iconButton(c, QStringLiteral("close"), t.cancel());
    auto* disabled = filledButton(c, t.save());
    disabled->setEnabled(false);
    p->addPart(new FlowGrid({choose, folder, message, refresh, close, disabled}, 150));

    // Dialogs.
    p->addPart(new SectionHeader(c, t.advancedSettings()));
    auto* openChoice = outlinedButton(c, t.folderCopyTo(), QStringLiteral("list"));
    auto* openName = outlinedButton(c, t.nasRename(), QStringLiteral("edit"));
    auto* openForm = outlinedButton(c, t.nasAddServer(), QStringLiteral("dns"));
    auto* openSnack = outlinedButton(c, t.messageCopy(), QStringLiteral("content_copy"));
    auto* openMenu = outlinedButton(c, t.cloudFileActions(), QStringLiteral("more_vert"));
    p->addPart(new FlowGrid({openChoice, openName, openForm, openSnack, openMenu}, 200));
    ScreenContext* ctx = &c;
    connect(openChoice, &QPushButton::clicked, this, [ctx] {
        const AppLocalizations& t = ctx->texts();
        // The options pair a value with an icon, a title and an optional second line; one has the
        // second line and two go without. The answer is not used here.
        showChoiceDialog<QString>(*ctx,
                                  {{QStringLiteral("nas"), QStringLiteral("dns"), t.syncNas(), QStringLiteral("smb://192.168.1.20/photos")},
                                   {QStringLiteral("cloud"), QStringLiteral("cloud"), t.syncCloud(), std::nullopt},
                                   {QStringLiteral("device"), QStringLiteral("devices"), t.folderCopyDevice(), std::nullopt}},
                                  t.folderCopyTo());
    });
    connect(openName, &QPushButton::clicked, this, [ctx] {
        askName(*ctx, QStringLiteral("report.final.pdf"), ctx->texts().nasRename(), {ctx->texts().cloudName(), ctx->texts().save()});
    });
    connect(openForm, &QPushButton::clicked, this, [this] { openSampleOverlay(); });
    connect(openSnack, &QPushButton::clicked, this, [ctx] { ctx->snackBars().show(ctx->texts().messageUnavailable()); });
    connect(openMenu, &QPushButton::clicked, this, [ctx, openMenu] {
        const AppLocalizations& t = ctx->texts();
        showMenu(*ctx, openMenu,
                 {menuAction(*ctx, QStringLiteral("rename"), QStringLiteral("edit"), t.nasRename(), openMenu),
                  menuAction(*ctx, QStringLiteral("download"), QStringLiteral("download"), t.nasDownload(), openMenu),
                  menuAction(*ctx, QStringLiteral("delete"), QStringLiteral("delete"), t.nasRemove(), openMenu)});
    });

    // Fields.
    auto* fields = new SoftCard(c, {16, 16, 16, 16});
    fields->body()->setSpacing(14);
    const SelectFieldBase::Options modes{
        {int(ThemeMode::system), t.themeSystem()}, {int(ThemeMode::light), t.themeLight()}, {int(ThemeMode::dark), t.themeDark()}};
    // The mode travels as an int: int(ThemeMode) goes into the options and ThemeMode(v.toInt())
    // turns the choice back. A choice sets the mode on the context, and themeChanged then brings
    // the field into line, so it also follows a mode set from elsewhere.
    auto* modeField = new SelectFieldBase(c, t.settingsAppearance(), int(c.themeMode()), modes,
                                          [ctx](const QVariant& v) { ctx->setThemeMode(ThemeMode(v.toInt())); },
                                          QStringLiteral("palette"));
    // The caller rebuilds the field from the mode in force, as a settings screen would.
    connect(&c, &ScreenContext::themeChanged, modeField, [ctx, modeField, modes] { modeField->rebuild(int(ctx->themeMode()), modes); });
    fields->body()->addWidget(modeField);
    // The empty callback means that choosing a protocol has no effect outside the field.
    fields->body()->addWidget(new SelectFieldBase(c, t.nasProtocol(), QStringLiteral("smb"),
                                                  {{QStringLiteral("smb"), QStringLiteral("SMB")}, {QStringLiteral("sftp"), QStringLiteral("SFTP")}},
                                                  {}, QStringLiteral("dns")));
    fields->body()->addWidget(new FormNote(c, t.nasCertificateExplain()));
    p->addPart(fields);

    // Badges and thumbnails.
    p->addPart(new SectionHeader(c, t.quickAccess()));
    QList<QWidget*> badges;
    for (const char* name : {"photo.jpg", "clip.mp4", "song.flac", "report.pdf", "backup.zip", "notes"})
        badges << new IconBadge(fileVisual(QString::fromLatin1(name)).icon, fileVisual(QString::fromLatin1(name)).tint, 44);
    badges << new IconBadge(QStringLiteral("folder"), brand::badgeTint, 40) << new IconBadge(QStringLiteral("history"), brand::badgeTint, 64)
           << new IconBadge(QStringLiteral("check_circle_outline"), QColor(0x22, 0xC5, 0x5E), 72);
    // Three cases for a thumbnail: a picture that decodes, a file that exists but does not decode,
    // and no path at all.
    badges << new FileThumb(c, QStringLiteral("photo-000.jpg"), pictures_.value(0), 44)
           << new FileThumb(c, QStringLiteral("broken.jpg"), QDir(options_.pictures).filePath(QStringLiteral("broken.jpg")), 44)
           << new FileThumb(c, QStringLiteral("photo.jpg"), std::nullopt, 44);
    p->addPart(new FlowGrid(badges, 80));

    // Transfers.
    p->addPart(new SectionHeader(c, t.homeRecent()));
    const QString msg = QString::fromLatin1(kMessageMediaType);
    const QString photoPath = pictures_.value(1);
    // One sample for each look of a tile, with the byte counts chosen to fit the state. In the
    // first, 2,497,152 of 3,395,728 + 2,097,152 = 5,492,880 bytes are done, about 45 %, with under
    // two seconds left at its rate. The LL suffix matters in the failed one: 3 * 1073741824 is
    // 3,221,225,472, beyond a 32-bit int. The session with a folder but no files has a total of
    // zero bytes, so a progress share must not divide by it.
    const QList<TransferSession> sessions{
        sampleSession(QStringLiteral("s1"), TransferDirection::send, TransferState::transferring,
                      {sampleFile("a", QStringLiteral("Holiday/IMG_2041.jpg"), 3 * 1048576 + 250000), sampleFile("b", QStringLiteral("Holiday/IMG_2042.jpg"), 2 * 1048576)},
                      {QStringLiteral("Holiday")}, 2 * 1048576 + 400000, 1.6 * 1048576, {}, std::nullopt, QStringLiteral("Mina's laptop")),
        sampleSession(QStringLiteral("held"), TransferDirection::send, TransferState::paused,
                      {sampleFile("c", QStringLiteral("presentation.pptx"), 18 * 1048576)}, {}, 6 * 1048576, 0, {}, std::nullopt,
                      QStringLiteral("Office PC")),
        sampleSession(QStringLiteral("s3"), TransferDirection::receive, TransferState::pending,
                      {sampleFile("d", QStringLiteral("contract-signed.pdf"), 420000)}, {}, 0, 0, {}, std::nullopt,
                      QStringLiteral("علي")),
        sampleSession(QStringLiteral("s4"), TransferDirection::receive, TransferState::completed,
                      {sampleFile("e", QStringLiteral("photo-001.jpg"), 512000)}, {}, 512000, 0, {photoPath}, std::nullopt,
                      QStringLiteral("田中さんの iPhone")),
        sampleSession(QStringLiteral("s5"), TransferDirection::receive, TransferState::completed,
                      {sampleFile("f", QStringLiteral("message.txt"), 24, msg)}, {}, 24, 0,
                      {QDir(options_.pictures).filePath(QStringLiteral("message.txt"))}, std::nullopt, QStringLiteral("Pixel 8")),
        sampleSession(QStringLiteral("s6"), TransferDirection::send, TransferState::failed,
                      {sampleFile("g", QStringLiteral("archive-2025-with-a-very-long-name-that-must-be-cut.tar.gz"), 3 * 1073741824LL)}, {}, 1073741824LL, 0,
                      {}, QStringLiteral("ProbeException: Peer did not answer the probe in time."), QStringLiteral("NAS")),
        sampleSession(QStringLiteral("s7"), TransferDirection::receive, TransferState::completed, {}, {QStringLiteral("Empty folder")},
                      0, 0, {}, std::nullopt, QStringLiteral("Tablet")),
        sampleSession(QStringLiteral("s8"), TransferDirection::send, TransferState::cancelled,
                      {sampleFile("h", QStringLiteral("song.flac"), 30 * 1048576)}, {}, 0, 0, {}, std::nullopt, QStringLiteral("Car")),
        sampleSession(QStringLiteral("s9"), TransferDirection::send, TransferState::rejected,
                      {sampleFile("i", QStringLiteral("clip.mp4"), 80 * 1048576)}, {}, 0, 0, {}, std::nullopt, QStringLiteral("TV")),
    };
    {
        // The inner scope closes the file, and so flushes it, before the tiles below are created;
        // the received message session names this path as its saved file. The tags in the text
        // make it visible whether a widget shows them as written or treats them as markup.
        QFile m(QDir(options_.pictures).filePath(QStringLiteral("message.txt")));
        if (m.open(QIODevice::WriteOnly))
            m.write("See you at 8 <b>tonight</b>!");
    }
    for (const TransferSession& s : sessions) {
        auto* tile = new TransferTile(c, s, engine_.get(), true);
        tile->setContentsMargins(0, 0, 0, 0);
        p->addPart(tile);
        auto* gap = new QWidget;
        gap->setFixedHeight(10);
        p->addPart(gap);
    }
    // Picks sessions by position: 0 is the transferring one and 1 the held one. Reordering the
    // list above changes what these two buttons show.
    p->addPart(row({new PauseButton(c, sessions[0], engine_.get(), false), new PauseButton(c, sessions[1], engine_.get(), false)}));

    // Empty states, LAN status and radar.
    p->addPart(new SectionHeader(c, t.navDevices()));
    p->addPart(new EmptyState(c, QStringLiteral("history"), t.emptyTransfers()));
    auto* spacer = new QWidget;
    spacer->setFixedHeight(12);
    p->addPart(spacer);
    // Returns a new widget for each call, chosen by the link flag. It asks ctx for the texts
    // itself, so a call made after build() has returned doesn't depend on the outer t.
    p->addPart(new LanStatus(c, [ctx](bool link) -> QWidget* {
        const AppLocalizations& t = ctx->texts();
        if (!link)
            return new EmptyState(*ctx, QStringLiteral("wifi_off"), t.noNetwork(), {t.noNetworkBody()});
        auto* radar = new Radar(*ctx, 120, QStringLiteral("wifi_tethering"), true);
        return new EmptyState(*ctx, QStringLiteral("devices"), t.devicesScanning(), {t.devicesEmptyHint(), nullptr, radar});
    }));
    p->addPart(row({new Radar(c, 88, QStringLiteral("wifi_tethering"), false), new Radar(c, 120, QStringLiteral("wifi_tethering"), true)}));

    // Destinations.
    p->addPart(new SectionHeader(c, t.navSettings()));
    QList<QWidget*> destinations;
    // Follows kAllDestinations, so a new destination gets its button here without a change. The
    // buttons have no click handler.
    for (AppDestination d : kAllDestinations) {
        auto* item = textButton(c, destinationLabel(d, t), destinationIcon(d));
        destinations << item;
    }
    p->addPart(new FlowGrid(destinations, 190));

    // The memory figure: a grid of thumbnails of distinct pictures.
    if (options_.thumbnails > 0) {
        QList<QWidget*> thumbs;
        // Indexing without a check is sound because the constructor wrote at least
        // options_.thumbnails pictures.
        for (int i = 0; i < options_.thumbnails; ++i)
            thumbs << new FileThumb(c, QFileInfo(pictures_[i]).fileName(), pictures_[i], 44);
        p->addPart(new FlowGrid(thumbs, 52));
    }
}

// Pushes the form first and shows the snack bar straight after, without waiting for an answer, so
// both are on screen together. Each call pushes another form.
void Gallery::openSampleOverlay()
{
    ScreenContext& c = context_;
    const AppLocalizations& t = c.texts();
    auto* host = new QLineEdit(QStringLiteral("192.168.1.20"));
    host->setAccessibleName(t.nasHost());
    host->setLayoutDirection(Qt::LeftToRight); // an address
    host->setProperty("tdInitialFocus", true);
    auto* password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    password->setAccessibleName(t.nasPassword());
    password->setPlaceholderText(t.nasPassword());
    auto* hostLabel = new TextLabel(c, t.nasHost(), TextRole::labelMedium, -1, colors::onSurfaceVariant);
    hostLabel->setBuddy(host);
    auto* cancel = textButton(c, t.cancel());
    auto* save = filledButton(c, t.save());
    auto* form = new FormDialog(c, QStringLiteral("dns"), t.nasAddServer(),
                                {hostLabel, host, password, new FormNote(c, t.nasCertificateExplain())}, {cancel, save});
    // The route exists only once the form is pushed, so the buttons are connected afterwards. It
    // is also the context object of both connections, which ends them with the route. Cancel
    // finishes without a value and save with true.
    OverlayRoute* route = c.navigator().push(form, FormDialog::options(t.nasAddServer()));
    connect(cancel, &QPushButton::clicked, route, [route] { route->finish(); });
    connect(save, &QPushButton::clicked, route, [route] { route->finish(std::any(true)); });
    c.snackBars().show(t.nasSaved());
}

// Everything hangs on the window, so it comes first; the context needs the controller, the texts
// and the completed services. The height of 900 is a start value that callers may change.
GalleryWindow::GalleryWindow(const QString& language, ThemeMode mode, int width, GalleryOptions options,
                             bool systemServices)
{
    window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Tandelo gallery"));
    window->resize(width, 900);
    AppControllerOptions o;
    o.initial = AppSettings().withThemeMode(mode);
    controller = new AppController(o, window.get());
    LocalizationScope::Options lo;
    // Copies the language, since the function may be called after the constructor's reference
    // parameter has expired.
    lo.systemLanguages = [language] { return QStringList{language}; };
    lo.applyToApplication = false;
    texts = new LocalizationScope(window.get(), lo);
    PlatformServices p = systemServices ? PlatformServices::system() : PlatformServices{};
    // The member is filled in either case, but it is handed to the context only without system
    // services. With them, changing desktop does not reach this window's context.
    desktop = std::make_shared<FixedDesktopSettings>();
    if (!systemServices)
        p.desktop = desktop;
    // Covers both the empty set of services and a system set that brings no connectivity source.
    if (!p.connectivity) {
        // The gallery shows the scanning view; a stand-in answers "ethernet".
        class Wired final : public ConnectivitySource {
        public:
            QCoro::Task<ConnectivityReport> query() override { co_return ConnectivityReport{ConnectionKind::ethernet}; }
        };
        p.connectivity = std::make_shared<Wired>();
    }
    context = new ScreenContext(window.get(), controller, texts, p);
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    gallery = new Gallery(*context, std::move(options));
    layout->addWidget(gallery);
}

// Releases the window and this struct's share in desktop. The other members are plain pointers
// that the struct does not delete, so don't use them once the window is gone.
GalleryWindow::~GalleryWindow() = default;

} // namespace tandelo
