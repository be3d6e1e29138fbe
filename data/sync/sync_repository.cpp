/*
 * Turns sync profiles, history entries and snapshots into JSON text under preference keys and
 * back. Lists are read through readArray, which checks the shape of the stored value before the
 * records parse its elements; saving a list reads the stored one, builds a new array and writes it
 * whole. Snapshots have one key per profile: SyncSnapshotText::of brings the kept text of both
 * sides up to date and joins them, and saveSnapshotText stores the result. Reading takes that text
 * back through baselineFrom, so the hand-made escapes have to stay valid JSON.
 */
#include "data/sync/sync_repository.h"

#include "protocol/exceptions.h"

namespace tandelo {

namespace {

Json parseStored(const QString& key, const QString& text)
{
    // With exceptions off, bad text gives a discarded value, which the next check turns into an
    // error that names the key.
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

// A missing or null member gives an empty baseline. Another shape, or one stamp that is not a
// string, refuses the snapshot as a whole instead of returning part of it.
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

// Opened at the first use and then kept, so later calls share one Preferences object.
Preferences& SyncRepository::prefs()
{
    if (!prefs_)
        prefs_ = path_.isEmpty() ? Preferences::openDefault() : Preferences::open(path_);
    return *prefs_;
}

QCoro::Task<Json> SyncRepository::readArray(QString key)
{
    const std::optional<QString> text = co_await prefs().getString(key);
    // A key that was not written yet reads as an empty list, not as an error.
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
    // Endpoints are compared by their JSON text. A new name or time window leaves the baselines
    // alone, and an id that is not stored yet matches nothing here.
    bool pairChanged = false;
    for (const SyncProfile& old : stored)
        if (old.id() == profile.id()
            && (old.source().jsonText() != profile.source().jsonText()
                || old.target().jsonText() != profile.target().jsonText() || old.twoWay() != profile.twoWay()))
            pairChanged = true;
    // The old baselines go before the new pair is written. Stopping in between leaves the old pair
    // without baselines; the other order could leave the new pair with baselines that belong to
    // the old one.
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
    // List first, snapshot second: stopping in between leaves a snapshot without a profile, not a
    // profile that lost its baselines.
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
    // The new entry takes the first place, so with 100 stored the loop copies 99 and drops the
    // oldest.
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
    // Covers text that is not JSON as well, since a discarded value is not an object.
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
    // A fresh builder has nothing kept, so both sides are encoded in full here.
    SyncSnapshotText text;
    QCoro::Task<void> saving = saveSnapshotText(profileId, text.of(snapshot.source, snapshot.target));
    co_await std::move(saving);
}

QCoro::Task<void> SyncRepository::saveSnapshotText(const QString& profileId, std::string text)
{
    return prefs().setUtf8String(snapshotKey(profileId), std::move(text));
}

namespace {

// The path a.txt with the stamp 5:x gives ,"a.txt":"5:x" which is 14 bytes, leading comma
// included.
std::string entryText(const QString& path, const QString& stamp)
{
    std::string text;
    text += ',';
    appendText(text, path);
    text += ':';
    appendText(text, stamp);
    return text;
}

} // namespace

void SyncSnapshotText::changed(Side side, const QString& path) { sides_[side].changed.push_back(path); }

void SyncSnapshotText::rebuild()
{
    for (Kept& kept : sides_)
        kept.built = false;
}

// Applies the told paths to the kept body, then decides whether the result can stand. The offsets
// in `at` must not shift, so an entry is overwritten in place, blanked or appended, but not cut
// out.
void SyncSnapshotText::update(Kept& kept, const SyncBaseline& baseline)
{
    if (kept.built) {
        for (const QString& path : kept.changed) {
            const auto entry = baseline.constFind(path);
            // Empty text stands for a path that left the baseline. An encoded entry has at least
            // six bytes, so the two cannot be confused.
            std::string text = entry == baseline.cend() ? std::string() : entryText(path, *entry);
            const auto slot = kept.at.find(path);
            if (slot != kept.at.end()) {
                const auto [offset, length] = *slot;
                if (text.size() == length) {
                    kept.body.replace(offset, length, text);
                    continue;
                }
                // A 14-byte entry that grows to 15 leaves 14 spaces here, and its new text goes to
                // the end of the body.
                kept.body.replace(offset, length, length, ' ');
                kept.blank += length;
                kept.at.erase(slot);
            }
            if (!text.empty()) {
                kept.at.insert(path, {kept.body.size(), text.size()});
                kept.body += text;
            }
        }
    }
    kept.changed.clear();
    // Built afresh when asked, when the count tells of a change it was not told, and when half
    // of it is blank.
    if (kept.built && qsizetype(kept.at.size()) == baseline.size() && kept.blank * 2 <= kept.body.size())
        return;
    // With 100 bytes in the body, 50 blank ones are still kept (50 * 2 <= 100), while 51 lead
    // here.
    kept.body.clear();
    kept.blank = 0;
    kept.at.clear();
    kept.at.reserve(baseline.size());
    for (auto it = baseline.cbegin(); it != baseline.cend(); ++it) {
        const std::string text = entryText(it.key(), it.value());
        kept.at.insert(it.key(), {kept.body.size(), text.size()});
        kept.body += text;
    }
    kept.built = true;
}

void SyncSnapshotText::append(std::string& out, const Kept& kept)
{
    // Without the comma before the first entry; the blanks are white space between entries.
    const size_t first = kept.body.find(',');
    out += '{';
    // A body without a comma holds no entry, and the side is written as {}.
    if (first != std::string::npos)
        out.append(kept.body, first + 1, std::string::npos);
    out += '}';
}

std::string SyncSnapshotText::of(const SyncBaseline& source, const SyncBaseline& target)
{
    update(sides_[Side::source], source);
    update(sides_[Side::target], target);
    std::string out;
    // The text around the two bodies takes 25 bytes, so 32 spare bytes let the appends run without
    // growing the string.
    out.reserve(sides_[0].body.size() + sides_[1].body.size() + 32);
    out += "{\"source\":";
    append(out, sides_[Side::source]);
    out += ",\"target\":";
    append(out, sides_[Side::target]);
    out += '}';
    return out;
}

} // namespace tandelo
