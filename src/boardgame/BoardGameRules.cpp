/*
 * Holds the board game's state as globals, together with the rules that change it. Set-up fills
 * the six category slots (AddSlot, RandomFillSlots) and the players; StartGame then builds the
 * question pools and a board whose squares take the slots in turn. A turn goes through rolling and
 * stopping the dice, MoveCurrentPlayer, NextQuestion, ScoreAnswer and PassTurn, and corners lead
 * to chance cards applied by ApplyCard. Most functions act on CurrentPlayer and the shared arrays,
 * and BuildBoard copies the slots' categories, so the board must be rebuilt after the slots
 * change.
 */
#include "BoardGameRules.h"

#include "LX_Data.h"
#include "Random.h"
#include "TextCodec.h"

#include <algorithm>

std::array<TCategorySlot, SlotCount> CategorySlots;
TBoardPlayer BoardPlayers[MaxPlayers + 1];
int32_t PlayerCount = 0;
int32_t CurrentPlayer = 1;
// Entries are numbered from 1. Entry 0 is never filled, so PoolCount is also the index of the last
// entry.
TAnswer QuestionPool[SlotCount][2][PoolSize + 1];
int32_t PoolCount[SlotCount][2] = {};
// PoolUsed counts the questions asked from a pool. The next question is entry PoolUsed + 1, and a
// pool is used up once PoolUsed reaches PoolCount.
int32_t PoolUsed[SlotCount][2] = {};
// WordTotal counts every matching word that BuildQuestionPool meets, even past PoolSize, until a
// caller resets it. AddSlot reads it, and NextQuestion puts it back after a refill.
int32_t WordTotal = 0;
uint8_t FreeMove = 0;
uint8_t DoublePoints = 0;
uint8_t GameWon = 0;
TBoardSquare BoardSquares[SquareCount + 1];

int32_t Dice = 1;
int32_t LastDiceShown = 1;
uint8_t DiceStopped = 0;
uint8_t MoveAllowed = 0;
// DropSquare and the two option squares hold -1 when there is no such square.
int32_t DropSquare = -1;
int32_t Option1Square = -1;
int32_t Option2Square = -1;

const uint32_t SlotColours[SlotCount] = {0x4FA7FF, 0x00FFFF, 0xC080FF, 0xFF9191, 0x00FF00, 0xC0C0C0};
const uint32_t PlayerColours[MaxPlayers + 1] = {0x000000, 0x0000FF, 0xFF0000, 0xA400A4, 0x008000};

namespace {

bool ValidSlot(int slot) { return slot >= 0 && slot < SlotCount; }
bool ValidSquare(int square) { return square >= 1 && square <= SquareCount; }
// A category index must fit both the loaded table and the fixed array bound.
bool ValidCategory(int category) { return category >= 0 && category < TotalCategoryCount && category < MaxCategories; }

bool PoolUsedUp(int slot, int level) { return PoolUsed[slot][level] >= PoolCount[slot][level]; }

void TakePoints(TBoardPlayer& player, int points)
{
    // A score never goes below zero. Taking 2 from a score of 1 leaves 0.
    player.Score = player.Score < points ? 0 : player.Score - points;
}

}  // namespace

uint32_t SquareColour(int square)
{
    // Corners, and any square or slot out of range, take the chance colour.
    if (!ValidSquare(square) || !ValidSlot(BoardSquares[square].Slot))
        return ChanceColour;
    return SlotColours[BoardSquares[square].Slot];
}

// ---- slots and pools ---------------------------------------------------------------------------

void FreeAllSlots()
{
    CategorySlots.fill(TCategorySlot{});
}

bool SlotIsFree(int slot)
{
    return CategorySlots[slot].Category == -1;
}

int FilledSlotCount()
{
    return static_cast<int>(std::count_if(CategorySlots.begin(), CategorySlots.end(),
                                          [](const TCategorySlot& s) { return s.Category != -1; }));
}

bool MatchesBySubCategory(const TCategorySlot& slot)
{
    // This returns false for a sub-category equal to the category's count. In that case the slot
    // asks every word of the category. Example: a category with three sub-categories and
    // SubCategory 3.
    if (!ValidCategory(slot.Category))
        return false;
    const int subCount = std::min<int>(CategoryTable[slot.Category].SubCount, MaxSubCategories);
    return slot.SubCategory >= 0 && slot.SubCategory < subCount;
}

