/*
 * Translates approval values between enumerators, names and protocol messages. An offer read from
 * a message passes through the constructor that validates it, so no TransferOffer is built with a
 * bad id or fingerprint. A decision is made only by its accept and reject factories and converts
 * both ways, with the reason present only on a reject.
 */
#include "protocol/approval.h"

#include "protocol/device.h"
#include "protocol/exceptions.h"

#include <array>

namespace tandelo {

namespace {
// Position alone ties a name to its enumerator, so the order must follow RejectReason: "policy" at
// index 3 belongs to the enumerator with value 3. The table below depends on ApprovalPolicy in the
// same way.
constexpr std::array<const char*, 4> kReasonWire = {"declined", "timeout", "busy", "policy"};
constexpr std::array<const char*, 3> kPolicyNames = {"askAlways", "autoAcceptTrusted", "rejectAll"};
} // namespace

QString wire(RejectReason reason)
{
    return enumName(kReasonWire, reason);
}

RejectReason parseRejectReason(const QString& value)
{
    return enumFromName<RejectReason>(kReasonWire, value).value_or(RejectReason::declined);
}

RejectReason parseRejectReason(const Json& value)
{
    // Checked first because get_ref throws when the value isn't a string, whereas a malformed
    // reason should still read as a refusal.
    if (!value.is_string())
        return RejectReason::declined;
    return parseRejectReason(fromStd(value.get_ref<const std::string&>()));
}

QString memberName(ApprovalPolicy policy)
{
    return enumName(kPolicyNames, policy);
}

std::optional<ApprovalPolicy> approvalPolicyFromName(const QString& name)
{
    return enumFromName<ApprovalPolicy>(kPolicyNames, name);
}

TransferOffer::TransferOffer(const QString& id, const QString& senderFingerprint, const TransferManifest& manifest)
    : id_(id), senderFingerprint_(senderFingerprint), manifest_(manifest)
{
    // The size counts UTF-16 units: 64 pass and 65 throw.
    if (id_.isEmpty() || id_.size() > 64)
        throw ProtocolException(QStringLiteral("Offer id must be 1-64 characters."));
    if (!DeviceDescriptor::isValidFingerprint(senderFingerprint_)) {
        throw ProtocolException(QStringLiteral("Invalid sender fingerprint."));
    }
}

TransferOffer TransferOffer::fromMessage(const ProtocolMessage& message, const QString& senderFingerprint)
{
    if (message.type() != MessageType::offer)
        throw ProtocolException(QStringLiteral("Not an offer."));
    const std::optional<QString> id = stringMember(message.payload(), "id");
    if (!id)
        throw ProtocolException(QStringLiteral("Malformed offer."));
    // The manifest's members sit beside "id" in the same payload, so the whole payload is handed
    // on.
    const TransferManifest manifest = TransferManifest::fromJson(message.payload());
    return TransferOffer(*id, senderFingerprint, manifest);
}

// Doesn't check that the arguments agree; accept() and reject() are what guarantee a reason
// exactly when `accepted` is false.
TransferDecision::TransferDecision(const QString& id, bool accepted, std::optional<RejectReason> reason)
    : id_(id), accepted_(accepted), reason_(reason)
{
}

TransferDecision TransferDecision::accept(const QString& id)
{
    return TransferDecision(id, true, std::nullopt);
}

TransferDecision TransferDecision::reject(const QString& id, RejectReason reason)
{
    return TransferDecision(id, false, reason);
}

ProtocolMessage TransferDecision::toMessage() const
{
    Json payload = Json::object();
    payload["id"] = toStd(id_);
    if (accepted_)
        return ProtocolMessage(MessageType::accept, std::move(payload));
    // Dereferencing is sound because reject() sets a reason in every decision that isn't accepted.
    payload["reason"] = toStd(wire(*reason_));
    return ProtocolMessage(MessageType::reject, std::move(payload));
}

TransferDecision TransferDecision::fromMessage(const ProtocolMessage& message)
{
    // Read before the type is looked at, so a message of another type that also lacks an id fails
    // as malformed.
    const std::optional<QString> id = stringMember(message.payload(), "id");
    if (!id)
        throw ProtocolException(QStringLiteral("Malformed decision."));
    switch (message.type()) {
    case MessageType::accept:
        return accept(*id);
    case MessageType::reject: {
        const Json* reason = findMember(message.payload(), "reason");
        // A reject without a reason is still a reject and counts as declined, the same as one with
        // an unknown reason.
        return reject(*id, reason ? parseRejectReason(*reason) : RejectReason::declined);
    }
    default:
        throw ProtocolException(QStringLiteral("Not a decision."));
    }
}

} // namespace tandelo
