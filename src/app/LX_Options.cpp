/*
 * Builds and runs the options form, which holds three pages in one widget: an overview page whose
 * text is painted line by line, a set-up page of captioned panels with radio buttons and check
 * boxes, and a word-search page with an entry box, alphabet grid and results grid. OnFormShow
 * picks the page from ShowOverviewPage and ShowSetupPage and seeds the controls from Preferences.
 * The radio buttons are wired to toggled, so checking an unchecked button from code runs the same
 * handler a user's click would, and the order of those checks matters. The handlers write
 * Preferences and, for font and screen size, change the main window through TfrmMain. OnFormResize
 * lays out all three pages from font metrics, and OptionsShown is 1 while the form is on view and
 * 0 otherwise.
 */
#include "LX_Options.h"

#include "AccentTyping.h"
#include "AlphabetGrid.h"
#include "AppGlobals.h"
#include "CellDraw.h"
#include "FontScheme.h"
#include "LX_QuickHints.h"
#include "LexGrid.h"
#include "LX_PuzzlesMain.h"
#include "Platform.h"
#include "QtText.h"
#include "QuickHintsRules.h"
#include "ShowMsg.h"

#include "LX_Data.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QHideEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// The overview page's paint box; the form paints it.
class TOverviewBox : public QWidget {
public:
    TOverviewBox(TfrmOptions* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

protected:
    // Painting is handed to the form, which draws the border and the overview lines onto this
    // widget's painter.
    void paintEvent(QPaintEvent*) override
    {
        QPainter canvas(this);
        owner_->pbInstructPaint(canvas);
    }

private:
    // Not owned here; the box is a child of the form's overview panel, so it is deleted with the
    // form and never outlives it.
    TfrmOptions* owner_;
};

constexpr int Margin = 10;   // around the set-up page's blocks
constexpr int Padding = 8;   // inside a panel
constexpr int RowGap = 10;   // between the set-up page's rows
// Between side-by-side blocks: the set-up page's info and instruction columns, and the search
// page's Return button and instructions; twice this separates the search column from the results
// grid.
constexpr int ColumnGap = 15;

// Raised panels get a panel border; the others are borderless holders used as whole pages or
// columns.
QFrame* MakePanel(QWidget* parent, const char* name, bool raised)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    if (raised) {
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
    }
    return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// An instruction box: header-coloured, its lines as given.
QLabel* MakeInstruction(QWidget* parent, const char* name, std::initializer_list<const char*> lines)
{
    QStringList text;
    for (const char* line : lines)
        text << QString::fromUtf8(line);
    auto* box = new QLabel(text.join('\n'), parent);
    box->setObjectName(name);
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Raised);
    box->setAutoFillBackground(true);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setMargin(Padding);
    // With autofill on, the palette's Window role is what fills the label, so setting it there
    // colours the box's background.
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, BlueHigh(ColorHeader));
    box->setPalette(pal);
    return box;
}

// Widest caption in pixels, zero for an empty list; radio and check box columns are sized from it
// so every caption fits.
int TextWidth(const QFontMetrics& fm, std::initializer_list<QString> captions)
{
    int width = 0;
    for (const QString& c : captions)
        width = std::max(width, fm.horizontalAdvance(c));
    return width;
}

// Caption plus 40 pixels, never under 110: a 60-pixel caption gives 110, a 90-pixel one gives 130.
int ButtonWidth(const QFontMetrics& fm, const QString& caption)
{
    return std::max(110, fm.horizontalAdvance(caption) + 40);
}

// Line height plus 14: a 16-pixel line gives 30-pixel buttons.
int ButtonHeight(const QFontMetrics& fm)
{
    return fm.height() + 14;
}

// Unchecks a radio button without its click handler (only checking runs it).
void Uncheck(QRadioButton* radio)
{
    // A checked auto-exclusive button ignores setChecked(false); dropping exclusivity for the call
    // lets it go, which can leave its group with nothing checked.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

// Checking from code runs the click handler, as a user's click does; unchecking runs nothing.
void OnChecked(QRadioButton* radio, TfrmOptions* form, void (TfrmOptions::*handler)())
{
    // The member pointer lets one helper wire any handler; toggled fires on both checking and
    // unchecking, and only the checking side is passed on. Checking a button that is already
    // checked emits nothing.
    QObject::connect(radio, &QRadioButton::toggled, form, [form, handler](bool checked) {
        if (checked)
            (form->*handler)();
    });
}

}  // namespace

