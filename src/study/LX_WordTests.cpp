/*
 * Builds and runs the word-test screen: a parameter panel (instructions, category picker,
 * accent-typing hints, two three-way filter radio groups, New test) on the left and up to Rows
 * answer rows with Fill All, Check All and a total on the right. NewTest draws a test from the
 * picker selection and the filters, ShowTest fills the rows, and OnFormResize lays everything out,
 * lowering the rows' font in LayOutRows while the columns do not fit. OnFormShow restores the
 * picker and filters from Preferences and draws a new test only when none is shown, a filter
 * changed or the vocabulary changed since the test was drawn. Answers are checked by Check All, by
 * Fill All, or by Enter in a row's box, caught in eventFilter, which then moves focus on.
 */
#include "LX_WordTests.h"

#include "AccentTyping.h"
#include "AppGlobals.h"
#include "CategoryPicker.h"
#include "FontScheme.h"
#include "LexGrid.h"
#include "QtText.h"
#include "ShowMsg.h"
#include "WordFilters.h"
#include "WordListsRules.h"

#include "AnswerIndex.h"
#include "LX_Data.h"

#include <QFrame>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// Height of every button and of the total box, and a term in the vertical layout sums of both
// panels.
constexpr int ButtonHeight = 25;
// Side of the tick and cross pixmaps; ScorePanelWidth and LayOutRows size and place the marks from
// it.
constexpr int MarkSize = 16;

