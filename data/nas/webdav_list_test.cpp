/*
 * Checks how WebDAV addresses are built, how folder listings are parsed and when a pinned
 * certificate is accepted, all without a server. The listing tests assemble multistatus XML from
 * small string builders, hand it to parseWebDavList together with the folder's address and its
 * path below the root, and compare the names, sizes, paths and stamps that come back. The builders
 * take the namespace prefix as a parameter, so the same entries can be replayed in several XML
 * spellings.
 */
#include "data/nas/webdav.h"

#include "net/tls.h"
#include "protocol/exceptions.h"

#include <QSslCertificate>

#include <gtest/gtest.h>

using namespace tandelo;

namespace {

// The hrefs below are written against this folder, whose address path encodes to /dav/My%20Docs.
// Entries that do not sit directly below that path are expected to be dropped.
const QUrl kFolder = webDavUri(QStringLiteral("nas"), 8443, QStringLiteral("dav"), QStringLiteral("/My Docs"));

// `props` has {p} where a prefix belongs, so one text serves for "D:" and for no prefix at all.
// The three values go into one arg() call, which substitutes in a single pass; chained calls would
// take the %20 of an href for a place marker.
QString response(const QString& prefix, const QString& href, const QString& props)
{
    const QString p = prefix.isEmpty() ? QString() : prefix + u':';
    return QStringLiteral("<%1response><%1href>%2</%1href><%1propstat><%1prop>%3</%1prop></%1propstat></%1response>")
        .arg(p, href, QString(props).replace(QStringLiteral("{p}"), p));
}

QString multistatus(const QString& prefix, const QString& xmlns, const QStringList& responses)
{
    const QString p = prefix.isEmpty() ? QString() : prefix + u':';
    return QStringLiteral("<?xml version=\"1.0\"?><%1multistatus %2>%3</%1multistatus>")
        .arg(p, xmlns, responses.join(QString()));
}

QStringList names(const QList<NasItem>& items)
{
    QStringList result;
    for (const NasItem& item : items)
        result.append(item.name());
    return result;
}

} // namespace

