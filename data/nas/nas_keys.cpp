#include "data/nas/nas_keys.h"

#include "data/nas/nas_records.h"

#include <libssh/libssh.h>

namespace tandelo {

namespace {

// libssh asks for a passphrase through this when the caller gave none; refusing keeps it from
// prompting on a terminal.
int refusePrompt(const char*, char*, size_t, int, int, void*)
{
    return -1;
}

} // namespace

QList<SshKey> readSshKeys(const QString& pem, const std::optional<QString>& passphrase)
{
    const QByteArray text = pem.toUtf8();
    const QByteArray secret = passphrase && !passphrase->isEmpty() ? passphrase->toUtf8() : QByteArray();
    ssh_key key = nullptr;
    const int rc = ssh_pki_import_privkey_base64(text.constData(), secret.isEmpty() ? nullptr : secret.constData(),
                                                 refusePrompt, nullptr, &key);
    if (rc != SSH_OK || !key)
        throw NasException(NasFailure::badKey);
    SshKey owned(key, ssh_key_free);
    if (!ssh_key_is_private(key))
        throw NasException(NasFailure::badKey);
    return {owned};
}

} // namespace tandelo