// A green tick or red cross on a transparent square, drawn with a 3-pixel round-capped pen.
QPixmap MakeMark(bool right)
{
    QPixmap pix(MarkSize, MarkSize);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(right ? QColor(0, 150, 0) : QColor(210, 0, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    if (right) {
        p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
    } else {
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    }
    return pix;
}

// The frame is parented to `parent`, which then owns it; `box` only adds a visible border.
QFrame* Panel(QWidget* parent, const char* name, bool box = false)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    if (box)
        frame->setFrameShape(QFrame::Box);
    return frame;
}

QLabel* Label(QWidget* parent, const QString& text, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// Checks the radio without running its handler; true when it was not checked before.
bool CheckQuietly(QRadioButton* rb)
{
    if (rb->isChecked())
        return false;
    // Blocks only this radio's signals for the scope of the call, so restoring a filter from
    // Preferences does not run rbCommonClick or rbLearnedClick and draw a test for each one.
    const QSignalBlocker block(rb);
    rb->setChecked(true);
    return true;
}

}  // namespace

// Builds every widget once; positions and sizes come later from OnFormResize, and the texts of the
// rows from ShowTest.
TfrmWordTests::TfrmWordTests(QWidget* mainWindow) : TScreenForm(mainWindow)
{
    setObjectName("frmWordTests");
    PanelTest = Panel(this, "PanelTest");

    PanelCategory = Panel(PanelTest, "PanelCategory", true);
    PanelInstruct = Panel(PanelCategory, "PanelInstruct", true);
    SetBackground(PanelInstruct, ColorHeader);
    lblInstruct1 = Label(PanelInstruct, "Step 1 : Select the required parameters below.", "lblInstruct1");
    lblInstruct2 = Label(PanelInstruct, "Step 2 : Press 'New test' to create a new test.", "lblInstruct2");
    lblInstruct3 = Label(PanelInstruct, "Step 3 : Fill the test answers in the grid on the right.", "lblInstruct3");

    Picker = new CategoryPicker(PanelCategory);
    // Picking a sub-category draws a new test at once.
    Picker->OnSubCategoryPicked = [this] { NewTest(); };

    PanelMemo = Panel(PanelCategory, "PanelMemo", true);
    lblMemo[0] = Label(PanelMemo, QString::fromUtf8("For á,é,í,ó,ú :"), "lblMemo1");
    lblMemo[1] = Label(PanelMemo, "Type ' then a,e,i,o,u", "lblMemo2");
    lblMemo[2] = Label(PanelMemo, QString::fromUtf8("For ñ : Type ' then n"), "lblMemo3");
    lblMemo[3] = Label(PanelMemo, QString::fromUtf8("For ü : Type \" then u"), "lblMemo4");

    PanelCommon = Panel(PanelCategory, "PanelCommon", true);
    MakeFilterRadios(PanelCommon, WordFilterKind::Common, rbCommon, rbNotCommon, rbAllCommon, [this] { rbCommonClick(); });
    PanelLearned = Panel(PanelCategory, "PanelLearned", true);
    MakeFilterRadios(PanelLearned, WordFilterKind::Learned, rbLearned, rbNotLearned, rbAllLearned,
                     [this] { rbLearnedClick(); });

    bnNewTest = new QPushButton("New test", PanelCategory);
    bnNewTest->setObjectName("bnNewTest");
    connect(bnNewTest, &QPushButton::clicked, this, [this] { NewTest(); });
    lblTest1 = Label(PanelCategory, "Common words only", "lblTest1");
    lblTest2 = Label(PanelCategory, "Unlearned words only", "lblTest2");
    lblTest1->hide();
    lblTest2->hide();

    const QPixmap right = MakeMark(true);
    const QPixmap wrong = MakeMark(false);
    // Both marks are set on every row here; ShowRowMarks only switches which one is visible.
    for (int n = 0; n < Rows; ++n) {
        const QString suffix = QString::number(n);
        PanelShow[n] = Panel(PanelTest, qPrintable("PanelShow" + suffix), true);
        lblType[n] = Label(PanelShow[n], QString(), qPrintable("lblType" + suffix));
        lblClue[n] = Label(PanelShow[n], QString(), qPrintable("lblClue" + suffix));
        edAns[n] = new QLineEdit(PanelShow[n]);
        edAns[n]->setObjectName("edAns" + suffix);
        AccentTypingOptions typing;
        // Each answer box gets accent typing, and the form watches its keys so Enter can check the
        // row.
        typing.CaretToEndAfterBlankCollapse = true;
        AttachAccentTyping(edAns[n], typing);
        edAns[n]->installEventFilter(this);
        PanelScore[n] = Panel(PanelShow[n], qPrintable("PanelScore" + suffix));
        imgY[n] = Label(PanelScore[n], QString(), qPrintable("imgY" + suffix));
        imgY[n]->setPixmap(right);
        imgN[n] = Label(PanelScore[n], QString(), qPrintable("imgN" + suffix));
        imgN[n]->setPixmap(wrong);
        lblSc[n] = Label(PanelScore[n], QString(), qPrintable("lblSc" + suffix));
    }

    bnFill = new QPushButton("Fill All", PanelTest);
    bnFill->setObjectName("bnFill");
    bnCheck = new QPushButton("Check All", PanelTest);
    bnCheck->setObjectName("bnCheck");
    connect(bnFill, &QPushButton::clicked, this, [this] { bnFillClick(); });
    // -1 asks bnCheckClick to check every row of the test.
    connect(bnCheck, &QPushButton::clicked, this, [this] { bnCheckClick(-1); });
    // The total is a QLabel given a box frame so it looks like the panels around it.
    PanelTotal = Label(PanelTest, QString(), "PanelTotal");
    PanelTotal->setFrameShape(QFrame::Box);
    PanelTotal->setAlignment(Qt::AlignCenter);
    // lblTest3 is never shown; ApplyRowFont gives it the rows' font so MeasureRows,
    // ScorePanelWidth and the layout read the rows' metrics from it.
    lblTest3 = Label(PanelTest, QString(), "lblTest3");
    lblTest3->hide();
}

WordSelection TfrmWordTests::Selection() const
{
    return PickerSelection(*Picker, CheckedFilter(rbCommon, rbNotCommon), CheckedFilter(rbLearned, rbNotLearned));
}

// Row 0 is shown only when a test with rows is on view; HideTestRows and an empty test both hide
// it, so either makes the next OnFormShow draw a test.
bool TfrmWordTests::TestOnView() const
{
    return !PanelShow[0]->isHidden();
}

// Order matters: fonts, then the sort mode, then the picker and filters, then the row font and
// layout, and last the choice whether to draw a test.
void TfrmWordTests::OnFormShow()
{
    const QFont mainFont = MakeFont(FontScheme.Main, true);
    setFont(mainFont);
    PanelCategory->setFont(mainFont);
    PanelMemo->setFont(MakeFont(FontScheme.Grid, true));
    Preferences.WordSortMode = NormalizedSortMode(Preferences.WordSortMode, Preferences.SpanishAnswers());
    PanelTest->show();

    // The picker first, so that a test drawn below takes the category chosen on another screen.
    Picker->Restore();
    bool filtersChanged = false;
    // A stored filter of 0 or 1 picks the first or second radio, any other value the All radio;
    // the result is true only if a radio had to change.
    filtersChanged |= CheckQuietly(Preferences.CommonFilter == 0   ? rbCommon
                                   : Preferences.CommonFilter == 1 ? rbNotCommon
                                                                   : rbAllCommon);
    filtersChanged |= CheckQuietly(Preferences.LearnedFilter == 0   ? rbLearned
                                   : Preferences.LearnedFilter == 1 ? rbNotLearned
                                                                    : rbAllLearned);
    // Focus goes to the category grid only when it is visible; otherwise it stays where it was.
    if (Picker->sgCategory->isVisible()) {
        Picker->sgCategory->update();
        Picker->sgCategory->setFocus();
    }
    // The first show hides the rows; filtersChanged is reset because TestOnView is now false and
    // forces the one draw anyway.
    if (FirstShow) {
        HideTestRows();
        FirstShow = false;
        filtersChanged = false;  // no test yet: the one drawn below is the only one
    }

    // A font change keeps the test: the rows start again from the new size.
    if (rowFontBase_ != MainFontSize && TestOnView()) {
        // rowFontBase_ records the main size the rows started from, while LayOutRows may have
        // lowered RowFontSize; both restart from the new main size and the texts are measured
        // again before layout.
        RowFontSize = rowFontBase_ = MainFontSize;
        ApplyRowFont();
        MeasureRows();
    }
    RefreshQuickHints();
    FormResize();

    // A test drawn on words that have since changed would be judged against the wrong texts. A
    // change of answer language keeps the test: its rows hold the clues and answers it was drawn
    // with, so it is checked and filled in its own language; the next test takes the new one.
    const bool stale = Test.Vocabulary != VocabularyChangeCount();
    // inFormShow_ lets ShowTest hold back a second "no words" message within one visit.
    if (!TestOnView() || filtersChanged || stale) {
        inFormShow_ = true;
        NewTest();
        inFormShow_ = false;
    } else
        edAns[0]->setFocus();
}

// A hide from the window system (a spontaneous event) keeps the flag, so only leaving the screen
// allows the message again.
void TfrmWordTests::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())  // the screen switch hid it: the visit is over
        noWordsToldThisVisit_ = false;
    TScreenForm::hideEvent(event);
}

