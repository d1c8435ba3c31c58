// The Crosswords screen, driven as a user would: the set-up page from the tool bar, a regular
// crossword started, a word typed with accent prefixes, checked, filled and cleared, and a
// whole puzzle typed to its automatic check.

#include "AppFixture.h"
#include "GridMouse.h"

#include "CategoryPicker.h"
#include "CrosswordPlay.h"
#include "LX_Crosswords.h"
#include "LexGrid.h"
#include "QtText.h"
#include "XWordGrid.h"

#include "AnswerIndex.h"
#include "Random.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Lists the (col, row) cells of the word that starts at the given cell, using the across or down
// length stored on that start cell. For example, a down word of length 4 starting at (2, 3) gives
// (2,3), (2,4), (2,5) and (2,6). A length of 0 gives an empty list.
Cells WordCells(int col, int row, bool down)
{
    Cells cells;
    // The length is read from the given cell only, so col and row must be the word's first cell,
    // as WordStartCol and WordStartRow are in the tests.
    const int length = down ? XWordGrid[col][row].DownLength : XWordGrid[col][row].AcrossLength;
    for (int i = 0; i < length; ++i)
        cells.emplace_back(down ? col : col + i, down ? row + i : row);
    return cells;
}

// Types one Windows-1252 answer letter the way a user of an English keyboard would: accented
// letters after their prefix key, capitals in lower case.
void TypeLetter(QWidget* grid, char ch)
{
    // Casting to unsigned makes bytes above 0x7F compare with the hex case labels instead of as
    // negative chars.
    const auto u = static_cast<unsigned char>(ch);
    // Turns a lower-case ASCII letter into its Qt key by its offset from Key_A: 'c' gives Key_A +
    // 2. It works only for 'a' to 'z'.
    auto letter = [grid](char plain) { QTest::keyClick(grid, Qt::Key(Qt::Key_A + (plain - 'a'))); };
    switch (u) {
    // Each case pairs a lower-case code with a capital one. Both type the same prefix and then the
    // plain lower-case vowel, so both reach the grid the same way.
    case 0xE1: case 0xC1: QTest::keyClick(grid, Qt::Key_Apostrophe); letter('a'); return;
    case 0xE9: case 0xC9: QTest::keyClick(grid, Qt::Key_Apostrophe); letter('e'); return;
    case 0xED: case 0xCD: QTest::keyClick(grid, Qt::Key_Apostrophe); letter('i'); return;
    case 0xF3: case 0xD3: QTest::keyClick(grid, Qt::Key_Apostrophe); letter('o'); return;
    case 0xFA: case 0xDA: QTest::keyClick(grid, Qt::Key_Apostrophe); letter('u'); return;
    // Tilde and double quote are shifted keys on an English keyboard, so these two prefixes are
    // sent with Shift.
    case 0xF1: case 0xD1: QTest::keyClick(grid, Qt::Key_AsciiTilde, Qt::ShiftModifier); letter('n'); return;
    case 0xFC: case 0xDC: QTest::keyClick(grid, Qt::Key_QuoteDbl, Qt::ShiftModifier); letter('u'); return;
    // A plain capital becomes lower case by adding 32, so 'Q' (81) becomes 'q' (113). Any other
    // byte goes to letter unchanged.
    default: letter(static_cast<char>(u >= 'A' && u <= 'Z' ? u + 32 : u)); return;
    }
}

// Returns true when any cell's answer begins with a byte at or above 0xC0, the range of the accent
// cases in TypeLetter. An empty list gives false.
bool HasAccent(const Cells& cells)
{
    for (auto [c, r] : cells)
        if (static_cast<unsigned char>(XWordGrid[c][r].Answer[0]) >= 0xC0)
            return true;
    return false;
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int Paints = 0;
    // Returning false only watches the event, so the widget still paints. The bool adds to Paints
    // as 0 or 1.
    bool eventFilter(QObject*, QEvent* event) override
    {
        Paints += event->type() == QEvent::Paint;
        return false;
    }
};

}  // namespace

