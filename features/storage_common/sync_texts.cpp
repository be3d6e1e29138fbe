/*
 * Turns the code words, numbers and records of the sync engine into the text shown to the user.
 * The functions keep no state between calls apart from one constant table, and the language comes
 * from the AppLocalizations passed in. syncHistoryLine builds on the others: it joins a status
 * label, counts and a rate into one line and puts the message of the entry's code below it.
 */
#include "features/storage_common/sync_texts.h"

#include "l10n/app_localizations.h"

#include <QStringList>

#include <cmath>

namespace tandelo {

QString syncMessage(const AppLocalizations& t, const QString& code)
{
    using Text = const QString& (AppLocalizations::*)() const;
    // The table is built once and holds pointers to member functions, not texts. Each call applies
    // the pointer to its own localizations, so one table serves every language.
    static const std::pair<QLatin1StringView, Text> messages[] = {
        {QLatin1StringView("wifi"), &AppLocalizations::syncNeedsWifi},
        {QLatin1StringView("charging"), &AppLocalizations::syncNeedsCharging},
        {QLatin1StringView("schedule"), &AppLocalizations::syncOutsideTime},
        {QLatin1StringView("peer"), &AppLocalizations::syncPeerAway},
        {QLatin1StringView("permission"), &AppLocalizations::syncPhotoPermission},
        {QLatin1StringView("private"), &AppLocalizations::syncPrivateFolder},
        {QLatin1StringView("nested"), &AppLocalizations::syncNestedFolders},
        {QLatin1StringView("busy"), &AppLocalizations::syncBusy},
        {QLatin1StringView("file"), &AppLocalizations::syncFileUnreadable},
        {QLatin1StringView("signIn"), &AppLocalizations::cloudSignInAgain},
        {QLatin1StringView("full"), &AppLocalizations::cloudStorageFull},
        {QLatin1StringView("nameTaken"), &AppLocalizations::cloudNameTaken},
        {QLatin1StringView("unreachable"), &AppLocalizations::nasUnreachable},
        {QLatin1StringView("incomplete"), &AppLocalizations::nasIncomplete},
        {QLatin1StringView("passwordNeeded"), &AppLocalizations::nasPasswordAgain},
        {QLatin1StringView("invalid"), &AppLocalizations::nasInvalid},
        {QLatin1StringView("auth"), &AppLocalizations::nasAuthFailed},
        {QLatin1StringView("hostKey"), &AppLocalizations::nasHostKeyChanged},
        {QLatin1StringView("certificate"), &AppLocalizations::nasCertificate},
        {QLatin1StringView("certificateChanged"), &AppLocalizations::nasCertificateChanged},
        {QLatin1StringView("badKey"), &AppLocalizations::nasKeyInvalid},
        {QLatin1StringView("denied"), &AppLocalizations::nasDenied},
    };
    // Must come before the search: an empty code matches no row and would end in the general
    // failure text. syncHistoryLine relies on the empty result to leave out its second line.
    if (code.isEmpty())
        return {};
    for (const auto& [word, text] : messages) {
        if (code == word)
            return (t.*text)();
    }
    return t.nasFailed();
}

QString formatBytesPerSecond(qint64 b)
{
    // Kilobytes are rounded to the nearest whole number, halves upwards: 511 gives 0 and 512 gives
    // 1. The unit is chosen before rounding, so 1048575 reads "1024 KB/s" and 1048576 reads "1.0
    // MB/s".
    if (b < 1048576)
        return QString::number(std::llround(double(b) / 1024.0)) + QStringLiteral(" KB/s");
    return QString::number(double(b) / 1048576.0, 'f', 1) + QStringLiteral(" MB/s");
}

QString syncStatusLabel(const AppLocalizations& t, const QString& status)
{
    if (status == u"completed")
        return t.syncCompleted();
    if (status == u"failed")
        return t.syncFailed();
    if (status == u"skipped")
        return t.syncSkipped();
    if (status == u"cancelled")
        return t.syncCancelled();
    return status;
}

QString syncKindLabel(const AppLocalizations& t, SyncKind kind)
{
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // kind without a label. The empty text below is for a value outside the cases.
    switch (kind) {
    case SyncKind::local:
        return t.syncLocal();
    case SyncKind::nas:
        return t.syncNas();
    case SyncKind::cloud:
        return t.syncCloud();
    case SyncKind::photos:
        return t.syncPhotos();
    }
    return {};
}

QString syncHistoryLine(const AppLocalizations& t, const SyncHistoryEntry& entry)
{
    QStringList parts{syncStatusLabel(t, entry.status()),
                      QString::number(entry.copied()) + u' ' + t.syncCopied(),
                      QString::number(entry.conflicts()) + u' ' + t.syncVersions()};
    // A count of 0 adds no part, while the copied and version counts above are shown even at 0.
    if (entry.failed() > 0)
        parts.append(t.syncFailedFiles() + QStringLiteral(": ") + QString::number(entry.failed()));
    // The check on seconds also guards the division. For 3000000 bytes in 4 seconds the rate is
    // 750000, which is shown as "732 KB/s".
    if (entry.seconds() > 0 && entry.bytes() > 0)
        parts.append(formatBytesPerSecond(entry.bytes() / entry.seconds()));
    QString line = parts.join(QStringLiteral(" \u00b7 "));
    const QString message = syncMessage(t, entry.message());
    if (!message.isEmpty())
        line += u'\n' + message;
    return line;
}

} // namespace tandelo