namespace {

// The word is one the slot asks at that level: of its category (and sub-category), with
// answer letters in the answer language.
bool AsksWord(const TCategorySlot& s, bool bySub, const TWordRecord& w, int level, bool spanish)
{
    if (w.Category != s.Category || w.LessCommon != level || (bySub && w.SubCategory != s.SubCategory))
        return false;
    return !(spanish ? w.SpanishLetters : w.EnglishLetters).empty();
}

}  // namespace

// Unlike BuildQuestionPool, this counts every matching word at both levels with no cap at
// PoolSize. A gone slot has none.
int SlotQuestionCount(const TCategorySlot& slot)
{
    if (slot.Category == -1 || slot.Gone)
        return 0;
    const bool bySub = MatchesBySubCategory(slot);
    const bool spanish = Preferences.AnswerLanguage == "S";
    int count = 0;
    for (int i = 1; i <= WordCount && i <= MaxWords; ++i)
        for (int level = 0; level < 2; ++level)
            count += AsksWord(slot, bySub, WordTable[i], level, spanish);
    return count;
}

// The pool is cleared and its counters reset before any return, so a free or gone slot is left
// with an empty pool.
void BuildQuestionPool(int slot, int level)
{
    if (!ValidSlot(slot) || level < 0 || level > 1)
        return;
    for (TAnswer& entry : QuestionPool[slot][level])
        entry = TAnswer{};
    PoolCount[slot][level] = 0;
    PoolUsed[slot][level] = 0;
    const TCategorySlot& s = CategorySlots[slot];
    if (s.Category == -1 || s.Gone)  // a deleted category's words are not the words now in its place
        return;
    const bool bySub = MatchesBySubCategory(s);
    const bool spanish = Preferences.AnswerLanguage == "S";
    for (int i = 1; i <= WordCount && i <= MaxWords; ++i) {
        const TWordRecord& w = WordTable[i];
        if (!AsksWord(s, bySub, w, level, spanish))
            continue;
        const ShortString& letters = spanish ? w.SpanishLetters : w.EnglishLetters;
        // WordTotal is counted before the cap, so AddSlot reports every word a slot can ask even
        // when the pool holds only PoolSize of them.
        ++WordTotal;
        if (PoolCount[slot][level] >= PoolSize)
            continue;
        TAnswer& entry = QuestionPool[slot][level][++PoolCount[slot][level]];
        // The clue is the word in the other language followed by the answer's enumeration. The
        // answer and the letters checked by AnswerIsRight come from the answer language.
        if (spanish) {
            entry.Clue = w.English.str() + " " + w.SpanishEnumeration.str();
            entry.Answer = w.Spanish.str();
        } else {
            entry.Clue = w.Spanish.str() + " " + w.EnglishEnumeration.str();
            entry.Answer = w.English.str();
        }
        entry.Letters = letters.str();
    }
}

void BuildAllQuestionPools()
{
    for (int slot = 0; slot < SlotCount; ++slot)
        for (int level = 0; level < 2; ++level)
            BuildQuestionPool(slot, level);
}

bool SlotPoolsEmpty(int slot)
{
    return PoolCount[slot][0] == 0 && PoolCount[slot][1] == 0;
}

bool SlotHasQuestion(int slot)
{
    // As NextQuestion finds one: a pool not asked through, else a refill from the word table.
    return ValidSlot(slot) &&
           (!PoolUsedUp(slot, 0) || !PoolUsedUp(slot, 1) || SlotQuestionCount(CategorySlots[slot]) > 0);
}

std::string RandomCaption(int category, int subCategory)
{
    if (!ValidCategory(category))
        return {};
    const TCategoryRecord& cat = CategoryTable[category];
    std::string caption = cat.Name.str();
    // A sub-category out of range, including the value that means the whole category, gives the
    // category name alone. Otherwise the result is "Name - Sub".
    if (cat.SubCount > 0 && subCategory >= 0 && subCategory < std::min<int>(cat.SubCount, MaxSubCategories))
        caption += " - " + cat.SubNames[subCategory].str();
    return caption;
}

int SlotNamed(std::string_view name)
{
    for (int i = 0; i < SlotCount; ++i)
        if (CategorySlots[i].Name == name)
            return i;
    return -1;
}

