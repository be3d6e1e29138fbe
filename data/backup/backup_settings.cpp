/*
 * Turns the backup settings into JSON and back, and makes changed copies of them. The helpers in
 * the unnamed namespace decide how strict reading is: flags never fail, while text and integer
 * fields accept a missing or null value but throw on another type. fromJson fills a fresh object
 * through them, so a throw leaves no half-read settings with the caller. The key literals in
 * toJson and fromJson have to stay the same, or a stored value silently reads back as its default.
 */
#include "data/backup/backup_settings.h"

#include "protocol/exceptions.h"

namespace tandelo {

namespace {

FormatException malformed(const char* key)
{
    return FormatException(QStringLiteral("Malformed backup settings: %1.").arg(QLatin1String(key)));
}

// Missing, null, 1 and "true" all give false, which suits flags that are off by default.
bool trueOnly(const Json& json, const char* key)
{
    const Json* value = findMember(json, key);
    return value && value->is_boolean() && value->get<bool>();
}

// The mirror of trueOnly, for flags that are on by default: missing, null and 0 all give true.
bool falseOnly(const Json& json, const char* key)
{
    const Json* value = findMember(json, key);
    return !(value && value->is_boolean() && !value->get<bool>());
}

QString text(const Json& json, const char* key)
{
    const Json* value = findMember(json, key);
    if (!value || value->is_null())
        return {};
    if (!value->is_string())
        throw malformed(key);
    return fromStd(value->get<std::string>());
}

int integer(const Json& json, const char* key, int fallback)
{
    const Json* value = findMember(json, key);
    if (!value || value->is_null())
        return fallback;
    const auto number = strictInt64(*value);
    // Both 1.5 and "24" give no number; the range test also stops 2147483648, which the cast to
    // int below could not hold.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        throw malformed(key);
    return int(*number);
}

} // namespace

// Starts from a full copy, so a field without a counterpart in the changes carries over. A given
// but empty string still counts as a change: lastError set to QString() wipes the old code.
BackupSettings BackupSettings::copyWith(const BackupChanges& c) const
{
    BackupSettings s = *this;
    s.enabled_ = c.enabled.value_or(enabled_);
    s.photos_ = c.photos.value_or(photos_);
    s.videos_ = c.videos.value_or(videos_);
    // Guarded because assigning an empty optional would erase the destination kind already chosen.
    if (c.targetKind)
        s.targetKind_ = c.targetKind;
    s.accountId_ = c.accountId.value_or(accountId_);
    s.sourceFolder_ = c.sourceFolder.value_or(sourceFolder_);
    s.sourceAccess_ = c.sourceAccess.value_or(sourceAccess_);
    s.wifiOnly_ = c.wifiOnly.value_or(wifiOnly_);
    s.everyHours_ = c.everyHours.value_or(everyHours_);
    s.startMinute_ = c.startMinute.value_or(startMinute_);
    s.endMinute_ = c.endMinute.value_or(endMinute_);
    s.paused_ = c.paused.value_or(paused_);
    if (c.lastSuccess)
        s.lastSuccess_ = c.lastSuccess;
    s.lastCopied_ = c.lastCopied.value_or(lastCopied_);
    s.lastError_ = c.lastError.value_or(lastError_);
    return s;
}

Json BackupSettings::toJson() const
{
    Json j = Json::object();
    j["enabled"] = enabled_;
    j["photos"] = photos_;
    j["videos"] = videos_;
    j["targetKind"] = targetKind_ ? Json(toStd(syncKindName(*targetKind_))) : Json(nullptr);
    j["accountId"] = toStd(accountId_);
    j["sourceFolder"] = toStd(sourceFolder_);
    j["sourceAccess"] = toStd(sourceAccess_);
    j["wifiOnly"] = wifiOnly_;
    j["chargingOnly"] = chargingOnly_;
    j["everyHours"] = everyHours_;
    j["startMinute"] = startMinute_;
    j["endMinute"] = endMinute_;
    j["paused"] = paused_;
    j["lastSuccess"] = lastSuccess_ ? Json(toStd(syncLocalTimeText(*lastSuccess_))) : Json(nullptr);
    j["lastCopied"] = lastCopied_;
    j["lastError"] = toStd(lastError_);
    return j;
}

BackupSettings BackupSettings::fromJson(const Json& json)
{
    if (!json.is_object())
        throw FormatException(QStringLiteral("Malformed backup settings."));
    BackupSettings s;
    s.enabled_ = trueOnly(json, "enabled");
    s.photos_ = falseOnly(json, "photos");
    s.videos_ = falseOnly(json, "videos");
    // More lenient than text(): a number is skipped without a throw, and an unknown name such as
    // "tape" leaves no kind.
    if (const Json* kind = findMember(json, "targetKind"); kind && kind->is_string())
        s.targetKind_ = syncKindFromName(fromStd(kind->get<std::string>()));
    s.accountId_ = text(json, "accountId");
    s.sourceFolder_ = text(json, "sourceFolder");
    s.sourceAccess_ = text(json, "sourceAccess");
    s.wifiOnly_ = falseOnly(json, "wifiOnly");
    s.chargingOnly_ = trueOnly(json, "chargingOnly");
    // The fallbacks repeat the member defaults in the class, so that {} reads as equal to a
    // default-constructed object; change both together.
    s.everyHours_ = integer(json, "everyHours", 24);
    s.startMinute_ = integer(json, "startMinute", 0);
    s.endMinute_ = integer(json, "endMinute", 1440);
    s.paused_ = trueOnly(json, "paused");
    if (const Json* last = findMember(json, "lastSuccess"); last && last->is_string())
        s.lastSuccess_ = syncLocalTimeFromText(fromStd(last->get<std::string>()));
    s.lastCopied_ = integer(json, "lastCopied", 0);
    s.lastError_ = text(json, "lastError");
    return s;
}

} // namespace tandelo
