#pragma once

#include <QString>

namespace tandelo {

// One safe file name for the common desktop file systems, 1 to maxLength UTF-16 code units.
// Never fails. Applying it to its own result gives the same name.
QString sanitizeFileName(const QString& text, int maxLength = 200);

// Characters of the Unicode White_Space property, and U+FEFF.
bool isTrimmedSpace(char16_t ch);
// Removes those characters at both ends.
QString trimWhiteSpace(const QString& text);

} // namespace tandelo
