/*
 * Keeps the process-wide list of licence notices and builds it lazily. addLicense() only stores a
 * collector; licenses() runs those that have not run yet and caches what they return.
 * registerNativeLicenses() adds one collector, which composes a notice for each bundled library
 * from a sentence, a source address and licence texts read out of the Qt resources. The state sits
 * in function-local statics without a lock, so calls belong on one thread.
 */
#include "app/native_licenses.h"

#include "data/nas/smb_client.h"

#include <QFile>

namespace tandelo {
namespace {

struct Registry {
    QList<LicenseRegistry::Collector> collectors;
    QList<LicenseEntry> collected;
    // How many collectors, counted from the front, have run; their entries are the ones in
    // collected. It never exceeds collectors.size().
    qsizetype ran = 0;
};

Registry& registry()
{
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static Registry r;
    return r;
}

// Returns a reference so that registration and reset() can both write the flag.
bool& nativeRegistered()
{
    static bool done = false;
    return done;
}

// Lays out one notice: the sentence, the source line, a blank line, then the licence texts with a
// blank line between them. Assets A and B give "line\nSource code: url\n\nA\n\nB". A missing asset
// adds no text and raises no error.
LicenseEntry notice(QStringList packages, const QString& line, const QString& source, const QStringList& assets)
{
    QString text = line + QLatin1Char('\n') + QStringLiteral("Source code: ") + source + QStringLiteral("\n\n");
    for (qsizetype i = 0; i < assets.size(); ++i) {
        if (i > 0)
            text += QStringLiteral("\n\n");
        text += readAssetText(assets[i]);
    }
    return {std::move(packages), text};
}

// The order of the appends is the order of the list, and libsmbclient has to stay first. Each
// notice carries its own copy of its licence, so the LGPL 2.1 text appears in three of them.
QList<LicenseEntry> nativeLicenses()
{
    // The library that the SMB connections load and use, as it names itself.
    const QString version = loadedSmbLibraryVersion();
    // Without a version the bare name is used, so the sentence still reads properly.
    const QString smb = version.isEmpty() ? QStringLiteral("libsmbclient") : QStringLiteral("libsmbclient ") + version;
    QList<LicenseEntry> list;
    list.append(notice({QStringLiteral("libsmbclient")},
                       QStringLiteral("Tandelo uses %1 for network storage, as a separate shared library under "
                                      "the GNU General Public License 3 or later.")
                           .arg(smb),
                       QStringLiteral("https://download.samba.org/pub/samba/"),
                       {QStringLiteral("assets/licenses/GPL-3.txt")}));
    // The LGPL 3 is written as a set of additions to the GPL 3, so this notice carries both texts.
    list.append(notice({QStringLiteral("Qt")},
                       QStringLiteral("Tandelo uses the Qt 6 libraries, as shared libraries under "
                                      "the GNU Lesser General Public License 3."),
                       QStringLiteral("https://download.qt.io/archive/qt/"),
                       {QStringLiteral("assets/licenses/LGPL-3.txt"), QStringLiteral("assets/licenses/GPL-3.txt")}));
    list.append(notice({QStringLiteral("Avahi")},
                       QStringLiteral("Tandelo uses the Avahi client library for multicast DNS, as "
                                      "a shared library under the GNU Lesser General Public "
                                      "License 2.1 or later."),
                       QStringLiteral("https://github.com/avahi/avahi"),
                       {QStringLiteral("assets/licenses/LGPL-2.1.txt")}));
    list.append(notice({QStringLiteral("libssh")},
                       QStringLiteral("Tandelo uses libssh for SFTP, as a shared library under "
                                      "the GNU Lesser General Public License 2.1."),
                       QStringLiteral("https://www.libssh.org/files/"),
                       {QStringLiteral("assets/licenses/LGPL-2.1.txt")}));
    list.append(notice({QStringLiteral("libqrencode")},
                       QStringLiteral("Tandelo uses libqrencode for QR codes, as a shared library "
                                      "under the GNU Lesser General Public License 2.1 or later."),
                       QStringLiteral("https://github.com/fukuchi/libqrencode"),
                       {QStringLiteral("assets/licenses/LGPL-2.1.txt")}));
    list.append(
        notice({QStringLiteral("OpenSSL")}, QStringLiteral("Tandelo uses OpenSSL 3 under the Apache License 2.0."),
               QStringLiteral("https://www.openssl.org/source/"), {QStringLiteral("assets/licenses/Apache-2.0.txt")}));
    list.append(notice({QStringLiteral("Material Icons")},
                       QStringLiteral("Tandelo uses the Material Icons font under the Apache "
                                      "License 2.0."),
                       QStringLiteral("https://github.com/google/material-design-icons"),
                       {QStringLiteral("assets/licenses/Apache-2.0.txt")}));
    list.append(notice({QStringLiteral("QCoro")}, QStringLiteral("Tandelo uses QCoro under the MIT License."),
                       QStringLiteral("https://github.com/qcoro/qcoro"),
                       {QStringLiteral("assets/licenses/MIT-QCoro.txt")}));
    list.append(notice(
        {QStringLiteral("nlohmann-json")}, QStringLiteral("Tandelo uses JSON for Modern C++ under the MIT License."),
        QStringLiteral("https://github.com/nlohmann/json"), {QStringLiteral("assets/licenses/MIT-nlohmann-json.txt")}));
    list.append(notice({QStringLiteral("QtKeychain")},
                       QStringLiteral("Tandelo uses QtKeychain for the secret store under the "
                                      "BSD 2-Clause License."),
                       QStringLiteral("https://github.com/frankosterfeld/qtkeychain"),
                       {QStringLiteral("assets/licenses/BSD-2-Clause-QtKeychain.txt")}));
    return list;
}

} // namespace

void LicenseRegistry::addLicense(Collector collector)
{
    registry().collectors.append(std::move(collector));
}

// The result is a copy of the cache, so a caller may change it freely.
QList<LicenseEntry> LicenseRegistry::licenses()
{
    Registry& r = registry();
    // Goes on where the last read stopped: with two collectors and ran at 1, only the second runs.
    // A collector added after a read therefore runs at the next one and its entries go to the end.
    // The counter moves before the call, so a collector that throws is not run again.
    while (r.ran < r.collectors.size())
        r.collected.append(r.collectors[r.ran++]());
    return r.collected;
}

void LicenseRegistry::reset()
{
    // Clears the collectors, the cache and the counter together; a counter left over would make
    // licenses() skip new collectors.
    registry() = Registry{};
    // Otherwise registerNativeLicenses() would add nothing after a reset.
    nativeRegistered() = false;
}

void registerNativeLicenses()
{
    // Sets the flag and reads its old value in one step, so only the first call gets past.
    if (std::exchange(nativeRegistered(), true))
        return;
    LicenseRegistry::addLicense(nativeLicenses);
}

QString readAssetText(const QString& name)
{
    // The ":/" prefix selects the Qt resource system, so an asset must be compiled in under this
    // same path, whatever the working directory.
    QFile file(QStringLiteral(":/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace tandelo
