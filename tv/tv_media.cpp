/*
 * Turns the session list into the television's list of received media, checks that a received file
 * is still in place, and shows a photo over the screen. tvReceivedFiles flattens the transfers
 * into TvFile values, TvLibrary keeps those whose name has a media kind, and a tap on a tile hands
 * its TvFile to the shell. Building the list never looks at the disk, so a deleted file keeps its
 * tile until a tap finds it gone. The file check and the photo decoding do touch the disk, so they
 * run on a worker thread and a coroutine picks up the result.
 */
#include "tv/tv_media.h"

#include "app/app_controller.h"
#include "core/widgets/buttons.h"
#include "core/widgets/detached.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/navigator.h"
#include "core/widgets/screen_context.h"
#include "core/widgets/text_label.h"
#include "tv/tv_action.h"
#include "tv/tv_parts.h"
#include "tv/tv_shell.h"
#include "l10n/app_localizations.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <QCoro/QCoroFuture>

#include <sys/stat.h>

namespace tandelo {

QList<TvFile> tvReceivedFiles(const QList<TransferSession>& sessions)
{
    QList<TvFile> files;
    // Nothing is sorted here: newest first holds because the sessions are passed in that order.
    for (const TransferSession& s : sessions) {
        if (s.direction() != TransferDirection::receive || s.state() != TransferState::completed)
            continue;
        const QList<FileEntry>& entries = s.manifest().files();
        const QStringList& saved = s.savedPaths();
        // The two lists may differ in length. With three manifest files and two saved paths n is
        // 2, so the third file is left out rather than read past the end of saved.
        const qsizetype n = std::min(entries.size(), saved.size());
        for (qsizetype i = 0; i < n; ++i)
            files << TvFile{s, entries[i], saved[i]};
    }
    return files;
}

bool tvCheckCompletedFile(const std::optional<QString>& receivedDirectory, const TvFile& file)
{
    if (!receivedDirectory || receivedDirectory->isEmpty())
        return false;
    if (file.session.state() != TransferState::completed || file.session.direction() != TransferDirection::receive)
        return false;
    // The id becomes a folder name below. A slash or a dot cannot match, so it adds exactly one
    // level to the path.
    static const QRegularExpression sessionId(QStringLiteral("^[0-9a-f]{32}$"));
    const QString id = file.session.id();
    if (!sessionId.match(id).hasMatch())
        return false;
    // The closing slash matters: without it a sibling folder whose name merely begins with the id
    // would match. This compares text alone, so a path with ".." can still pass and is left to the
    // resolved comparison at the end.
    const QString prefix = *receivedDirectory + QLatin1Char('/') + id + QLatin1Char('/');
    if (!file.path.startsWith(prefix))
        return false;
    // lstat describes a link itself where stat would follow it, so a link as the last path
    // component fails S_ISREG, as does a folder. Links higher up the path are still followed here.
    struct stat st {};
    if (::lstat(QFile::encodeName(file.path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // canonicalFilePath resolves links and "..", and is empty for a path that does not exist. The
    // root is resolved too, so a received directory that is itself reached through a link still
    // matches its files.
    const QString realFile = QFileInfo(file.path).canonicalFilePath();
    const QString realRoot = QFileInfo(*receivedDirectory).canonicalFilePath();
    if (realFile.isEmpty() || realRoot.isEmpty())
        return false;
    return realFile.startsWith(realRoot + QLatin1Char('/') + id + QLatin1Char('/'));
}

QCoro::Task<bool> tvIsCompletedFile(std::optional<QString> receivedDirectory, TvFile file)
{
    // The parameters are taken by value and copied into the lambda, so neither the worker nor the
    // suspended coroutine depends on the caller's objects.
    QFuture<bool> check = QtConcurrent::run([receivedDirectory, file] { return tvCheckCompletedFile(receivedDirectory, file); });
    const bool ok = co_await check;
    co_return ok;
}

namespace {

// One key per file, in list order, so a reordering counts as a change just as an added or removed
// file does.
QStringList keysOf(const QList<TvFile>& files)
{
    QStringList keys;
    for (const TvFile& f : files)
        keys << f.session.id() + QLatin1Char('\n') + f.path;
    return keys;
}

} // namespace

TvLibrary::TvLibrary(TvShell& shell, const QList<TransferSession>& sessions, QWidget* parent)
    : TvSectionPage(parent), shell_(shell)
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto* heading = new TextLabel(shell_.context(), shell_.mediaLabel(), TextRole::headlineMedium, 700, colors::white);
    heading->setFont(tvFont(heading->font(), 36, 700));
    heading->setHeading(true);
    col->addWidget(heading);
    col->addSpacing(16);
    list_ = new QVBoxLayout;
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(0); // the tiles keep their own gap below
    col->addLayout(list_, 1);
    // Comes last because it fills list_, which has to exist and be in the layout by then.
    setSessions(sessions);
}

void TvLibrary::setSessions(const QList<TransferSession>& sessions)
{
    QList<TvFile> media;
    for (const TvFile& f : tvReceivedFiles(sessions))
        if (TvMediaKinds::of(f.entry.name()))
            media << f;
    const QStringList keys = keysOf(media);
    // Unchanged media keep their tiles and focus. The second condition is for the first call: with
    // no media both key lists are empty and equal, yet the empty text still has to be built.
    if (keys == shownKeys_ && (items_.size() || empty_))
        return;
    shownKeys_ = keys;
    // Keep the focus where it was when the list changes under it.
    int focusedAt = -1;
    for (int i = 0; i < items_.size(); ++i)
        if (items_[i]->hasFocus())
            focusedAt = i;
    // takeAt hands over the layout item, hence the delete; the closing stretch is an item without
    // a widget. deleteLater keeps a tile alive until control is back in the event loop, so one
    // that is still handling an event is not destroyed under it.
    while (QLayoutItem* item = list_->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    items_.clear();
    empty_ = nullptr;
    ScreenContext& c = shell_.context();
    if (media.isEmpty()) {
        empty_ = new TextLabel(c, c.texts().inboxEmpty(), TextRole::headlineMedium, 400, colors::white);
        empty_->setFont(tvFont(empty_->font(), 26));
        empty_->setAlignment(Qt::AlignCenter);
        list_->addWidget(empty_, 1);
        return;
    }
    QPointer<TvShell> shell(&shell_);
    for (const TvFile& f : media) {
        TvAction::Options o;
        // The dereference relies on the filter above, which let through just the names that have a
        // kind.
        o.icon = TvMediaKinds::icon(*TvMediaKinds::of(f.entry.name()));
        o.label = peerDisplayText(f.entry.name());
        o.subtitle = peerDisplayText(f.session.peer().alias());
        // The tile may outlive the shell, so the shell is held weakly. The file is captured by
        // value because media is local to this call.
        o.onTap = [shell, f] {
            if (shell)
                runDetached(shell->openMedia(f));
        };
        auto* tile = new TvAction(c, o);
        items_ << tile;
        list_->addWidget(tile);
    }
    list_->addStretch(1);
    // Focus returns by position, not by file: with index 4 focused and three tiles left, min(4, 2)
    // picks the last one.
    if (focusedAt >= 0 && !items_.isEmpty())
        items_[std::min<int>(focusedAt, items_.size() - 1)]->setFocus(Qt::OtherFocusReason);
}

// TvPhoto

TvPhoto::TvPhoto(ScreenContext& context, QString path, QString title, QWidget* parent)
    : QWidget(parent), context_(context), path_(std::move(path))
{
    // Qt no longer clears the background with this attribute, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 16, 24, 16);
    auto* bar = new QHBoxLayout;
    const bool rtl = context.layoutDirection() == Qt::RightToLeft;
    auto* back = iconButton(context, rtl ? QStringLiteral("arrow_forward") : QStringLiteral("arrow_back"),
                            toolkitBackText());
    connect(back, &QToolButton::clicked, this, [this] {
        if (auto* route = OverlayRoute::of(this))
            route->finish();
    });
    bar->addWidget(back);
    auto* name = new TextLabel(context, peerDisplayText(title), TextRole::titleLarge, 600, colors::white);
    name->setMaxLines(1);
    name->setNaturalDirection(true);
    bar->addWidget(name, 1);
    col->addLayout(bar);
    unavailable_ = new TextLabel(context, context.texts().messageUnavailable(), TextRole::titleLarge, 400, colors::white);
    unavailable_->setAlignment(Qt::AlignCenter);
    unavailable_->hide();
    col->addWidget(unavailable_, 1);
    back->setProperty("tdInitialFocus", true);
    // Runs as far as its first co_await inside this constructor, so the label it updates later
    // must already exist. The task is not awaited; the outcome shows in loaded_ and image_.
    load();
}

QCoro::Task<void> TvPhoto::load()
{
    // The viewer can be closed while the worker is reading. After the co_await no member may be
    // touched until self is checked.
    QPointer<TvPhoto> self(this);
    const QString path = path_;
    // Read at no more than the screen's size, off the event loop.
    QSize bound(1920, 1080);
    // Each side grows separately: a 1280x720 window leaves 1920x1080, a 3840x2160 window raises
    // both sides.
    if (QWidget* w = context_.window())
        bound = bound.expandedTo(w->size());
    QFuture<QImage> reading = QtConcurrent::run([path, bound] {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        // An unknown size is invalid and the picture is then read unscaled. A 4000x3000 picture
        // with a bound of 1920x1080 is read at 1440x1080; a smaller one is not enlarged here.
        const QSize size = reader.size();
        if (size.isValid() && (size.width() > bound.width() || size.height() > bound.height()))
            reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio));
        return reader.read();
    });
    const QImage image = co_await reading;
    if (!self)
        co_return;
    image_ = image;
    // Set after a failed read as well; a null image_ is what marks the failure.
    loaded_ = true;
    unavailable_->setVisible(image_.isNull());
    update();
}

void TvPhoto::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (image_.isNull())
        return;
    // The top 80 pixels stay free for the bar. In a 1280x720 widget that leaves 1280x640, where a
    // 64x48 picture is enlarged to 853x640.
    const QRect area = rect().adjusted(0, 80, 0, 0);
    const QSize fitted = image_.size().scaled(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, image_);
}

} // namespace tandelo
