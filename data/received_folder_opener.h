#pragma once

#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <stdexcept>

namespace tandelo {

class FolderOpenException : public std::runtime_error {
public:
    explicit FolderOpenException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Shows a folder in the desktop's file manager.
class ReceivedFolderOpener {
public:
    // Creates the folder with its parents when missing, then starts the opener program with
    // the folder's absolute path as its only argument and waits for it to end (its exit code
    // and output are not read). Failures of either step are thrown.
    static QCoro::Task<void> open(QString folder);

    // The opener program; "xdg-open" unless replaced (tests bring their own).
    static QString program();
    static void setProgram(QString program);
};

} // namespace tandelo
