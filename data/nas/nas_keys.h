#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct ssh_key_struct;

namespace tandelo {

// An SSH private key as the SSH client reads it, freed with the last holder.
using SshKey = std::shared_ptr<ssh_key_struct>;

// The identities of a private key in any format the SSH client reads (OpenSSH, PEM, PKCS#8,
// encrypted or not). An empty passphrase counts as none. Any failure (unreadable text, wrong or
// missing passphrase) throws NasException(badKey).
QList<SshKey> readSshKeys(const QString& pem, const std::optional<QString>& passphrase);

} // namespace tandelo
