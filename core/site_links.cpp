/*
 * Builds the web site's addresses and opens links, falling back to showing the address when
 * opening fails. openLink awaits the function held by linkOpener and, on false or an exception,
 * hands the text from linkFallbackText to the function held by snackBarPresenter. Both hooks are
 * function-local statics returned by reference, so assigning to one changes it for the whole
 * process.
 */
#include "core/site_links.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tandelo {
namespace {

void showBar(QWidget* context, const QString& text)
{
    QWidget* window = context ? context->window() : nullptr;
    if (!window)
        return;
    auto* bar = new QLabel(window);
    bar->setTextFormat(Qt::PlainText);
    bar->setLayoutDirection(Qt::LeftToRight);
    bar->setText(text);
    bar->setWordWrap(true);
    bar->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bar->setStyleSheet(
        QStringLiteral("QLabel { background: #323232; color: #FFFFFF; padding: 12px 16px; border-radius: 4px; }"));
    // Keeps 16 px free on both sides, within 100 to 560 px: a 400 px window gives 368, an 800 px
    // one 560, and a 100 px one 100.
    const int width = qMin(window->width() - 32, 560);
    bar->setFixedWidth(qMax(width, 100));
    bar->adjustSize();
    bar->move((window->width() - bar->width()) / 2, window->height() - bar->height() - 16);
    bar->show();
    bar->raise();
    // With the bar as the timer's context, the call is dropped if the window has already deleted
    // the bar.
    QTimer::singleShot(4000, bar, &QObject::deleteLater);
}

} // namespace

QUrl siteLink(const QString& section, const QString& page)
{
    QString path = QLatin1Char('/') + section + QLatin1Char('/');
    // The page brings its own slash, so an empty page gives "/de/" and not "/de//".
    if (!page.isEmpty())
        path += page + QLatin1Char('/');
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QString::fromUtf16(siteHost));
    url.setPath(path);
    return url;
}

LinkOpener& linkOpener()
{
    static LinkOpener opener = [](QUrl uri) -> QCoro::Task<bool> { co_return QDesktopServices::openUrl(uri); };
    return opener;
}

SnackBarPresenter& snackBarPresenter()
{
    static SnackBarPresenter presenter = showBar;
    return presenter;
}

QString linkFallbackText(const QUrl& uri)
{
    // A mailto link's path is the bare address, without scheme or query.
    const QString text = uri.scheme() == QLatin1String("mailto") ? uri.path() : uri.toString();
    // Left-to-right isolate, so that an address keeps its order inside right-to-left text.
    return QChar(0x2066) + text + QChar(0x2069);
}

QCoro::Task<void> openLink(QWidget* context, QUrl uri)
{
    // Becomes null if the widget dies during the await. The raw pointer is afterwards only
    // compared with null, which tells a widget that has gone from a caller that passed none.
    QPointer<QWidget> guard(context);
    bool opened = false;
    try {
        // The copy lives in the coroutine frame: a lambda coroutine reads its captures from the
        // function object, which must outlast the await even if the hook is replaced meanwhile.
        const LinkOpener opener = linkOpener();
        opened = co_await opener(uri);
    } catch (...) {
        opened = false;
    }
    if (opened)
        co_return;
    // The screen may have gone while the opener ran.
    if (context && !guard)
        co_return;
    const SnackBarPresenter presenter = snackBarPresenter();
    if (presenter)
        presenter(guard.data(), linkFallbackText(uri));
}

} // namespace tandelo
