#pragma once

#include "core/widgets/dialogs.h"
#include "protocol/discovery.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tandelo {

class RouteCompletion;
class ScreenContext;
class TextLabel;

inline constexpr int kControlPort = 53319;

// An address to probe.
struct AddressCandidate {
    QString host;
    int port = kControlPort;
    bool operator==(const AddressCandidate&) const = default;
};

// Whether `text` is an IPv4 address in dotted decimal exactly: four parts of 0 to 255, no
// leading zeros, nothing else. Short, octal and hexadecimal forms are not addresses here.
bool isDottedDecimalIPv4(QStringView text);

// "host" or "host:port" with blanks around either part; the port 53319 when none is given.
std::optional<AddressCandidate> parseAddress(const QString& text);

// The number `text` names ("20", "#20", "007") on each of this device's own IPv4 networks,
// once per network; empty when it is not a number from 0 to 255.
QList<AddressCandidate> hashtagAddresses(const QString& text, const QStringList& localAddresses);

// The dialog that reaches a device by its hashtag or its address: every candidate is probed
// with the signed probe, and the first that proves its identity is added to discovery and
// returned.
class AddressDialog : public DialogSurface {
    Q_OBJECT
public:
    enum class Mode { hashtag, address };

    explicit AddressDialog(ScreenContext& context, QWidget* parent = nullptr);
    ~AddressDialog() override;

    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    bool busy() const { return busy_; }
    std::optional<QString> error() const;
    QLineEdit* input() const { return input_; }
    QPushButton* confirmButton() const { return confirm_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* hashtagChip() const { return hashtagChip_; }
    QPushButton* addressChip() const { return addressChip_; }
    QString hintText() const;
    // The own addresses, once known.
    const std::optional<QStringList>& ownAddresses() const { return own_; }

    QCoro::Task<void> connectToInput();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void ownAddressesKnown();
    void connectFinished();

private:
    QCoro::Task<void> fetchOwnAddresses();
    void showError(std::optional<QString> text);
    void setBusy(bool busy);
    void updateHint();

    Mode mode_ = Mode::hashtag;
    bool busy_ = false;
    std::optional<QStringList> own_;
    std::shared_ptr<RouteCompletion> ownKnown_;
    QPushButton* hashtagChip_;
    QPushButton* addressChip_;
    TextLabel* prefix_;
    QLineEdit* input_;
    TextLabel* error_;
    TextLabel* hint_;
    TextLabel* hintOwn_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    QPushButton* confirm_;
};

// Shows the address dialog; completes with the device that answered, or none.
QCoro::Task<std::optional<DiscoveredPeer>> showAddressDialog(ScreenContext& context);

} // namespace tandelo