// The host goes in as " NAS " and comes out trimmed and in lower case. Extra slashes around the
// root and in the path vanish, while %, # and ? are encoded, so that they stay part of the name
// instead of starting an escape, a fragment or a query.
TEST(WebDavUri, EncodesEachSegmentBelowTheRoot)
{
    const struct {
        const char* root;
        const char* path;
        const char* expected;
    } cases[] = {
        {"", "", "https://nas:8443/"},
        {"", "/", "https://nas:8443/"},
        {"/dav/", "//a b/", "https://nas:8443/dav/a%20b"},
        {"dav/x", "/r%#?.txt", "https://nas:8443/dav/x/r%25%23%3F.txt"},
        {"", "/é", "https://nas:8443/%C3%A9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(webDavUri(QStringLiteral(" NAS "), 8443, QString::fromUtf8(c.root), QString::fromUtf8(c.path))
                      .toString(QUrl::FullyEncoded),
                  QString::fromUtf8(c.expected))
            << c.path;
}

TEST(WebDavList, PrefixesAndHrefFormsReadTheSame)
{
    const QString props = QStringLiteral("<{p}getcontentlength>12</{p}getcontentlength>"
                                         "<{p}getetag>\"e1\"</{p}getetag>"
                                         "<{p}getlastmodified>Mon, 01 Jan 2024 00:00:00 GMT</{p}getlastmodified>");
    const QString folderProps = QStringLiteral("<{p}resourcetype><{p}collection/></{p}resourcetype>");
    // The last form binds its prefix to a foreign namespace and names another host, yet must give
    // the same items: elements count by their local name and hrefs by their path.
    const struct {
        const char* prefix;
        const char* xmlns;
        const char* base;
    } forms[] = {
        {"D", "xmlns:D=\"DAV:\"", "/dav/My%20Docs/"},
        {"", "xmlns=\"DAV:\"", "https://nas:8443/dav/My%20Docs/"},
        {"lp1", "xmlns:lp1=\"DAV:\"", "/dav/My%20Docs/"},
        {"x", "xmlns:x=\"urn:other\"", "https://other.example/dav/My%20Docs/"},
    };
    for (const auto& form : forms) {
        const QString prefix = QString::fromLatin1(form.prefix);
        const QString base = QString::fromLatin1(form.base);
        // Seven responses leave three items, in the order of the response. "%2E%2E" decodes to
        // "..", which is no valid name for an entry.
        const QString xml = multistatus(prefix, QString::fromLatin1(form.xmlns),
                                        {response(prefix, base, folderProps), // the folder itself
                                         response(prefix, base + QStringLiteral("a%20b.txt"), props),    // a file
                                         response(prefix, base + QStringLiteral("Sub/"), folderProps),   // a folder
                                         response(prefix, base + QStringLiteral("Sub/deep.txt"), props), // deeper
                                         response(prefix, QStringLiteral("/dav/Other/x.txt"), props),  // another folder
                                         response(prefix, base + QStringLiteral("%2E%2E"), props),     // not a name
                                         response(prefix, base + QStringLiteral("bare"), QString())}); // no properties
        const QList<NasItem> items = parseWebDavList(xml, kFolder, QStringLiteral("/My Docs"));
        ASSERT_EQ(names(items), (QStringList{QStringLiteral("a b.txt"), QStringLiteral("Sub"), QStringLiteral("bare")}))
            << form.prefix;
        // The stamp is the etag, quotes included, then a colon and the modification time. An entry
        // with neither therefore has the stamp ":" and not an empty one.
        EXPECT_EQ(items[0], NasItem(QStringLiteral("a b.txt"), QStringLiteral("/My Docs/a b.txt"), false, 12,
                                    QStringLiteral("\"e1\":Mon, 01 Jan 2024 00:00:00 GMT")));
        EXPECT_TRUE(items[1].isFolder());
        EXPECT_EQ(items[1].path(), QStringLiteral("/My Docs/Sub"));
        EXPECT_EQ(items[2].size(), 0);
        EXPECT_EQ(items[2].stamp(), QStringLiteral(":"));
    }
}

TEST(WebDavList, OddValuesAndCase)
{
    // A length that is no number or is negative reads as 0, blanks around a number are ignored,
    // and CDATA and entities join into one text. The last four responses give no item: a path in
    // other letter case, a response without an href, the server's root, and a name with a control
    // character.
    const QString xml =
        multistatus(QStringLiteral("D"), QStringLiteral("xmlns:D=\"DAV:\""),
                    {response(QStringLiteral("D"), QStringLiteral("/dav/My%20Docs/n1"),
                              QStringLiteral("<D:getcontentlength>lots</D:getcontentlength>")),
                     response(QStringLiteral("D"), QStringLiteral("/dav/My%20Docs/n2"),
                              QStringLiteral("<D:getcontentlength> 42\n</D:getcontentlength>"
                                             "<D:getetag><![CDATA[\"c\"]]>&amp;x</D:getetag>")),
                     response(QStringLiteral("D"), QStringLiteral("/dav/My%20Docs/n3"),
                              QStringLiteral("<D:getcontentlength>-5</D:getcontentlength>")),
                     response(QStringLiteral("D"), QStringLiteral("/DAV/my%20docs/upper"), QString()),
                     QStringLiteral("<D:response><D:propstat/></D:response>"),
                     response(QStringLiteral("D"), QStringLiteral("/"), QString()),
                     response(QStringLiteral("D"), QStringLiteral("/dav/My%20Docs/tab%09name"), QString())});
    // The trailing slash must not double up in the items' paths: n1 still gets /My Docs/n1.
    const QList<NasItem> items = parseWebDavList(xml, kFolder, QStringLiteral("/My Docs/"));
    ASSERT_EQ(names(items), (QStringList{QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3")}));
    EXPECT_EQ(items[0].size(), 0);
    EXPECT_EQ(items[1].size(), 42);
    EXPECT_EQ(items[1].stamp(), QStringLiteral("\"c\"&x:"));
    EXPECT_EQ(items[2].size(), 0);
    EXPECT_EQ(items[0].path(), QStringLiteral("/My Docs/n1"));
}

TEST(WebDavList, BrokenXmlIsInvalidInput)
{
    // In turn: no document at all, an element left open, tags closed in the wrong order, text
    // without markup, and an entity nobody declared.
    for (const char* text : {"", "<D:multistatus xmlns:D=\"DAV:\">", "<a><b></a>", "not xml", "<a>&undefined;</a>"})
        EXPECT_THROW(parseWebDavList(QString::fromUtf8(text), kFolder, QStringLiteral("/")), FormatException) << text;
}

TEST(WebDavPin, OnlyThePinnedCertificateOnTheAccountsHostAndPort)
{
    const QSslCertificate certificate(TlsServerIdentity::generate().certificateDer(), QSsl::Der);
    ASSERT_FALSE(certificate.isNull());
    // The host is stored padded and in mixed case, so the two accepted calls below show that
    // blanks and case do not count when hosts are compared.
    const NasAccount account(QStringLiteral("id"), QStringLiteral("n"), NasProtocol::webdav,
                             QStringLiteral(" NAS.lan "), 8443, QStringLiteral("u"), {}, {}, {},
                             certificateFingerprint(certificate));
    EXPECT_TRUE(webDavPinAccepts(account, certificate, QStringLiteral("nas.lan"), 8443));
    EXPECT_TRUE(webDavPinAccepts(account, certificate, QStringLiteral("NAS.LAN"), 8443));
    EXPECT_FALSE(webDavPinAccepts(account, certificate, QStringLiteral("nas.lan"), 8444));
    EXPECT_FALSE(webDavPinAccepts(account, certificate, QStringLiteral("other.lan"), 8443));
    // Without a stored pin this check accepts nothing, even on the right host and port.
    EXPECT_FALSE(webDavPinAccepts(account.withCertificate({}), certificate, QStringLiteral("nas.lan"), 8443));
    EXPECT_FALSE(
        webDavPinAccepts(account.withCertificate(QString(64, u'0')), certificate, QStringLiteral("nas.lan"), 8443));
}