class TestCrosswords : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a new fixture with the Crosswords screen open. cleanup destroys it, so screen
    // must not be used after cleanup.
    void init()
    {
        fixture = std::make_unique<AppFixture>();
        screen = fixture->OpenScreen<TfrmCrosswords>(ScreenCrosswords);
        QVERIFY(screen);
    }
    void cleanup() { fixture.reset(); }

    void setupPageWritesItsOptions()
    {
        QVERIFY(screen->PanelMain->isVisible());
        QVERIFY(!screen->PanelXWord->isVisible());
        QCOMPARE(screen->HintSubMode(), 0);
        QVERIFY(screen->rbXWord->isChecked());
        QVERIFY(screen->PanelStep3Reg->isVisible());
        QVERIFY(!screen->Picker->sgCategory->isVisible());
        QCOMPARE(screen->edSelectGridSize->text(), QStringLiteral("11 x 11"));

        // A click on a label line next to the free-format radio button selects that type, which
        // shows up as XWordType 1 and the category grid appearing.
        QTest::mouseClick(screen->lblFreeLines[2], Qt::LeftButton);
        QVERIFY(screen->rbFree->isChecked());
        QCOMPARE(Preferences.XWordType, 1);
        QVERIFY(screen->Picker->sgCategory->isVisible());
        QVERIFY(screen->senWords->isVisible());
        QCOMPARE(screen->bnLoadExisting->text(), QStringLiteral("Previously saved free format crossword"));
        screen->senWords->setValue(12);
        QCOMPARE(Preferences.FreeWordCount, 12);
        QTest::mouseClick(screen->lblXWordLines[1], Qt::LeftButton);  // "Uses words from ALL categories"
        QVERIFY(screen->rbXWord->isChecked());
        QCOMPARE(Preferences.XWordType, 0);
        QVERIFY(!screen->Picker->sgCategory->isVisible());

        // Six up clicks from index 1 would reach 7, but the index stops at 5, "19 x 19". Six down
        // clicks likewise stop at 1, not 0.
        for (int i = 0; i < 6; ++i)
            screen->spnGridSizeUp->click();
        QCOMPARE(Preferences.GridSizeIndex, 5);
        QCOMPARE(screen->edSelectGridSize->text(), QStringLiteral("19 x 19"));
        for (int i = 0; i < 6; ++i)
            screen->spnGridSizeDown->click();
        QCOMPARE(Preferences.GridSizeIndex, 1);
        QCOMPARE(screen->edSelectGridSize->text(), QStringLiteral("11 x 11"));
        screen->rbNotCommon->click();
        QCOMPARE(Preferences.CommonFilter, 1);

        // Stored values out of range are shown corrected.
        Preferences.GridSizeIndex = 0;
        Preferences.FreeWordCount = 25;
        screen->FormShow();
        QCOMPARE(Preferences.GridSizeIndex, 1);
        QCOMPARE(screen->senWords->value(), 15);
        QVERIFY(screen->rbNotCommon->isChecked());
    }

    void typeCheckFillAndClearAWord()
    {
        // The fixed seed makes each generated crossword repeatable. bnSame can still bring in up
        // to 20 puzzles during the search below.
        RandSeed(11);
        PaintCounter recalc;
        // The filter counts the progress panel's paints, which proves it was drawn before
        // generation even though it is hidden afterwards.
        screen->PanelRecalc->installEventFilter(&recalc);
        screen->bnStartCrossword->click();
        QCOMPARE(XWordMode, 1);
        QCOMPARE(screen->HintSubMode(), 1);
        QVERIFY(recalc.Paints > 0);  // painted before the work
        QVERIFY(!screen->PanelRecalc->isVisible());
        QVERIFY(screen->PanelXWord->isVisible());
        QVERIFY(!screen->PanelMain->isVisible());
        QVERIFY(screen->sgCross->isVisible());
        QCOMPARE(screen->sgCross->ColCount(), 11);
        QCOMPARE(screen->sgClues->RowCount(), XWordClues.RowCount);
        QCOMPARE(SelClueNumber, XWordGrid[WordStartCol][WordStartRow].AcrossNumber);

        // A word with an accented letter, picked from the clue list.
        int clueCol = -1, clueRow = -1;
        Cells word;
        // Each clue in column 0 and column 2 is clicked, and the selected word's cells are read.
        // The loop stops at the first answer with an accent. When a puzzle has none, bnSame asks
        // for a new one, up to 20 times.
        for (int tries = 0; tries < 20 && clueRow < 0; ++tries) {
            for (int col : {0, 2})
                for (int row = 1; row < XWordClues.RowCount && clueRow < 0; ++row) {
                    QVERIFY(screen->sgClues->RowCount() > row);
                    screen->sgCluesMouseDown(col, row);
                    const Cells cells = WordCells(WordStartCol, WordStartRow, SelDown);
                    if (HasAccent(cells)) {
                        clueCol = col;
                        clueRow = row;
                        word = cells;
                    }
                }
            if (clueRow < 0)
                screen->bnSame->click();
        }
        QVERIFY2(clueRow > 0, "no answer with an accent in 20 crosswords");
        // A click in the column next to the clue selects the word and puts the cursor on its first
        // cell, and that column's text then starts with '2'.
        ClickCell(screen->sgClues, clueCol + 1, clueRow);
        QCOMPARE(SelClueRow, clueRow);
        QCOMPARE(std::make_pair(int(SelCol), int(SelRow)), word.front());
        QCOMPARE(XWordClues.At(clueCol + 1, clueRow)[0], '2');

        // All but the last letter right, then a wrong one.
        for (size_t i = 0; i + 1 < word.size(); ++i)
            TypeLetter(screen->sgCross, XWordGrid[word[i].first][word[i].second].Answer[0]);
        auto [lastCol, lastRow] = word.back();
        const bool lastIsZ = XWordGrid[lastCol][lastRow].Answer == "z";
        // The last letter is typed wrong on purpose: 'z', or 'q' when the answer itself is "z".
        QTest::keyClick(screen->sgCross, lastIsZ ? Qt::Key_Q : Qt::Key_Z);
        // The second character of the clue text becomes '1' once every cell holds a letter,
        // whether right or wrong.
        QCOMPARE(XWordClues.At(clueCol, clueRow)[1], '1');  // every letter typed
        // The word is done: the selection went on to the next clue.
        QVERIFY(SelClueRow != clueRow || SelDown != (clueCol == 2));
        ClickCell(screen->sgClues, clueCol, clueRow);

        // After Check, right letters are marked "1" and the wrong one "2". Fill then puts the
        // answer in and marks that cell "3".
        screen->PanelCheck.Word->click();
        for (size_t i = 0; i + 1 < word.size(); ++i)
            QCOMPARE(XWordGrid[word[i].first][word[i].second].CheckMark, "1");
        QCOMPARE(XWordGrid[lastCol][lastRow].CheckMark, "2");

        ClickCell(screen->sgClues, clueCol, clueRow);
        screen->PanelFill.Word->click();
        for (auto [c, r] : word)
            QCOMPARE(XWordGrid[c][r].Typed, XWordGrid[c][r].Answer);
        QCOMPARE(XWordGrid[lastCol][lastRow].CheckMark, "3");

        ClickCell(screen->sgClues, clueCol, clueRow);
        screen->PanelClear.Word->click();
        for (auto [c, r] : word)
            QVERIFY(XWordGrid[c][r].Typed.empty());
        QCOMPARE(XWordClues.At(clueCol, clueRow)[1], '0');
        QVERIFY(!screen->PanelClear.Letter->isEnabled());

        // Dead keys and Compose commit through the input method: typed as keys are, in lower case.
        QVERIFY(screen->sgCross->inputMethodQuery(Qt::ImEnabled).toBool());
        // This takes the word's first accented cell. Committing the capital must store the letter
        // in lower case, and committing the right answer moves the cursor off the cell.
        auto [ac, ar] = *std::find_if(word.begin(), word.end(), [](auto cell) { return HasAccent({cell}); });
        CommitToCell(screen->sgCross, ac, ar, QStringLiteral("Ü"));
        QCOMPARE(ToQt(XWordGrid[ac][ar].Typed), QStringLiteral("ü"));
        CommitToCell(screen->sgCross, ac, ar, ToQt(XWordGrid[ac][ar].Answer));
        QVERIFY(std::make_pair(int(SelCol), int(SelRow)) != std::make_pair(ac, ar));  // moved on
        ClickCell(screen->sgCross, ac, ar);
        screen->PanelCheck.Letter->click();
        QCOMPARE(XWordGrid[ac][ar].CheckMark, "1");

        // Tab goes to the next clue and the grid keeps the focus.
        screen->sgCross->setFocus();
        const int before = SelClueRow;
        // Tab is handled by the grid, which moves the selection on instead of passing the focus to
        // the next widget.
        QTest::keyClick(screen->sgCross, Qt::Key_Tab);
        QVERIFY(SelClueRow != before || SelDown != (clueCol == 2));
        QCOMPARE(QApplication::focusWidget(), screen->sgCross);

        screen->bnReturn->click();
        QCOMPARE(XWordMode, 0);
        QVERIFY(screen->PanelMain->isVisible());
    }

    void typingTheWholePuzzleChecksItAtTheEnd()
    {
        // With seed 5 and English answers, every cell of Kind 2 is clicked and typed, row by row.
        RandSeed(5);
        Preferences.AnswerLanguage = "E";
        screen->bnStartCrossword->click();
        QCOMPARE(XWordMode, 1);
        std::vector<std::pair<int, int>> squares;
        for (int r = 0; r < XWordRows; ++r)
            for (int c = 0; c < XWordCols; ++c)
                if (XWordGrid[c][r].Kind == 2)
                    squares.emplace_back(c, r);
        for (size_t i = 0; i < squares.size(); ++i) {
            auto [c, r] = squares[i];
            ClickCell(screen->sgCross, c, r);
            QCOMPARE(std::make_pair(int(SelCol), int(SelRow)), squares[i]);
            TypeLetter(screen->sgCross, XWordGrid[c][r].Answer[0]);
            // Marks stay "0" until the last letter completes the puzzle. Then every cell is
            // checked at once and marked "1".
            if (i + 1 < squares.size())
                QCOMPARE(XWordGrid[c][r].CheckMark, "0");  // no marks before the puzzle is complete
        }
        for (auto [c, r] : squares)
            QCOMPARE(XWordGrid[c][r].CheckMark, "1");

        // A click on the button panel's caption gives the focus back to the grid.
        screen->bnAccent->setFocus();
        QTest::mouseClick(screen->PanelCheck.Caption, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), screen->sgCross);

        // The puzzle stays while another screen is shown.
        fixture->main->ChangeScreenClick(ScreenWordLists);
        fixture->main->ChangeScreenClick(ScreenCrosswords);
        QVERIFY(screen->PanelXWord->isVisible());
        QCOMPARE(XWordGrid[squares[0].first][squares[0].second].CheckMark, "1");
    }

    void aRequestThatCannotBeMetReturnsToTheSetupPage()
    {
        // With the Spanish answer list empty, the start finds nothing to fill the grid with, shows
        // the message and stays on the set-up page.
        SpanishAnswers.Clear();  // nothing to fill with
        screen->bnStartCrossword->click();
        BuildWordLengthTables();
        QVERIFY(fixture->messages().join("|").contains("The options selected were not sufficient"));
        QCOMPARE(XWordMode, 0);
        QVERIFY(screen->PanelMain->isVisible());
        QVERIFY(!screen->PanelRecalc->isVisible());
        // isVisibleTo shows that the grids are still not hidden inside PanelXWord, even though the
        // panel itself is hidden after the failed start.
        QVERIFY(screen->sgCross->isVisibleTo(screen->PanelXWord));
        QVERIFY(screen->sgClues->isVisibleTo(screen->PanelXWord));
    }

private:
    // The fixture owns the running application. screen points into it without owning it, so it is
    // valid only between init and cleanup.
    std::unique_ptr<AppFixture> fixture;
    TfrmCrosswords* screen = nullptr;
};

QTEST_MAIN(TestCrosswords)
#include "test_crosswords.moc"
