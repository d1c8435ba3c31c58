/*
 * Converts between Qt strings and the program's byte text in Windows-1252. ToQt and FromQt never
 * fail: they write '?' wherever a byte or character has no counterpart. FromQtExact instead
 * refuses the whole text at the first character that has no byte. StoredTextFromQt first tidies
 * pasted text, then passes it through FromQtExact and StorableText, and names the refused
 * character for CannotStoreText's message.
 */
#include "QtText.h"

#include "TextCodec.h"

QString ToQt(std::string_view cp1252)
{
    QString out;
    out.reserve(static_cast<qsizetype>(cp1252.size()));
    for (char c : cp1252) {
        const char32_t cp = Cp1252ToUnicode(static_cast<unsigned char>(c));
        // A byte that maps to 0 becomes '?'.
        out += QChar(static_cast<char16_t>(cp ? cp : U'?'));
    }
    return out;
}

std::string FromQt(const QString& text)
{
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    // Each UTF-16 unit is converted separately, so the two halves of a surrogate pair are looked
    // up one at a time.
    for (QChar ch : text) {
        const int byte = UnicodeToCp1252(ch.unicode());
        out += byte >= 0 ? static_cast<char>(byte) : '?';
    }
    return out;
}

namespace {

QString CharacterName(char32_t cp)
{
    if (QChar::isPrint(cp) && !QChar::isSpace(cp))
        return QString::fromUcs4(&cp, 1);
    // A blank or unprintable character is named by its code point, padded to four hex digits: a
    // tab (9) becomes "U+0009".
    return "U+" + QString::number(uint(cp), 16).toUpper().rightJustified(4, '0');
}

}  // namespace

bool FromQtExact(const QString& text, std::string& out, QString* unstorable)
{
    std::string converted;
    converted.reserve(static_cast<size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // Surrogates are refused before any lookup, so a character outside the BMP never turns
        // into bytes.
        const int byte = ch.isSurrogate() ? -1 : UnicodeToCp1252(ch.unicode());
        if (byte < 0) {
            if (unstorable) {
                // The whole pair is reported, so that the caller can name the full character
                // rather than half of it.
                const bool pair = ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
                *unstorable = text.mid(i, pair ? 2 : 1);
            }
            return false;
        }
        converted += static_cast<char>(byte);
    }
    // out is assigned only on success and is left as it was on refusal.
    out = std::move(converted);
    return true;
}

bool StoredTextFromQt(const QString& text, std::string& out, QString* refusedName)
{
    // Text from web pages and documents: an accent as a separate mark after its letter ("é" in
    // two characters), and blanks of every width that no keyboard types back.
    QString typed = text.normalized(QString::NormalizationForm_C);
    // NFC joins a letter and its accent mark into one character that Windows-1252 can hold. Every
    // space separator except the plain space becomes 0xA0; an em space (U+2003), for example, is
    // stored as a no-break space.
    for (QChar& ch : typed)
        if (ch.category() == QChar::Separator_Space && ch != u' ')
            ch = QChar(0xA0);  // a blank, as the no-break space counts
    std::string bytes;
    QString bad;
    if (!FromQtExact(typed, bytes, &bad)) {
        if (refusedName)
            *refusedName = CharacterName(bad.size() == 2 ? QChar::surrogateToUcs4(bad[0], bad[1]) : bad[0].unicode());
        return false;
    }
    unsigned char refused = 0;
    // The bytes then face StorableText's check, which reports the byte it refused; that byte is
    // named as a character.
    if (!StorableText(bytes, out, &refused)) {
        if (refusedName)
            *refusedName = CharacterName(refused);
        return false;
    }
    return true;
}

QString CannotStoreText(const QString& refusedName)
{
    return "The character " + refusedName + " cannot be stored.\n\r\n\rPlease use another character.";
}
