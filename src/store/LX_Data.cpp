/*
 * Moves the program's settings, learned marks and custom vocabulary between the global tables and
 * one fixed-size data file record. AssembleDataFile lays the globals out byte by byte through the
 * record writers, and SaveDataFile hands the result to WriteFileRecord. LoadDataFile reads the
 * record with ReadFileRecord, and ApplyDataFile checks the whole custom vocabulary before it
 * changes any global, then appends the custom words to WordTable. A save writes back the Spare
 * bytes and obeys the flags set by the last load. KeepDamagedDataFile clears the damaged flag once
 * the bad file has been renamed aside.
 */
#include "LX_Data.h"

#include "AnswerIndex.h"
#include "RecordIO.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

TPreferences Preferences;
uint8_t LearnedFlags[MaxWords + 1];
int32_t CustomCategoryCount = 0;
TCategoryRecord CustomCategories[MaxCategories];
int32_t CustomWordCount = 0;
TCustomWordRecord CustomWords[MaxCustomWords + 1];
std::string DataFilePath = "Lexory.dat";

namespace {

// The file's last four bytes, carried from the last read to the next write.
std::array<uint8_t, 4> Spare = {};
// A damaged data file not moved aside (yet): it is never written over.
bool HeldDamagedFile = false;
// A data file this user may not read (or a planted link): left alone, never written over.
bool RefusedFile = false;

namespace O = PrefsOffset;

}  // namespace

// Image is written first so that bytes no field owns go back unchanged from the last read; each
// field is then written over its own offset.
void WritePreferences(const TPreferences& p, std::span<uint8_t, PreferencesSize> out)
{
    RecordWriter w(out);
    w.Bytes(0, p.Image);
    w.U8(O::PrefsValid, p.PrefsValid);
    w.I32(O::WindowHeight, p.WindowHeight);
    w.I32(O::WindowWidth, p.WindowWidth);
    w.I32(O::WindowTop, p.WindowTop);
    w.I32(O::WindowLeft, p.WindowLeft);
    w.U8(O::ShowOverview, p.ShowOverview);
    w.I32(O::SelectedCategory, p.SelectedCategory);
    w.I32(O::SelectedSubCategory, p.SelectedSubCategory);
    w.U8(O::AllSubCategories, p.AllSubCategories);
    w.I32(O::CommonFilter, p.CommonFilter);
    w.I32(O::LearnedFilter, p.LearnedFilter);
    w.I32(O::WordGame, p.WordGame);
    w.I32(O::XWordType, p.XWordType);
    w.I32(O::FreeWordCount, p.FreeWordCount);
    w.I32(O::SearchWordCount, p.SearchWordCount);
    w.U8(O::SearchAllDirections, p.SearchAllDirections);
    w.I32(O::GridSizeIndex, p.GridSizeIndex);
    w.I32(O::UncoverRows, p.UncoverRows);
    // Players are 1-based at a 56-byte stride: player 3's name lands at 160 + 2 × 56 = 272 and its
    // target at 212 + 112 = 324. PlayerName[0] and PlayerTarget[0] are never stored.
    for (int i = 1; i <= 4; ++i) {
        w.Str(O::PlayerName1 + (i - 1) * O::PlayerStride, p.PlayerName[i]);
        w.I32(O::PlayerTarget1 + (i - 1) * O::PlayerStride, p.PlayerTarget[i]);
    }
    w.U8(O::ComputerPlays, p.ComputerPlays);
    w.I32(O::FontSizeMode, p.FontSizeMode);
    w.Str(O::AnswerLanguage, p.AnswerLanguage);
    w.I32(O::WordSortMode, p.WordSortMode);
}

TPreferences ReadPreferences(std::span<const uint8_t, PreferencesSize> in)
{
    RecordReader r(in);
    TPreferences p;
    r.Bytes(0, p.Image);
    p.PrefsValid = r.U8(O::PrefsValid);
    p.WindowHeight = r.I32(O::WindowHeight);
    p.WindowWidth = r.I32(O::WindowWidth);
    p.WindowTop = r.I32(O::WindowTop);
    p.WindowLeft = r.I32(O::WindowLeft);
    p.ShowOverview = r.U8(O::ShowOverview);
    p.SelectedCategory = r.I32(O::SelectedCategory);
    p.SelectedSubCategory = r.I32(O::SelectedSubCategory);
    p.AllSubCategories = r.U8(O::AllSubCategories);
    p.CommonFilter = r.I32(O::CommonFilter);
    p.LearnedFilter = r.I32(O::LearnedFilter);
    p.WordGame = r.I32(O::WordGame);
    p.XWordType = r.I32(O::XWordType);
    p.FreeWordCount = r.I32(O::FreeWordCount);
    p.SearchWordCount = r.I32(O::SearchWordCount);
    p.SearchAllDirections = r.U8(O::SearchAllDirections);
    p.GridSizeIndex = r.I32(O::GridSizeIndex);
    p.UncoverRows = r.I32(O::UncoverRows);
    for (int i = 1; i <= 4; ++i) {
        p.PlayerName[i] = r.Str(O::PlayerName1 + (i - 1) * O::PlayerStride);
        p.PlayerTarget[i] = r.I32(O::PlayerTarget1 + (i - 1) * O::PlayerStride);
    }
    p.ComputerPlays = r.U8(O::ComputerPlays);
    p.FontSizeMode = r.I32(O::FontSizeMode);
    p.AnswerLanguage = r.Str(O::AnswerLanguage);
    p.WordSortMode = r.I32(O::WordSortMode);
    return p;
}

