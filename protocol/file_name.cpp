#include "protocol/file_name.h"

namespace tandelo {

namespace {

bool isReplaced(char16_t ch)
{
    if (ch <= 0x1F || ch == 0x7F)
        return true;
    switch (ch) {
    case u'<':
    case u'>':
    case u':':
    case u'"':
    case u'|':
    case u'?':
    case u'*':
        return true;
    default:
        break;
    }
    return (ch >= 0x202A && ch <= 0x202E) || (ch >= 0x2066 && ch <= 0x2069);
}

bool endsBadly(char16_t ch)
{
    return ch == u'.' || ch == u' ' || isTrimmedSpace(ch);
}

bool isReservedBase(const QString& base)
{
    const QString lower = base.toLower();
    if (lower == u"con" || lower == u"prn" || lower == u"aux" || lower == u"nul")
        return true;
    if (lower.size() == 4 && (lower.startsWith(u"com") || lower.startsWith(u"lpt"))) {
        const char16_t digit = lower[3].unicode();
        return digit >= u'1' && digit <= u'9';
    }
    return false;
}

// Keeps the first `count` code units without leaving half a surrogate pair at the end; the half
// is replaced by "_" so that the length stays exact.
QString leftUnits(const QString& text, qsizetype count)
{
    QString result = text.left(count);
    if (!result.isEmpty() && result.back().isHighSurrogate())
        result.back() = QLatin1Char('_');
    return result;
}

} // namespace

bool isTrimmedSpace(char16_t ch)
{
    return (ch >= 0x09 && ch <= 0x0D) || ch == 0x20 || ch == 0x85 || ch == 0xA0 || ch == 0x1680
           || (ch >= 0x2000 && ch <= 0x200A) || ch == 0x2028 || ch == 0x2029 || ch == 0x202F || ch == 0x205F
           || ch == 0x3000 || ch == 0xFEFF;
}

QString trimWhiteSpace(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedSpace(text[begin].unicode()))
        ++begin;
    while (end > begin && isTrimmedSpace(text[end - 1].unicode()))
        --end;
    return text.mid(begin, end - begin);
}

QString sanitizeFileName(const QString& text, int maxLength)
{
    if (maxLength < 1)
        maxLength = 1;
    const qsizetype cut = std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('\\')));
    QString name = cut >= 0 ? text.mid(cut + 1) : text;

    for (QChar& ch : name) {
        if (isReplaced(ch.unicode()))
            ch = QLatin1Char('_');
    }

    // Trimming and dropping trailing points and spaces are applied until neither changes
    // anything, so that a name such as "a\u00A0." does not change again when sanitised a second
    // time. That fixed point is one scan from each end: white space at the start, white space and
    // points at the end. Repeating the two steps instead takes quadratic time on a long run of
    // alternating points and white space.
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && isTrimmedSpace(name[begin].unicode()))
        ++begin;
    while (end > begin && endsBadly(name[end - 1].unicode()))
        --end;
    name = name.mid(begin, end - begin);
    if (name.isEmpty())
        name = QStringLiteral("file");

    const qsizetype firstDot = name.indexOf(QLatin1Char('.'));
    if (isReservedBase(firstDot >= 0 ? name.left(firstDot) : name))
        name.prepend(QLatin1Char('_'));

    if (name.size() <= maxLength)
        return name;

    QString extension;
    const qsizetype lastDot = name.lastIndexOf(QLatin1Char('.'));
    if (lastDot > 0 && name.size() - lastDot <= 16 && name.size() - lastDot < maxLength) {
        extension = name.mid(lastDot);
    }
    QString result = leftUnits(name, maxLength - extension.size());
    if (extension.isEmpty()) {
        // The cut may end in a point or a space; a second pass would drop it.
        for (qsizetype i = result.size() - 1; i >= 0 && endsBadly(result[i].unicode()); --i) {
            result[i] = QLatin1Char('_');
        }
    }
    return result + extension;
}

} // namespace tandelo