TfrmOptions::TfrmOptions(QWidget* mainWindow) : TScreenForm(mainWindow)
{
    setObjectName("frmOptions");

    // Overview page.
    PanelInstruct = MakePanel(this, "PanelInstruct", false);
    // Starts at 700 by 457; OnFormShow later sets its width from the widest overview line, and
    // LayOutOverviewPage sets its height.
    pbInstruct = new TOverviewBox(this, PanelInstruct);
    pbInstruct->setObjectName("pbInstruct");
    pbInstruct->resize(700, 457);
    // Never shown: only its font metrics are used, to measure the overview line in OnFormShow.
    lblTest = MakeLabel(PanelInstruct, "lblTest", QString());
    lblTest->hide();
    bnContinue = MakePushButton(PanelInstruct, "bnContinue", "Continue");
    PanelOverview2 = MakePanel(PanelInstruct, "PanelOverview2", true);
    cbOverview2 = new QCheckBox(PanelOverview2);
    cbOverview2->setObjectName("cbOverview2");
    lblOverview2 = MakeLabel(PanelOverview2, "lblOverview2", "Show overview on startup");
    // The tick has no caption of its own; clicks on its panel or its label toggle it through
    // eventFilter, so the whole row acts as one check box.
    PanelOverview2->installEventFilter(this);
    lblOverview2->installEventFilter(this);

    // Set-up page.
    PanelChangeIt = MakePanel(this, "PanelChangeIt", false);
    lblHeader = MakeLabel(PanelChangeIt, "lblHeader", "Initial Setup Screen");
    lblGotoOptions = MakeLabel(
        PanelChangeIt, "lblGotoOptions",
        "After program setup, the 'Options' button allows access to this screen to modify these parameters.");
    PanelInfo = MakePanel(PanelChangeIt, "PanelInfo", false);

    PanelShowOverview = MakePanel(PanelInfo, "PanelShowOverview", true);
    lblOverview = MakeLabel(PanelShowOverview, "lblOverview", "Show the overview screen on program startup ?");
    cbOverview = new QCheckBox("Show overview on startup", PanelShowOverview);
    cbOverview->setObjectName("cbOverview");

    PanelScreenSize = MakePanel(PanelInfo, "PanelScreenSize", true);
    lblScreen1 = MakeLabel(PanelScreenSize, "lblScreen1", "Select a standard screen size.");
    rbScreen800 = MakeRadio(PanelScreenSize, "rbScreen800", "Screen Size :   800 x 600");
    rbScreen1000 = MakeRadio(PanelScreenSize, "rbScreen1000", "Screen Size : 1000 x 720");
    rbScreen1260 = MakeRadio(PanelScreenSize, "rbScreen1260", "Screen Size : 1260 x 960");

    PanelAnswer = MakePanel(PanelInfo, "PanelAnswer", true);
    lblAnswer = MakeLabel(PanelAnswer, "lblAnswer", "Answers in Spanish or English ?");
    rbSpanishAns = MakeRadio(PanelAnswer, "rbSpanishAns", "Spanish answers / English clues");
    rbEnglishAns = MakeRadio(PanelAnswer, "rbEnglishAns", "English answers  / Spanish clues");

    PanelFontSize = MakePanel(PanelInfo, "PanelFontSize", true);
    lblFont1 = MakeLabel(PanelFontSize, "lblFont1", "Select a font size.");
    rbFont1 = MakeRadio(PanelFontSize, "rbFont1", "Smaller font");
    rbFont2 = MakeRadio(PanelFontSize, "rbFont2", "Nominal font");
    rbFont3 = MakeRadio(PanelFontSize, "rbFont3", "Bigger font");

    PanelSearch = MakePanel(PanelInfo, "PanelSearch", true);
    lblSearch = MakeLabel(PanelSearch, "lblSearch", "Search for words");
    bnSearch = MakePushButton(PanelSearch, "bnSearch", "Search for words");

    PanelText = MakePanel(PanelChangeIt, "PanelText", false);
    PanelScreenInstruct = MakeInstruction(PanelText, "PanelScreenInstruct",
                                          {"Select a standard screen size.  You may also",
                                           "drag the corner of the program window to resize",
                                           "the program window as required."});
    PanelOverviewInstruct = MakeInstruction(PanelText, "PanelOverviewInstruct",
                                            {"A tick in this box indicates that the overview text",
                                             "will be displayed whenever you start the program."});
    PanelAnswerInstruct = MakeInstruction(PanelText, "PanelAnswerInstruct",
                                          {"You can select whether you want the answers to",
                                           "the puzzles in English or Spanish.  The clues will",
                                           "always be in the alternate language to the answers."});
    PanelFontInstruct = MakeInstruction(PanelText, "PanelFontInstruct",
                                        {"Select a font size.  The optimal font size will",
                                         "depend on your personal preference, as well as",
                                         "your system font size and your screen resolution."});
    bnEndSetupOK = MakePushButton(PanelChangeIt, "bnEndSetupOK", "Continue");

    // The search page is built hidden and is reached only through bnSearch.
    BuildSearchPage();

    // Nothing of the set-up page shows until OnFormShow picks a page; the overview panel is left
    // visible.
    PanelChangeIt->hide();
    bnEndSetupOK->hide();
    lblHeader->hide();
    lblGotoOptions->hide();

    connect(bnContinue, &QPushButton::clicked, this, &TfrmOptions::bnContinueClick);
    connect(bnEndSetupOK, &QPushButton::clicked, this, &TfrmOptions::bnEndSetupOKClick);
    connect(bnSearch, &QPushButton::clicked, this, &TfrmOptions::bnSearchClick);
    // Both check boxes run one handler, which reads whichever of them sits on the page in view.
    connect(cbOverview, &QCheckBox::clicked, this, &TfrmOptions::cbOverviewClick);
    connect(cbOverview2, &QCheckBox::clicked, this, &TfrmOptions::cbOverviewClick);
    // Through OnChecked these run on toggled, not clicked, so radios checked from OnFormShow,
    // rbFontClick or rbScreenClick also run them.
    for (QRadioButton* rb : {rbScreen800, rbScreen1000, rbScreen1260})
        OnChecked(rb, this, &TfrmOptions::rbScreenClick);
    for (QRadioButton* rb : {rbFont1, rbFont2, rbFont3})
        OnChecked(rb, this, &TfrmOptions::rbFontClick);
    for (QRadioButton* rb : {rbSpanishAns, rbEnglishAns})
        OnChecked(rb, this, &TfrmOptions::rbAnsLangClick);

    // Stays 0 until OnFormShow runs.
    OptionsShown = 0;
}

// Null when the parent is not a TfrmMain; each caller in this form checks before using it.
TfrmMain* TfrmOptions::Main() const
{
    return qobject_cast<TfrmMain*>(parentWidget());
}

int TfrmOptions::PixelsPerInch() const
{
    return ScreenPixelsPerInch();
}

// 1 to 3 for the checked font radio; 0 when none is checked, as before OnFormShow seeds them or
// when the stored mode lies outside 1 to 3.
int TfrmOptions::CheckedFontMode() const
{
    return rbFont1->isChecked() ? 1 : rbFont2->isChecked() ? 2 : rbFont3->isChecked() ? 3 : 0;
}

