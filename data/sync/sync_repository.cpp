#include "data/sync/sync_repository.h"

#include "protocol/exceptions.h"

namespace tandelo {

namespace {

Json parseStored(const QString& key, const QString& text)
{
    Json parsed = Json::parse(text.toStdString(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded())
        throw FormatException(QStringLiteral("Stored sync data is not JSON: %1").arg(key));
    return parsed;
}

QString dump(const Json& json) { return fromStd(json.dump()); }

Json baselineJson(const SyncBaseline& baseline)
{
    Json j = Json::object();
    for (auto it = baseline.begin(); it != baseline.end(); ++it)
        j[toStd(it.key())] = toStd(it.value());
    return j;
}

SyncBaseline baselineFrom(const Json* json)
{
    SyncBaseline baseline;
    if (!json || json->is_null())
        return baseline;
    if (!json->is_object())
        throw FormatException(QStringLiteral("Malformed sync snapshot."));
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (!it.value().is_string())
            throw FormatException(QStringLiteral("Malformed sync snapshot."));
        baseline.insert(fromStd(it.key()), fromStd(it.value().get<std::string>()));
    }
    return baseline;
}

} // namespace

SyncRepository::SyncRepository(QString preferencesPath) : path_(std::move(preferencesPath)) {}

Preferences& SyncRepository::prefs()
{
    if (!prefs_)
        prefs_ = path_.isEmpty() ? Preferences::openDefault() : Preferences::open(path_);
    return *prefs_;
}

QCoro::Task<Json> SyncRepository::readArray(QString key)
{
    const std::optional<QString> text = co_await prefs().getString(key);
    if (!text)
        co_return Json::array();
    Json parsed = parseStored(key, *text);
    if (!parsed.is_array())
        throw FormatException(QStringLiteral("Stored sync data is not a list: %1").arg(key));
    for (const Json& element : parsed)
        if (!element.is_object())
            throw FormatException(QStringLiteral("Stored sync data holds a non-object: %1").arg(key));
    co_return parsed;
}

QCoro::Task<QList<SyncProfile>> SyncRepository::profiles()
{
    const Json stored = co_await readArray(profilesKey);
    QList<SyncProfile> list;
    for (const Json& element : stored)
        list.append(SyncProfile::fromJson(element));
    co_return list;
}

QCoro::Task<void> SyncRepository::saveProfile(SyncProfile profile)
{
    const QList<SyncProfile> stored = co_await profiles();
    bool pairChanged = false;
    for (const SyncProfile& old : stored)
        if (old.id() == profile.id()
            && (old.source().jsonText() != profile.source().jsonText()
                || old.target().jsonText() != profile.target().jsonText() || old.twoWay() != profile.twoWay()))
            pairChanged = true;
    if (pairChanged) {
        const QString key = snapshotKey(profile.id());
        co_await prefs().remove(key);
    }
    Json list = Json::array();
    for (const SyncProfile& old : stored)
        if (old.id() != profile.id())
            list.push_back(old.toJson());
    list.push_back(profile.toJson());
    const QString text = dump(list);
    co_await prefs().setString(profilesKey, text);
}

QCoro::Task<void> SyncRepository::removeProfile(QString id)
{
    const QList<SyncProfile> stored = co_await profiles();
    Json list = Json::array();
    for (const SyncProfile& old : stored)
        if (old.id() != id)
            list.push_back(old.toJson());
    const QString text = dump(list);
    co_await prefs().setString(profilesKey, text);
    const QString key = snapshotKey(id);
    co_await prefs().remove(key);
}

QCoro::Task<QList<SyncHistoryEntry>> SyncRepository::history()
{
    const Json stored = co_await readArray(historyKey);
    QList<SyncHistoryEntry> list;
    for (const Json& element : stored)
        list.append(SyncHistoryEntry::fromJson(element));
    co_return list;
}

QCoro::Task<void> SyncRepository::addHistory(SyncHistoryEntry entry)
{
    const QList<SyncHistoryEntry> stored = co_await history();
    Json list = Json::array();
    list.push_back(entry.toJson());
    for (const SyncHistoryEntry& old : stored) {
        if (int(list.size()) >= historyLimit)
            break;
        list.push_back(old.toJson());
    }
    const QString text = dump(list);
    co_await prefs().setString(historyKey, text);
}

QCoro::Task<SyncSnapshot> SyncRepository::snapshot(QString profileId)
{
    const QString key = snapshotKey(profileId);
    const std::optional<QString> text = co_await prefs().getString(key);
    SyncSnapshot snapshot;
    if (!text)
        co_return snapshot;
    const Json parsed = parseStored(key, *text);
    if (!parsed.is_object())
        throw FormatException(QStringLiteral("Malformed sync snapshot."));
    snapshot.source = baselineFrom(findMember(parsed, "source"));
    snapshot.target = baselineFrom(findMember(parsed, "target"));
    co_return snapshot;
}

QCoro::Task<void> SyncRepository::saveSnapshot(QString profileId, SyncSnapshot snapshot)
{
    Json j = Json::object();
    j["source"] = baselineJson(snapshot.source);
    j["target"] = baselineJson(snapshot.target);
    const QString key = snapshotKey(profileId);
    const QString text = dump(j);
    co_await prefs().setString(key, text);
}

} // namespace tandelo
