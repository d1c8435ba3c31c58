/*
 * Turns the typed text into the stored form and scans the word table with it. Each match becomes a
 * row of type, English, Spanish with its note, and category for the search list.
 */
#include "SearchRules.h"

#include "LX_Globals.h"
#include "QtText.h"
#include "Selection.h"
#include "TextCodec.h"

#include <algorithm>

std::string SearchQuery(const QString& typed)
{
    std::string bytes;
    if (!StoredTextFromQt(typed, bytes))
        return {};  // a letter no word can hold
    return LowerAscii(Trim(bytes));
}

QString CategoryText(int category, int subCategory)
{
    QString name;
    QString sub;
    if (category >= 0 && category < MaxCategories) {
        const TCategoryRecord& c = CategoryTable[category];
        name = ToQt(c.Name);
        if (subCategory >= 0 && subCategory < MaxSubCategories)
            sub = ToQt(c.SubNames[subCategory]);
    }
    // A category out of range gives " - " alone.
    return name + " - " + sub;
}

SearchOutcome SearchWords(const QString& typed, SearchLanguage language, SearchMode mode)
{
    SearchOutcome out;
    const std::string query = SearchQuery(typed);
    if (query.empty())
        return out;
    // Words sit at 1..WordCount, and the count is held within 0..MaxWords before the scan.
    const int count = std::clamp<int>(WordCount, 0, MaxWords);
    for (int i = 1; i <= count; ++i) {
        const TWordRecord& w = WordTable[i];
        const std::string candidate =
            LowerAscii(language == SearchLanguage::English ? w.English.view() : w.Spanish.view());
        const bool match = mode == SearchMode::Containing ? candidate.find(query) != std::string::npos
                                                          : candidate.starts_with(query);
        if (!match)
            continue;
        // The 121st match sets Overflow and stops the scan, which leaves Count at 120.
        if (out.Count == MaxSearchResults) {
            out.Overflow = true;
            break;  // nothing more is listed
        }
        SearchRow& row = out.Rows[++out.Count];
        row[0] = QString::fromLatin1(WordTypeText(w.WordType));
        row[1] = ToQt(w.English);
        // The note is joined straight onto the Spanish text with nothing between them.
        row[2] = ToQt(w.Spanish) + ToQt(w.Note);
        row[3] = CategoryText(w.Category, w.SubCategory);
    }
    return out;
}

QString NoWordsFoundMessage()
{
    return "No words were found with the specified options.";
}

QString TooManyWordsMessage()
{
    // The "\n\r" pairs are the message form's line breaks, and the 120 repeats MaxSearchResults.
    return "More than the maximum number of words were found.\n\r\n\rShowing the first 120 words only.";
}
