// The application library "data/app.so": its one entry, which the program calls with its host
// and its arguments for the application's root view.

#include "app/app_entry.h"
#include "app/native_licenses.h"
#include "runner/app_library.h"

#include <cstdio>
#include <exception>

extern "C" __attribute__((visibility("default"))) QWidget* tandelo_app_root_view(const tandelo::AppHost* host,
                                                                                  const QStringList* arguments)
{
    try {
        tandelo::registerNativeLicenses();
        return tandelo::createAppRootView(*host, *arguments);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tandelo: the application could not start: %s\n", e.what());
    } catch (...) {
    }
    return nullptr;
}
