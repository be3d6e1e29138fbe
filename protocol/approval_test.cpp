/*
 * Tests how offers and accept/reject decisions are read from protocol messages. Table cases pair a
 * payload with the failure text it must give, where a null text means the call must succeed.
 * Several payloads break more than one rule, so the expected text also pins the order in which the
 * checks run. The remaining tests compare encoded bytes and send decisions through encode and
 * decode.
 */
#include "protocol/approval.h"
#include "protocol/protocol_test_support.h"

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::expected;
using testing::protocolFailure;

// The digit is a letter so that toUpper() really changes the string; a value of decimal digits
// alone would stay valid in the bad-fingerprint case.
const QString kFp = QString(64, QLatin1Char('c'));

ProtocolMessage message(MessageType type, const char* payload)
{
    // The parse result is dereferenced unchecked, so each payload passed here has to be
    // well-formed JSON, even where the test expects a failure.
    return ProtocolMessage(type, *parseStrictJson(QByteArray(payload)));
}

TEST(RejectReasonTest, WireNamesAndFallback)
{
    EXPECT_EQ(wire(RejectReason::declined), u"declined");
    EXPECT_EQ(wire(RejectReason::timeout), u"timeout");
    EXPECT_EQ(wire(RejectReason::busy), u"busy");
    EXPECT_EQ(wire(RejectReason::policy), u"policy");
    EXPECT_EQ(parseRejectReason(Json("policy")), RejectReason::policy);
    // Matching is exact, so a wrong case or a non-string does not fail; it falls back to declined.
    EXPECT_EQ(parseRejectReason(Json("Busy")), RejectReason::declined);
    EXPECT_EQ(parseRejectReason(Json(3)), RejectReason::declined);
    EXPECT_EQ(approvalPolicyFromName(memberName(ApprovalPolicy::autoAcceptTrusted)), ApprovalPolicy::autoAcceptTrusted);
    // Unlike a reject reason, an unknown policy name has no fallback and gives an empty result.
    EXPECT_FALSE(approvalPolicyFromName(QStringLiteral("never")));
}

TEST(TransferOfferTest, FromMessageCases)
{
    const struct {
        MessageType type;
        const char* payload;
        QString fingerprint;
        const char* message;
    } cases[] = {
        {MessageType::offer, R"({"id":"t1","files":[{"id":"1","name":"a","size":2}],"resume":true})", kFp, nullptr},
        {MessageType::offer, R"({"id":"t1","files":[],"directories":["d"]})", kFp, nullptr},
        {MessageType::accept, R"({"id":"t1","files":[]})", kFp, "Not an offer."},
        {MessageType::offer, R"({"id":5,"files":[]})", kFp, "Malformed offer."},
        {MessageType::offer, R"({"files":[]})", kFp, "Malformed offer."},
        {MessageType::offer, R"({"id":"t1","files":[]})", kFp, "Manifest has no files or directories."},
        {MessageType::offer, R"({"id":"t1"})", kFp, "Malformed manifest."},
        {MessageType::offer, R"({"id":"","files":[],"directories":["d"]})", kFp, "Offer id must be 1-64 characters."},
        {MessageType::offer, R"({"id":"t1","files":[],"directories":["d"]})", kFp.toUpper(),
         "Invalid sender fingerprint."},
    };
    for (const auto& c : cases) {
        // The message is built inside the lambda, and only a ProtocolException text equal to the
        // table entry passes. The payload is printed because many rows share the same type.
        EXPECT_EQ(protocolFailure([&] { TransferOffer::fromMessage(message(c.type, c.payload), c.fingerprint); }),
                  expected(c.message))
            << c.payload;
    }
    // A manifest failure is reported before the id length.
    Json payload = *parseStrictJson(R"({"files":[]})");
    // 65 characters is one over the limit. With no directories yet, both the manifest and the id
    // are bad, and the manifest text must win.
    payload["id"] = std::string(65, 'x');
    EXPECT_EQ(protocolFailure([&] { TransferOffer::fromMessage(ProtocolMessage(MessageType::offer, payload), kFp); }),
              u"Manifest has no files or directories.");
    // One directory makes the manifest acceptable, so the id length is now the failure that
    // surfaces.
    payload["directories"] = Json::array({"d"});
    EXPECT_EQ(protocolFailure([&] { TransferOffer::fromMessage(ProtocolMessage(MessageType::offer, payload), kFp); }),
              u"Offer id must be 1-64 characters.");

    const TransferOffer offer = TransferOffer::fromMessage(
        message(MessageType::offer, R"({"id":"t1","files":[{"id":"1","name":"a","size":2}],"directories":["d"]})"),
        kFp);
    EXPECT_EQ(offer.id(), u"t1");
    EXPECT_EQ(offer.senderFingerprint(), kFp);
    // The total comes from the single two-byte file; the directory adds nothing.
    EXPECT_EQ(offer.manifest().totalBytes(), 2);
    EXPECT_EQ(offer.manifest().directories(), QStringList{QStringLiteral("d")});
}

