/*
 * Talks to the television's native side over two method channels and turns its loosely typed
 * answers into plain structs. Each call in TvFilesChannel awaits the raw value and then checks it,
 * the larger answers in a parse function that needs no channel and can be used by itself. How
 * strict the checks are depends on the answer: roots fall back to defaults, media items are
 * skipped one by one, and a malformed import throws. File names are sorted into photo, video and
 * music by extension alone, without opening the file.
 */
#include "tv/tv_channels.h"

#include "engine/binary_messenger.h"

namespace tandelo {

std::optional<TvMediaKind> TvMediaKinds::of(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A name without a dot is taken as the extension itself, so a file called "mp4" is a video.
    // "clip.MP4" is a video too, while "clip." has an empty extension and no kind.
    const QString ext = (dot < 0 ? fileName : fileName.mid(dot + 1)).toLower();
    static const QStringList photos{"jpg", "jpeg", "png", "webp", "gif", "bmp"};
    static const QStringList videos{"mp4", "m4v", "mov", "webm", "3gp"};
    static const QStringList music{"mp3", "m4a", "aac", "wav", "ogg", "flac"};
    if (photos.contains(ext))
        return TvMediaKind::photo;
    if (videos.contains(ext))
        return TvMediaKind::video;
    if (music.contains(ext))
        return TvMediaKind::music;
    return std::nullopt;
}

QString TvMediaKinds::icon(TvMediaKind kind)
{
    switch (kind) {
    case TvMediaKind::photo:
        return QStringLiteral("image");
    case TvMediaKind::video:
        return QStringLiteral("movie");
    case TvMediaKind::music:
        return QStringLiteral("music_note");
    }
    return {};
}

static QString textForm(const EncodableValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isInt())
        return QString::number(v.toInt());
    if (v.isDouble())
        return QString::number(v.toDouble());
    return {};
}

TvRootsAnswer parseTvRoots(const EncodableValue& answer)
{
    TvRootsAnswer r;
    if (!answer.isMap())
        return r;
    // Only a real boolean true counts; the number 1 or the text "true" leaves the field false.
    const auto isTrue = [&](const char* key) {
        const auto v = answer.find(QString::fromLatin1(key));
        return v && v->isBool() && v->toBool();
    };
    r.limited = isTrue("limited");
    r.picker = isTrue("picker");
    // This field is text, not a boolean: "ask" sets it, and anything else leaves it false.
    if (const auto v = answer.find(QStringLiteral("allFiles")); v && v->isString())
        r.allFiles = v->toString() == QLatin1String("ask");
    // Must be text, unlike the removable entries below, where a number such as 42 is kept as "42".
    if (const auto v = answer.find(QStringLiteral("internal")); v && v->isString())
        r.internal = v->toString();
    if (const auto v = answer.find(QStringLiteral("removable")); v && v->isList())
        for (const EncodableValue& item : v->toList()) {
            // A path is used only when it is one; other values are read as their text form,
            // and a value without one (null, a list, a map, bytes) names no folder.
            const QString path = textForm(item);
            if (!path.isEmpty())
                r.removable << path;
        }
    return r;
}

QList<TvMediaItem> parseTvMediaList(const EncodableValue& answer)
{
    QList<TvMediaItem> items;
    if (!answer.isList())
        return items;
    for (const EncodableValue& entry : answer.toList()) {
        if (!entry.isMap())
            continue;
        // The id only has to be present, whatever its type, because it goes back to "import"
        // unread. The name has to be text, though it may be empty.
        const auto id = entry.find(QStringLiteral("id"));
        const auto name = entry.find(QStringLiteral("name"));
        if (!id || !name || !name->isString())
            continue;
        items << TvMediaItem{*id, name->toString()};
    }
    return items;
}

std::optional<TvImportedFile> parseTvImport(const EncodableValue& answer)
{
    // Null is the normal answer when nothing was imported, so it must be told apart before the map
    // check, which would throw on it.
    if (answer.isNull())
        return std::nullopt;
    if (!answer.isMap())
        throw TvImportFailed();
    const auto path = answer.find(QStringLiteral("path"));
    const auto name = answer.find(QStringLiteral("name"));
    // An empty path is refused because it names no file; an empty name passes.
    if (!path || !path->isString() || !name || !name->isString() || path->toString().isEmpty())
        throw TvImportFailed();
    TvImportedFile f{path->toString(), name->toString(), std::nullopt};
    // The type is optional: a missing or non-text value leaves it unset and does not fail the
    // import.
    if (const auto mime = answer.find(QStringLiteral("mime")); mime && mime->isString())
        f.mime = mime->toString();
    return f;
}

TvFilesChannel::TvFilesChannel(std::shared_ptr<BinaryMessenger> messenger)
    : channel_(QString::fromLatin1(name), std::move(messenger))
{
}

QCoro::Task<TvRootsAnswer> TvFilesChannel::roots() const
{
    // Declared outside the try so that it can be parsed after it; only a failure of the call is
    // turned into defaults, not one from the parsing.
    EncodableValue answer;
    try {
        auto call = channel_.invokeMethod(QStringLiteral("roots"));
        answer = co_await call;
    } catch (const std::exception&) {
        co_return TvRootsAnswer{};
    }
    co_return parseTvRoots(answer);
}

QCoro::Task<bool> TvFilesChannel::allFilesGranted() const
{
    // The task is held in a local and so lives in the coroutine's frame until the await is over.
    // The calls below do the same.
    auto call = channel_.invokeMethod(QStringLiteral("allFilesGranted"));
    const EncodableValue answer = co_await call;
    co_return answer.isBool() && answer.toBool();
}

QCoro::Task<bool> TvFilesChannel::openAllFiles() const
{
    auto call = channel_.invokeMethod(QStringLiteral("openAllFiles"));
    const EncodableValue answer = co_await call;
    co_return answer.isBool() && answer.toBool();
}

QCoro::Task<QList<TvMediaItem>> TvFilesChannel::list() const
{
    auto call = channel_.invokeMethod(QStringLiteral("list"));
    const EncodableValue answer = co_await call;
    co_return parseTvMediaList(answer);
}

// The id is taken by value, as the coroutine may still be suspended after the caller's own copy is
// gone. A caller sees a failed call and a malformed answer alike as an exception from the await.
QCoro::Task<std::optional<TvImportedFile>> TvFilesChannel::importItem(EncodableValue id) const
{
    EncodableMap args;
    args.emplace_back(EncodableValue(QStringLiteral("id")), std::move(id));
    EncodableValue argument(std::move(args));
    auto call = channel_.invokeMethod(QStringLiteral("import"), std::move(argument));
    const EncodableValue answer = co_await call;
    co_return parseTvImport(answer);
}

TvMediaChannel::TvMediaChannel(std::shared_ptr<BinaryMessenger> messenger)
    : channel_(QString::fromLatin1(name), std::move(messenger))
{
}

QCoro::Task<void> TvMediaChannel::open(QString path) const
{
    EncodableMap args;
    args.emplace_back(EncodableValue(QStringLiteral("path")), EncodableValue(std::move(path)));
    EncodableValue argument(std::move(args));
    auto call = channel_.invokeMethod(QStringLiteral("open"), std::move(argument));
    // Awaited only to learn that the call has ended or to pass on its failure.
    co_await call;
}

} // namespace tandelo
