#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace tandelo {
struct AppHost;
}

extern "C" {
// The one entry of the application library: the root view of the application for this host and
// these arguments, or null when it cannot be made. Never throws.
typedef QWidget* TandeloAppEntry(const tandelo::AppHost* host, const QStringList* arguments);
}

namespace tandelo {

inline constexpr char appEntrySymbol[] = "tandelo_app_root_view";

// The folder "data" beside the program file, whatever the current folder.
QString programDataFolder();

// The application library "app.so" of the data folder, loaded for the life of the process.
class AppLibrary {
public:
    static inline const QString fileName = QStringLiteral("app.so");

    // None (with the loader's reason) when the file is missing, cannot be loaded or has no entry.
    static std::unique_ptr<AppLibrary> load(const QString& dataFolder, QString* why = nullptr);

    QWidget* createRootView(const AppHost& host, const QStringList& arguments) const;

private:
    explicit AppLibrary(TandeloAppEntry* entry) : entry_(entry) {}
    TandeloAppEntry* entry_;
};

} // namespace tandelo