AddSlotOutcome AddSlot(int category, int subCategory, std::string_view caption)
{
    AddSlotOutcome out;
    // A duplicate caption is refused before a free slot is looked for, so a full set of slots with
    // a repeated caption reports Duplicate, not Full.
    if (SlotNamed(caption) >= 0) {
        out.Result = AddSlotResult::Duplicate;
        return out;
    }
    int slot = -1;
    for (int i = 0; i < SlotCount && slot < 0; ++i)
        if (SlotIsFree(i))
            slot = i;
    if (slot < 0) {
        out.Result = AddSlotResult::Full;
        return out;
    }
    CategorySlots[slot] = TCategorySlot{category, subCategory, ShortString(caption)};
    // WordTotal is reset so that the two builds count only this slot's words. A slot with none is
    // made free again, and NoWords still reports its index.
    WordTotal = 0;
    BuildQuestionPool(slot, 0);
    BuildQuestionPool(slot, 1);
    out.Slot = slot;
    out.WordCount = WordTotal;
    if (WordTotal == 0) {
        CategorySlots[slot] = TCategorySlot{};
        out.Result = AddSlotResult::NoWords;
        return out;
    }
    out.Result = AddSlotResult::Added;
    return out;
}

void RemoveSlot(int slot)
{
    if (!ValidSlot(slot))
        return;
    CategorySlots[slot] = TCategorySlot{};
    // The stable partition moves the free slots to the end and keeps the filled ones in order from
    // 0. For example, slots A B C with B removed become A C and then free ones. AddSlot takes the
    // first free slot.
    std::stable_partition(CategorySlots.begin(), CategorySlots.end(),
                          [](const TCategorySlot& s) { return s.Category != -1; });
}

namespace {

// The category exists with this sub-category, or with sub-category SubCount for all of it.
bool HoldsChoice(int category, int subCategory)
{
    // A sub-category equal to the count (capped at MaxSubCategories) is allowed, because it stands
    // for the whole category.
    return ValidCategory(category) && subCategory >= 0 &&
           subCategory <= std::min<int>(CategoryTable[category].SubCount, MaxSubCategories);
}

// The caption a slot of this category and sub-category carries, as stored (cut to 50).
bool CaptionIs(int category, int subCategory, const ShortString& name)
{
    // Captions are compared as stored in a ShortString, so a long caption matches its stored,
    // shortened form.
    return HoldsChoice(category, subCategory) && ShortString(RandomCaption(category, subCategory)) == name;
}

}  // namespace

bool FollowSlotName(TCategorySlot& slot)
{
    if (slot.Gone)
        return false;
    // There are three tries in turn: the caption at the slot's own index, then the same caption at
    // another index of the same kind, then the index alone under its new caption.
    if (CaptionIs(slot.Category, slot.SubCategory, slot.Name))
        return true;
    // Only among categories of its own kind: a custom category may be named like a built-in one,
    // and a custom slot is never a built-in category (nor the other way round).
    const bool custom = slot.Category >= BuiltInCategorySlots;
    const int first = custom ? BuiltInCategorySlots : 0;
    const int end = std::min<int>(TotalCategoryCount, custom ? MaxCategories : BuiltInCategorySlots);
    // The search includes sub = subCount, so a saved whole-category slot can be found by its plain
    // category name.
    for (int c = first; c < end; ++c) {
        const int subCount = std::min<int>(CategoryTable[c].SubCount, MaxSubCategories);
        for (int sub = 0; sub <= subCount; ++sub)
            if (CaptionIs(c, sub, slot.Name)) {
                slot.Category = c;
                slot.SubCategory = sub;
                return true;
            }
    }
    // No caption of its own: renamed where it stood, so its index still gives it.
    if (!HoldsChoice(slot.Category, slot.SubCategory))
        return false;
    slot.Name = RandomCaption(slot.Category, slot.SubCategory);
    return true;
}

