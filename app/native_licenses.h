#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tandelo {

// One notice of the licences screen: the packages it covers and its full text.
struct LicenseEntry {
    QStringList packages;
    QString text;
};

// The application's licence list. Collectors are added at start and run when the list is
// first read, so that reading the licence texts costs nothing until someone looks.
class LicenseRegistry {
public:
    using Collector = std::function<QList<LicenseEntry>()>;

    static void addLicense(Collector collector);
    // Every entry of every collector, in the order they were added.
    static QList<LicenseEntry> licenses();
    // Forgets everything (tests).
    static void reset();
};

// Adds the notices of the libraries that ship with the program: first libsmbclient (network
// storage, GNU GPL 3 or later), then the others. Called once by the entry before the
// application starts; a second call adds nothing.
void registerNativeLicenses();

// The text of a shipped asset such as "assets/licenses/GPL-3.txt"; empty when it is missing.
QString readAssetText(const QString& name);

} // namespace tandelo
