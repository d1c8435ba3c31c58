/*
 * Converts the board game between its fixed-size byte record and the globals of the rules.
 * AssembleBoardGameRecord writes the globals at the offsets the header fixes. ReadBoardGameRecord
 * checks a record into a SavedBoardGame without touching the globals. ResolveSavedSlots matches
 * the saved slots against the category table as it is now, and ApplyBoardGameRecord installs the
 * result and restarts the current player's turn. Only a game that has been read and then resolved
 * should reach ApplyBoardGameRecord, so loading calls them in that order.
 */
#include "BoardGameFile.h"

#include "RecordIO.h"

#include <algorithm>
#include <string>

namespace {

namespace O = BoardGameOffset;
namespace P = BoardPlayerOffset;
namespace S = CategorySlotOffset;

}  // namespace

std::vector<uint8_t> AssembleBoardGameRecord(bool computerBox)
{
    // The record starts zeroed, so bytes no field covers, such as the two between GameState and
    // CurrentPlayer, are written as 0. Every one of the MaxPlayers places is written, empty ones
    // included, so no offset depends on PlayerCount.
    std::vector<uint8_t> record(BoardGameFileSize, 0);
    RecordWriter w(record);
    w.I32(O::PlayerCount, PlayerCount);
    for (int k = 1; k <= MaxPlayers; ++k) {
        const TBoardPlayer& p = BoardPlayers[k];
        const size_t at = O::Player(k);
        w.Text(at + P::Name, p.Name, MaxPlayerName);
        w.I32(at + P::Target, p.Target);
        w.I32(at + P::Score, p.Score);
        w.U8(at + P::IsComputer, p.IsComputer);
        w.I32(at + P::Position, p.Position);
    }
    for (int i = 0; i < SlotCount; ++i) {
        const TCategorySlot& s = CategorySlots[i];
        const size_t at = O::Slot(i);
        w.I32(at + S::Category, s.Category);
        w.I32(at + S::SubCategory, s.SubCategory);
        w.Str(at + S::Name, s.Name);
    }
    w.U8(O::ComputerBox, computerBox ? 1 : 0);
    // The state byte is always InPlay or Won here, never Unknown, so a game saved by this code is
    // judged by that byte and not by the guess in SavedGameEnded.
    w.U8(O::GameState, GameWon ? GameStateWon : GameStateInPlay);
    w.I32(O::CurrentPlayer, CurrentPlayer);
    return record;
}

std::optional<SavedBoardGame> ReadBoardGameRecord(std::span<const uint8_t> record)
{
    // A shorter record is refused. A longer one is read only up to BoardGameFileSize.
    if (record.size() < BoardGameFileSize)
        return std::nullopt;
    const RecordReader r(record);
    SavedBoardGame saved;
    saved.PlayerCount = r.I32(O::PlayerCount);
    // PlayerCount is checked first because the range allowed for CurrentPlayer and the player
    // places that are read both depend on it.
    if (saved.PlayerCount < 1 || saved.PlayerCount > MaxPlayers)
        return std::nullopt;
    saved.CurrentPlayer = r.I32(O::CurrentPlayer);
    if (saved.CurrentPlayer < 1 || saved.CurrentPlayer > saved.PlayerCount)
        return std::nullopt;
    saved.ComputerBox = r.U8(O::ComputerBox);
    saved.GameState = r.U8(O::GameState);

    for (int k = 1; k <= MaxPlayers; ++k) {
        const size_t at = O::Player(k);
        TBoardPlayer p;
        // The name is read for every place, so a name that Text refuses makes the whole record
        // fail even in an empty place. An empty place is then skipped and keeps a default player.
        if (!r.Text(at + P::Name, MaxPlayerName, p.Name))
            return std::nullopt;
        if (k > saved.PlayerCount)
            continue;  // an empty place, whatever it holds
        p.Target = r.I32(at + P::Target);
        p.Score = r.I32(at + P::Score);
        p.IsComputer = r.U8(at + P::IsComputer);
        p.Position = r.I32(at + P::Position);
        // The cap on the score, MaxSavedScore, keeps later bonus cards from overflowing a loaded
        // score. A position must be a real square, from 1 to SquareCount.
        if (p.Target < MinTarget || p.Target > MaxTarget || p.Score < 0 || p.Score > MaxSavedScore ||
            p.IsComputer > 1 || p.Position < 1 || p.Position > SquareCount)
            return std::nullopt;
        saved.Players[k] = p;
    }

    for (int i = 0; i < SlotCount; ++i) {
        const size_t at = O::Slot(i);
        TCategorySlot& s = saved.Slots[i];
        std::string name;
        // All six slots must be filled, so an empty caption fails the record.
        if (!r.Text(at + S::Name, ShortString::Capacity, name) || name.empty())
            return std::nullopt;
        s.Name = name;
        s.Category = r.I32(at + S::Category);
        s.SubCategory = r.I32(at + S::SubCategory);
        // SubCategory may equal MaxSubCategories, because a sub-category equal to a category's
        // count stands for the whole category (HoldsChoice).
        if (s.Category < 0 || s.Category >= MaxCategories || s.SubCategory < 0 || s.SubCategory > MaxSubCategories)
            return std::nullopt;
    }
    return saved;
}

