#pragma once

#include "app/app_controller.h"
#include "core/widgets/widgets_test_support.h"

#include <memory>

namespace tandelo::testing {

// Controller options whose engine is `engine` (a recording one, driven by the test).
inline AppControllerOptions withEngine(std::shared_ptr<RecordingEngine> engine, AppControllerOptions options = {})
{
    options.transfers = std::move(engine);
    return options;
}

} // namespace tandelo::testing