void FollowCategoryMoves(const CategoryMoves& moves)
{
    for (int i = 0; i < SlotCount; ++i) {
        TCategorySlot& slot = CategorySlots[i];
        // Only custom categories move, so built-in slots and free slots (Category -1) are left
        // alone.
        if (slot.Category < BuiltInCategorySlots || slot.Category >= MaxCategories || slot.Gone)
            continue;  // free, built-in, or already gone
        int category = slot.Category;
        int sub = slot.SubCategory;
        // A negative moves.Category remaps whole categories through To. Otherwise only slots of
        // that category move, and only between its sub-categories. The whole-category value moves
        // from AllFrom to AllTo.
        if (moves.Category < 0)
            category = moves.To[category];
        else if (category != moves.Category)
            continue;
        else if (sub == moves.AllFrom)
            sub = moves.AllTo;
        else
            sub = sub >= 0 && sub < MaxCategories ? moves.To[sub] : -1;
        // A -1 from the remap marks the slot as deleted. Its pools are rebuilt, and
        // BuildQuestionPool leaves a gone slot's pools empty.
        if (category < 0 || sub < 0) {
            // Deleted: the slot keeps its place, index and caption, and asks none of its words.
            slot.Gone = true;
            BuildQuestionPool(i, 0);
            BuildQuestionPool(i, 1);
            continue;
        }
        slot.Category = category;
        slot.SubCategory = sub;
        slot.Name = RandomCaption(category, sub);
    }
}

int RemoveGoneSlots()
{
    int removed = 0;
    for (int i = SlotCount - 1; i >= 0; --i)  // from the end: a removal moves only later slots up
        if (!SlotIsFree(i) && CategorySlots[i].Gone) {
            RemoveSlot(i);
            ++removed;
        }
    // The result is the number of slots removed. The remaining slots stay packed from 0.
    return removed;
}

int RandomFillSlots()
{
    // Every choice a draw can give: one per sub-category, one for a category without any.
    std::vector<std::pair<int, int>> choices;
    // A category without sub-categories gives the single choice (c, 0).
    for (int c = 0; c < TotalCategoryCount && c < MaxCategories; ++c) {
        const int subs = std::min<int>(CategoryTable[c].SubCount, MaxSubCategories);
        for (int s = 0; s < std::max(subs, 1); ++s)
            choices.emplace_back(c, s);
    }
    std::vector<bool> tried(choices.size(), false);
    size_t triedCount = 0;
    int added = 0;
    while (FilledSlotCount() < SlotCount && triedCount < choices.size()) {
        const int category = Random(TotalCategoryCount);
        const int sub = Random(std::min<int>(CategoryTable[category].SubCount, MaxSubCategories));
        size_t k = static_cast<size_t>(
            std::find(choices.begin(), choices.end(), std::pair{category, sub}) - choices.begin());
        // A draw that is not in the list starts the search at choice 0.
        if (k >= choices.size())
            k = 0;
        // A repeated draw takes the next choice not yet tried, so the fill always ends.
        while (tried[k])
            k = (k + 1) % choices.size();
        // Each pass of the outer loop marks one more choice as tried, so the loop ends after at
        // most choices.size() passes. A choice that AddSlot refuses, as a duplicate or for having
        // no words, still counts as tried.
        tried[k] = true;
        ++triedCount;
        const auto [c, s] = choices[k];
        if (AddSlot(c, s, RandomCaption(c, s)).Result == AddSlotResult::Added)
            ++added;
    }
    return added;
}

// ---- players ---------------------------------------------------------------------------------

int StartSquare(int player)
{
    // Players 1 to 4 start on squares 1, 17, 33 and 49, which are the corners.
    return 1 + 16 * (std::clamp(player, 1, MaxPlayers) - 1);
}

void SetUpPlayers(const std::array<PlayerEntry, MaxPlayers>& entries)
{
    for (TBoardPlayer& p : BoardPlayers)
        p = TBoardPlayer{};
    PlayerCount = 0;
    for (int i = 0; i < MaxPlayers; ++i) {
        // A blank entry is skipped and the entries after it move up. Only the last entry can be
        // the computer, even when it becomes player 2. Its start square follows its new number.
        const std::string name = Trim(entries[i].Name);
        if (name.empty())
            continue;
        TBoardPlayer& p = BoardPlayers[++PlayerCount];
        p.Name = name.substr(0, MaxPlayerName);
        p.Target = std::clamp(entries[i].Target, MinTarget, MaxTarget);
        p.Score = 0;
        p.IsComputer = i == MaxPlayers - 1 && entries[i].Computer ? 1 : 0;
        p.Position = StartSquare(PlayerCount);
    }
}