// SizeNone when no size radio is checked, as CheckSizeRadiosForWindow leaves it for a window of no
// standard size.
ScreenSizeChoice TfrmOptions::CheckedScreenSize() const
{
    return rbScreen800->isChecked()    ? Size800
         : rbScreen1000->isChecked()   ? Size1000
         : rbScreen1260->isChecked()   ? Size1260
                                       : SizeNone;
}

// Run again after every accepted font change so the form and its bold heading follow the current
// scheme.
void TfrmOptions::TakeMainFont()
{
    setFont(MakeFont(FontScheme.Main));
    lblHeader->setFont(MakeFont(FontScheme.Main, true));
}

void TfrmOptions::OnFormShow()
{
    TakeMainFont();
    bnEndSetupOK->hide();
    lblHeader->hide();
    lblGotoOptions->hide();
    // Either start-up page hides a search page left open earlier; with neither flag set the search
    // page keeps the state it was left in.
    if (ShowOverviewPage || ShowSetupPage)
        PanelSearchIt->hide();

    if (ShowOverviewPage) {
        cbOverview2->setChecked(Preferences.ShowOverview != 0);
        PanelInstruct->show();
        PanelChangeIt->hide();
        bnContinue->setFocus();

        // Fills HintLines, which pbInstructPaint draws and which is measured next.
        BuildOverviewText(HintLines);
        // The widest line with ten characters of margin sets the width of the page.
        lblTest->setFont(MakeFont(FontScheme.Main));
        // Only HintLines[20] is measured; the five leading spaces match the indent pbInstructPaint
        // puts before every line. The box keeps its height.
        lblTest->setText("     " + HintLines[20] + "XXXXX");
        pbInstruct->resize(lblTest->fontMetrics().horizontalAdvance(lblTest->text()), pbInstruct->height());
    } else if (ShowSetupPage) {
        cbOverview->setChecked(Preferences.ShowOverview != 0);
        PanelChangeIt->show();
        PanelInstruct->hide();

        // Each check runs its button's click handler when the button was not checked yet.
        switch (Preferences.FontSizeMode) {
        case 1:
            rbFont1->setChecked(true);
            break;
        case 2:
            rbFont2->setChecked(true);
            break;
        case 3:
            rbFont3->setChecked(true);
            break;
        // A stored mode outside 1 to 3 leaves the font radios as they were.
        default:
            break;
        }
        (Preferences.AnswerLanguage == "E" ? rbEnglishAns : rbSpanishAns)->setChecked(true);
        // Runs after the answer language (anything but "E" picks Spanish) is set; checking the
        // size that matches the window runs rbScreenClick for it when it was not checked yet.
        CheckSizeRadiosForWindow();

        // Sizes the screen cannot offer, and the bigger font at this density, are disabled;
        // disabling keeps a radio's checked state.
        const ScreenFigures screen = CurrentScreenFigures();
        const int ppi = PixelsPerInch();
        rbScreen800->setEnabled(ScreenSizeOffered(Size800, screen.Width, screen.Height, ppi));
        rbScreen1000->setEnabled(ScreenSizeOffered(Size1000, screen.Width, screen.Height, ppi));
        rbScreen1260->setEnabled(ScreenSizeOffered(Size1260, screen.Width, screen.Height, ppi));
        rbFont3->setEnabled(FontSizeOffered(3, ppi));

        // Start-up only: heading, the note about Options, the confirm button and the instruction
        // column; a later visit shows the search row instead.
        lblHeader->setVisible(OpenedAtStart);
        lblGotoOptions->setVisible(OpenedAtStart);
        bnEndSetupOK->setVisible(OpenedAtStart);
        PanelText->setVisible(OpenedAtStart);
        PanelSearch->setVisible(!OpenedAtStart);
    }
    // Set before the hints refresh so they describe this screen.
    OptionsShown = 1;
    RefreshQuickHints();
}

// Unchecking first, then checking, means only the matching radio's handler can fire, and a window
// of no standard size ends with all three unchecked, which the auto-exclusive group alone could
// not do.
void TfrmOptions::CheckSizeRadiosForWindow()
{
    const TfrmMain* main = Main();
    const ScreenSizeChoice size = main ? ScreenSizeForWindow(main->width(), main->height()) : SizeNone;
    const std::pair<ScreenSizeChoice, QRadioButton*> radios[] = {
        {Size800, rbScreen800}, {Size1000, rbScreen1000}, {Size1260, rbScreen1260}};
    for (const auto& [choice, radio] : radios)
        if (choice != size)
            Uncheck(radio);
    for (const auto& [choice, radio] : radios)
        if (choice == size)
            radio->setChecked(true);
}

void TfrmOptions::hideEvent(QHideEvent* event)
{
    TScreenForm::hideEvent(event);
    if (isHidden())  // the form itself, not the main window around it
        OptionsShown = 0;
}

// Only a left-button release on the tick's panel or label counts, and it is consumed; every other
// event goes on to TScreenForm's filter.
bool TfrmOptions::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == PanelOverview2 || watched == lblOverview2) && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        PanelOverviewClick();
        return true;
    }
    return TScreenForm::eventFilter(watched, event);
}

// Leaving the overview: the page's tick is saved even when it was never clicked.
void TfrmOptions::bnContinueClick()
{
    ShowOverviewPage = 0;
    Preferences.ShowOverview = cbOverview2->isChecked() ? 1 : 0;
    // With the set-up page still due, FormShow runs again with ShowOverviewPage now cleared, so
    // the set-up branch is the one that can apply.
    if (ShowSetupPage) {
        FormShow();
        return;
    }
    OptionsShown = 0;
    hide();
    TfrmMain* main = Main();
    // A first start with no set-up due goes to the word lists; clearing OpenedAtStart keeps the
    // start-up pages from coming back.
    if (OpenedAtStart && main) {
        OpenedAtStart = 0;
        main->CurrentScreen = ScreenWordLists;
        main->ChangeScreenClick(ScreenWordLists);
        main->Boxes[0]->update();
    }
}

