#pragma once

#include "data/sync/sync_records.h"

#include <QString>

namespace tandelo {

class AppLocalizations;

// The texts of the sync engine's code words: a failure or skip code, a history status, an
// endpoint kind and a history entry. Shared by the sync, folder-copy and backup screens.

// The message of a code, compared exactly; the empty text for an empty code, the general
// failure text for a code that is not known.
QString syncMessage(const AppLocalizations& texts, const QString& code);
// "<n> KB/s" below 1 MiB per second, else "<n.n> MB/s"; the same digits in every language.
QString formatBytesPerSecond(qint64 bytesPerSecond);
// The label of a history status word; a word that is not known is shown as it is.
QString syncStatusLabel(const AppLocalizations& texts, const QString& status);
QString syncKindLabel(const AppLocalizations& texts, SyncKind kind);
// "<status> · <n> copied · <n> <versions>[ · Files not copied: <n>][ · <rate>]", and the
// message of the entry's code on a second line when it has one.
QString syncHistoryLine(const AppLocalizations& texts, const SyncHistoryEntry& entry);

} // namespace tandelo
