#pragma once

#include "tv/tv_media.h"
#include "protocol/discovery.h"
#include "protocol/session.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QCoro/QCoroTask>

class QHBoxLayout;
class QProgressBar;
class QToolButton;
class QVBoxLayout;

namespace tandelo {

class AppTheme;
class AppLocalizations;
class QrView;
class ScreenContext;
class TextLabel;
class TvAction;
class TvShell;

// The ten newest received media files that are still on disk.
QList<TvFile> tvRecentMedia(const QList<TransferSession>& sessions);

// "100%" for 0.995: the progress as a whole percentage, halves away from zero.
QString tvPercent(double progress);

// How a transfer row shows its state.
struct TvRowLook {
    QString text;     // empty while transferring: the percentage stands there
    QColor color;
    QString icon;
    bool cancellable; // queued, pending, transferring, paused
};
TvRowLook tvRowLook(TransferState state, const QString& title, const AppLocalizations& texts, const AppTheme& theme);

// The title of a transfer's row: its first file's name, or the peer's alias without files.
QString tvRowTitle(const TransferSession& session);

// One transfer on the television: a badge in the state's colour, the title and the peer, the
// state or the percentage, a cancel button while it can be cancelled, and the progress below
// while it runs.
class TvTransferRow final : public QWidget {
    Q_OBJECT
public:
    TvTransferRow(ScreenContext& context, const TransferSession& session, QWidget* parent = nullptr);
    void setSession(const TransferSession& session);
    const TransferSession& session() const { return session_; }
    TextLabel* titleLabel() const { return title_; }
    TextLabel* stateLabel() const { return state_; }
    TextLabel* bytesLabel() const { return bytes_; }
    TextLabel* errorLabel() const { return error_; }
    QToolButton* cancelButton() const { return cancel_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void sync();

    ScreenContext& context_;
    TransferSession session_;
    TvRowLook look_;
    TextLabel* title_;
    TextLabel* peer_;
    TextLabel* state_;
    QToolButton* cancel_;
    QProgressBar* bar_;
    TextLabel* bytes_;
    TextLabel* error_;
};

// A received picture, video or song in the recent strip: the picture cropped to the tile or
// the kind's icon, outlined in cyan while focused.
class TvThumb final : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 190;
    TvThumb(ScreenContext& context, TvFile file, std::function<void()> onTap, int height, QWidget* parent = nullptr);
    const TvFile& file() const { return file_; }
    bool showsPicture() const { return !picture_.isNull(); }
    QSize sizeHint() const override { return {width + 12, height_}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    QCoro::Task<void> load();

    ScreenContext& context_;
    TvFile file_;
    std::function<void()> onTap_;
    int height_;
    QImage picture_;
};

// The first section: the recent strip, the welcome with this device's QR code, the devices
// nearby and every incoming transfer.
class TvInbox final : public TvSectionPage {
    Q_OBJECT
public:
    // The strips' heights: the recent pictures, and the devices nearby at the user's text scale.
    static constexpr int recentHeight = 112;
    static int nearbyHeight(double textScale);

    TvInbox(TvShell& shell, const QList<TransferSession>& sessions, QWidget* parent = nullptr);
    void setSessions(const QList<TransferSession>& sessions) override;

    QList<TvThumb*> recent() const;
    QList<TvAction*> nearby() const { return nearby_; }
    QList<TvTransferRow*> rows() const;
    QrView* qr() const { return qr_; }
    TextLabel* scanningText() const { return scanning_; }
    TextLabel* emptyText() const { return empty_; }

private:
    void setPeers(const QList<DiscoveredPeer>& peers);

    TvShell& shell_;
    QWidget* recentBox_;
    QHBoxLayout* recentStrip_;
    QStringList recentKeys_;
    QrView* qr_ = nullptr;
    QHBoxLayout* nearbyStrip_;
    QList<TvAction*> nearby_;
    TextLabel* scanning_ = nullptr;
    QStringList peerKeys_;
    QVBoxLayout* rowsBox_;
    QHash<QString, QPointer<TvTransferRow>> rows_;
    QStringList rowOrder_;
    TextLabel* empty_ = nullptr;
};

} // namespace tandelo
