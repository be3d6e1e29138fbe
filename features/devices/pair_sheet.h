#pragma once

#include "protocol/discovery.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

class QPushButton;

namespace tandelo {

class QrView;
class ScreenContext;
class StatusPill;
class SyncCoalescer;
class TextLabel;

// A titled card with a grouped, selectable fingerprint and an optional part beside the title.
class FingerprintBlock : public QWidget {
    Q_OBJECT
public:
    FingerprintBlock(ScreenContext& context, const QString& title, const QString& fingerprint,
                     QWidget* trailing = nullptr, QWidget* parent = nullptr);
    TextLabel* fingerprintLabel() const { return fingerprint_; }

private:
    TextLabel* fingerprint_;
};

// The pairing sheet: both fingerprints side by side, this device's pairing code as a QR code,
// and the confirmation that stores the peer as trusted on this device only. It follows the
// live discovery record of the peer it was opened for.
class PairSheet : public QWidget {
    Q_OBJECT
public:
    PairSheet(ScreenContext& context, DiscoveredPeer peer, QWidget* parent = nullptr);
    ~PairSheet() override;

    // The record shown: the newest with the same key, else the one it was opened with.
    const DiscoveredPeer& shownPeer() const { return shown_; }
    QPushButton* confirmButton() const { return confirm_; }
    QPushButton* unpairButton() const { return unpair_; }
    QPushButton* cancelButton() const { return cancel_; }
    QrView* qrView() const { return qr_; }
    // Whether the waiting-for-proof text is shown.
    bool waiting() const { return waiting_; }
    QStringList shownTexts() const;
    void syncNow();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void sync();
    QCoro::Task<void> pair();
    QCoro::Task<void> unpair();
    // Runs a pairing change while the buttons wait; closes the sheet after success. True when
    // it succeeded.
    QCoro::Task<bool> act(std::function<QCoro::Task<void>()> operation);

    ScreenContext& context_;
    QString peerKey_;
    DiscoveredPeer opened_;
    DiscoveredPeer shown_;
    std::optional<QList<DiscoveredPeer>> latest_;
    std::unique_ptr<SyncCoalescer> coalescer_;
    QWidget* column_ = nullptr;
    QWidget* content_ = nullptr;
    QString shownKey_;
    QrView* qr_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QPushButton* unpair_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool waiting_ = false;
    bool busy_ = false;
};

// Shows the pairing sheet for `peer` at the bottom of the window; completes when it closes.
QCoro::Task<void> showPairSheet(ScreenContext& context, DiscoveredPeer peer);

} // namespace tandelo
