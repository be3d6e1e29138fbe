#pragma once

#include <QString>
#include <QUrl>
#include <QCoro/QCoroTask>

#include <functional>

class QWidget;

namespace tandelo {

// The host of the product's web site.
inline constexpr char16_t siteHost[] = u"tandelo.app";

// https://<host>/<section>/ or, with a page, https://<host>/<section>/<page>/. Callers pass the
// display language's code as the section and "help", "privacy", "terms" or nothing as the page.
QUrl siteLink(const QString& section, const QString& page = {});

// Opens a link in an external application (browser, mail program); answers whether it did.
using LinkOpener = std::function<QCoro::Task<bool>(QUrl uri)>;
// The replaceable hook; by default the desktop's URL handler.
LinkOpener& linkOpener();

// Shows a short message at the bottom of `context`'s window.
using SnackBarPresenter = std::function<void(QWidget* context, const QString& text)>;
// The replaceable presenter; by default a plain-text bar over the window that goes by itself.
SnackBarPresenter& snackBarPresenter();

// What is shown when a link cannot be opened: the e-mail address of a "mailto" link, else the
// whole address, isolated as left-to-right text.
QString linkFallbackText(const QUrl& uri);

// Asks linkOpener to open the link; when it answers false or fails, shows the address instead.
QCoro::Task<void> openLink(QWidget* context, QUrl uri);

} // namespace tandelo
