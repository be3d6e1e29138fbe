/*
 * Pins the forms other code and saved data rely on: enum order and names, the account's JSON,
 * validation messages, fingerprint comparison, ids, cancel order and the mapping of exceptions to
 * failure kinds. Most checks are tables whose rows start from a valid account and alter it through
 * the with methods, so a row shows which rule answers. Everything runs in memory, without a server
 * or an event loop.
 */
#include "data/nas/nas_records.h"

#include "data/nas/nas_failure.h"
#include "net/errors.h"
#include "protocol/exceptions.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace tandelo;

namespace {

// The shortest fingerprint the validator accepts. Upper-case letters leave room for a lower-case
// twin that must compare as different.
const QString kFingerprint = QStringLiteral("SHA256:") + QString(43, u'A');

// Valid as it stands, with share, root, fingerprint and certificate left empty.
NasAccount webdav()
{
    return NasAccount(QStringLiteral("id1"), QStringLiteral("Home"), NasProtocol::webdav, QStringLiteral("nas.local"),
                      443, QStringLiteral("ann"));
}

// Turns the outcome into text so that one table can hold accepted and refused accounts. An
// exception of another type is not caught here and fails the test.
QString validationMessage(const NasAccount& account)
{
    try {
        validateNasAccount(account);
        return QStringLiteral("<valid>");
    } catch (const InvalidInputError& error) {
        return error.message();
    }
}

} // namespace

TEST(NasRecords, EnumerationsKeepTheirIndexAndNames)
{
    // The last enumerator's index gives away an insertion or removal before it: webdav is 3 as the
    // last of four, and NasFailure::other is 12 as the last of thirteen.
    EXPECT_EQ(int(NasProtocol::webdav), 3);
    EXPECT_EQ(toString(NasProtocol::smb2), QStringLiteral("NasProtocol.smb2"));
    EXPECT_EQ(nasProtocolFromName(QStringLiteral("sftp")), NasProtocol::sftp);
    // Names match by exact case.
    EXPECT_EQ(nasProtocolFromName(QStringLiteral("SFTP")), std::nullopt);
    EXPECT_EQ(int(NasFailure::other), 12);
    EXPECT_EQ(int(NasFailure::unreachable), 9);
    EXPECT_EQ(toString(NasFailure::certificateChanged), QStringLiteral("NasFailure.certificateChanged"));
    EXPECT_EQ(nasFailureFromName(QStringLiteral("badKey")), NasFailure::badKey);
    EXPECT_EQ(NasException(NasFailure::nameTaken).toString(), QStringLiteral("NasException(nameTaken)"));
    EXPECT_STREQ(NasException(NasFailure::full).what(), "NasException(full)");
}

TEST(NasRecords, AccountJsonHasTheTenKeysInOrderAndReadsBack)
{
    // Root and certificate are filled while share and fingerprint stay empty, so the round trip
    // covers optional fields in both states.
    const NasAccount account = webdav().withRoot(QStringLiteral("Media")).withCertificate(QString(64, u'a'));
    const Json json = account.toJson();
    std::vector<std::string> keys;
    // Iteration follows the object's own key order. A JSON type that sorts its keys would start
    // with "certificate" and fail the comparison.
    for (auto it = json.begin(); it != json.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "protocol", "host", "port", "username", "share", "root",
                                              "fingerprint", "certificate"}));
    EXPECT_EQ(json["protocol"], "webdav");
    EXPECT_TRUE(json["port"].is_number_integer());
    // The defaulted operator== compares all ten fields, so a key lost or swapped on either side
    // shows up here.
    EXPECT_EQ(NasAccount::fromJson(json), account);
}

TEST(NasRecords, AccountJsonOptionalKeysReadAsEmptyAndBadTypesFail)
{
    // An optional key can be missing in two ways, and both occur: share is null, while root,
    // fingerprint and certificate are absent. The empty username shows that a required key must be
    // present but need not hold text.
    const Json minimal = Json::parse(R"({"id":"x","name":"n","protocol":"smb3","host":"h","port":445,
        "username":"","share":null})");
    const NasAccount account = NasAccount::fromJson(minimal);
    EXPECT_EQ(account.share(), QString());
    EXPECT_EQ(account.root(), QString());
    EXPECT_EQ(account.fingerprint(), QString());
    EXPECT_EQ(account.certificate(), QString());
    // Writing adds the absent keys as empty strings, so the seven keys read become ten.
    EXPECT_EQ(account.toJson().size(), 10u);

    // One defect per text: no id, an unknown protocol, a port as text, a fractional port, null for
    // a required key, a number for an optional string, a port too large, and an array in place of
    // an object. 99999999999 fits in 64 bits but not in int, so it is the range test that refuses
    // it.
    const char* broken[] = {
        R"({"name":"n","protocol":"smb3","host":"h","port":445,"username":""})",
        R"({"id":"x","name":"n","protocol":"nfs","host":"h","port":445,"username":""})",
        R"({"id":"x","name":"n","protocol":"smb3","host":"h","port":"445","username":""})",
        R"({"id":"x","name":"n","protocol":"smb3","host":"h","port":445.5,"username":""})",
        R"({"id":"x","name":"n","protocol":"smb3","host":"h","port":445,"username":null})",
        R"({"id":"x","name":"n","protocol":"smb3","host":"h","port":445,"username":"","root":7})",
        R"({"id":"x","name":"n","protocol":"smb3","host":"h","port":99999999999,"username":""})",
        R"(["x"])",
    };
    for (const char* text : broken)
        EXPECT_THROW(NasAccount::fromJson(Json::parse(text)), FormatException) << text;
}