// Ends the start-up set-up: the preferences are marked valid and the word lists become the current
// screen.
void TfrmOptions::bnEndSetupOKClick()
{
    Preferences.PrefsValid = 1;
    OpenedAtStart = 0;
    OptionsShown = 0;
    TfrmMain* main = Main();
    if (main)
        main->CurrentScreen = ScreenWordLists;
    // Hidden before the main window redraws its current screen.
    hide();
    if (!main)
        return;
    main->ShowCurrentScreen();
    main->ShowCurrentScreen();
    main->Boxes[0]->update();
}

// Tells the pages apart for the hints: OptionsSearchPage while the search page is up, 0 otherwise.
int TfrmOptions::HintSubMode() const
{
    return PanelSearchIt->isHidden() ? 0 : OptionsSearchPage;
}

void TfrmOptions::BuildSearchPage()
{
    PanelSearchIt = MakePanel(this, "PanelSearchIt", false);
    bnReturn = MakePushButton(PanelSearchIt, "bnReturn", "Return to main");
    rbStarting = MakeRadio(PanelSearchIt, "rbStarting", "Search for words starting with : ");
    rbContaining = MakeRadio(PanelSearchIt, "rbContaining", "Search for words containing   : ");
    // Containing is the search mode until the user picks Starting.
    rbContaining->setChecked(true);
    PanelSearchInstruct = MakeInstruction(
        PanelSearchIt, "PanelSearchInstruct",
        {"Enter word or partial word using your keyboard or the alphabet grid below.",
         "Then press \"Search English\" or \"Search Spanish\" to search for words."});
    edSearch = new QLineEdit(PanelSearchIt);
    edSearch->setObjectName("edSearch");
    // Input is capped at ShortString's capacity.
    edSearch->setMaxLength(ShortString::Capacity);
    bnClear = MakePushButton(PanelSearchIt, "bnClear", "Clear input");
    bnSearchSpanish = MakePushButton(PanelSearchIt, "bnSearchSpanish", "Search Spanish");
    bnSearchEnglish = MakePushButton(PanelSearchIt, "bnSearchEnglish", "Search English");

    // The accent typing rules beside the box.
    PanelMemo1 = MakePanel(PanelSearchIt, "PanelMemo1", true);
    SetBackground(PanelMemo1, ColorHeader);
    auto* rules = new QGridLayout(PanelMemo1);
    rules->setContentsMargins(Padding, Padding / 2, Padding, Padding / 2);
    rules->setHorizontalSpacing(Padding);
    rules->setVerticalSpacing(0);
    // Three rows of two labels: the letter wanted on the left, the keys that give it on the right.
    const std::pair<const char*, QString> memoLines[] = {
        {"For \u00E1,\u00E9,\u00ED,\u00F3,\u00FA", "Type ' then a,e,i,o,u"},
        {"For \u00F1", "Type ' or ~ then n"},
        {"For \u00FC", "Type \" then u"}};
    for (int i = 0; i < 3; ++i) {
        rules->addWidget(new QLabel(QString::fromUtf8(memoLines[i].first), PanelMemo1), i, 0);
        rules->addWidget(new QLabel(memoLines[i].second, PanelMemo1), i, 1);
    }

    // Letters from the grid go into edSearch, and the search buttons are set again from its text.
    sgAlphabet = new AlphabetGrid(PanelSearchIt);
    sgAlphabet->setObjectName("sgAlphabet");
    sgAlphabet->SetTarget(edSearch);
    sgAlphabet->OnTyped = [this] { SetSearchButtons(); };

    dgSearch = new LexGrid(PanelSearchIt);
    dgSearch->setObjectName("dgSearch");
    // Four columns under one fixed header row, plus one empty row until a search sets the count.
    dgSearch->SetColCount(4);
    dgSearch->SetRowCount(2);
    dgSearch->SetFixedCols(0);
    dgSearch->SetFixedRows(1);
    dgSearch->SetFixedColor(BlueHigh(ColorHeader));
    dgSearch->SetShowSelection(false);
    dgSearch->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, bool) {
        dgSearchDrawCell(p, col, row, rect);
    };
    // Shown only after a search finds words.
    dgSearch->hide();

    AttachAccentTyping(edSearch);
    AttachCaretToEnd(edSearch);
    connect(edSearch, &QLineEdit::textChanged, this, &TfrmOptions::edSearchChange);
    connect(bnReturn, &QPushButton::clicked, this, &TfrmOptions::bnReturnClick);
    connect(bnClear, &QPushButton::clicked, this, &TfrmOptions::bnClearClick);
    connect(rbStarting, &QRadioButton::clicked, this, &TfrmOptions::rbSearchClick);
    connect(rbContaining, &QRadioButton::clicked, this, &TfrmOptions::rbSearchClick);
    // Both search buttons share one handler, which tells the language by which button it is given.
    connect(bnSearchSpanish, &QPushButton::clicked, this, [this] { bnSearchWordsClick(bnSearchSpanish); });
    connect(bnSearchEnglish, &QPushButton::clicked, this, [this] { bnSearchWordsClick(bnSearchEnglish); });
    PanelSearchIt->hide();
}

// Opens the search page fresh: empty input, no results, buttons disabled and the layout redone for
// the current font.
void TfrmOptions::bnSearchClick()
{
    PanelSearchIt->show();
    PanelChangeIt->hide();
    dgSearch->hide();
    edSearch->clear();
    SetSearchButtons();
    FormResize();
    edSearch->setFocus(Qt::OtherFocusReason);
    CaretToEnd(edSearch);
    RefreshQuickHints();
}

// Input and results are kept here; the next bnSearchClick clears them.
void TfrmOptions::bnReturnClick()
{
    PanelSearchIt->hide();
    PanelChangeIt->show();
    FocusOnPage(PanelChangeIt);
    RefreshQuickHints();
}

