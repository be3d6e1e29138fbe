#pragma once

#include "protocol/device.h"
#include "protocol/manifest.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace tandelo {

enum class TransferDirection { send, receive };

enum class TransferState { queued, pending, transferring, paused, completed, failed, cancelled, rejected };

QString memberName(TransferDirection direction);
QString memberName(TransferState state);
std::optional<TransferDirection> transferDirectionFromName(const QString& name);
std::optional<TransferState> transferStateFromName(const QString& name);

// Whether the state machine allows the change; a state is not a change to itself.
bool canTransitionTo(TransferState from, TransferState next);
// completed, failed, cancelled and rejected.
bool isTerminalState(TransferState state);

// The fields a copy may change; those left empty keep their value (see TransferSession::copyWith).
struct SessionChanges {
    std::optional<TransferState> state = std::nullopt;
    std::optional<qint64> bytesTransferred = std::nullopt;
    std::optional<double> bytesPerSecond = std::nullopt;
    std::optional<QString> error = std::nullopt;
    std::optional<QStringList> savedPaths = std::nullopt;
};

// One transfer in either direction, replaced by a changed copy at every step.
class TransferSession {
public:
    TransferSession(const QString& id, TransferDirection direction, const DeviceDescriptor& peer,
                    const TransferManifest& manifest, TransferState state, qint64 bytesTransferred,
                    double bytesPerSecond, const std::optional<QString>& error, const QStringList& savedPaths,
                    const QDateTime& at);

    const QString& id() const { return id_; }
    TransferDirection direction() const { return direction_; }
    const DeviceDescriptor& peer() const { return peer_; }
    const TransferManifest& manifest() const { return manifest_; }
    TransferState state() const { return state_; }
    qint64 bytesTransferred() const { return bytesTransferred_; }
    double bytesPerSecond() const { return bytesPerSecond_; }
    const std::optional<QString>& error() const { return error_; }
    const QStringList& savedPaths() const { return savedPaths_; }
    const QDateTime& at() const { return at_; }

    // Throws StateError "Illegal transition <from> -> <to>" on a change the state machine refuses.
    // A change of state drops the old error unless the same call gives a new one.
    TransferSession copyWith(const SessionChanges& changes) const;

    // 0.0 to 1.0.
    double progress() const;
    // Whole seconds left, rounded up; only while transferring at a known rate.
    std::optional<qint64> remaining() const;

    bool operator==(const TransferSession& other) const = default;

private:
    QString id_;
    TransferDirection direction_;
    DeviceDescriptor peer_;
    TransferManifest manifest_;
    TransferState state_;
    qint64 bytesTransferred_;
    double bytesPerSecond_;
    std::optional<QString> error_;
    QStringList savedPaths_;
    QDateTime at_;
};

} // namespace tandelo
