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

// One JSON string, escaped by hand: see SyncSnapshotText.
void appendText(std::string& out, const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

template <typename J> SyncBaseline baselineFrom(const J* json)
{
    SyncBaseline baseline;
    if (!json || json->is_null())
        return baseline;
    if (!json->is_object())
        throw FormatException(QStringLiteral("Malformed sync snapshot."));
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (!it.value().is_string())
            throw FormatException(QStringLiteral("Malformed sync snapshot."));
        baseline.insert(fromStd(it.key()), fromStd(it.value().template get<std::string>()));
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
    // Read unordered: the order of a baseline's paths means nothing.
    const nlohmann::json parsed = nlohmann::json::parse(text->toStdString(), nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object())
        throw FormatException(QStringLiteral("Malformed sync snapshot."));
    const auto member = [&](const char* name) -> const nlohmann::json* {
        const auto it = parsed.find(name);
        return it == parsed.end() ? nullptr : &*it;
    };
    snapshot.source = baselineFrom(member("source"));
    snapshot.target = baselineFrom(member("target"));
    co_return snapshot;
}

QCoro::Task<void> SyncRepository::saveSnapshot(QString profileId, SyncSnapshot snapshot)
{
    SyncSnapshotText text;
    QCoro::Task<void> saving = saveSnapshotText(profileId, text.of(snapshot.source, snapshot.target));
    co_await std::move(saving);
}

QCoro::Task<void> SyncRepository::saveSnapshotText(const QString& profileId, std::string text)
{
    return prefs().setUtf8String(snapshotKey(profileId), std::move(text));
}

void SyncSnapshotText::append(std::string& out, std::vector<Entry>& kept, const SyncBaseline& baseline)
{
    // Both in the order of the paths: one step through the kept entries for each path.
    std::vector<Entry> next;
    next.reserve(size_t(baseline.size()));
    size_t at = 0;
    out += '{';
    // A kept text shares its path and stamp with the baseline's own until either changes, so
    // most comparisons need not read the characters.
    const auto same = [](const QString& a, const QString& b) {
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    };
    const auto orderOf = [](const QString& a, const QString& b) {
        return a.constData() == b.constData() && a.size() == b.size() ? 0 : QString::compare(a, b);
    };
    for (auto it = baseline.begin(); it != baseline.end(); ++it) {
        int order = 1;
        while (at < kept.size() && (order = orderOf(kept[at].path, it.key())) < 0)
            ++at;  // a path no longer in the baseline
        Entry entry;
        if (at < kept.size() && order == 0)
            entry = std::move(kept[at++]);
        if (entry.text.empty() || !same(entry.stamp, it.value())) {
            entry.path = it.key();
            entry.stamp = it.value();
            entry.text.clear();
            appendText(entry.text, it.key());
            entry.text += ':';
            appendText(entry.text, it.value());
        }
        if (!next.empty())
            out += ',';
        out += entry.text;
        next.push_back(std::move(entry));
    }
    out += '}';
    kept = std::move(next);
}

std::string SyncSnapshotText::of(const SyncBaseline& source, const SyncBaseline& target)
{
    std::string out;
    out.reserve(length_ + 4096);
    out += "{\"source\":";
    append(out, source_, source);
    out += ",\"target\":";
    append(out, target_, target);
    out += '}';
    length_ = out.size();
    return out;
}

} // namespace tandelo