TEST(NasRecords, ValidationGivesTheFirstFailingRule)
{
    const NasAccount smb = NasAccount(QStringLiteral("id"), QStringLiteral("Box"), NasProtocol::smb3,
                                      QStringLiteral("10.0.0.2"), 445, QStringLiteral("u"), QStringLiteral("data"));
    // SFTP is the one protocol that needs a fingerprint, so this base has to carry a well-formed
    // one.
    const NasAccount sftp = NasAccount(QStringLiteral("id"), QStringLiteral("Box"), NasProtocol::sftp,
                                       QStringLiteral("h"), 22, QStringLiteral("u"), {}, {}, kFingerprint);
    const QString nameHostPort = QStringLiteral("Enter a name, host and valid port.");
    const QString hostOnly = QStringLiteral("Enter a host name or IP address only.");
    const QString smbRule = QStringLiteral("SMB requires a share and port 445.");
    const QString safeRoot = QStringLiteral("Enter a safe root path.");
    const QString fingerprint = QStringLiteral("Enter the verified SSH SHA256 host key fingerprint.");
    // The row with both port 65536 and host "a/b" fixes the order of the rules, as the port
    // message must win. For fingerprints, 43 characters pass with no "=" or one, while 42
    // characters or a double "=" fail. "junk" passes on WebDAV because only SFTP accounts have
    // that field checked.
    const struct {
        NasAccount account;
        QString expected;
    } cases[] = {
        {webdav(), QStringLiteral("<valid>")},
        {smb, QStringLiteral("<valid>")},
        {sftp, QStringLiteral("<valid>")},
        {sftp.withFingerprint(kFingerprint + u'='), QStringLiteral("<valid>")},
        {sftp.withFingerprint(QStringLiteral("  ") + kFingerprint + u' '), QStringLiteral("<valid>")},
        {webdav().withName(QStringLiteral("  ")), nameHostPort},
        {webdav().withHost(QString()), nameHostPort},
        {webdav().withPort(0), nameHostPort},
        {webdav().withPort(65536), nameHostPort},
        {webdav().withPort(65536).withHost(QStringLiteral("a/b")), nameHostPort},
        {webdav().withHost(QStringLiteral("https://nas")), hostOnly},
        {webdav().withHost(QStringLiteral("ann@nas")), hostOnly},
        {webdav().withHost(QStringLiteral("nas\\x")), hostOnly},
        {smb.withPort(139), smbRule},
        {smb.withShare(QStringLiteral(" ")), smbRule},
        {smb.withProtocol(NasProtocol::smb2).withShare({}), smbRule},
        {webdav().withRoot(QStringLiteral("a/../b")), safeRoot},
        {webdav().withRoot(QStringLiteral("..")), safeRoot},
        {webdav().withRoot(QStringLiteral("a\\b")), safeRoot},
        {webdav().withRoot(QStringLiteral("a?b")), safeRoot},
        {webdav().withRoot(QStringLiteral("a#b")), safeRoot},
        {webdav().withRoot(QStringLiteral("a..b/.../c")), QStringLiteral("<valid>")},
        {sftp.withRoot(QStringLiteral("../x")), safeRoot},
        {sftp.withFingerprint(QString()), fingerprint},
        {sftp.withFingerprint(QStringLiteral("SHA256:") + QString(42, u'A')), fingerprint},
        {sftp.withFingerprint(kFingerprint + QStringLiteral("==")), fingerprint},
        {sftp.withFingerprint(QStringLiteral("MD5:") + QString(43, u'A')), fingerprint},
        {webdav().withFingerprint(QStringLiteral("junk")), QStringLiteral("<valid>")},
    };
    // A failing row prints its account as JSON, since the rows have no names.
    for (const auto& c : cases)
        EXPECT_EQ(validationMessage(c.account), c.expected) << c.account.toJson().dump();
}