TEST(TransferDecisionTest, MessagesAndRoundTrip)
{
    const ProtocolMessage accept = TransferDecision::accept(QStringLiteral("t1")).toMessage();
    // Comparing whole byte strings fixes the member order v, type, payload and shows that an
    // accept carries no reason member at all.
    EXPECT_EQ(accept.encode(), QByteArray(R"({"v":"1.0","type":"accept","payload":{"id":"t1"}})"));
    const ProtocolMessage reject = TransferDecision::reject(QStringLiteral("t1"), RejectReason::timeout).toMessage();
    EXPECT_EQ(reject.encode(), QByteArray(R"({"v":"1.0","type":"reject","payload":{"id":"t1","reason":"timeout"}})"));
    for (const TransferDecision& d : {TransferDecision::accept(QStringLiteral("a")),
                                      TransferDecision::reject(QStringLiteral("b"), RejectReason::declined),
                                      TransferDecision::reject(QStringLiteral("c"), RejectReason::busy),
                                      TransferDecision::reject(QStringLiteral("d"), RejectReason::policy),
                                      TransferDecision::reject(QStringLiteral("e"), RejectReason::timeout)}) {
        // Goes through the encoded bytes rather than just the message object, so each reason's
        // wire name has to survive writing and parsing.
        const TransferDecision back = TransferDecision::fromMessage(ProtocolMessage::decode(d.toMessage().encode()));
        EXPECT_EQ(back, d);
        // A decision is accepted exactly when it has no reason.
        EXPECT_EQ(back.accepted(), !back.reason().has_value());
    }
}

TEST(TransferDecisionTest, FromMessageCases)
{
    // An accept may carry extra members such as offsets. A reject with a missing, unknown or
    // non-string reason still decodes, as declined. The id is checked before the type: a cancel
    // with an empty payload is "Malformed decision.", and only with an id does it become "Not a
    // decision."
    const struct {
        MessageType type;
        const char* payload;
        const char* message;
        std::optional<RejectReason> reason;
    } cases[] = {
        {MessageType::accept, R"({"id":"t","offsets":{"1":5}})", nullptr, std::nullopt},
        {MessageType::reject, R"({"id":"t","reason":"Busy"})", nullptr, RejectReason::declined},
        {MessageType::reject, R"({"id":"t","reason":4})", nullptr, RejectReason::declined},
        {MessageType::reject, R"({"id":"t"})", nullptr, RejectReason::declined},
        {MessageType::reject, R"({"id":"t","reason":"busy"})", nullptr, RejectReason::busy},
        {MessageType::accept, R"({})", "Malformed decision.", std::nullopt},
        {MessageType::accept, R"({"id":1})", "Malformed decision.", std::nullopt},
        {MessageType::cancel, R"({})", "Malformed decision.", std::nullopt},
        {MessageType::cancel, R"({"id":"t"})", "Not a decision.", std::nullopt},
        {MessageType::offer, R"({"id":"t"})", "Not a decision.", std::nullopt},
    };
    for (const auto& c : cases) {
        // Built outside the lambda, so that only fromMessage can supply the failure being
        // compared.
        const ProtocolMessage m = message(c.type, c.payload);
        EXPECT_EQ(protocolFailure([&] { TransferDecision::fromMessage(m); }), expected(c.message)) << c.payload;
        // Rows that expect a failure have no decision to inspect; calling fromMessage again there
        // would throw out of the test.
        if (!c.message) {
            EXPECT_EQ(TransferDecision::fromMessage(m).reason(), c.reason) << c.payload;
        }
    }
}

} // namespace
} // namespace tandelo