void TfrmWordTests::HideTestRows()
{
    for (QFrame* row : PanelShow)
        row->hide();
    bnCheck->hide();
    bnFill->hide();
    PanelTotal->hide();
}

// The radio's new value goes to Preferences first, so the next OnFormShow restores it instead of
// counting it as a change.
void TfrmWordTests::rbCommonClick()
{
    Preferences.CommonFilter = CheckedFilter(rbCommon, rbNotCommon);
    NewTest();
}

void TfrmWordTests::rbLearnedClick()
{
    Preferences.LearnedFilter = CheckedFilter(rbLearned, rbNotLearned);
    NewTest();
}

// The buttons and total are shown even for an empty test; the row font goes back to the main size
// before the draw so the new texts are measured at full size.
void TfrmWordTests::NewTest()
{
    bnCheck->show();
    bnFill->show();
    PanelTotal->show();
    RowFontSize = rowFontBase_ = MainFontSize;
    ApplyRowFont();
    // The answer language comes from Preferences at draw time; the drawn rows then keep their
    // clues and answers until the next draw.
    Test = DrawWordTest(Selection(), Preferences.SpanishAnswers());
    PanelTotal->setText(ToQt(Test.Total()));
    ShowTest();
}

// Measures first so the FormResize below sizes the columns for the new texts; score panels stay
// hidden until a row is checked.
void TfrmWordTests::ShowTest()
{
    MeasureRows();
    for (int n = 0; n < Rows; ++n) {
        edAns[n]->clear();
        edAns[n]->setToolTip(QString());
        PanelScore[n]->hide();
        if (n < Test.RowCount()) {
            lblType[n]->setText(ToQt(Test.Rows[n].TypeText));
            lblClue[n]->setText(ToQt(Test.Rows[n].Clue));
            PanelShow[n]->show();
        } else {
            PanelShow[n]->hide();
        }
    }
    FormResize();
    // With rows, focus goes to the first answer box and no message is shown.
    if (Test.RowCount() > 0) {
        edAns[0]->setFocus();
        return;
    }
    // Only a draw made by OnFormShow is silenced, and only after a message was already shown this
    // visit; a draw the user asked for always tells.
    if (inFormShow_ && noWordsToldThisVisit_)
        return;
    noWordsToldThisVisit_ = true;
    QString text = "There are no words satisfying the selected options.";
    // The hint is added only when a filter other than All is checked.
    if (!(rbAllLearned->isChecked() && rbAllCommon->isChecked()))
        text += "\n\r\n\rSelecting 'All Words' for Common/Learned words may increase the number of words available.";
    ShowMessageForm(frmShowMsg, text, 0);
}

