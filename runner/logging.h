#pragma once

#include <QLoggingCategory>

namespace tandelo {

// "tandelo.runner": what the native host does with the paths handed to it and the errors it
// goes on from. Silent unless turned on (QT_LOGGING_RULES="tandelo.runner.info=true").
Q_DECLARE_LOGGING_CATEGORY(lcRunner)

} // namespace tandelo
