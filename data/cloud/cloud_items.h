#pragma once

#include "data/cloud/cloud_types.h"

#include <QByteArray>
#include <QList>

#include <optional>
#include <stdexcept>

namespace tandelo {

// A listing or response body that is not what the provider documents (not JSON, an entry
// without a text "id" or "name"). Fails the whole operation.
class CloudFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a whole response body as one JSON object.
Json parseJsonObject(const QByteArray& body);

// Readers of one listing entry per provider.
CloudItem dropboxItem(const Json& entry);
CloudItem oneDriveItem(const Json& item);
CloudItem googleItem(const Json& file);

// The text form of a JSON value ("" for null or absent, numbers in decimal).
QString jsonText(const Json& object, const char* key);
// An integer read through the value's text form, so that numbers and numeric strings both work.
std::optional<qint64> jsonInteger(const Json& object, const char* key);

struct DropboxListPage {
    QList<CloudItem> items;
    QString cursor;
    bool hasMore = false;
};
DropboxListPage parseDropboxListPage(const Json& page);
QList<CloudItem> parseDropboxSearch(const Json& result);

struct OneDriveListPage {
    QList<CloudItem> items;
    std::optional<QString> nextLink;
};
OneDriveListPage parseOneDriveListPage(const Json& page);

struct GoogleListPage {
    QList<CloudItem> items;
    std::optional<QString> nextPageToken;
};
GoogleListPage parseGoogleListPage(const Json& page);

// A string literal of Google's query language: backslash and apostrophe each escaped by a
// backslash, in quotes.
QString googleQueryLiteral(const QString& text);
// An OData string for OneDrive's search function: apostrophes doubled, then percent-encoded as
// one path segment.
QString oneDriveSearchArgument(const QString& text);
// Percent-encoding of one URL path segment (UTF-8; everything but the unreserved characters).
QString percentEncodeSegment(const QString& text);

} // namespace tandelo