// All three buttons follow whether there is any text: an empty box leaves Clear and both searches
// disabled.
void TfrmOptions::SetSearchButtons()
{
    const bool any = !edSearch->text().isEmpty();
    bnClear->setEnabled(any);
    bnSearchSpanish->setEnabled(any);
    bnSearchEnglish->setEnabled(any);
}

void TfrmOptions::edSearchChange()
{
    SetSearchButtons();
}

void TfrmOptions::rbSearchClick()
{
    edSearch->setFocus(Qt::OtherFocusReason);
}

void TfrmOptions::bnClearClick()
{
    edSearch->clear();
    edSearch->setFocus(Qt::OtherFocusReason);
    SetSearchButtons();
}

void TfrmOptions::bnSearchWordsClick(QPushButton* sender)
{
    const SearchLanguage language = sender == bnSearchEnglish ? SearchLanguage::English : SearchLanguage::Spanish;
    const SearchMode mode = rbStarting->isChecked() ? SearchMode::Starting : SearchMode::Containing;
    // Kept as a member because dgSearchDrawCell reads the rows on every paint.
    SearchResults = SearchWords(edSearch->text(), language, mode);
    // No match: after the message the grid is hidden, so an earlier search's rows do not stay on
    // view.
    if (SearchResults.Count == 0) {
        ShowMessageForm(frmShowMsg, NoWordsFoundMessage(), 0);
        dgSearch->hide();
        return;
    }
    // An overflow is reported first; the rows that were returned are still shown.
    if (SearchResults.Overflow)
        ShowMessageForm(frmShowMsg, TooManyWordsMessage(), 0);
    // One header row plus a row per match: 3 matches give 4 rows.
    dgSearch->SetRowCount(SearchResults.Count + 1);
    dgSearch->SetTopRow(1);
    dgSearch->show();
    // The grid's height depends on its row count, so the page is laid out again.
    FormResize();
    dgSearch->update();
    edSearch->setFocus(Qt::OtherFocusReason);
}

void TfrmOptions::dgSearchDrawCell(QPainter& canvas, int col, int row, const QRect& rect)
{
    static const char* const Headers[] = {"Type", "English", "Spanish", "Category"};
    canvas.fillRect(rect, BlueHigh(row == 0 ? ColorHeader : ColorWhite));
    canvas.setFont(MakeFont(FontScheme.Grid, true));
    canvas.setPen(Qt::black);
    QString text;
    // Row 0 holds the headers; rows 1 to Count read SearchResults.Rows at the same index, so
    // Rows[0] is never drawn, and any other cell is left blank.
    if (row == 0 && col >= 0 && col < 4)
        text = Headers[col];
    else if (row >= 1 && row <= SearchResults.Count && col >= 0 && col < 4)
        text = SearchResults.Rows[row][col];
    const QFontMetrics fm = canvas.fontMetrics();
    // Centred both ways: a 40-pixel text in a 100-pixel cell starts 30 pixels in, and the baseline
    // sits one ascent below the centred line box.
    const int x = rect.left() + (rect.width() - fm.horizontalAdvance(text)) / 2;
    const int y = rect.top() + (rect.height() - fm.height()) / 2;
    canvas.drawText(x, y + fm.ascent(), text);
}

void TfrmOptions::cbOverviewClick()
{
    // The set-up panel being hidden means the overview page is in view, so its tick is the one
    // read.
    const QCheckBox* box = PanelChangeIt->isHidden() ? cbOverview2 : cbOverview;
    Preferences.ShowOverview = box->isChecked() ? 1 : 0;
}

void TfrmOptions::PanelOverviewClick()
{
    QCheckBox* box = PanelChangeIt->isHidden() ? cbOverview2 : cbOverview;
    // setChecked does not emit clicked, so the preference is written by calling cbOverviewClick
    // directly.
    box->setChecked(!box->isChecked());
    cbOverviewClick();
}

void TfrmOptions::rbAnsLangClick()
{
    // Runs when either language radio becomes checked; a checked Spanish radio stores "S",
    // otherwise "E".
    Preferences.AnswerLanguage = rbSpanishAns->isChecked() ? "S" : "E";
}

void TfrmOptions::rbFontClick()
{
    TfrmMain* main = Main();
    const int mode = CheckedFontMode();
    // No main window or no checked font radio means nothing to test.
    if (!main || mode == 0)
        return;
    // The set-up page is hidden while the font is tested and shown again on both the refusing and
    // the accepting path.
    PanelChangeIt->hide();
    if (!FontFitsWindow(mode, PixelsPerInch(), main->width(), main->height())) {
        ShowMessageForm(frmShowMsg, FontRefusedMessage(mode), 0);
        // A refused Nominal falls back to Smaller; otherwise the stored mode's radio is checked
        // again. Each such check re-enters this handler: Bigger refused with mode 2 stored checks
        // rbFont2, which is tested and applied if it fits.
        if (mode == 2)
            rbFont1->setChecked(true);
        else if (Preferences.FontSizeMode == 1)
            rbFont1->setChecked(true);
        else if (Preferences.FontSizeMode == 2)
            rbFont2->setChecked(true);
        // A stored bigger font that no longer fits stays as it is; the page comes back either way.
        PanelChangeIt->show();
        return;
    }
    // Accepted: the mode is stored, the main window takes the new scheme first, then this form's
    // font and layout follow.
    Preferences.FontSizeMode = mode;
    main->ApplyFontScheme();
    TakeMainFont();
    FormResize();
    PanelChangeIt->show();
}

