#pragma once

#include <QWidget>

#include <memory>

class QToolButton;

namespace tandelo {

class DevicesList;
class PageFrame;
class ScreenContext;
class SyncCoalescer;

// The devices paired with this one, each with a button that removes the pairing at once;
// nothing at all while there are none.
class PairedSection : public QWidget {
    Q_OBJECT
public:
    explicit PairedSection(ScreenContext& context, QWidget* parent = nullptr);
    ~PairedSection() override;
    // The remove buttons in list order (tests).
    QList<QToolButton*> unpairButtons() const;
    QStringList names() const;
    void syncNow();

private:
    void sync();

    ScreenContext& context_;
    std::unique_ptr<SyncCoalescer> coalescer_;
    QWidget* content_ = nullptr;
    QString shownKey_;
};

// The devices destination: the device list with its pair actions, then the paired devices.
class DevicesPage : public QWidget {
    Q_OBJECT
public:
    explicit DevicesPage(ScreenContext& context, QWidget* parent = nullptr);
    DevicesList* list() const { return list_; }
    PairedSection* paired() const { return paired_; }
    PageFrame* frame() const { return frame_; }

private:
    PageFrame* frame_;
    DevicesList* list_;
    PairedSection* paired_;
};

} // namespace tandelo