void WriteCategoryRecord(const TCategoryRecord& cat, std::span<uint8_t> out)
{
    RecordWriter w(out);
    w.Str(0, cat.Name);
    // Byte 51 is always written as zero, and ReadCategoryRecord never reads it back.
    w.U8(51, 0);
    w.I32(52, cat.SubCount);
    // Sub-category s starts at 56 + 51 × s, so the second one (s = 1) starts at 107.
    for (int s = 0; s < MaxSubCategories; ++s)
        w.Str(56 + 51 * s, cat.SubNames[s]);
    // No field covers the tail from 617 to the record's end, so it is zeroed.
    for (size_t pad = 617; pad < CategoryRecordSize; ++pad)
        w.U8(pad, 0);
}

TCategoryRecord ReadCategoryRecord(std::span<const uint8_t> in)
{
    RecordReader r(in);
    TCategoryRecord cat;
    cat.Name = r.Str(0);
    cat.SubCount = r.I32(52);
    for (int s = 0; s < MaxSubCategories; ++s)
        cat.SubNames[s] = r.Str(56 + 51 * s);
    return cat;
}

void WriteCustomWordRecord(const TCustomWordRecord& word, std::span<uint8_t> out)
{
    RecordWriter w(out);
    // Clearing the record first leaves every byte between and after the fields zero. The fill does
    // not check the span's length, so out must hold at least CustomWordRecordSize bytes.
    std::fill(out.begin(), out.begin() + CustomWordRecordSize, uint8_t{0});
    w.Str(0, word.English);
    w.Str(51, word.Spanish);
    w.Str(102, word.Note);
    w.I32(156, word.WordType);
    w.I32(160, word.Category);
    w.I32(164, word.SubCategory);
    w.I32(168, word.LessCommon);
    w.U8(172, word.Learned);
}

TCustomWordRecord ReadCustomWordRecord(std::span<const uint8_t> in)
{
    RecordReader r(in);
    TCustomWordRecord word;
    word.English = r.Str(0);
    word.Spanish = r.Str(51);
    word.Note = r.Str(102);
    word.WordType = r.I32(156);
    word.Category = r.I32(160);
    word.SubCategory = r.I32(164);
    word.LessCommon = r.I32(168);
    word.Learned = r.U8(172);
    return word;
}

std::vector<uint8_t> AssembleDataFile()
{
    // The vector starts zeroed, so any gap that no writer touches is saved as zero.
    std::vector<uint8_t> record(DataFileSize, 0);
    std::span<uint8_t> all(record);
    WritePreferences(Preferences, all.subspan<0, PreferencesSize>());
    // LearnedFlags[0] is skipped: the flag for Id n goes to LearnedFlagsOffset + n − 1, so Id 1
    // lands at 672, and the flag area runs for 10,000 bytes up to 10672.
    std::copy(LearnedFlags + 1, LearnedFlags + 1 + MaxWords, record.begin() + LearnedFlagsOffset);
    RecordWriter w(all);
    w.I32(CustomCategoryCountOffset, CustomCategoryCount);
    // Custom slots are packed from the first custom slot, so slot BuiltInCategorySlots + 2 starts
    // at 10676 + 2 × 620 = 11916. The space up to the word count at 19976 holds exactly 15 such
    // records.
    for (int slot = BuiltInCategorySlots; slot < MaxCategories; ++slot)
        WriteCategoryRecord(CustomCategories[slot],
                            all.subspan(CustomCategoriesOffset + (slot - BuiltInCategorySlots) * CategoryRecordSize,
                                        CategoryRecordSize));
    w.I32(CustomWordCountOffset, CustomWordCount);
    // Every one of the MaxCustomWords slots is written, used or not. ApplyDataFile empties the
    // slots past the count, so they save as blank records. The 6000 records of 176 bytes end
    // exactly at SpareOffset, 1075980.
    for (int k = 1; k <= MaxCustomWords; ++k)
        WriteCustomWordRecord(CustomWords[k],
                              all.subspan(CustomWordsOffset + (k - 1) * CustomWordRecordSize, CustomWordRecordSize));
    // The four spare bytes end exactly at DataFileSize.
    w.Bytes(SpareOffset, Spare);
    return record;
}

