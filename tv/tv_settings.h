#pragma once

#include "tv/tv_media.h"

#include <QList>
#include <QUrl>
#include <QCoro/QCoroTask>

namespace tandelo {

class TvAction;
class TvShell;

// The address a site page's QR code carries, in the screen's language.
QUrl tvSitePage(const QString& language, const QString& page);

// The settings section: the device name, the theme, the language, how incoming transfers are
// taken, and the web site's pages as QR codes to open on a phone.
class TvSettings final : public TvSectionPage {
    Q_OBJECT
public:
    TvSettings(TvShell& shell, QWidget* parent = nullptr);
    void setSessions(const QList<TransferSession>&) override {}

    TvAction* tile(const QString& label) const;
    QList<TvAction*> tiles() const { return tiles_; }

    QCoro::Task<void> editName();
    QCoro::Task<void> pickLanguage();
    void showSitePage(const QString& label, const QString& page);

private:
    void rebuild();

    TvShell& shell_;
    QList<TvAction*> tiles_;
    QWidget* list_ = nullptr;
};

} // namespace tandelo
