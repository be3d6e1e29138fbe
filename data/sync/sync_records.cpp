/*
 * Turns sync pairs and run results into JSON and back, maps exceptions to short code words, and
 * carries the state of a running run. Loading goes through the small readers at the top, which
 * throw FormatException on a wrong shape, so a record is built whole or not at all. Profiles and
 * endpoints are changed by copying. During a run, cancel, interrupt and togglePause set flags in
 * SyncRun, and check turns those flags into a return, a wait or an exception. syncFailureCode then
 * reduces an exception to a word, and isFatalSyncCode decides whether that word counts as more
 * than a single file's failure.
 */
#include "data/sync/sync_records.h"

#include "data/cloud/cloud_types.h"
#include "data/nas/nas_failure.h"
#include "net/errors.h"
#include "net/transfer_engine_files.h"
#include "protocol/exceptions.h"

#include <QRegularExpression>
#include <QTimer>
#include <QCoro/QCoroTimer>

#include <array>
#include <filesystem>

namespace tandelo {

namespace {

// The texts stand in the order of the SyncKind enumerators and are what toJson stores, so renaming
// one makes stored pairs unreadable.
constexpr std::array<const char*, 4> kindNames{"local", "nas", "cloud", "photos"};
constexpr std::array<const char*, 2> mediaNames{"photos", "videos"};

// Builds the exception without throwing it; callers write the throw themselves, which keeps the
// end of the path visible where it happens.
FormatException malformed(const char* what)
{
    return FormatException(QStringLiteral("Malformed sync %1.").arg(QLatin1String(what)));
}

QString requiredText(const Json& json, const char* key, const char* what)
{
    const auto value = stringMember(json, key);
    if (!value)
        throw malformed(what);
    return *value;
}

// A missing key and a JSON null both give an empty string. A value of another type, such as a
// number, throws and names the key.
QString optionalText(const Json& json, const char* key)
{
    const Json* value = findMember(json, key);
    if (!value || value->is_null())
        return {};
    if (!value->is_string())
        throw FormatException(QStringLiteral("Malformed sync record: %1 is not a text.").arg(QLatin1String(key)));
    return fromStd(value->get<std::string>());
}

// Never throws: a missing key, the number 1 and the text "true" all read as false.
bool trueOnly(const Json& json, const char* key)
{
    const Json* value = findMember(json, key);
    return value && value->is_boolean() && value->get<bool>();
}

// The fallback covers only a missing or null value. A value that is present but not accepted as an
// integer throws even when a fallback was given, and passing std::nullopt makes the key required.
qint64 integer(const Json& json, const char* key, std::optional<qint64> fallback, const char* what)
{
    const Json* value = findMember(json, key);
    if (!value || value->is_null()) {
        if (!fallback)
            throw malformed(what);
        return *fallback;
    }
    const auto number = strictInt64(*value);
    if (!number)
        throw malformed(what);
    return *number;
}

// These words must match the ones syncFailureCode returns. "file" and "nameTaken" are absent, so
// such errors count against one file only.
const QSet<QString>& fatalCodes()
{
    static const QSet<QString> codes{QStringLiteral("auth"),     QStringLiteral("certificateChanged"),
                                     QStringLiteral("signIn"),   QStringLiteral("full"),
                                     QStringLiteral("hostKey"),  QStringLiteral("certificate"),
                                     QStringLiteral("passwordNeeded"), QStringLiteral("unreachable")};
    return codes;
}

} // namespace

QString syncKindName(SyncKind kind) { return enumName(kindNames, kind); }
std::optional<SyncKind> syncKindFromName(const QString& name) { return enumFromName<SyncKind>(kindNames, name); }
QString toString(SyncKind kind) { return QStringLiteral("SyncKind.") + syncKindName(kind); }
QString syncMediaName(SyncMedia media) { return enumName(mediaNames, media); }
QString toString(SyncMedia media) { return QStringLiteral("SyncMedia.") + syncMediaName(media); }

// --- SyncEndpoint

SyncEndpoint::SyncEndpoint(SyncKind kind, QString location, QString accountId, QString access)
    : kind_(kind), location_(std::move(location)), accountId_(std::move(accountId)), access_(std::move(access))
{
}

SyncEndpoint SyncEndpoint::withLocation(QString value) const
{
    SyncEndpoint copy = *this;
    copy.location_ = std::move(value);
    return copy;
}
SyncEndpoint SyncEndpoint::withAccountId(QString value) const
{
    SyncEndpoint copy = *this;
    copy.accountId_ = std::move(value);
    return copy;
}
SyncEndpoint SyncEndpoint::withAccess(QString value) const
{
    SyncEndpoint copy = *this;
    copy.access_ = std::move(value);
    return copy;
}

Json SyncEndpoint::toJson() const
{
    Json j = Json::object();
    j["kind"] = toStd(syncKindName(kind_));
    j["location"] = toStd(location_);
    j["accountId"] = toStd(accountId_);
    j["access"] = toStd(access_);
    return j;
}

// Equality of endpoints compares this text, so accountId and access count too: the same folder
// with a different access text is a different side.
QString SyncEndpoint::jsonText() const { return fromStd(toJson().dump()); }

SyncEndpoint SyncEndpoint::fromJson(const Json& json)
{
    if (!json.is_object())
        throw malformed("side");
    const auto kind = syncKindFromName(requiredText(json, "kind", "side"));
    // An unknown kind name is reported apart from a missing one, which requiredText has already
    // rejected as malformed.
    if (!kind)
        throw FormatException(QStringLiteral("Unknown sync side kind."));
    return SyncEndpoint(*kind, requiredText(json, "location", "side"), optionalText(json, "accountId"),
                        optionalText(json, "access"));
}

// --- SyncProfile

SyncProfile::SyncProfile(QString id, QString name, SyncEndpoint source, SyncEndpoint target, bool twoWay,
                         bool automatic, bool wifiOnly, QString requiredPeer, int startMinute, int endMinute)
    : id_(std::move(id)), name_(std::move(name)), source_(std::move(source)), target_(std::move(target)),
      twoWay_(twoWay), automatic_(automatic), wifiOnly_(wifiOnly), requiredPeer_(std::move(requiredPeer)),
      startMinute_(startMinute), endMinute_(endMinute)
{
    // Minutes count from midnight, and 1440 (24 * 60) is allowed as the end of the day. Only the
    // range is checked, not the order: 1320 to 360, that is 22:00 to 06:00, passes.
    if (startMinute_ < 0 || startMinute_ > 1440 || endMinute_ < 0 || endMinute_ > 1440)
        throw InvalidInputError(QStringLiteral("Enter a time window within the day."));
}

// Defines one copying setter per use. The copy skips the constructor's range check, which is fine
// for these fields because none of them is a minute; a setter for a minute must go the way of
// withWindow.
#define SYNC_WITH(Type, method, field, ValueType)                                                                      \
    Type Type::method(ValueType value) const                                                                           \
    {                                                                                                                  \
        Type copy = *this;                                                                                             \
        copy.field = std::move(value);                                                                                 \
        return copy;                                                                                                   \
    }
SYNC_WITH(SyncProfile, withName, name_, QString)
SYNC_WITH(SyncProfile, withSource, source_, SyncEndpoint)
SYNC_WITH(SyncProfile, withTarget, target_, SyncEndpoint)
SYNC_WITH(SyncProfile, withTwoWay, twoWay_, bool)
SYNC_WITH(SyncProfile, withAutomatic, automatic_, bool)
SYNC_WITH(SyncProfile, withWifiOnly, wifiOnly_, bool)
SYNC_WITH(SyncProfile, withRequiredPeer, requiredPeer_, QString)
#undef SYNC_WITH

SyncProfile SyncProfile::withWindow(int startMinute, int endMinute) const
{
    // Goes through the constructor so that the new minutes are checked; a bad value throws
    // InvalidInputError and leaves this profile as it was.
    return SyncProfile(id_, name_, source_, target_, twoWay_, automatic_, wifiOnly_, requiredPeer_, startMinute,
                       endMinute);
}

Json SyncProfile::toJson() const
{
    Json j = Json::object();
    j["id"] = toStd(id_);
    j["name"] = toStd(name_);
    j["source"] = source_.toJson();
    j["target"] = target_.toJson();
    j["twoWay"] = twoWay_;
    j["automatic"] = automatic_;
    j["wifiOnly"] = wifiOnly_;
    j["requiredPeer"] = toStd(requiredPeer_);
    j["startMinute"] = startMinute_;
    j["endMinute"] = endMinute_;
    return j;
}

SyncProfile SyncProfile::fromJson(const Json& json)
{
    if (!json.is_object())
        throw malformed("profile");
    const Json* source = findMember(json, "source");
    const Json* target = findMember(json, "target");
    // Only presence is tested here. A side that is null or not an object passes this line and is
    // rejected by SyncEndpoint::fromJson.
    if (!source || !target)
        throw malformed("profile");
    // Without stored minutes the window is 0 to 1440, the whole day. A minute out of range fails
    // in the constructor, so callers can get InvalidInputError here besides FormatException.
    return SyncProfile(requiredText(json, "id", "profile"), requiredText(json, "name", "profile"),
                       SyncEndpoint::fromJson(*source), SyncEndpoint::fromJson(*target), trueOnly(json, "twoWay"),
                       trueOnly(json, "automatic"), trueOnly(json, "wifiOnly"), optionalText(json, "requiredPeer"),
                       int(integer(json, "startMinute", 0, "profile")), int(integer(json, "endMinute", 1440, "profile")));
}

// --- SyncHistoryEntry

QString syncLocalTimeText(const QDateTime& time)
{
    // The text carries no zone, so it is read back as local time; the same text means another
    // moment once the device's zone has changed.
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

std::optional<QDateTime> syncLocalTimeFromText(const QString& text)
{
    // The fraction may be missing or have one to six digits. A trailing "Z" or an offset does not
    // match and gives nullopt.
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2})(?:\\.(\\d{1,6}))?$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QDateTime time = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    // The pattern checks digits only, so month 13 gets this far and is caught here.
    if (!time.isValid())
        return std::nullopt;
    const QString fraction = match.captured(2);
    if (!fraction.isEmpty())
        time = time.addMSecs((fraction + QStringLiteral("000000")).left(3).toInt());
    return time;
}

