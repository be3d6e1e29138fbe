/*
 * Builds request addresses and turns a PROPFIND reply into folder entries. The parser makes one
 * pass over the XML, gathering the text of four properties and a folder mark for each response
 * element, and only builds items once the whole document has proved well-formed. Each href is then
 * split into decoded segments and kept only if its parent equals the requested folder. No state
 * outlives a call.
 */
#include "data/nas/webdav.h"

#include "protocol/exceptions.h"

#include <QXmlStreamReader>

#include <vector>

namespace tandelo {

namespace {

// The non-empty, percent-decoded segments of a URL's path.
QStringList decodedSegments(const QUrl& url)
{
    QStringList segments;
    // Splitting comes before decoding, so an escaped slash stays inside its segment: "/a%2Fb/c"
    // gives "a/b" and "c".
    const QString encoded = url.path(QUrl::FullyEncoded);
    for (const QString& segment : encoded.split(u'/', Qt::SkipEmptyParts))
        segments.append(QUrl::fromPercentEncoding(segment.toUtf8()));
    return segments;
}

// What one <response> holds: the first of each property's text, and whether it is a folder.
struct ResponseText {
    enum Field { href, contentLength, etag, lastModified, fieldCount };
    QString text[fieldCount];
    bool seen[fieldCount] = {};
    // Depth of the element whose text is being gathered for each field, or -1 when none is.
    int capturing[fieldCount] = {-1, -1, -1, -1};
    bool collection = false;
    int depth = 0;
};

int fieldOf(QStringView localName)
{
    if (localName == u"href")
        return ResponseText::href;
    if (localName == u"getcontentlength")
        return ResponseText::contentLength;
    if (localName == u"getetag")
        return ResponseText::etag;
    if (localName == u"getlastmodified")
        return ResponseText::lastModified;
    return -1;
}

} // namespace

QUrl webDavUri(const QString& host, int port, const QString& root, const QString& path)
{
    QString encoded;
    for (const QString& part : {root, path}) {
        for (const QString& segment : part.split(u'/', Qt::SkipEmptyParts))
            encoded += u'/' + QString::fromLatin1(QUrl::toPercentEncoding(segment));
    }
    if (encoded.isEmpty())
        encoded = QStringLiteral("/");
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host.trimmed());
    url.setPort(port);
    // The text is already percent-encoded; the default mode would take it as decoded and turn
    // "%20" into "%2520".
    url.setPath(encoded, QUrl::StrictMode);
    return url;
}

QList<NasItem> parseWebDavList(const QString& xml, const QUrl& requestAddress, const QString& listedPath)
{
    // Compared in decoded form, so differences in escaping or a trailing slash do not matter.
    const QString base = decodedSegments(requestAddress).join(u'/');
    QXmlStreamReader reader(xml);
    // Responses in the order they open; the open ones (innermost last) gather text.
    std::vector<ResponseText> responses;
    // Indexes, not pointers, because growing `responses` may move its elements.
    std::vector<size_t> open;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            ++depth;
            const QStringView name = reader.name();
            if (name == u"response") {
                responses.emplace_back();
                responses.back().depth = depth;
                open.push_back(responses.size() - 1);
            }
            const int field = fieldOf(name);
            for (size_t index : open) {
                ResponseText& response = responses[index];
                if (name == u"collection")
                    response.collection = true;
                // The first occurrence wins even when it is empty; a repeat in a later block is
                // ignored.
                if (field >= 0 && !response.seen[field]) {
                    response.seen[field] = true;
                    response.capturing[field] = depth;
                }
            }
            break;
        }
        case QXmlStreamReader::Characters:
            for (size_t index : open) {
                ResponseText& response = responses[index];
                for (int field = 0; field < ResponseText::fieldCount; ++field) {
                    if (response.capturing[field] >= 0)
                        response.text[field] += reader.text();
                }
            }
            break;
        case QXmlStreamReader::EndElement:
            for (size_t index : open) {
                for (int& capturing : responses[index].capturing) {
                    // Depth tells the captured element's own end from that of a child. With href
                    // at depth 3, only an end tag at depth 3 stops the capture, so `depth` must
                    // drop after these checks.
                    if (capturing == depth)
                        capturing = -1;
                }
            }
            if (!open.empty() && responses[open.back()].depth == depth)
                open.pop_back();
            --depth;
            break;
        default:
            break;
        }
    }
    // The loop also ends on a parse error or truncated text, so nothing gathered is used before
    // this check.
    if (reader.hasError())
        throw FormatException(QStringLiteral("Unreadable folder listing: ") + reader.errorString());

    QList<NasItem> items;
    for (const ResponseText& response : responses) {
        if (!response.seen[ResponseText::href])
            continue;
        const QUrl href(response.text[ResponseText::href].trimmed(), QUrl::TolerantMode);
        if (!href.isValid())
            continue;
        QStringList segments = decodedSegments(href);
        if (segments.isEmpty())
            continue;
        const QString name = segments.takeLast();
        // This also drops the folder's own entry: for base "dav/a", "/dav/a/" leaves parent "dav",
        // while "/dav/a/b" leaves "dav/a" and is kept.
        if (!validName(name) || segments.join(u'/') != base)
            continue;
        bool number = false;
        qint64 size = response.text[ResponseText::contentLength].trimmed().toLongLong(&number);
        // A missing, malformed or negative length counts as 0, and the entry stays.
        if (!number || size < 0)
            size = 0;
        items.append(NasItem(name, nasJoin(listedPath, name), response.collection, size,
                             response.text[ResponseText::etag] + u':' + response.text[ResponseText::lastModified]));
    }
    return items;
}

} // namespace tandelo