void StartGame()
{
    BuildAllQuestionPools();
    BuildBoard();
    // Everything a turn leaves behind is reset, so StartGame begins at player 1 with no card
    // effect, no move pending and no game won.
    CurrentPlayer = 1;
    FreeMove = 0;
    DoublePoints = 0;
    GameWon = 0;
    MoveAllowed = 0;
    DiceStopped = 0;
    DropSquare = -1;
    Option1Square = Option2Square = -1;
}

// ---- board and moves -------------------------------------------------------------------------

bool IsCorner(int square)
{
    return square == 1 || square == 17 || square == 33 || square == 49;
}

int WrapSquare(int square)
{
    // The inner remainder can be negative in C++, so adding SquareCount before the second % keeps
    // the result positive. With the 64 squares EdgeCellSquare lays out, 0 gives 64 and 66 gives 2.
    return ((square - 1) % SquareCount + SquareCount) % SquareCount + 1;
}

void BuildBoard()
{
    int slot = 0;
    int a = 0;
    int b = 0;
    for (int square = 1; square <= SquareCount; ++square) {
        TBoardSquare& sq = BoardSquares[square];
        if (IsCorner(square)) {
            sq = TBoardSquare{0, 0, ChanceSlot, 0};
            continue;
        }
        // The non-corner squares take slots 0 to 5 in turn, wrapping after 5.
        sq.Slot = slot;
        sq.Category = CategorySlots[slot].Category;
        sq.SubCategory = CategorySlots[slot].SubCategory;
        slot = (slot + 1) % SlotCount;
        // a runs from 1 to 6 and then restarts at 1, while b steps through 0, 1 and 2. Points are
        // a + b brought down into 1 to 3. With b = 0 the first six squares get 1 2 3 1 2 3. With b
        // = 1 the next six get 2 3 1 2 3 1.
        if (++a == 7) {
            a = 1;
            if (++b > 2)
                b = 0;
        }
        int points = a + b;
        while (points > 3)
            points -= 3;
        sq.Points = points;
    }
}

int EdgeCellSquare(int edge, int index)
{
    // The squares are laid out as four edges. Edges 0 and 2 hold 17 cells each, corners included.
    // Edges 1 and 3 hold 15 cells each and run between corners. Edges 2 and 3 count squares
    // downwards: edge 2 at index 0 is square 49. SquareEdgeCell gives the reverse mapping.
    switch (edge) {
    case 0: return index >= 0 && index < 17 ? index + 1 : -1;
    case 1: return index >= 0 && index < 15 ? index + 18 : -1;
    case 2: return index >= 0 && index < 17 ? 49 - index : -1;
    case 3: return index >= 0 && index < 15 ? 64 - index : -1;
    default: return -1;
    }
}

EdgeCell SquareEdgeCell(int square)
{
    if (square >= 1 && square <= 17)
        return {0, square - 1};
    if (square >= 18 && square <= 32)
        return {1, square - 18};
    if (square >= 33 && square <= 49)
        return {2, 49 - square};
    if (square >= 50 && square <= 64)
        return {3, 64 - square};
    return {-1, -1};
}

bool HeldByOther(int square)
{
    for (int k = 1; k <= MaxPlayers; ++k)
        if (k != CurrentPlayer && BoardPlayers[k].Position == square)
            return true;
    return false;
}

void RollDiceStep()
{
    Dice = Random(6) + 1;
    // A face equal to the last one shown is turned on by one, and 6 turns to 1, so each step shows
    // a new face.
    if (Dice == LastDiceShown)
        Dice = Dice == 6 ? 1 : Dice + 1;
    LastDiceShown = Dice;
}

bool StopDice()
{
    DiceStopped = 1;
    const int p = BoardPlayers[std::clamp(CurrentPlayer, 1, MaxPlayers)].Position;
    // The two offers are the squares Dice ahead and Dice behind. From square 5 with a 3, they are
    // 8 and 2. A square held by another player is withdrawn.
    auto offer = [p] {
        Option1Square = WrapSquare(p + Dice);
        Option2Square = WrapSquare(p - Dice);
        if (HeldByOther(Option1Square))
            Option1Square = -1;
        if (HeldByOther(Option2Square))
            Option2Square = -1;
    };
    offer();
    bool turned = false;
    // When both squares are held, the die is turned on one face and the offer is made once more. A
    // true result tells the caller the die changed.
    if (Option1Square == -1 && Option2Square == -1) {
        Dice = Dice >= 6 ? 1 : Dice + 1;
        LastDiceShown = Dice;
        offer();
        turned = true;
    }
    MoveAllowed = 1;
    return turned;
}