SyncHistoryEntry::SyncHistoryEntry(QString profileId, QDateTime startedAt, QString status, int copied, int conflicts,
                                   QString message, int failed, qint64 bytes, qint64 seconds)
    : profileId_(std::move(profileId)), startedAt_(std::move(startedAt)), status_(std::move(status)), copied_(copied),
      conflicts_(conflicts), message_(std::move(message)), failed_(failed), bytes_(bytes), seconds_(seconds)
{
}

// The message is read as a failure code. Two failed files with "file" give true, with "full"
// false; a run without failed files also gives false.
bool SyncHistoryEntry::triedEverything() const { return failed_ >= 1 && !isFatalSyncCode(message_); }

Json SyncHistoryEntry::toJson() const
{
    Json j = Json::object();
    j["profileId"] = toStd(profileId_);
    j["startedAt"] = toStd(syncLocalTimeText(startedAt_));
    j["status"] = toStd(status_);
    j["copied"] = copied_;
    j["conflicts"] = conflicts_;
    j["message"] = toStd(message_);
    j["failed"] = failed_;
    j["bytes"] = bytes_;
    j["seconds"] = seconds_;
    return j;
}

SyncHistoryEntry SyncHistoryEntry::fromJson(const Json& json)
{
    if (!json.is_object())
        throw malformed("history entry");
    const auto started = syncLocalTimeFromText(requiredText(json, "startedAt", "history entry"));
    if (!started)
        throw malformed("history entry");
    // The counts copied and conflicts are required, while failed, bytes and seconds fall back to
    // 0, so an entry lacking them still loads. The status text is taken as it is, without a check
    // against the known words.
    return SyncHistoryEntry(requiredText(json, "profileId", "history entry"), *started,
                            requiredText(json, "status", "history entry"),
                            int(integer(json, "copied", std::nullopt, "history entry")),
                            int(integer(json, "conflicts", std::nullopt, "history entry")),
                            requiredText(json, "message", "history entry"),
                            int(integer(json, "failed", 0, "history entry")), integer(json, "bytes", 0, "history entry"),
                            integer(json, "seconds", 0, "history entry"));
}

