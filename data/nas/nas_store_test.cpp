#include "data/nas/nas_failure.h"
#include "data/nas/sftp_session.h"
#include "data/nas/nas_service.h"
#include "data/nas/webdav_test_support.h"
#include "data/secure_storage_secret_store.h"

#include "protocol/exceptions.h"
#include "testing/async.h"
#include "testing/keyring.h"

#include <libssh/libssh.h>

#include <gtest/gtest.h>

using namespace tandelo;
using tandelo::testing::runTask;
using tandelo::testing::SessionKeyring;

namespace {

const QString kFingerprint = QStringLiteral("SHA256:") + QString(43, u'k');

// A fresh private key as OpenSSH text, encrypted when a passphrase is given.
QString newPrivateKey(const char* passphrase = nullptr)
{
    ssh_key key = nullptr;
    if (ssh_pki_generate(SSH_KEYTYPE_ED25519, 0, &key) != SSH_OK)
        return {};
    char* text = nullptr;
    ssh_pki_export_privkey_base64(key, passphrase, nullptr, nullptr, &text);
    const QString pem = QString::fromUtf8(text);
    ssh_string_free_char(text);
    ssh_key_free(key);
    return pem;
}

std::optional<NasFailure> failureOf(QCoro::Task<NasAccount> task)
{
    try {
        runTask(std::move(task));
        return std::nullopt;
    } catch (...) {
        return nasFailureOf(std::current_exception());
    }
}

// The account store on the desktop's Secret Service (gnome-keyring on a private bus).
class NasStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SessionKeyring* keyring = SessionKeyring::instance();
        NAS_REQUIRE(keyring != nullptr, "gnome-keyring: " << SessionKeyring::error().toStdString());
        NAS_REQUIRE(!keyring->restarted(), "a keyring this process has not restarted (ctest runs tests alone)");
        runTask(store_.remove(NasService::accountsKey));
    }

    std::optional<QString> secret(const QString& key) { return runTask(store_.read(key)); }

    NasAccount webdav() const
    {
        return NasAccount(newId(), QStringLiteral("Home"), NasProtocol::webdav, QStringLiteral("nas.lan"), 443,
                          QStringLiteral("ann"), {}, QStringLiteral("Media"), {}, QString(64, u'a'));
    }

    SecureStorageSecretStore store_;
    NasService service_;
};

} // namespace

TEST_F(NasStoreTest, SavesInOrderKeepsSecretsApartAndRemoves)
{
    const NasAccount first = webdav();
    const NasAccount second = webdav().withName(QStringLiteral("Office"));
    runTask(service_.save(first, QStringLiteral("pw1")));
    runTask(service_.save(second, QStringLiteral("pw2")));
    // Saving again moves an account to the end, once.
    runTask(service_.save(first.withName(QStringLiteral("Home 2")), std::nullopt));
    NasService other;
    const QList<NasAccount> listed = runTask(other.accounts());
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0], second);
    EXPECT_EQ(listed[1], first.withName(QStringLiteral("Home 2")));
    // The list holds no secret.
    EXPECT_FALSE(secret(NasService::accountsKey)->contains(QStringLiteral("pw1")));
    EXPECT_EQ(secret(NasService::passwordKey(first.id())), QStringLiteral("pw1"));

    runTask(service_.remove(first));
    EXPECT_EQ(runTask(service_.accounts()), QList<NasAccount>{second});
    EXPECT_EQ(secret(NasService::passwordKey(first.id())), std::nullopt);
    EXPECT_EQ(secret(NasService::passwordKey(second.id())), QStringLiteral("pw2"));
}

TEST_F(NasStoreTest, AStoredPasswordFollowsOnlyToTheSameEndpoint)
{
    const NasAccount saved = webdav();
    runTask(service_.save(saved, QStringLiteral("pw")));
    const struct {
        const char* change;
        NasAccount edited;
        std::optional<NasFailure> expected;
    } cases[] = {
        {"name", saved.withName(QStringLiteral("Renamed")), std::nullopt},
        {"root", saved.withRoot(QStringLiteral("Photos")), std::nullopt},
        {"host case and spaces", saved.withHost(QStringLiteral(" NAS.lan ")), std::nullopt},
        {"host", saved.withHost(QStringLiteral("evil.lan")), NasFailure::passwordNeeded},
        {"port", saved.withPort(8443), NasFailure::passwordNeeded},
        {"user", saved.withUsername(QStringLiteral("Ann")), NasFailure::passwordNeeded},
        {"pin", saved.withCertificate(QString(64, u'b')), NasFailure::passwordNeeded},
        {"pin removed", saved.withCertificate({}), NasFailure::passwordNeeded},
        {"protocol", saved.withProtocol(NasProtocol::sftp).withFingerprint(kFingerprint), NasFailure::passwordNeeded},
        {"invalid", saved.withHost(QStringLiteral("ann@nas")), NasFailure::invalid},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failureOf(service_.save(c.edited, QString())), c.expected) << c.change;
        // The stored password is untouched either way.
        EXPECT_EQ(secret(NasService::passwordKey(saved.id())), QStringLiteral("pw")) << c.change;
    }
    // A new password may go anywhere.
    EXPECT_EQ(failureOf(service_.save(saved.withHost(QStringLiteral("evil.lan")), QStringLiteral("new"))),
              std::nullopt);
    EXPECT_EQ(failureOf(service_.save(webdav(), QString())), NasFailure::passwordNeeded);
    EXPECT_EQ(runTask(service_.accounts()).size(), 1);
}