bool IsMoveTarget(int square)
{
    if (!MoveAllowed || !ValidSquare(square))
        return false;
    // FreeMove, set by card 1, accepts any square, even one held by another player.
    return FreeMove || square == Option1Square || square == Option2Square;
}

bool MoveCurrentPlayer(int square)
{
    DropSquare = square;
    BoardPlayers[std::clamp(CurrentPlayer, 1, MaxPlayers)].Position = square;
    MoveAllowed = 0;
    FreeMove = 0;
    // True means the player landed on a corner, which is a chance square on the board.
    return IsCorner(square);
}

// ---- questions and scoring -----------------------------------------------------------------------

int QuestionLevel(int points)
{
    return points >= 3 ? 1 : 0;
}

bool NextQuestion(int slot, int points, TAnswer& question)
{
    if (!ValidSlot(slot))
        return false;
    int level = QuestionLevel(points);
    auto switchWhenUsedUp = [&] {
        // A used-up level gives way to the other level while that one still has questions.
        if (PoolUsedUp(slot, level) && !PoolUsedUp(slot, 1 - level))
            level = 1 - level;
    };
    switchWhenUsedUp();
    // Refills call BuildQuestionPool, which adds to WordTotal. The value is put back on every
    // path, so play never changes the count from set-up.
    const int32_t total = WordTotal;  // a refill during play is no count of the set-up
    // A level that has been asked through is refilled from the word table, so its questions come
    // round again.
    if (PoolUsedUp(slot, level)) {
        BuildQuestionPool(slot, level);
        switchWhenUsedUp();
    }
    if (PoolUsedUp(slot, level)) {
        // This level holds no word at all and the other one was asked through: start it again.
        BuildQuestionPool(slot, 1 - level);
        if (PoolUsedUp(slot, 1 - level)) {
            WordTotal = total;
            return false;
        }
        level = 1 - level;
    }
    WordTotal = total;
    question = QuestionPool[slot][level][++PoolUsed[slot][level]];
    return true;
}

std::string AnswerForm(std::string_view typed)
{
    std::string out;
    for (char c : typed)
        if (c != ' ' && c != '\'')
            out += c;
    return out;
}

bool AnswerIsRight(std::string_view typed, const TAnswer& question)
{
    // A question without letters never counts as right, even for an empty typed answer.
    return !question.Letters.empty() && AnswerForm(typed) == AnswerForm(question.Letters);
}

std::string WordLengthsText(std::string_view text)
{
    const std::string trimmed = Trim(text);
    std::string out = "(";
    size_t i = 0;
    bool first = true;
    while (i < trimmed.size()) {
        const size_t end = std::min(trimmed.find(' ', i), trimmed.size());
        if (!first)
            out += ",";
        out += std::to_string(end - i);
        first = false;
        i = end;
        // Runs of spaces between words are skipped, so "ice  cream" gives "(3,5)". Text with no
        // words gives "(0)".
        while (i < trimmed.size() && trimmed[i] == ' ')
            ++i;
    }
    if (first)
        out += "0";
    return out + ")";
}

int ScoreAnswer(bool right)
{
    TBoardPlayer& player = BoardPlayers[std::clamp(CurrentPlayer, 1, MaxPlayers)];
    int award = 0;
    if (right && ValidSquare(player.Position))
        award = BoardSquares[player.Position].Points * (DoublePoints ? 2 : 1);
    player.Score += award;
    DoublePoints = 0;
    return award;
}

bool ReachedTarget(int player)
{
    const TBoardPlayer& p = BoardPlayers[std::clamp(player, 1, MaxPlayers)];
    return p.Score >= p.Target;
}

void EndGameFor(int player)
{
    TBoardPlayer& p = BoardPlayers[std::clamp(player, 1, MaxPlayers)];
    // The winner's score is cut to exactly the target. SavedGameEnded relies on this for files
    // that have no state byte.
    if (p.Score > p.Target)
        p.Score = p.Target;
    GameWon = 1;
}