// --- failure codes

bool isFatalSyncCode(const QString& code) { return fatalCodes().contains(code); }

// Rethrows the stored error to sort it by type. The pointer must hold an exception, as
// std::rethrow_exception requires. The first matching handler wins, so a handler for a base class
// has to stay below those for its derived types.
QString syncFailureCode(std::exception_ptr error)
{
    // "(", then 429 or a 5xx status, then ")".
    static const QRegularExpression serverBusy(QStringLiteral("\\((429|5\\d\\d)\\)"));
    try {
        std::rethrow_exception(error);
    } catch (const SyncSkipped& e) {
        return e.reason();
    } catch (const SyncRefused& e) {
        return e.reason();
    } catch (const CloudSessionExpired&) {
        return QStringLiteral("signIn");
    } catch (const CloudStorageFull&) {
        return QStringLiteral("full");
    } catch (const CloudNameTaken&) {
        return QStringLiteral("nameTaken");
    } catch (const TlsException&) {
        return nasFailureName(NasFailure::certificate);
    } catch (const NetworkException&) {
        return QStringLiteral("unreachable");
    } catch (const CloudException& e) {
        // A message with "(503)" counts as unreachable and is therefore fatal. One with "(404)"
        // leaves the handler without returning and is named by nasFailureOf below, as are types
        // caught by the last handler.
        if (serverBusy.match(e.message()).hasMatch())
            return QStringLiteral("unreachable");
    } catch (const FileSystemException&) {
        return QStringLiteral("file");
    } catch (const std::filesystem::filesystem_error&) {
        return QStringLiteral("file");
    } catch (...) {
    }
    return nasFailureName(nasFailureOf(error));
}