bool ApplyDataFile(std::span<const uint8_t, DataFileSize> record)
{
    RecordReader r(record);

    // The custom vocabulary is checked first: a record the tables cannot take whole (a count out
    // of range, an eleventh sub-category, a word with nowhere to stand) is a damaged file, never
    // shortened, and changes nothing here.
    const int32_t categoryCount = r.I32(CustomCategoryCountOffset);
    const int32_t wordCount = r.I32(CustomWordCountOffset);
    // The custom words are appended after the WordCount entries already in WordTable, so their
    // count must also fit in the room MaxWords leaves.
    if (categoryCount < 0 || categoryCount > MaxCustomCategories || wordCount < 0 || wordCount > MaxCustomWords ||
        wordCount > MaxWords - WordCount)
        return false;
    std::vector<TCategoryRecord> categories(MaxCategories);
    for (int slot = BuiltInCategorySlots; slot < MaxCategories; ++slot) {
        TCategoryRecord& cat = categories[slot];
        cat = ReadCategoryRecord(
            record.subspan(CustomCategoriesOffset + (slot - BuiltInCategorySlots) * CategoryRecordSize, CategoryRecordSize));
        // Only a named slot must hold a count in 0..MaxCustomSubCategories, because an empty name
        // marks an unused slot.
        if (!cat.Name.empty() && (cat.SubCount < 0 || cat.SubCount > MaxCustomSubCategories))
            return false;
        cat.SubCount = std::clamp(cat.SubCount, 0, MaxCustomSubCategories);  // a nameless slot holds nothing
    }
    // Index 0 stays unused so that words[k] lines up with CustomWords[k].
    std::vector<TCustomWordRecord> words(static_cast<size_t>(wordCount) + 1);
    for (int k = 1; k <= wordCount; ++k) {
        const TCustomWordRecord& word = words[k] =
            ReadCustomWordRecord(record.subspan(CustomWordsOffset + (k - 1) * CustomWordRecordSize, CustomWordRecordSize));
        // A word must point at one of the first categoryCount custom slots, at a named one, and at
        // one of that slot's SubCount sub-categories. With categoryCount 2, a word in slot
        // BuiltInCategorySlots + 2 fails even if that slot has a name. The range checks come
        // before categories is indexed.
        const bool placed = word.Category >= BuiltInCategorySlots && word.Category < MaxCategories &&
                            word.Category < BuiltInCategorySlots + categoryCount &&
                            !categories[word.Category].Name.empty() && word.SubCategory >= 0 &&
                            word.SubCategory < categories[word.Category].SubCount;
        if (!placed)
            return false;
    }

    // Nothing below can fail, so the globals change only after the whole vocabulary has passed.
    Preferences = ReadPreferences(record.subspan<0, PreferencesSize>());
    if (!(Preferences.AnswerLanguage == "S") && !(Preferences.AnswerLanguage == "E"))
        Preferences.AnswerLanguage = "S";
    // Values no screen can show are read as a first run has them.
    if (Preferences.FontSizeMode < 1 || Preferences.FontSizeMode > 3)
        Preferences.FontSizeMode = 2;
    if (Preferences.CommonFilter < 0 || Preferences.CommonFilter > 2)
        Preferences.CommonFilter = 2;
    if (Preferences.LearnedFilter < 0 || Preferences.LearnedFilter > 2)
        Preferences.LearnedFilter = 2;

    // This runs while WordCount still counts only the built-in words. The custom words appended
    // below, whose Ids are their indexes 1..k, therefore never pick up a built-in word's flag. A
    // set flag marks a word learned, while a clear flag leaves its Learned value as it was.
    std::copy(record.begin() + LearnedFlagsOffset, record.begin() + LearnedFlagsOffset + MaxWords, LearnedFlags + 1);
    for (int i = 1; i <= WordCount; ++i) {
        const int id = WordTable[i].Id;
        if (id >= 1 && id <= MaxWords && LearnedFlags[id] != 0)
            WordTable[i].Learned = 1;
    }

    CustomCategoryCount = categoryCount;
    TotalCategoryCount = CategoryCount + CustomCategoryCount;
    for (int slot = BuiltInCategorySlots; slot < MaxCategories; ++slot) {
        CustomCategories[slot] = categories[slot];
        // A nameless slot leaves its CategoryTable entry unchanged. CustomCategories takes every
        // slot, so a later save writes that slot back empty.
        if (!categories[slot].Name.empty())
            CategoryTable[slot] = categories[slot];
    }

    CustomWordCount = wordCount;
    // Slots past the count are reset to empty records instead of keeping their earlier contents.
    for (int k = 1; k <= MaxCustomWords; ++k)
        CustomWords[k] = k <= wordCount ? words[k] : TCustomWordRecord{};
    // Each applied record grows WordCount by CustomWordCount, and custom word k gets Id k.
    for (int k = 1; k <= CustomWordCount; ++k) {
        const TCustomWordRecord& c = CustomWords[k];
        TWordRecord& w = WordTable[++WordCount];
        w.Id = k;
        w.Category = c.Category;
        w.SubCategory = c.SubCategory;
        w.English = c.English;
        w.Spanish = c.Spanish;
        w.Note = c.Note;
        w.EnglishPlural.clear();  // custom words have no plurals
        w.SpanishPlural.clear();
        w.LessCommon = c.LessCommon;
        w.Learned = c.Learned;
        // A type outside 0..7 leaves the entry's existing WordType unchanged.
        if (c.WordType >= 0 && c.WordType <= 7)
            w.WordType = static_cast<uint8_t>(c.WordType);
    }
    // Spare is taken only from a record that was applied.
    r.Bytes(SpareOffset, Spare);
    return true;
}

