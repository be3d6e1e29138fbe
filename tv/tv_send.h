#pragma once

#include "tv/tv_media.h"
#include "net/transfer_source.h"
#include "protocol/discovery.h"

#include <QList>
#include <QStringList>
#include <QCoro/QCoroTask>

class QHBoxLayout;
class QVBoxLayout;

namespace tandelo {

class LanStatus;
class TextLabel;
class TvAction;
class TvShell;
class TvTransferRow;

// The first two entries of a selection, as one line.
QString tvSelectionLine(const QList<TransferSource>& selection);
// The outgoing transfers the send section lists: the ten oldest, oldest first.
QList<TransferSession> tvOutgoingRows(const QList<TransferSession>& sessions);

// The send section: choose media from the television's library, files through the browser or
// one received file, then a reachable device to send the choice to; below, the outgoing
// transfers.
class TvSendPage final : public TvSectionPage {
    Q_OBJECT
public:
    // The strip of received files and the area of the devices.
    static constexpr int receivedHeight = 160;
    static constexpr int devicesHeight = 180;

    TvSendPage(TvShell& shell, const QList<TransferSession>& sessions, QWidget* parent = nullptr);
    void setSessions(const QList<TransferSession>& sessions) override;

    TvAction* mediaTile() const { return media_; }
    TvAction* filesTile() const { return files_; }
    TextLabel* selectionLabel() const { return selectionLine_; }
    QList<TvAction*> receivedTiles() const { return received_; }
    QList<TvAction*> deviceTiles() const { return devices_; }
    QList<TvTransferRow*> rows() const { return rows_; }

    QCoro::Task<void> pickMedia();
    QCoro::Task<void> pickOtherFiles();
    QCoro::Task<void> selectReceived(TvFile file);
    QCoro::Task<void> send(DiscoveredPeer peer);

private:
    void rebuildReceived();
    void rebuildDevices();
    void setPeers(const QList<DiscoveredPeer>& peers);
    void showSelection();

    TvShell& shell_;
    QList<TransferSession> sessions_;
    QList<DiscoveredPeer> peers_;
    TvAction* media_;
    TvAction* files_;
    TextLabel* selectionLine_;
    QWidget* receivedBox_;
    QHBoxLayout* receivedStrip_;
    QList<TvAction*> received_;
    QVBoxLayout* devicesBox_;
    QList<TvAction*> devices_;
    QWidget* outgoingBox_;
    QVBoxLayout* outgoingRows_;
    QList<TvTransferRow*> rows_;
};

} // namespace tandelo
