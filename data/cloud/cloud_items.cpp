/*
 * Turns the JSON answers of Dropbox, OneDrive and Google Drive into CloudItem lists with their
 * paging marks, and escapes text for search requests. Each page parser finds its array and hands
 * the entries to that provider's item function, which reads fields through the shared helpers. A
 * missing name or identifier throws CloudFormatError and abandons the whole page, while missing
 * optional fields fall back to empty values or zero. The functions keep no state between calls.
 */
#include "data/cloud/cloud_items.h"

#include <QUrl>

#include <cmath>

namespace tandelo {

namespace {

QString requiredText(const Json& entry, const char* key)
{
    if (!entry.is_object())
        throw CloudFormatError("Listing entry is not an object.");
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_string())
        throw CloudFormatError(std::string("Listing entry has no text \"") + key + "\".");
    return QString::fromStdString(it->get<std::string>());
}

// A value of another type counts as absent, whereas an empty string counts as present.
std::optional<QString> optionalText(const Json& entry, const char* key)
{
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

qint64 numberSize(const Json& entry)
{
    auto it = entry.find("size");
    if (it == entry.end() || !it->is_number())
        return 0;
    if (it->is_number_integer())
        return it->get<qint64>();
    const double d = it->get<double>();
    // The bound lies just under the qint64 maximum of about 9.22e18, because converting a double
    // outside the range is undefined. A size of 12.9 becomes 12.
    if (!std::isfinite(d) || std::fabs(d) > 9.0e18)
        return 0;
    return qint64(std::trunc(d));
}

// The colon stays even when a part is missing: "abc" with no second value gives "abc:", and two
// missing values give ":".
QString stamp(const Json& entry, const char* first, const char* second)
{
    return jsonText(entry, first) + QLatin1Char(':') + jsonText(entry, second);
}

// Gives null for an absent or null key, which callers treat as an empty list. The pointer leads
// into the given object and is valid only as long as that object is.
const Json* arrayAt(const Json& object, const char* key)
{
    if (!object.is_object())
        throw CloudFormatError("Response is not an object.");
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    if (!it->is_array())
        throw CloudFormatError(std::string("Response \"") + key + "\" is not an array.");
    return &*it;
}

} // namespace

Json parseJsonObject(const QByteArray& body)
{
    // The last argument turns parse exceptions off, so bad input comes back as a discarded value
    // and is reported as CloudFormatError.
    Json json = Json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (json.is_discarded())
        throw CloudFormatError("Response is not JSON.");
    if (!json.is_object())
        throw CloudFormatError("Response is not a JSON object.");
    return json;
}

QString jsonText(const Json& object, const char* key)
{
    if (!object.is_object())
        return {};
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return {};
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    if (it->is_number_integer() || it->is_number_unsigned() || it->is_boolean())
        return QString::fromStdString(it->dump());
    if (it->is_number_float()) {
        const double d = it->get<double>();
        // Whole floats are written as plain integers, so 1e3 gives "1000" rather than "1000.0";
        // 2.5 keeps its fraction.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e18)
            return QString::number(qint64(d));
        return QString::fromStdString(it->dump());
    }
    return {};
}

// Going through text accepts both 42 and "42". Absent values, fractions and booleans fail the
// conversion and give no value.
std::optional<qint64> jsonInteger(const Json& object, const char* key)
{
    bool ok = false;
    const qint64 value = jsonText(object, key).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

CloudItem dropboxItem(const Json& entry)
{
    const QString name = requiredText(entry, "name");
    const auto pathLower = optionalText(entry, "path_lower");
    // The lower-case path serves as the identifier when present; the provider's "id" is required
    // only without it.
    const QString id = pathLower ? *pathLower : requiredText(entry, "id");
    const bool folder = entry.value(".tag", Json()) == "folder";
    return CloudItem(id, name, folder, numberSize(entry), optionalText(entry, "path_display"), std::nullopt,
                     stamp(entry, "content_hash", "server_modified"));
}

CloudItem oneDriveItem(const Json& item)
{
    const QString id = requiredText(item, "id");
    const QString name = requiredText(item, "name");
    // The mere presence of the "folder" key marks a folder, whatever its value.
    return CloudItem(id, name, item.contains("folder"), numberSize(item), std::nullopt, std::nullopt,
                     stamp(item, "lastModifiedDateTime", "eTag"));
}

CloudItem googleItem(const Json& file)
{
    const QString id = requiredText(file, "id");
    const QString name = requiredText(file, "name");
    const auto mime = optionalText(file, "mimeType");
    // An absent type compares unequal, so such an entry counts as a file.
    const bool folder = mime == QStringLiteral("application/vnd.google-apps.folder");
    // Drive sends sizes as text, such as "1024", which numberSize would read as 0.
    return CloudItem(id, name, folder, jsonInteger(file, "size").value_or(0), std::nullopt, mime,
                     stamp(file, "md5Checksum", "modifiedTime"));
}

DropboxListPage parseDropboxListPage(const Json& page)
{
    DropboxListPage result;
    if (const Json* entries = arrayAt(page, "entries"))
        for (const auto& e : *entries)
            result.items.append(dropboxItem(e));
    // Must come after arrayAt, which has already refused a page that is not an object; value()
    // would throw its own exception there. Anything but a true boolean means no further page.
    result.hasMore = page.value("has_more", Json(false)) == true;
    result.cursor = jsonText(page, "cursor");
    return result;
}

QList<CloudItem> parseDropboxSearch(const Json& result)
{
    QList<CloudItem> items;
    if (const Json* matches = arrayAt(result, "matches"))
        for (const auto& m : *matches) {
            if (!m.is_object() || !m.contains("metadata") || !m.at("metadata").is_object())
                throw CloudFormatError("Search match has no metadata.");
            // The entry sits two levels down, in the "metadata" of the match's own "metadata".
            const Json& outer = m.at("metadata");
            if (!outer.contains("metadata"))
                throw CloudFormatError("Search match has no metadata.");
            items.append(dropboxItem(outer.at("metadata")));
        }
    return items;
}

OneDriveListPage parseOneDriveListPage(const Json& page)
{
    OneDriveListPage result;
    if (const Json* values = arrayAt(page, "value"))
        for (const auto& v : *values)
            result.items.append(oneDriveItem(v));
    // Without a link the field keeps its initial state.
    if (auto next = optionalText(page, "@odata.nextLink"))
        result.nextLink = next;
    return result;
}

GoogleListPage parseGoogleListPage(const Json& page)
{
    GoogleListPage result;
    if (const Json* files = arrayAt(page, "files"))
        for (const auto& f : *files)
            result.items.append(googleItem(f));
    if (auto token = optionalText(page, "nextPageToken"))
        result.nextPageToken = token;
    return result;
}

QString googleQueryLiteral(const QString& text)
{
    QString escaped = text;
    // Backslashes go first, or those added for the quotes would be doubled too. The text it's
    // becomes 'it\'s', outer quotes included.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// A slash becomes %2F, so the text stays one path segment. The encoded result is pure ASCII, which
// makes the Latin-1 conversion lossless.
QString percentEncodeSegment(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

QString oneDriveSearchArgument(const QString& text)
{
    QString doubled = text;
    // Quotes are doubled before encoding: it's becomes it''s, then it%27%27s. Unlike
    // googleQueryLiteral, this adds no surrounding quotes, so the caller supplies them.
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return percentEncodeSegment(doubled);
}

} // namespace tandelo