int NextPlayer()
{
    // The turn wraps from the last player back to player 1.
    return CurrentPlayer >= PlayerCount ? 1 : CurrentPlayer + 1;
}

void PassTurn()
{
    CurrentPlayer = NextPlayer();
    DoublePoints = 0;
}

// ---- chance cards ----------------------------------------------------------------------------

std::vector<std::string> CardLines(int card)
{
    switch (card) {
    case 0: return {"Roll again"};
    case 1: return {"Move to the", "square of", "your choice"};
    case 2: return {"You have been", "awarded 3", "bonus points"};
    case 3: return {"You have been", "awarded 2", "bonus points"};
    case 4: return {"You have been", "awarded 1", "bonus point"};
    case 5: return {"2 points have", "been deducted", "from your score"};
    case 6: return {"1 points has", "been deducted", "from your score"};
    case 7: return {"You will be", "awarded double", "points on your", "next question"};
    case 8: return {"1 point has", "been deducted", "from everyone", "else's score"};
    case 9: return {"2 points have", "been deducted", "from everyone", "else's score"};
    default: return {};
    }
}

void ApplyCard(int card)
{
    const int current = std::clamp(CurrentPlayer, 1, MaxPlayers);
    TBoardPlayer& own = BoardPlayers[current];
    auto others = [current](int points) {
        for (int k = 1; k <= PlayerCount && k <= MaxPlayers; ++k)
            if (k != current)
                TakePoints(BoardPlayers[k], points);
    };
    // Card 0 changes no state here. Bonus cards add with no cap at the target, and penalties stop
    // at zero.
    switch (card) {
    case 1:
        FreeMove = 1;
        MoveAllowed = 1;
        break;
    case 2: own.Score += 3; break;
    case 3: own.Score += 2; break;
    case 4: own.Score += 1; break;
    case 5: TakePoints(own, 2); break;
    case 6: TakePoints(own, 1); break;
    case 7: DoublePoints = 1; break;
    case 8: others(1); break;
    case 9: others(2); break;
    default: break;
    }
}

// ---- the computer ------------------------------------------------------------------------------

ComputerMove ChooseComputerMove()
{
    const int p = BoardPlayers[std::clamp(CurrentPlayer, 1, MaxPlayers)].Position;
    auto choice = [p](int dice) {
        const int f = WrapSquare(p + dice);
        const int b = WrapSquare(p - dice);
        int c;
        // A corner is never chosen while the other square is not a corner. Between two ordinary
        // squares, the one behind wins only with strictly more points. A corner, or a square held
        // by another player, gives -1.
        if (IsCorner(f))
            c = b;
        else if (IsCorner(b))
            c = f;
        else
            c = BoardSquares[b].Points > BoardSquares[f].Points ? b : f;
        return IsCorner(c) || HeldByOther(c) ? -1 : c;
    };
    auto points = [](int square) {
        const TBoardSquare& sq = BoardSquares[square];
        // A square whose slot has no question left scores 0 for the computer.
        return SlotHasQuestion(sq.Slot) ? sq.Points : 0;
    };
    ComputerMove move;
    // Six faces give six different squares of which at most three are held, so the draw ends
    // almost at once; the bound keeps it certain, the fallback takes the first face that works.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        Dice = Random(6) + 1;
        LastDiceShown = Dice;
        const int c = choice(Dice);
        if (c > 0) {
            move.Dice = Dice;
            move.Square = c;
            move.Points = points(c);
            return move;
        }
    }
    for (int d = 1; d <= 6; ++d)
        if (const int c = choice(d); c > 0) {
            // When no face gives a square, the result keeps the player where it stands and scores
            // 0.
            Dice = LastDiceShown = d;
            return {d, c, points(c)};
        }
    return {Dice, p, 0};
}

bool ApplyComputerMove(const ComputerMove& move)
{
    TBoardPlayer& player = BoardPlayers[std::clamp(CurrentPlayer, 1, MaxPlayers)];
    player.Position = move.Square;
    // The points are added without asking a question, and the score is not capped. The result says
    // whether the target was reached, and EndGameFor does the cutting.
    player.Score += move.Points;
    return player.Score >= player.Target;
}
