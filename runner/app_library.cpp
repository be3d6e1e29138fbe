#include "runner/app_library.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

namespace tandelo {

QString programDataFolder()
{
    // The folder of the program file itself (links resolved), not the current folder.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data");
}

std::unique_ptr<AppLibrary> AppLibrary::load(const QString& dataFolder, QString* why)
{
    const QString path = dataFolder + u'/' + fileName;
    if (!QFile::exists(path)) {
        if (why)
            *why = QStringLiteral("%1 is missing").arg(path);
        return nullptr;
    }
    // Never closed: the views and objects it made live until the process ends.
    void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (why)
            *why = QString::fromLocal8Bit(::dlerror());
        return nullptr;
    }
    auto* entry = reinterpret_cast<TandeloAppEntry*>(::dlsym(handle, appEntrySymbol));
    if (!entry) {
        if (why)
            *why = QStringLiteral("%1 has no entry %2").arg(path, QString::fromLatin1(appEntrySymbol));
        ::dlclose(handle);
        return nullptr;
    }
    return std::unique_ptr<AppLibrary>(new AppLibrary(entry));
}

QWidget* AppLibrary::createRootView(const AppHost& host, const QStringList& arguments) const
{
    return entry_(&host, &arguments);
}

} // namespace tandelo
