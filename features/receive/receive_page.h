#pragma once

#include "core/layout/layout_class.h"
#include "core/widgets/sync.h"
#include "protocol/session.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QPushButton;
class QVBoxLayout;

namespace tandelo {

class EmptyState;
class PageFrame;
class QrView;
class ScreenContext;
class TextLabel;
class TransferTile;

inline constexpr int kDefaultControlPort = 53319;

// The items of this device's address line: "192.168.1.23 (#23)" on the default port (the short
// form the add-by-address dialog takes on the same network), "192.168.1.23:40123" otherwise.
QStringList ownAddressItems(const QStringList& addresses, std::optional<int> controlPort);

// Incoming transfers that are not finished, in the engine's order.
QList<TransferSession> unfinishedIncoming(const QList<TransferSession>& sessions);

// How other devices find and reach this one (name, visibility, pairing QR code, fingerprint,
// addresses), the incoming transfers still under way and the way to the history.
class ReceivePage : public QWidget {
    Q_OBJECT
public:
    ReceivePage(ScreenContext& context, std::function<void(AppDestination)> navigate, QWidget* parent = nullptr);

    PageFrame* frame() const { return frame_; }
    QrView* qr() const { return qr_; }
    TextLabel* aliasLabel() const { return alias_; }
    TextLabel* visibilityLabel() const { return visible_; }
    TextLabel* fingerprintLabel() const { return fingerprint_; }
    // Null until the addresses are known (and when there are none).
    TextLabel* addressLabel() const { return addresses_; }
    EmptyState* identityUnavailable() const { return noIdentity_; }
    EmptyState* waiting() const { return waiting_; }
    QList<TransferTile*> tiles() const;
    QPushButton* historyButton() const { return history_; }

signals:
    void addressesShown();

private:
    void sync();
    void followDiscovery();
    QCoro::Task<void> loadAddresses();

    ScreenContext& context_;
    std::function<void(AppDestination)> navigate_;
    QList<TransferSession> sessions_;
    SyncCoalescer redraw_;
    PageFrame* frame_;
    QrView* qr_ = nullptr;
    TextLabel* alias_ = nullptr;
    TextLabel* visible_ = nullptr;
    TextLabel* fingerprint_ = nullptr;
    TextLabel* addresses_ = nullptr;
    QVBoxLayout* identityColumn_ = nullptr;
    EmptyState* noIdentity_ = nullptr;
    EmptyState* waiting_ = nullptr;
    QVBoxLayout* rows_;
    QPushButton* history_;
    void* keyed_;
};

} // namespace tandelo