SlotsCheckResult ResolveSavedSlots(SavedBoardGame& saved)
{
    // The slots as read are kept in `before`, so that later passes can tell which slots were found
    // by their caption and which were taken by their index.
    const auto before = saved.Slots;
    for (int i = 0; i < SlotCount; ++i)
        if (!FollowSlotName(saved.Slots[i]))
            return {SlotsCheck::CategoryMissing, i, {}};
    // A slot moved when it kept its saved caption but FollowSlotName found that caption under
    // another category or sub-category.
    auto movedBy = [&](int i) {
        const TCategorySlot& s = saved.Slots[i];
        return s.Name == before[i].Name && (s.Category != before[i].Category || s.SubCategory != before[i].SubCategory);
    };
    for (int i = 0; i < SlotCount; ++i) {
        // Example: slot 0 was saved as "Animals" at index 5, and slot 1 as "Food" at index 6.
        // Category 5 was deleted and Food moved down to 5. Slot 1 follows its caption to 5, while
        // slot 0 is taken by index 5 under the caption "Food". The loop below finds this and
        // refuses slot 0.
        if (saved.Slots[i].Name == before[i].Name)
            continue;  // found by its caption
        // Taken by its index: when another slot's category moved into that category, the index
        // no longer holds this slot's own one.
        for (int j = 0; j < SlotCount; ++j)
            if (j != i && movedBy(j) && saved.Slots[j].Category == saved.Slots[i].Category) {
                // The slot is put back as saved, so the caller names it by the caption the file
                // holds.
                saved.Slots[i] = before[i];
                return {SlotsCheck::CategoryMissing, i, {}};
            }
    }
    for (int i = 0; i < SlotCount; ++i)
        if (SlotQuestionCount(saved.Slots[i]) == 0)
            return {SlotsCheck::NoWords, i, {}};
    SlotsCheckResult ready;
    for (int i = 0; i < SlotCount; ++i)
        if (saved.Slots[i].Name != before[i].Name)
            ready.Retaken.push_back({before[i].Name.str(), saved.Slots[i].Name.str()});
    return ready;
}

void ApplyBoardGameRecord(const SavedBoardGame& saved)
{
    PlayerCount = saved.PlayerCount;
    for (int k = 1; k <= MaxPlayers; ++k)
        BoardPlayers[k] = saved.Players[k];
    CategorySlots = saved.Slots;
    // StartGame resets CurrentPlayer to 1 and GameWon to 0, and rebuilds the pools and the board
    // from the slots just set. So the saved turn and end state must be set after it, never before.
    StartGame();
    CurrentPlayer = saved.CurrentPlayer;
    GameWon = SavedGameEnded(saved) ? 1 : 0;
}

bool SavedGameEnded(const SavedBoardGame& saved)
{
    // A known state byte answers the question directly. Any other value falls through to a guess
    // from what the end of a game leaves behind.
    if (saved.GameState == GameStateWon || saved.GameState == GameStateInPlay)
        return saved.GameState == GameStateWon;
    // The clamp keeps the index inside the array. ReadBoardGameRecord has already limited
    // CurrentPlayer to the players present.
    const TBoardPlayer& p = saved.Players[std::clamp(saved.CurrentPlayer, 1, MaxPlayers)];
    return p.Score == p.Target && !IsCorner(p.Position);
}