void TfrmOptions::rbScreenClick()
{
    TfrmMain* main = Main();
    const ScreenSizeChoice size = CheckedScreenSize();
    if (!main || size == SizeNone)
        return;

    // A clash between the chosen size and the checked font at this density is put to the user
    // before anything is resized.
    const FontConflict conflict = ScreenSizeFontConflict(PixelsPerInch(), CheckedFontMode(), size);
    if (conflict != FontConflict::None) {
        const ConflictQuestion question = QuestionFor(conflict);
        // Two answers; the other three slots stay empty.
        ChoiceOptions = {question.Options[0], question.Options[1], QString(), QString(), QString()};
        ChoiceResult = ShowChoiceForm(frmShowMsg, question.Heading, 2, ChoiceOptions);
        // Any answer other than 10 backs out: the size radios go back to what the window's size
        // matches and nothing is resized.
        if (ChoiceResult != 10) {
            CheckSizeRadiosForWindow();
            return;
        }
        (question.FontToSet == 1 ? rbFont1 : rbFont2)->setChecked(true);
        main->ApplyFontScheme();
        TakeMainFont();
        FormResize();
        PanelChangeIt->update();
    }

    // The window, frame included, stays within the usable area of its screen.
    const QMargins frame = WindowFrameMargins(main);
    // The usable area of the screen the window now shows on.
    const QRect usable = UsableAreaShowing(AllScreenFigures(), main->frameGeometry());
    const WindowSize wanted = ScreenSizeOf(size);
    const QSize room = RoomWithin(usable, frame);
    // The wanted size cut down to fit the room left inside the usable area once the frame is taken
    // off.
    const WindowSize takes = SizeWindowTakes(wanted, room.width(), room.height());
    main->ResizeWindow(takes.Width, takes.Height);
    // The wanted size is stored first; when the window came out at another size, the size it took
    // is stored instead and the user is told.
    Preferences.WindowWidth = wanted.Width;
    Preferences.WindowHeight = wanted.Height;
    main->PanelToolBar->show();
    main->PanelToolBar->lower();
    if (main->width() != wanted.Width || main->height() != wanted.Height) {
        Preferences.WindowWidth = main->width();
        Preferences.WindowHeight = main->height();
        ShowMessageForm(frmShowMsg, SizeResetMessage(), 0);
    }

    // The frame-inclusive rectangle is kept inside the usable area, and the stored position is
    // read back from where the window ended.
    const WindowPosition position = KeepOnScreen(QRect(main->pos(), main->size().grownBy(frame)), usable);
    MoveWindowFrame(main, {position.Left, position.Top});
    Preferences.WindowTop = main->y();
    Preferences.WindowLeft = main->x();
    // The main window lays itself out again for its new size.
    main->FormResize();
    if (QuickHintsOpen && frmQuickHints) {
        // The window is placed again beside the main window as it now stands.
        frmQuickHints->SaveMainBounds();
        frmQuickHints->Positioned = 0;
        RefreshQuickHints();
    }
}

void TfrmOptions::SetOverviewCells()
{
    // Clamped so HintLines is never read past HintLineCount, as in pbInstructPaint.
    const int lines = std::clamp<int>(OverviewLineCount, 0, HintLineCount);
    CellX[0] = 1;
    CellX[1] = pbInstruct->width() - 1;
    CellY[0] = -5;
    // Equal bands from -5: a 460-pixel box with 22 lines gives a step of 20, so CellY runs -5, 15,
    // 35 and on to 455.
    const int step = pbInstruct->height() / (lines + 1);
    for (int i = 1; i <= lines + 1; ++i)
        CellY[i] = CellY[i - 1] + step;
}

void TfrmOptions::pbInstructPaint(QPainter& canvas)
{
    canvas.setPen(QPen(Qt::black, 1));
    canvas.setBrush(Qt::white);
    // Width minus one keeps the one-pixel border inside the box.
    canvas.drawRect(0, 0, pbInstruct->width() - 1, pbInstruct->height() - 1);
    canvas.setFont(MakeFont(FontScheme.Main));
    canvas.setPen(Qt::black);

    // Other screens share the cell edges; set them again for this canvas.
    SetOverviewCells();
    // DrawCellText draws on CellCanvas, which points at this painter only for the loop and is then
    // restored for the screen that had it.
    QPainter* const saved = CellCanvas;
    CellCanvas = &canvas;
    const int lines = std::clamp<int>(OverviewLineCount, 0, HintLineCount);
    // Each line goes in rows 1 to lines of the single column, indented by the five spaces
    // OnFormShow measured.
    for (int i = 1; i <= lines; ++i)
        DrawCellText(0, i, AlignLeft, AlignMiddle, "     " + HintLines[i]);
    CellCanvas = saved;
}

void TfrmOptions::OnFormResize()
{
    // The start-up pages cover the tool bar as well.
    if (QWidget* main = parentWidget(); main && (OpenedAtStart || ShowOverviewPage))
        setGeometry(0, 0, main->width(), main->height());
    // All three pages take the form's whole area and are laid out on every resize, shown or not.
    PanelInstruct->setGeometry(rect());
    PanelChangeIt->setGeometry(rect());
    PanelSearchIt->setGeometry(rect());
    LayOutOverviewPage();
    LayOutSetupPage();
    LayOutSearchPage();
}