// --- SyncStopwatch, SyncRun

void SyncStopwatch::start()
{
    // Restarting a running timer would lose the span measured so far.
    if (running_)
        return;
    running_ = true;
    timer_.start();
}

void SyncStopwatch::stop()
{
    // A second stop would bank the same span again, together with the time since the first stop.
    if (!running_)
        return;
    banked_ += timer_.elapsed();
    running_ = false;
}

// Adds the open span to the banked ones: 2 s running, 5 s stopped and 1 s running again give 3000
// ms.
qint64 SyncStopwatch::elapsedMs() const { return banked_ + (running_ ? timer_.elapsed() : 0); }

QCoro::Task<void> SyncRun::check()
{
    // The flags are tested again after each wait, so a cancel or interruption during a pause ends
    // it at the next poll, within about 200 ms. Cancelling is tested first and wins when both are
    // set.
    while (!cancelled) {
        if (interruption)
            throw SyncSkipped(*interruption);
        if (!paused)
            co_return;
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(pausePollMs);
        co_await timer;
    }
    throw SyncCancelled();
}

void SyncRun::cancel()
{
    // The flag is set before the callback, so code that the callback wakes and that calls check
    // already sees the cancellation.
    cancelled = true;
    // The callback is optional, and calling an empty std::function would throw.
    if (cancelCurrent)
        cancelCurrent();
    changed();
}

void SyncRun::interrupt()
{
    // Works like cancel, but check then throws SyncSkipped, so syncFailureCode gives "wifi" for
    // the run.
    interruption = QStringLiteral("wifi");
    if (cancelCurrent)
        cancelCurrent();
    changed();
}

void SyncRun::togglePause()
{
    // Does not call cancelCurrent: the pause takes hold at the next check. The stopwatch stops
    // with it, so paused time does not lower the rate in bytesPerSecond.
    paused = !paused;
    if (paused)
        stopwatch.stop();
    else
        stopwatch.start();
    changed();
}

void SyncRun::byteProgress(qint64 done, qint64 total)
{
    // Both values replace the previous ones, so done is the total for the current file so far, not
    // an increment.
    fileBytesDone = done;
    fileBytesTotal = total;
    changed();
}

qint64 SyncRun::bytesPerSecond() const
{
    const qint64 elapsed = stopwatch.elapsedMs();
    // Gives 0 for the first half second, when a rate would jump about, and keeps the divisor above
    // zero.
    if (elapsed < 500)
        return 0;
    // With 4,000,000 finished bytes, 1,000,000 of the current file and 2500 ms this gives
    // 2,000,000. Whoever adds a finished file to finishedBytes must also reset fileBytesDone, or
    // its bytes count twice.
    return (finishedBytes + fileBytesDone) * 1000 / elapsed;
}

} // namespace tandelo