DataFileState LoadDataFile()
{
    // These defaults stand whenever no record is applied, because ApplyDataFile then leaves
    // Preferences untouched.
    Preferences.CommonFilter = 2;
    Preferences.LearnedFilter = 2;
    Preferences.AnswerLanguage = "S";
    std::vector<uint8_t> record(DataFileSize);
    const FileRead read = ReadFileRecord(DataFilePath, record);
    DataFileState state = DataFileState::Read;
    // A record read whole that ApplyDataFile rejects counts as damaged, the same as a short or
    // unreadable read.
    if (read != FileRead::Read || !ApplyDataFile(std::span<const uint8_t, DataFileSize>(record.data(), DataFileSize))) {
        Preferences.PrefsValid = 0;
        // Only what was read and found wrong (a pipe or a folder in its place too) is kept aside;
        // a file this user may not read is no sign of damage.
        state = read == FileRead::Missing || read == FileRead::Empty ? DataFileState::None
                : read == FileRead::Refused                          ? DataFileState::Refused
                                                                     : DataFileState::Damaged;
    }
    RefusedFile = state == DataFileState::Refused;
    // Nothing is saved over a damaged file until it has been kept aside.
    HeldDamagedFile = state == DataFileState::Damaged;
    // This runs after ApplyDataFile so that the tables include the appended custom words, and it
    // runs after a failed read too.
    BuildWordLengthTables();
    return state;
}

std::string KeepDamagedDataFile()
{
    namespace fs = std::filesystem;
    // Behind a link, the file is kept where it lies, and the link stays for the next save.
    const fs::path from(FileBehindLinks(DataFilePath));
    // An empty path from FileBehindLinks skips the loop and leaves the file held. The first free
    // name wins: n = 1 gives "Lexory-damaged.dat" and n = 2 gives "Lexory-damaged-2.dat".
    for (int n = 1; !from.empty() && n <= 999; ++n) {
        const fs::path to = from.parent_path() /
                            ("Lexory-damaged" + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".dat");
        std::error_code ec;
        if (fs::symlink_status(to, ec).type() != fs::file_type::not_found)  // a dangling link is a name taken too
            continue;
        // A failed rename ends the search instead of trying the next name, and the file stays
        // held.
        fs::rename(from, to, ec);
        if (!ec) {
            HeldDamagedFile = false;
            // When the damaged file lies in DataFilePath's own folder, only its name is returned.
            // When it lies behind a link in another folder, the whole path is returned.
            const bool beside = to.parent_path().lexically_normal() == fs::path(DataFilePath).parent_path().lexically_normal();
            return beside ? to.filename().string() : to.string();
        }
        break;
    }
    HeldDamagedFile = true;
    return {};
}

bool DamagedDataFileHeld()
{
    return HeldDamagedFile;
}

bool SaveDataFile()
{
    // Both flags come from the last LoadDataFile, and KeepDamagedDataFile clears only the damaged
    // one.
    if (HeldDamagedFile || RefusedFile)
        return false;
    return WriteFileRecord(DataFilePath, AssembleDataFile());
}
