#pragma once

#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

namespace tandelo {

// A folder the user chose to receive files into, and the token that the settings keep for it.
struct SaveFolderChoice {
    QString path;
    QString token;

    bool operator==(const SaveFolderChoice&) const = default;
};

// The chooser behind the "save folder" setting.
class SaveFolderPicker {
public:
    virtual ~SaveFolderPicker() = default;
    // Opens the folder chooser; none when the user cancels.
    virtual QCoro::Task<std::optional<SaveFolderChoice>> choose() const = 0;
    // The folder of a stored token, or none when it no longer exists.
    virtual std::optional<QString> restore(const QString& token) const = 0;
};

} // namespace tandelo