void TfrmWordTests::ApplyRowFont()
{
    // A non-positive size falls back to the main size, or to 8 when that too is not positive.
    if (RowFontSize <= 0)
        RowFontSize = rowFontBase_ = MainFontSize > 0 ? MainFontSize : 8;
    const QFont rows = MakeFont(MainFontName, RowFontSize, true);
    PanelTest->setFont(rows);
    lblTest3->setFont(rows);
}

// Widths of the widest type, clue and answer among the test's rows, in the current row font; an
// empty test gives zero widths.
void TfrmWordTests::MeasureRows()
{
    const QFontMetrics fm = lblTest3->fontMetrics();
    MaxTypeWidth = MaxClueWidth = 0;
    int answerWidth = 0;
    for (const WordTestRow& row : Test.Rows) {
        MaxTypeWidth = std::max(MaxTypeWidth, fm.horizontalAdvance(ToQt(row.TypeText)));
        MaxClueWidth = std::max(MaxClueWidth, fm.horizontalAdvance(ToQt(row.Clue)));
        answerWidth = std::max(answerWidth, fm.horizontalAdvance(ToQt(row.Answer)));
    }
    // The answer box is 20 pixels wider than the widest answer, so an empty test still gets a
    // 20-pixel box.
    AnswerBoxWidth = answerWidth + 20;
}

int TfrmWordTests::ScorePanelWidth() const
{
    // Room for a mark and one digit, the score being only "0" or "1": with a 9-pixel digit this is
    // 2+16+4+9+4 = 35 pixels.
    return 2 + MarkSize + 4 + lblTest3->fontMetrics().horizontalAdvance(QLatin1Char('0')) + 4;
}