TEST_F(NasStoreTest, SftpFingerprintsCompareLooselyAndKeysReplacePasswords)
{
    const NasAccount sftp(newId(), QStringLiteral("Shell"), NasProtocol::sftp, QStringLiteral("h"), 22,
                          QStringLiteral("u"), {}, {}, kFingerprint);
    runTask(service_.save(sftp, QStringLiteral("pw")));
    EXPECT_EQ(failureOf(service_.save(sftp.withFingerprint(QStringLiteral(" ") + kFingerprint + u'='), {})),
              std::nullopt);
    EXPECT_EQ(failureOf(service_.save(sftp.withFingerprint(QStringLiteral("SHA256:") + QString(43, u'j')), {})),
              NasFailure::passwordNeeded);

    const QString key = newPrivateKey("phrase");
    EXPECT_EQ(failureOf(service_.save(sftp, {}, key, QStringLiteral("wrong"))), NasFailure::badKey);
    EXPECT_EQ(failureOf(service_.save(sftp, {}, key, std::nullopt)), NasFailure::badKey);
    EXPECT_EQ(failureOf(service_.save(sftp, {}, QStringLiteral("not a key"), std::nullopt)), NasFailure::badKey);
    EXPECT_EQ(secret(NasService::passwordKey(sftp.id())), QStringLiteral("pw"));

    runTask(service_.save(sftp, {}, key, QStringLiteral("phrase")));
    EXPECT_EQ(secret(NasService::privateKeyKey(sftp.id())), key);
    EXPECT_EQ(secret(NasService::passphraseKey(sftp.id())), QStringLiteral("phrase"));
    EXPECT_EQ(secret(NasService::passwordKey(sftp.id())), std::nullopt);
    EXPECT_TRUE(runTask(service_.hasKey(sftp.id())));
    // An unencrypted key drops the stored passphrase.
    runTask(service_.save(sftp, {}, newPrivateKey(), std::nullopt));
    EXPECT_EQ(secret(NasService::passphraseKey(sftp.id())), std::nullopt);
    // A password again drops the key.
    runTask(service_.save(sftp, QStringLiteral("pw2")));
    EXPECT_FALSE(runTask(service_.hasKey(sftp.id())));
    EXPECT_EQ(secret(NasService::passwordKey(sftp.id())), QStringLiteral("pw2"));

    // Another protocol never keeps a key under its id.
    const NasAccount dav = webdav();
    runTask(store_.write(NasService::privateKeyKey(dav.id()), key));
    runTask(service_.save(dav, QStringLiteral("pw"), key, QStringLiteral("phrase")));
    EXPECT_EQ(secret(NasService::privateKeyKey(dav.id())), std::nullopt);
    EXPECT_EQ(secret(NasService::passphraseKey(dav.id())), std::nullopt);
    EXPECT_EQ(secret(NasService::passwordKey(dav.id())), QStringLiteral("pw"));
}

TEST_F(NasStoreTest, AStoredListThatCannotBeReadFailsAndIsKept)
{
    for (const char* stored : {"not json", "{\"id\":1}", "[{\"id\":\"x\"}]"}) {
        runTask(store_.write(NasService::accountsKey, QString::fromUtf8(stored)));
        EXPECT_THROW(runTask(service_.accounts()), FormatException) << stored;
        EXPECT_THROW(runTask(service_.save(webdav(), QStringLiteral("pw"))), FormatException) << stored;
        EXPECT_EQ(secret(NasService::accountsKey), QString::fromUtf8(stored));
    }
}

TEST_F(NasStoreTest, ConnectNeedsAStoredSecret)
{
    const NasAccount unsaved = webdav();
    try {
        runTask(service_.connect(unsaved));
        ADD_FAILURE() << "connected without a secret";
    } catch (const NasException& error) {
        EXPECT_EQ(error.failure(), NasFailure::passwordNeeded);
    }
    EXPECT_THROW(runTask(service_.connect(unsaved.withPort(0))), InvalidInputError);
}

TEST(NasKeys, ReadsKeysWithTheirPassphrase)
{
    EXPECT_EQ(SshIdentities::read(newPrivateKey().toUtf8(), QString()).keys().size(), 1u);
    EXPECT_EQ(SshIdentities::read(newPrivateKey("pp").toUtf8(), QStringLiteral("pp")).keys().size(), 1u);
    for (const auto& [pem, passphrase] : std::vector<std::pair<QString, QString>>{
             {newPrivateKey("pp"), QStringLiteral("no")},
             {newPrivateKey("pp"), QString()},
             {QString(), QString()},
             {QStringLiteral("-----BEGIN OPENSSH PRIVATE KEY-----\nAAAA\n-----END OPENSSH PRIVATE KEY-----\n"),
              QString()},
         }) {
        try {
            SshIdentities::read(pem.toUtf8(), passphrase);
            ADD_FAILURE() << "read " << pem.left(40).toStdString();
        } catch (const NasException& error) {
            EXPECT_EQ(error.failure(), NasFailure::badKey);
        }
    }
}