void TfrmOptions::LayOutSearchPage()
{
    // The entry box takes the Main scheme's font.
    edSearch->setFont(MakeFont(FontScheme.Main));
    const QFontMetrics fm(font());
    const int buttonHeight = ButtonHeight(fm);
    const int width = PanelSearchIt->width();
    const int height = PanelSearchIt->height();

    bnReturn->setGeometry(Margin, Margin, ButtonWidth(fm, bnReturn->text()), buttonHeight);
    // The instructions sit right of the Return button and take the rest of the width, at least one
    // pixel.
    const int instructLeft = bnReturn->x() + bnReturn->width() + ColumnGap;
    const int instructHeight = PanelSearchInstruct->sizeHint().height();
    PanelSearchInstruct->setGeometry(instructLeft, Margin, std::max(1, width - instructLeft - Margin),
                                     instructHeight);

    // The left column: the way to search, the box and its buttons, the typing rules, the grid.
    const int radioWidth = TextWidth(fm, {rbStarting->text(), rbContaining->text()}) + LayoutExtraWidth;
    const int searchButtons = ButtonWidth(fm, bnSearchSpanish->text()) + ButtonWidth(fm, bnSearchEnglish->text()) + 5;
    const int columnWidth = std::max({radioWidth, searchButtons, PanelMemo1->sizeHint().width(),
                                      sgAlphabet->width(), ButtonWidth(fm, bnClear->text())});
    const int radioHeight = std::max(fm.height() + 6, rbStarting->sizeHint().height());
    // Starts below whichever of the Return button and the instruction box reaches lower.
    int y = std::max(bnReturn->y() + buttonHeight, PanelSearchInstruct->y() + instructHeight) + RowGap;
    rbStarting->setGeometry(Margin, y, radioWidth, radioHeight);
    y += radioHeight;
    rbContaining->setGeometry(Margin, y, radioWidth, radioHeight);
    y += radioHeight + RowGap;
    edSearch->setGeometry(Margin, y, columnWidth, edSearch->sizeHint().height());
    y += edSearch->height() + 5;
    const int clearWidth = ButtonWidth(fm, bnClear->text());
    // Clear and Search English align to the column's right edge, Search Spanish to its left.
    bnClear->setGeometry(Margin + columnWidth - clearWidth, y, clearWidth, buttonHeight);
    y += buttonHeight + RowGap;
    const int spanishWidth = ButtonWidth(fm, bnSearchSpanish->text());
    bnSearchSpanish->setGeometry(Margin, y, spanishWidth, buttonHeight);
    const int englishWidth = ButtonWidth(fm, bnSearchEnglish->text());
    bnSearchEnglish->setGeometry(Margin + columnWidth - englishWidth, y, englishWidth, buttonHeight);
    y += buttonHeight + RowGap;
    PanelMemo1->setGeometry(Margin, y, columnWidth, PanelMemo1->sizeHint().height());
    y += PanelMemo1->height() + RowGap;
    // The alphabet grid keeps its own size and is centred in the column.
    sgAlphabet->move(Margin + (columnWidth - sgAlphabet->width()) / 2, y);

    // The results fill the rest; the columns keep their design proportions.
    const int gridLeft = Margin + columnWidth + 2 * ColumnGap;
    const int gridTop = rbStarting->y();
    const int gridWidth = std::max(100, width - gridLeft - Margin);
    // Row height comes from the bold grid font the cells are drawn with, plus 8.
    const int rowHeight = QFontMetrics(MakeFont(FontScheme.Grid, true)).height() + 8;
    dgSearch->SetDefaultRowHeight(rowHeight);
    const int design[] = {59, 170, 170, 289};
    const int designTotal = 59 + 170 + 170 + 289;
    // Room for the columns once four grid lines, a vertical scroll bar's width and 4 pixels of
    // border are taken off.
    const int room = gridWidth - 4 * dgSearch->GridLineWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4;
    int used = 0;
    for (int c = 0; c < 3; ++c) {
        // Each of the first three takes its design share, at least 20, and the last takes what is
        // left: a room of 1000 gives 85, 247, 247 and 421, the rounding loss landing on the last.
        const int w = std::max(20, room * design[c] / designTotal);
        dgSearch->SetColWidth(c, w);
        used += w;
    }
    dgSearch->SetColWidth(3, std::max(20, room - used));
    const int rows = dgSearch->RowCount();
    // Tall enough for every row, not past the bottom margin, never under two rows: 3 rows of 24
    // with one-pixel lines need 3 × 25 + 4 = 79.
    const int fullHeight = rows * (rowHeight + dgSearch->GridLineWidth()) + 4;
    dgSearch->setGeometry(gridLeft, gridTop, gridWidth, std::max(rowHeight * 2, std::min(fullHeight, height - gridTop - Margin)));
}

void TfrmOptions::LayOutOverviewPage()
{
    const QFontMetrics fm(font());
    const int buttonHeight = ButtonHeight(fm);
    const int panelHeight = PanelInstruct->height();
    const int boxWidth = pbInstruct->width();
    // The box fills the height above the button row, never less than 457.
    const int boxHeight = std::max(457, panelHeight - buttonHeight - 15);
    // Centred across the page at the width OnFormShow gave it.
    const int boxLeft = std::max(0, (PanelInstruct->width() - boxWidth) / 2);
    pbInstruct->setGeometry(boxLeft, 5, boxWidth, boxHeight);
    SetOverviewCells();

    // The button row sits 5 below the box: Continue centred under it, the tick panel at its left
    // edge.
    const int rowTop = pbInstruct->y() + boxHeight + 5;
    const int continueWidth = ButtonWidth(fm, bnContinue->text());
    bnContinue->setGeometry(boxLeft + (boxWidth - continueWidth) / 2, rowTop, continueWidth, buttonHeight);

    const int tickWidth = LayoutExtraWidth;
    const int labelWidth = fm.horizontalAdvance(lblOverview2->text());
    // Padding, the mark's room, the caption, then two more paddings.
    PanelOverview2->setGeometry(boxLeft, rowTop, Padding + tickWidth + labelWidth + 2 * Padding, buttonHeight);
    cbOverview2->setGeometry(Padding, 0, tickWidth, buttonHeight);
    lblOverview2->setGeometry(Padding + tickWidth, 0, labelWidth + Padding, buttonHeight);
}

