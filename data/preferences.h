#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <stdexcept>

namespace tandelo {

// A failure of the preferences file itself (it cannot be read or written).
class PreferencesException : public std::runtime_error {
public:
    explicit PreferencesException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The key-value preferences of one JSON file. There is one instance per file in the process,
// so every handle sees every other handle's keys and no write loses another's. A change is in
// memory at once; the returned task ends when the whole file, written to "<name>.tmp",
// flushed and renamed, is on disk. Writes of one file run one at a time in call order;
// changes made while a write is under way share the next one. Changes still on their way when
// the process exits normally are written out before it ends.
// Getters give none for a missing key or a value of another type. An instance stays while
// one of its writes is under way, so a handle opened meanwhile sees the change.
class Preferences : public std::enable_shared_from_this<Preferences> {
public:
    // The shared instance for the file at `path`, loaded on first use.
    static std::shared_ptr<Preferences> open(const QString& path);
    // The user's preferences: "preferences.json" in the program's folder of the user's
    // configuration folder.
    static std::shared_ptr<Preferences> openDefault();
    static QString defaultPath();

    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    const QString& path() const { return path_; }

    QCoro::Task<std::optional<QString>> getString(QString key);
    QCoro::Task<std::optional<bool>> getBool(QString key);
    QCoro::Task<std::optional<QStringList>> getStringList(QString key);
    // The stored JSON value as it is, for lists whose items are read one by one.
    QCoro::Task<std::optional<nlohmann::ordered_json>> getJson(QString key);
    QCoro::Task<bool> containsKey(QString key);

    QCoro::Task<void> setString(QString key, QString value);
    // The same for a text that is UTF-8 already (a long one, spared two conversions).
    QCoro::Task<void> setUtf8String(QString key, std::string value);
    QCoro::Task<void> setBool(QString key, bool value);
    QCoro::Task<void> setStringList(QString key, QStringList value);
    QCoro::Task<void> remove(QString key);

private:
    explicit Preferences(QString path);
    void ensureLoaded();
    QCoro::Task<void> set(std::string key, std::optional<nlohmann::ordered_json> value);
    static void writePendingAtExit();

    QString path_;
    bool loaded_ = false;
    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
    // Changes made, and how many of them are on disk; the write under way, if any.
    quint64 changes_ = 0;
    quint64 written_ = 0;
    struct Write {
        QFuture<QString> future;
        quint64 upTo;
    };
    std::shared_ptr<Write> writing_;
};

} // namespace tandelo