void TfrmWordTests::OnFormResize()
{
    // PanelTest is hidden while its children move and shown again at the end.
    PanelTest->hide();
    const int W = width();
    const int H = height();
    PanelTest->setGeometry(0, 0, W, H);

    // Extra width goes to the two columns in two steps. Example at W = 1000: e1 =
    // (1000-372-410-50)/2 = 84, both gain 50 (422 and 460); e2 = (1000-422-460-50)/3 = 22, giving
    // 444 and 504; g = (1000-948)/3 = 17.
    int categoryWidth = 372;
    int rowWidth = 410;
    const int e1 = (W - categoryWidth - rowWidth - 50) / 2;
    if (e1 > 0) {
        categoryWidth += std::min(e1, 50);
        rowWidth += std::min(e1, 50);
    }
    const int e2 = (W - categoryWidth - rowWidth - 50) / 3;
    if (e2 > 0) {
        categoryWidth += std::min(e2, 250);
        rowWidth += 2 * std::min(e2, 250);
    }
    const int g = (W - categoryWidth - rowWidth) / 3;

    // Rows are at most 35 pixels high; panelHeight is two y0 margins, the rows stacked with one
    // pixel of overlap, and a button.
    const int h = std::min((H - ButtonHeight - 15) / Rows + 1, 35);
    const int y0 = (H - Rows * h + 20 - ButtonHeight) / 3;
    const int panelHeight = y0 + (h - 1) * Rows + y0 + ButtonHeight;
    PanelCategory->setGeometry(g, (H - panelHeight) / 2, categoryWidth, panelHeight);
    LayOutParameters(panelHeight);

    // Every row gets the same geometry here; LayOutRows then moves each one down to its place.
    for (QFrame* row : PanelShow)
        row->setGeometry(2 * g + categoryWidth, y0, rowWidth, h);
    LayOutRows(y0, h);

    // Fill All, Check All and the total just below the last row in use.
    const QFontMetrics fm = lblTest3->fontMetrics();
    const int rowsLeft = PanelShow[0]->x();
    // The total box is sized for the sample text " Total 20/20 " in the rows' font.
    const int totalWidth = fm.horizontalAdvance(" Total 20/20 ") + 10;
    const int buttonWidth = fm.horizontalAdvance("Check All") + 40;
    const int t = (rowWidth - totalWidth - 2 * buttonWidth) / 3;
    // The buttons follow the last row in use, so with no rows they sit two margins from the top.
    const int buttonsTop = y0 + (h - 1) * Test.RowCount() + y0;
    bnFill->setGeometry(rowsLeft + t, buttonsTop, buttonWidth, ButtonHeight);
    bnCheck->setGeometry(bnFill->x() + buttonWidth + t, buttonsTop, buttonWidth, ButtonHeight);
    PanelTotal->setGeometry(rowsLeft + rowWidth - totalWidth, buttonsTop, totalWidth, ButtonHeight);
    PanelTest->show();
}

void TfrmWordTests::LayOutRows(int top, int h)
{
    const int rowWidth = PanelShow[0]->width();
    // The columns share what the widest texts leave; while they do not fit the rows' font is
    // lowered, down to a floor below which the clues are cut short instead.
    int c = 0;
    for (;;) {
        // Five equal gaps: left of the type, between the four columns and at the right. Example: a
        // 504-pixel row with widths 60, 200, 150 and 35 gives c = (504-445)/5 = 11.
        c = (rowWidth - MaxTypeWidth - MaxClueWidth - AnswerBoxWidth - ScorePanelWidth()) / 5;
        // Each step lowers the font by 2 and measures again; the loop stops once a gap fits, or
        // when the next step would go below MinRowFontSize.
        if (c >= 1 || RowFontSize - 2 < MinRowFontSize)
            break;
        RowFontSize -= 2;
        ApplyRowFont();
        MeasureRows();
    }
    int clueWidth = MaxClueWidth;
    // At the floor the gaps are one pixel each, and the clue column takes what remains, never less
    // than 0; clues wider than it are elided.
    if (c < 1) {
        c = 1;
        clueWidth = std::max(0, rowWidth - MaxTypeWidth - AnswerBoxWidth - ScorePanelWidth() - 5);
    }

    const QFontMetrics fm = lblTest3->fontMetrics();
    const int textHeight = fm.height();
    const int editHeight = std::min(h - 2, textHeight + 6);
    const int scoreWidth = ScorePanelWidth();
    const int typeLeft = c;
    const int clueLeft = typeLeft + MaxTypeWidth + c;
    const int boxLeft = clueLeft + clueWidth + c;
    const int scoreLeft = boxLeft + AnswerBoxWidth + c;
    for (int n = 0; n < Rows; ++n) {
        // Each row moves up one pixel onto the previous one, so neighbouring borders overlap.
        PanelShow[n]->move(PanelShow[n]->x(), top + n * (h - 1));
        lblType[n]->setGeometry(typeLeft, (h - textHeight) / 2, MaxTypeWidth, textHeight);
        lblClue[n]->setGeometry(clueLeft, (h - textHeight) / 2, clueWidth, textHeight);
        if (n < Test.RowCount()) {
            const QString clue = ToQt(Test.Rows[n].Clue);
            // Elided only when the clue is wider than its column, measured in the rows' font read
            // from lblTest3.
            lblClue[n]->setText(fm.horizontalAdvance(clue) > clueWidth ? fm.elidedText(clue, Qt::ElideRight, clueWidth)
                                                                       : clue);
        }
        edAns[n]->setGeometry(boxLeft, (h - editHeight) / 2, AnswerBoxWidth, editHeight);
        PanelScore[n]->setGeometry(scoreLeft, 0, scoreWidth, h);
        // Tick and cross share one place; ShowRowMarks shows just one of them.
        imgY[n]->setGeometry(2, (h - MarkSize) / 2, MarkSize, MarkSize);
        imgN[n]->setGeometry(2, (h - MarkSize) / 2, MarkSize, MarkSize);
        lblSc[n]->setGeometry(2 + MarkSize + 4, (h - textHeight) / 2, scoreWidth - MarkSize - 6, textHeight);
    }
}

