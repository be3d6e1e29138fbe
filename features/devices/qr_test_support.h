#pragma once

#include "protocol/exceptions.h"
#include "protocol/pairing.h"
#include "testing/require.h"

#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <optional>

namespace tandelo::testing {

// What zbarimg reads from an image; empty when it reads nothing.
inline QString decodeQr(const QImage& image)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/code.png");
    image.save(path);
    QProcess zbar;
    zbar.start(findTool(QStringLiteral("zbarimg")), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    zbar.waitForFinished(20000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

// A pairing link read back into the protocol's record, which checks every field; none when
// the link is not one.
inline std::optional<PairingPayload> payloadFromUri(const QString& text)
{
    // Form encoding: a "+" is a blank.
    const QUrl url(QString(text).replace(QLatin1Char('+'), QStringLiteral("%20")));
    const QUrlQuery q(url);
    if (url.scheme() != QStringLiteral("tandelo") || url.host() != QStringLiteral("pair") ||
        q.queryItemValue(QStringLiteral("v")) != QStringLiteral("1"))
        return std::nullopt;
    const QByteArray key =
        QByteArray::fromBase64(q.queryItemValue(QStringLiteral("pk"), QUrl::FullyDecoded).toLatin1(),
                               QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    try {
        return PairingPayload(q.queryItemValue(QStringLiteral("n"), QUrl::FullyDecoded),
                              q.queryItemValue(QStringLiteral("fp")),
                              platformFromWire(q.queryItemValue(QStringLiteral("p"))), key);
    } catch (const ProtocolException&) {
        return std::nullopt;
    }
}

} // namespace tandelo::testing