TEST(NasRecords, FingerprintsCompareWithoutSpacesAndTrailingPadding)
{
    EXPECT_TRUE(sameFingerprint(kFingerprint, kFingerprint + u'='));
    // Comparison is looser than validation: "==" is refused when an account is validated, yet
    // ignored here. The space behind it must be trimmed first for the padding to be found.
    EXPECT_TRUE(sameFingerprint(QStringLiteral(" ") + kFingerprint + QStringLiteral("== "), kFingerprint));
    // Differs in letter case alone, which in Base64 is a different key.
    EXPECT_FALSE(sameFingerprint(kFingerprint, QStringLiteral("SHA256:") + QString(43, u'a')));
    EXPECT_FALSE(sameFingerprint(kFingerprint, kFingerprint + QStringLiteral("x")));
}

TEST(NasRecords, NewIdIs24UrlSafeCharactersAndFresh)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_-]{24}$"));
    QSet<QString> seen;
    for (int i = 0; i < 500; ++i) {
        const QString id = newId();
        // ASSERT ends the test at the first malformed id, where EXPECT could repeat the message up
        // to 500 times.
        ASSERT_TRUE(form.match(id).hasMatch()) << id.toStdString();
        seen.insert(id);
    }
    // The set drops duplicates, so 500 entries mean no id came twice. With 18 * 8 = 144 random
    // bits a repeat by chance is practically ruled out.
    EXPECT_EQ(seen.size(), 500);
}

TEST(NasRecords, OperationCancelSetsTheFlagBeforeBreakingTheWait)
{
    std::vector<std::pair<qint64, qint64>> reports;
    // Reads the counts through the operation and not from arguments, which proves they are stored
    // before the report.
    NasOperation operation([&](const NasOperation& op) { reports.emplace_back(op.done(), op.total()); });
    operation.update(10, 100);
    operation.update(30, 100);
    EXPECT_EQ(reports, (std::vector<std::pair<qint64, qint64>>{{10, 100}, {30, 100}}));

    bool flagSeenByBreak = false;
    int breaks = 0;
    // The break resumes the operation, which moves on to its next step's break.
    operation.setOnCancel([&] {
        // Recorded from inside the break, as checking after cancel() could not tell whether the
        // flag was set before or after it.
        flagSeenByBreak = operation.cancelled();
        ++breaks;
        // Replaces the very function that is running. This works because cancel() calls a copy,
        // which keeps the running lambda and its captures alive. The replacement adds 100, so a
        // final count of 1 shows that the same cancel() did not call it as well.
        operation.setOnCancel([&] { breaks += 100; });
    });
    operation.cancel();
    EXPECT_TRUE(flagSeenByBreak);
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(operation.cancelled());
    EXPECT_FALSE(operation.partial());

    // Has neither a progress callback nor a break. Calling an empty std::function throws
    // std::bad_function_call, so update and cancel must test for one first.
    NasOperation quiet;
    quiet.update(1, 2);
    quiet.cancel();
    EXPECT_TRUE(quiet.cancelled());
    EXPECT_EQ(quiet.done(), 1);
}

TEST(NasRecords, FailureOfAnyError)
{
    // The generic parameter keeps each error's concrete type. Taking a base class instead would
    // slice the copy, and it would be caught by the wrong clause.
    auto of = [](auto error) { return nasFailureOf(std::make_exception_ptr(error)); };
    EXPECT_EQ(of(NasException(NasFailure::hostKey)), NasFailure::hostKey);
    EXPECT_EQ(of(InvalidInputError(QStringLiteral("Select a file."))), NasFailure::invalid);
    EXPECT_EQ(of(FormatException(QStringLiteral("Malformed network storage account."))), NasFailure::invalid);
    EXPECT_EQ(of(TlsException(QStringLiteral("The issuer certificate could not be found"))), NasFailure::certificate);
    // Time-outs and socket errors have no clause of their own and are caught as NetworkException.
    EXPECT_EQ(of(TimeoutException(QStringLiteral("The server stopped."))), NasFailure::unreachable);
    EXPECT_EQ(of(SocketException(QStringLiteral("Connection refused"))), NasFailure::unreachable);
    EXPECT_EQ(of(StateError(QStringLiteral("Only the app's own partial uploads are removed."))), NasFailure::other);
    // A cancel has no kind of its own, so code that treats it differently from a failure must look
    // for NasCancelled before asking for the kind.
    EXPECT_EQ(of(NasCancelled()), NasFailure::other);
    EXPECT_EQ(of(std::runtime_error("x")), NasFailure::other);
    // A thrown int is no std::exception, so only the catch-all clause can take it.
    EXPECT_EQ(nasFailureOf(std::make_exception_ptr(42)), NasFailure::other);
}