void TfrmWordTests::LayOutParameters(int panelHeight)
{
    // All geometry below is relative to PanelCategory.
    const int panelWidth = PanelCategory->width();
    const QFontMetrics main = lblTest1->fontMetrics();
    const int lineHeight = main.height();

    // Instructions across the top, their left edge the one that centres the longest line.
    const int instructHeight = 3 * lineHeight + 16;
    // The instruction box reaches one pixel past each side and the top of the category panel.
    PanelInstruct->setGeometry(-1, -1, panelWidth + 2, instructHeight);
    const int instructLeft = std::max(4, (panelWidth + 2 - main.horizontalAdvance(lblInstruct3->text())) / 2);
    int labelTop = 4;
    for (QLabel* label : {lblInstruct1, lblInstruct2, lblInstruct3}) {
        label->setGeometry(instructLeft, labelTop, panelWidth - instructLeft, lineHeight);
        labelTop += lineHeight + 4;
    }

    // Filter panels: five radio heights high, the radios as wide as the longest caption.
    const int radioHeight = std::max(lineHeight + 2, 17);
    const int commonWidth = main.horizontalAdvance(lblTest1->text()) + LayoutExtraWidth;
    const int learnedWidth = main.horizontalAdvance(lblTest2->text()) + LayoutExtraWidth;
    const int filterHeight = 5 * radioHeight;
    // The three radios spread over five radio heights with four equal gaps. Example: radioHeight
    // 17 gives filterHeight 85, gap (85-51)/4 = 8, radios at 8, 33 and 58.
    const int radioGap = (filterHeight - 3 * radioHeight) / 4;
    // The hidden labels lblTest1 and lblTest2 give the width of each filter panel through their
    // captions.
    for (auto [panel, width, radios] : {std::tuple{PanelCommon, commonWidth, std::array{rbCommon, rbNotCommon, rbAllCommon}},
                                        std::tuple{PanelLearned, learnedWidth,
                                                   std::array{rbLearned, rbNotLearned, rbAllLearned}}}) {
        panel->resize(width + 12, filterHeight);
        for (int i = 0; i < 3; ++i)
            radios[i]->setGeometry(6, radioGap + i * (radioHeight + radioGap), width, radioHeight);
    }

    // The picker: rows as high as the panel allows, at most 30.
    const int gridRow =
        std::clamp((panelHeight - instructHeight - filterHeight - ButtonHeight - 30) / 15 - 1, 8, 30);
    // Example: panelHeight 500 with lineHeight 16 gives instructHeight 64, radioHeight 18,
    // filterHeight 90 and gridRow (500-64-90-25-30)/15-1 = 18, so categoryHeight 286, subHeight
    // 210 and 76 pixels for the hints.
    const int categoryHeight = (gridRow + 1) * 15 + 1;
    const int subHeight = (gridRow + 1) * 11 + 1;
    int categoryWidth, subWidth;
    // With two category columns extra width is split 2:1 between the grids; example panelWidth
    // 444: e = 24, widths 253 and 169, d = (444-422)/3 = 7.
    if (Picker->CategoryColumns() == 2) {
        const int e = (panelWidth - 372) / 3;
        categoryWidth = 205 + 2 * e;
        subWidth = 145 + e;
    } else {
        categoryWidth = subWidth = 175 + (panelWidth - 372) / 2;
    }
    const int d = (panelWidth - categoryWidth - subWidth) / 3;

    // The height left over is split into five equal gaps, never negative.
    const int gap = std::max(0, (panelHeight - instructHeight - categoryHeight - filterHeight - ButtonHeight) / 5);
    const int gridsTop = -1 + instructHeight + gap;
    Picker->sgCategory->setGeometry(d, gridsTop, categoryWidth, categoryHeight);
    Picker->sgSubCategory->setGeometry(2 * d + categoryWidth, gridsTop, subWidth, subHeight);
    Picker->FitGrids();
    Picker->sgCategory->SetDefaultRowHeight(gridRow);
    Picker->sgSubCategory->SetDefaultRowHeight(gridRow);

    // The typing hints fill the space under the sub-categories.
    const int memoHeight = categoryHeight - subHeight;
    PanelMemo->setGeometry(2 * d + categoryWidth, gridsTop + subHeight, subWidth, memoHeight);
    const QFontMetrics memo(PanelMemo->font());
    // The four hint lines are spread evenly down the memo and each is centred under the
    // sub-category grid.
    const int memoGap = std::max(0, (memoHeight - 4 * memo.height()) / 5);
    for (int i = 0; i < 4; ++i) {
        const int w = memo.horizontalAdvance(lblMemo[i]->text()) + 4;
        lblMemo[i]->setGeometry((subWidth - w) / 2, memoGap + i * (memo.height() + memoGap), w, memo.height());
    }

    const int filtersTop = gridsTop + categoryHeight + gap;
    const int f = (panelWidth - PanelCommon->width() - PanelLearned->width()) / 3;
    PanelCommon->move(f, filtersTop);
    PanelLearned->move(2 * f + PanelCommon->width(), filtersTop);
    // The New test button is as wide as the common filter's radios, centred.
    bnNewTest->setGeometry((panelWidth - commonWidth) / 2, filtersTop + filterHeight + gap, commonWidth, ButtonHeight);
}