void TfrmOptions::LayOutSetupPage()
{
    const QFontMetrics fm(font());
    const int lineHeight = fm.height();
    const int radioHeight = std::max(lineHeight + 6, rbFont1->sizeHint().height());
    const int buttonHeight = ButtonHeight(fm);
    const int extra = LayoutExtraWidth;
    const int width = PanelChangeIt->width();
    const int height = PanelChangeIt->height();

    // Radio buttons and check boxes are as wide as their longest caption and the room of the mark.
    const int overviewWidth = TextWidth(fm, {cbOverview->text()}) + extra;
    const int screenWidth = TextWidth(fm, {rbScreen800->text(), rbScreen1000->text(), rbScreen1260->text()}) + extra;
    const int answerWidth = TextWidth(fm, {rbSpanishAns->text(), rbEnglishAns->text()}) + extra;
    const int fontWidth = TextWidth(fm, {rbFont1->text(), rbFont2->text(), rbFont3->text()}) + extra;
    const int searchWidth = ButtonWidth(fm, bnSearch->text());
    const int labelWidth = TextWidth(fm, {lblOverview->text(), lblScreen1->text(), lblAnswer->text(),
                                          lblFont1->text(), lblSearch->text()});
    // The widest caption or indented control plus three paddings: widest label 300 and widest
    // control 280 give max(300, 288) + 24 = 324.
    const int infoWidth =
        std::max({labelWidth, overviewWidth + Padding, screenWidth + Padding, answerWidth + Padding,
                  fontWidth + Padding, searchWidth + Padding}) +
        3 * Padding;

    // One set-up row: its panel, caption, stacked controls and the instruction box beside it, if
    // any.
    struct Row {
        QFrame* panel;
        QLabel* label;
        std::vector<QWidget*> controls;
        int controlWidth;
        int controlHeight;
        QLabel* instruction;
    };
    std::vector<Row> rows = {
        {PanelShowOverview, lblOverview, {cbOverview}, overviewWidth, radioHeight, PanelOverviewInstruct},
        {PanelScreenSize, lblScreen1, {rbScreen800, rbScreen1000, rbScreen1260}, screenWidth, radioHeight,
         PanelScreenInstruct},
        {PanelAnswer, lblAnswer, {rbSpanishAns, rbEnglishAns}, answerWidth, radioHeight, PanelAnswerInstruct},
        {PanelFontSize, lblFont1, {rbFont1, rbFont2, rbFont3}, fontWidth, radioHeight, PanelFontInstruct},
    };
    // The instruction column shows only on the start-up visit; later visits add the search row,
    // which has no instruction.
    const bool withText = !PanelText->isHidden();
    if (!PanelSearch->isHidden())
        rows.push_back({PanelSearch, lblSearch, {bnSearch}, searchWidth, buttonHeight, nullptr});

    // Width of the instruction column, from the widest instruction box.
    int textWidth = 0;
    for (const Row& row : rows)
        if (row.instruction)
            textWidth = std::max(textWidth, row.instruction->sizeHint().width());

    // Caption line, 4 pixels, then the controls stacked: a 16-pixel line with three 22-pixel
    // radios gives 86.
    auto contentHeight = [&](const Row& row) {
        return lineHeight + 4 + static_cast<int>(row.controls.size()) * row.controlHeight;
    };
    std::vector<int> rowHeights;
    for (const Row& row : rows) {
        int h = contentHeight(row) + 2 * Padding;
        // With the instruction column on view a row is at least as tall as its instruction box, so
        // both columns line up.
        if (withText && row.instruction)
            h = std::max(h, row.instruction->sizeHint().height());
        rowHeights.push_back(h);
    }

    // The start-up heading above the rows, the confirmation below them.
    int top = Margin;
    // The heading and the note take space at the top only while visible.
    if (!lblHeader->isHidden()) {
        const int headerHeight = QFontMetrics(lblHeader->font()).height() + 4;
        lblHeader->setGeometry(0, top, width, headerHeight);
        lblHeader->setAlignment(Qt::AlignCenter);
        top += headerHeight + 4;
        lblGotoOptions->setGeometry(0, top, width, lineHeight + 4);
        lblGotoOptions->setAlignment(Qt::AlignCenter);
        top += lblGotoOptions->height() + Margin;
    }
    int bottom = height - Margin;
    // The confirm button, when visible, is centred at the bottom and the rows end a margin above
    // it.
    if (!bnEndSetupOK->isHidden()) {
        const int okWidth = ButtonWidth(fm, bnEndSetupOK->text());
        bnEndSetupOK->setGeometry((width - okWidth) / 2, bottom - buttonHeight, okWidth, buttonHeight);
        bottom = bnEndSetupOK->y() - Margin;
    }

    // Half the spare height goes to the panels, the rest centres the block.
    const int count = static_cast<int>(rows.size());
    int base = (count - 1) * RowGap;
    for (int h : rowHeights)
        base += h;
    const int spare = std::max(0, bottom - top - base);
    // Four rows of 400 in all with three gaps give a base of 430; 630 between top and bottom
    // leaves 200 spare, each row grows 200 / 8 = 25, the block is 530 high and starts 50 below
    // top.
    const int grow = spare / (2 * count);
    const int blockHeight = base + grow * count;
    const int blockTop = top + std::max(0, (bottom - top - blockHeight) / 2);
    const int blockWidth = infoWidth + (withText ? ColumnGap + textWidth : 0);
    // Centred across the page, never nearer the left edge than the margin.
    const int left = std::max(Margin, (width - blockWidth) / 2);
    PanelInfo->setGeometry(left, blockTop, infoWidth, blockHeight);
    if (withText)
        PanelText->setGeometry(left + infoWidth + ColumnGap, blockTop, textWidth, blockHeight);

    int y = 0;
    for (int i = 0; i < count; ++i) {
        const Row& row = rows[i];
        const int h = rowHeights[i] + grow;
        row.panel->setGeometry(0, y, infoWidth, h);
        // The content is centred in the row's grown height.
        int contentTop = (h - contentHeight(row)) / 2;
        row.label->setGeometry(Padding, contentTop, infoWidth - 2 * Padding, lineHeight);
        contentTop += lineHeight + 4;
        for (QWidget* control : row.controls) {
            control->setGeometry(2 * Padding, contentTop, row.controlWidth, row.controlHeight);
            contentTop += row.controlHeight;
        }
        if (row.instruction)
            row.instruction->setGeometry(0, y, textWidth, h);
        y += h + RowGap;
    }
}
