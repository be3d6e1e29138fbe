#pragma once

#include "protocol/json_util.h"
#include "protocol/manifest.h"
#include "protocol/message.h"

#include <QString>
#include <optional>

namespace tandelo {

enum class RejectReason { declined, timeout, busy, policy };

QString wire(RejectReason reason);
// The reason whose wire name equals the value exactly; declined for anything else.
RejectReason parseRejectReason(const Json& value);
RejectReason parseRejectReason(const QString& value);

enum class ApprovalPolicy { askAlways, autoAcceptTrusted, rejectAll };

// Member names ("askAlways", ...) and back; nothing for an unknown name.
QString memberName(ApprovalPolicy policy);
std::optional<ApprovalPolicy> approvalPolicyFromName(const QString& name);

// An incoming offer as the receiver holds it.
class TransferOffer {
public:
    // Throws ProtocolException.
    TransferOffer(const QString& id, const QString& senderFingerprint, const TransferManifest& manifest);

    // Reads an offer message from the peer that proved senderFingerprint in the handshake.
    static TransferOffer fromMessage(const ProtocolMessage& message, const QString& senderFingerprint);

    const QString& id() const { return id_; }
    const QString& senderFingerprint() const { return senderFingerprint_; }
    const TransferManifest& manifest() const { return manifest_; }

    bool operator==(const TransferOffer& other) const = default;

private:
    QString id_;
    QString senderFingerprint_;
    TransferManifest manifest_;
};

// The answer to one offer: an accept, or a reject with its reason.
class TransferDecision {
public:
    static TransferDecision accept(const QString& id);
    static TransferDecision reject(const QString& id, RejectReason reason);

    const QString& id() const { return id_; }
    bool accepted() const { return accepted_; }
    // Present exactly when the decision rejects.
    std::optional<RejectReason> reason() const { return reason_; }

    // An accept message {"id"} or a reject message {"id","reason"}, version 1.0.
    ProtocolMessage toMessage() const;
    static TransferDecision fromMessage(const ProtocolMessage& message);

    bool operator==(const TransferDecision& other) const = default;

private:
    TransferDecision(const QString& id, bool accepted, std::optional<RejectReason> reason);

    QString id_;
    bool accepted_;
    std::optional<RejectReason> reason_;
};

} // namespace tandelo