// The score text comes from Test.Score, not from `right`.
void TfrmWordTests::ShowRowMarks(int row, bool right)
{
    PanelScore[row]->show();
    imgY[row]->setVisible(right);
    imgN[row]->setVisible(!right);
    lblSc[row]->setText(Test.Score[row] == 1 ? "1" : "0");
}

void TfrmWordTests::bnCheckClick(int row)
{
    // -1 checks all rows; a row number past the test's rows does nothing, and an empty test only
    // refreshes the total.
    int first = 0, last = Test.RowCount() - 1;
    if (row >= 0) {
        if (row >= Test.RowCount())
            return;
        first = last = row;
    }
    for (int n = first; n <= last; ++n) {
        // Read as a stored word would be; a letter the stored words cannot hold is never right.
        std::string bytes;
        // StoredTextFromQt refuses text the stored words cannot hold, and a refusal counts as
        // wrong.
        const bool right = StoredTextFromQt(edAns[n]->text(), bytes) && AnswerIsRight(bytes, Test.Rows[n].Answer);
        Test.RecordCheck(n, right);
        ShowRowMarks(n, right);
    }
    PanelTotal->setText(ToQt(Test.Total()));
}

// The answers are written into the boxes, Test.GiveAwayUnchecked is called, and then every row is
// checked.
void TfrmWordTests::bnFillClick()
{
    for (int n = 0; n < Test.RowCount(); ++n) {
        edAns[n]->setText(ToQt(Test.Rows[n].Answer));
        edAns[n]->setToolTip(edAns[n]->text());
    }
    Test.GiveAwayUnchecked();
    bnCheckClick(-1);
}

void TfrmWordTests::edAnsKeyDown(int row)
{
    bnCheckClick(row);
    // The modulo wraps the last row to row 0, and a next row past the test's rows goes to row 0
    // too; with no rows no box takes focus.
    const int next = (row + 1) % Rows;
    QLineEdit* target = nullptr;
    if (next < Test.RowCount())
        target = edAns[next];
    else if (Test.RowCount() > 0)
        target = edAns[0];
    if (target) {
        target->setFocus();
        CaretToEnd(target);
    }
}

// Enter or Return in an answer box checks that row and moves on; the event still goes on to the
// base class.
bool TfrmWordTests::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            for (int n = 0; n < Rows; ++n)
                if (watched == edAns[n]) {
                    edAnsKeyDown(n);
                    break;
                }
    }
    return TScreenForm::eventFilter(watched, event);  // Enter is not consumed
}
