/*
 * Runs the board game screen in two pages: a set-up page where four player boxes, target sliders
 * and a category picker fill the six slots, and a game page where four edge grids draw the
 * 64-square ring, one-cell grids serve as draggable markers, five centre panels take turns inside
 * the ring, and a legend and score boxes fill the right-hand column. All game state lives in the
 * BoardGameRules globals; the form reads them to draw and calls the rule functions to change them.
 * A turn goes StartTurn, then ComputerTurn or BeginTurn; in BeginTurn the timer rolls the die
 * until imDiceClick stops it and offers two targets. A board click, an option panel or a drag then
 * reaches MoveToSquare, which leads to AskQuestion or ShowChanceCards, and bnSubmitClick scores
 * before bnContinueClick passes the turn. OnFormResize recomputes every geometry from the page
 * size and font scheme, and ShowCentrePanel keeps at most one centre panel visible, with the
 * markers above it.
 */
#include "LX_BoardGame.h"

#include "AccentTyping.h"
#include "AlphabetGrid.h"
#include "AppGlobals.h"
#include "BoardGameFile.h"
#include "BoardGameRules.h"
#include "CategoryPicker.h"
#include "CellDraw.h"
#include "FontScheme.h"
#include "LexGrid.h"
#include "QtText.h"
#include "SavedFiles.h"
#include "ShowMsg.h"
#include "WordListPieces.h"

#include "LX_Data.h"
#include "Random.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <cmath>

// A left press is consumed only when a handler is set; every other press, and a left press on a
// widget without OnClick, goes on to the base class, so the wrapper behaves like the plain widget
// until a handler is given.
template <class Base>
void TClickable<Base>::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnClick) {
        event->accept();
        OnClick();
        return;
    }
    Base::mousePressEvent(event);
}
// Explicit instantiations: the member above is emitted from this file for the two base widgets the
// form wraps, labels and frames.
template class TClickable<QLabel>;
template class TClickable<QFrame>;

// Painting is left entirely to OnPaint; a box without a handler paints nothing of its own.
void TPaintBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (OnPaint)
        OnPaint(p);
}

namespace {

// Room at the edges of the die panel for the arrows.
constexpr int ArrowMargin = 30;

// Below this an option line is no longer read but guessed at.
constexpr int SmallestOptionPointSize = 4;

// Whether the text, broken at blanks, stands on at most two lines of the width.
bool FitsOnTwoLines(const QFontMetrics& fm, const QString& text, int width)
{
    // The layout rectangle is made very tall so that only the width limits the wrap. Under three
    // line spacings of height means at most two lines, and the width test catches a single word
    // longer than the width, which word wrap cannot break and which widens the rectangle.
    const QRect wrapped = fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignHCenter, text);
    return wrapped.width() <= width && wrapped.height() < 3 * fm.lineSpacing();
}

// An option line in the game page's own font where it fits its panel on one line ("e.g. bonus
// points, roll again, loss of points" on a small page, a custom "category - sub-category" do
// not). Otherwise the largest smaller size at which it fits: on two lines where they are
// allowed, else on one.
QFont OptionLineFont(const QString& text, int width, bool twoLines)
{
    // The ladder runs from the main font down to the smallest option size; FontFittingEachLine
    // gives the step and font at which the text fits on one line. When two lines are allowed, the
    // steps before that one are tried in ladder order, and the first at which the text fits on two
    // lines is returned instead.
    const QList<QFont> ladder = PointSteps(MakeFont(FontScheme.Main), SmallestOptionPointSize);
    const FittedFont oneLine = FontFittingEachLine(ladder, {text}, width);
    for (int step = 0; twoLines && step < oneLine.Step; ++step)
        if (FitsOnTwoLines(QFontMetrics(ladder[step]), text, width))
            return ladder[step];
    return oneLine.Font;
}

// Only WindowText changes, on a copy of the widget's palette, so a label's background and other
// roles set elsewhere are kept.
void SetTextColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

// The box outline is optional: the page panels and the move instruction panel are made without it.
QFrame* MakePanel(QWidget* parent, const char* name, bool box = true)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    if (box)
        frame->setFrameShape(QFrame::Box);
    return frame;
}

// The name is optional here; the alignment defaults to centred, and the set-up labels pass left
// and vertical-centre alignment.
QLabel* MakeLabel(QWidget* parent, const QString& text, const char* name = nullptr,
                  Qt::Alignment align = Qt::AlignCenter)
{
    auto* label = new QLabel(text, parent);
    if (name)
        label->setObjectName(name);
    label->setAlignment(align);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, const char* name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

// The head the question and its result share: the player's name, the category, and the clue
// in a white box.
struct QuestionHead {
    QLabel* Player;
    QLabel* Category;
    QLabel* English;
};

QuestionHead MakeQuestionHead(QWidget* panel, const char* player, const char* category, const char* english)
{
    // Only the clue label gets the white background and box; the player and category lines stay
    // plain.
    const QuestionHead head{MakeLabel(panel, "", player), MakeLabel(panel, "", category), MakeLabel(panel, "", english)};
    SetBackground(head.English, ColorWhite);
    head.English->setFrameShape(QFrame::Box);
    return head;
}

// Returns the bottom of the clue box.
int LayOutQuestionHead(const QuestionHead& head, int width, int pad, int line)
{
    head.Player->setGeometry(pad, pad, width - 2 * pad, line);
    head.Category->setFont(MakeFont(FontScheme.Main, true));
    head.Category->setGeometry(pad, pad + line, width - 2 * pad, line);
    head.English->setFont(MakeFont(FontScheme.Header, true));
    const int clueHeight = QFontMetrics(head.English->font()).height() + 10;
    head.English->setGeometry(pad + 20, pad + 2 * line + 2, width - 2 * pad - 40, clueHeight);
    return head.English->geometry().bottom();
}

QPixmap DiceFace(int face, int size)
{
    // Drawn on a transparent square pixmap so that the rounded corners show the panel behind.
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
    p.setBrush(QColor(0x80, 0, 0));
    p.setPen(Qt::NoPen);
    // Pips sit on a grid at quarters of the size, so l, m and r are a quarter, half and three
    // quarters across.
    const double q = size / 4.0;
    auto pip = [&](double x, double y) { p.drawEllipse(QPointF(x, y), size / 11.0, size / 11.0); };
    const double l = q, m = 2 * q, r = 3 * q;
    // The faces are built up from shared pip groups: odd faces get the centre pip, 2 and up one
    // diagonal, 4 and up the other diagonal, 6 the middle row. Face 5 thus draws the centre and
    // four corners, face 3 the centre and one diagonal.
    if (face % 2 == 1)
        pip(m, m);
    if (face >= 2) {
        pip(l, l);
        pip(r, r);
    }
    if (face >= 4) {
        pip(r, l);
        pip(l, r);
    }
    if (face == 6) {
        pip(l, m);
        pip(r, m);
    }
    return pix;
}

// Arrow k: 0 up, 1 right, 2 down, 3 left, 4 up-left, 5 up-right, 6 down-right, 7 down-left.
QPixmap ArrowPicture(int k, const QColor& colour)
{
    // One arrow shape, pointing up, is drawn about the pixmap's centre and rotated by the angle of
    // its direction, so the eight pictures differ only by rotation; 315 degrees is up-left and 45
    // up-right.
    constexpr int size = 22;
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(size / 2.0, size / 2.0);
    static const int angles[8] = {0, 90, 180, 270, 315, 45, 135, 225};
    p.rotate(angles[k]);
    QPainterPath path;
    path.moveTo(0, -10);
    path.lineTo(8, -1);
    path.lineTo(3, -1);
    path.lineTo(3, 10);
    path.lineTo(-3, 10);
    path.lineTo(-3, -1);
    path.lineTo(-8, -1);
    path.closeSubpath();
    p.fillPath(path, colour);
    return pix;
}

// Shared by the add, start and question paths as a prefix to which the slot's caption is appended.
constexpr const char* NoWordsText = "There are no words in category : ";

}  // namespace

// ---- creation ----------------------------------------------------------------------------------

TfrmBoardGame::TfrmBoardGame(QWidget* mainWindow) : TScreenForm(mainWindow)
{
    // The set-up and game pages are built first: ShowSlotNames below writes into the slots grid
    // and repaints the legend, and UpdateSlotButtons reads the add and remove buttons, all of
    // which the builders create.
    setObjectName("frmBoardGame");
    BuildSetupPage();
    BuildGamePage();

    // Every slot starts free when the form is created; a saved game or the picker fills them
    // later.
    FreeAllSlots();
    // The slots go with their custom categories through every change made on Custom Lists.
    AddCategoryFollower(FollowCategoryMoves);
    ShowSlotNames();
    UpdateSlotButtons();
    Randomize();

    // A single-shot 10 millisecond timer that TimerDiceTimer re-arms after each step, so one roll
    // step never overlaps the next and stopping it needs only stop() or DiceStopped.
    TimerDice = new QTimer(this);
    TimerDice->setObjectName("TimerDice");
    TimerDice->setInterval(10);
    TimerDice->setSingleShot(true);
    connect(TimerDice, &QTimer::timeout, this, &TfrmBoardGame::TimerDiceTimer);

    // The game page stays hidden until a game starts or is loaded; OnFormShow chooses the page
    // from GameInProgress.
    PanelGame->hide();
}

void TfrmBoardGame::BuildSetupPage()
{
    PanelMain = MakePanel(this, "PanelMain", false);

    PanelStep1 = MakePanel(PanelMain, "PanelStep1");
    lblStep1 = MakeLabel(PanelStep1, "Step 1 : Fill in players' details");
    PanelInstructStep1 = MakePanel(PanelStep1, "PanelInstructStep1", false);
    SetBackground(PanelInstructStep1, ColorHeader);
    static const char* const lines[4] = {"Type names, or leave blank to indicate no player.",
                                         "To play against the computer, tick the final box.",
                                         "Equalize the game for players of different expertise",
                                         "by moving the slider bar to adjust the target points."};
    // Four fixed instruction lines, laid out one per line height in LayOutSetup.
    for (int i = 0; i < 4; ++i)
        lblInstruct1[i] = MakeLabel(PanelInstructStep1, lines[i]);

    // Each player gets a panel with a name box, a target label and a slider; the handlers capture
    // the box index, which is the player number minus one.
    for (int i = 0; i < 4; ++i) {
        QFrame* panel = MakePanel(PanelStep1, "PanelPlayer");
        panel->setObjectName(QStringLiteral("PanelPlayer%1").arg(i + 1));
        PanelPlayer[i] = panel;
        lblName[i] = MakeLabel(panel, "Player's name  :", nullptr, Qt::AlignLeft | Qt::AlignVCenter);
        edName[i] = new QLineEdit(panel);
        edName[i]->setObjectName(QStringLiteral("edName%1").arg(i + 1));
        // The box takes up to 50 characters, while SetUpPlayers cuts each name to 20.
        edName[i]->setMaxLength(50);
        lblTarget[i] = MakeLabel(panel, "Target # points :", nullptr, Qt::AlignLeft | Qt::AlignVCenter);
        // The target shows as a sunken label kept in step by tbTargetChange; bnStartGameClick
        // reads the target back from this label's text.
        PanelTarget[i] = MakeLabel(panel, "20");
        PanelTarget[i]->setObjectName(QStringLiteral("PanelTarget%1").arg(i + 1));
        PanelTarget[i]->setFrameShape(QFrame::Panel);
        PanelTarget[i]->setFrameShadow(QFrame::Sunken);
        SetBackground(PanelTarget[i], ColorWhite);
        tbTarget[i] = new QSlider(Qt::Horizontal, panel);
        tbTarget[i]->setObjectName(QStringLiteral("tbTarget%1").arg(i + 1));
        // Targets run from MinTarget to MaxTarget one point per step, with a tick every 5,
        // starting at 20.
        tbTarget[i]->setRange(MinTarget, MaxTarget);
        tbTarget[i]->setSingleStep(1);
        tbTarget[i]->setPageStep(1);
        tbTarget[i]->setTickPosition(QSlider::TicksBelow);
        tbTarget[i]->setTickInterval(5);
        tbTarget[i]->setValue(20);
        connect(tbTarget[i], &QSlider::valueChanged, this, [this, i] { tbTargetChange(i); });
        connect(edName[i], &QLineEdit::textChanged, this, [this, i] { edNameChange(i); });
    }
    // The computer box sits inside the fourth player's panel, which is why LayOutSetup gives that
    // panel a third row; only the fourth player can be the computer.
    cbGusmaro = new QCheckBox("Play with Gusmaro the bilingual genius (computer)", PanelPlayer[3]);
    cbGusmaro->setObjectName("cbGusmaro");
    connect(cbGusmaro, &QCheckBox::toggled, this, [this] { cbGusmaroClick(); });

    PanelStep2 = MakePanel(PanelMain, "PanelStep2");
    lblStep2 = MakeLabel(PanelStep2, "Step 2 : Select 6 categories / sub-categories");
    Picker = new CategoryPicker(PanelStep2);
    // The caption of the picker's choice is cached whenever a sub-category is picked, so
    // bnAddClick passes the caption that matches the picked category and sub-category.
    Picker->OnSubCategoryPicked = [this] { CategoryCaption = FromQt(Picker->CategoryCaption()); };
    bnRandom = MakeButton(PanelStep2, "Add categories randomly", "bnRandom");
    bnAdd = MakeButton(PanelStep2, "Add category", "bnAdd");
    bnRemove = MakeButton(PanelStep2, "Remove category", "bnRemove");
    connect(bnRandom, &QPushButton::clicked, this, [this] { bnRandomClick(bnRandom); });
    connect(bnAdd, &QPushButton::clicked, this, [this] { bnAddClick(bnAdd); });
    connect(bnRemove, &QPushButton::clicked, this, [this] { bnRemoveClick(); });

    sgSelected = new LexGrid(PanelStep2);
    sgSelected->setObjectName("sgSelected");
    // Six single-column rows, one for each slot, with no fixed rows and no built-in selection
    // highlight: the draw callback marks SelectedRow itself.
    sgSelected->SetColCount(1);
    sgSelected->SetRowCount(SlotCount);
    sgSelected->SetFixedCols(0);
    sgSelected->SetFixedRows(0);
    sgSelected->SetShowSelection(false);
    sgSelected->OnDrawCell = [this](QPainter& p, int, int row, const QRect& rect, bool) {
        // The slots are category names: drawn as the picker draws them, fitted to the cell.
        DrawPickerCell(p, rect, " " + sgSelected->Cell(0, row), row == SelectedRow, sgSelected->DefaultRowHeight());
    };
    // Selecting a row only records it; the row is acted on by the remove button.
    sgSelected->OnSelectCell = [this](int, int row) {
        sgSelectedSelectCell(row);
        return true;
    };

    // Both buttons belong to the main panel, below the two step panels, and LayOutSetup places
    // them at its outer edges.
    bnLoadExisting = MakeButton(PanelMain, "Previously saved board game", "bnLoadExisting");
    connect(bnLoadExisting, &QPushButton::clicked, this, [this] { bnLoadExistingClick(); });
    bnStartGame = MakeButton(PanelMain, "Start Play", "bnStartGame");
    connect(bnStartGame, &QPushButton::clicked, this, [this] { bnStartGameClick(bnStartGame); });
}

void TfrmBoardGame::BuildGamePage()
{
    PanelGame = MakePanel(this, "PanelGame", false);
    PanelBoard = MakePanel(PanelGame, "PanelBoard");
    SetBackground(PanelBoard, ColorMainWindow);

    // Edges in the order EdgeCellSquare numbers them: top, right, bottom, left.
    static const char* const edgeNames[4] = {"sgBoardTop", "sgBoardRight", "sgBoardBottom", "sgBoardLeft"};
    for (int edge = 0; edge < 4; ++edge) {
        auto* grid = new LexGrid(PanelBoard);
        grid->setObjectName(edgeNames[edge]);
        // The top and bottom edges are one row of 17 cells, corners included; the side edges are
        // one column of the 15 cells between the corners.
        const bool across = edge % 2 == 0;
        grid->SetColCount(across ? 17 : 1);
        grid->SetRowCount(across ? 1 : 15);
        grid->SetFixedCols(0);
        grid->SetFixedRows(0);
        grid->SetShowSelection(false);
        grid->SetGridLineColor(QColor(0x40, 0x40, 0x40));
        // The column along an across edge, or the row along a side edge, is the index
        // EdgeCellSquare turns into a square.
        grid->OnDrawCell = [this, edge](QPainter& p, int col, int row, const QRect& rect, bool) {
            DrawBoardCell(p, EdgeCellSquare(edge, edge % 2 == 0 ? col : row), rect);
        };
        // Board cells never take the grid's selection; clicks reach the game through OnMouseDown.
        grid->OnSelectCell = [](int, int) { return false; };
        grid->OnMouseDown = [this, edge](int col, int row, Qt::MouseButton button, Qt::KeyboardModifiers) {
            if (button == Qt::LeftButton)
                sgBoardMouseDown(edge, col, row);
        };
        // A drag is accepted only from the current player's marker, and only over a square that is
        // a move target; the clamp keeps the marker index inside 1..MaxPlayers whatever
        // CurrentPlayer holds.
        grid->OnDragOver = [this, edge](LexGrid* source, int, int, int col, int row) {
            return source == sgPlayer[std::clamp(CurrentPlayer, 1, MaxPlayers)] && sgBoardDragOver(edge, col, row);
        };
        // A drop on any edge ends the drag through the target last recorded by the drag-over.
        grid->OnDragDrop = [this](LexGrid*, int, int, int, int) { sgPlayerEndDrag(); };
        sgBoard[edge] = grid;
    }

    // Each marker is a one-cell grid with dragging on, so the same widget draws the marker and
    // starts the drag; players not in use keep theirs hidden.
    for (int k = 1; k <= MaxPlayers; ++k) {
        auto* marker = new LexGrid(PanelBoard);
        marker->setObjectName(QStringLiteral("sgPlayer%1").arg(k));
        marker->SetColCount(1);
        marker->SetRowCount(1);
        marker->SetFixedCols(0);
        marker->SetFixedRows(0);
        marker->SetGridLineWidth(0);
        marker->SetShowSelection(false);
        marker->SetDragEnabled(true);
        marker->OnDrawCell = [this, k](QPainter& p, int, int, const QRect& rect, bool) { DrawMarker(p, k, rect); };
        // Clicks count only while a move is allowed. A press on the current player's own marker
        // clears DropSquare, so a drop uses only a target hovered during this drag. A press on
        // another player's marker during a free move tries its square, which MoveToSquare accepts
        // only when IsMoveTarget does.
        marker->OnMouseDown = [this, k](int, int, Qt::MouseButton button, Qt::KeyboardModifiers) {
            if (button != Qt::LeftButton || !MoveAllowed)
                return;
            if (k == CurrentPlayer)
                DropSquare = -1;  // the drag starts
            else if (FreeMove)
                MoveToSquare(BoardPlayers[k].Position);  // a free move may land on a held square
        };
        // Another player's marker covers its square: dragging over it is dragging over that square.
        marker->OnDragOver = [this, k](LexGrid* source, int, int, int, int) {
            return k != CurrentPlayer && source == sgPlayer[std::clamp(CurrentPlayer, 1, MaxPlayers)] &&
                   DragOverSquare(BoardPlayers[k].Position);
        };
        marker->OnDragDrop = [this](LexGrid*, int, int, int, int) { sgPlayerEndDrag(); };
        // A drag of the current player's marker that ends without a drop still goes through
        // sgPlayerEndDrag, which moves only when a target was recorded.
        marker->OnDragCancel = [this, k](int, int) {
            if (k == CurrentPlayer)
                sgPlayerEndDrag();
        };
        marker->hide();
        sgPlayer[k] = marker;
    }

    // The five centre panels overlap in the middle of the board; ShowCentrePanel shows one at a
    // time.
    BuildRollPanel();
    BuildCluePanel();
    BuildAnswerPanel();
    BuildCardsPanel();
    BuildGusmaroPanel();

    pbLegend = new TPaintBox(PanelGame);
    pbLegend->setObjectName("pbLegend");
    pbLegend->OnPaint = [this](QPainter& p) { PaintLegend(p); };
    // Score boxes exist for all four players; ShowGamePage shows only those in use.
    for (int k = 1; k <= MaxPlayers; ++k) {
        PanelScore[k] = MakePanel(PanelGame, "PanelScore");
        PanelScore[k]->setObjectName(QStringLiteral("PanelScore%1").arg(k));
        pbScore[k] = new TPaintBox(PanelScore[k]);
        pbScore[k]->setObjectName(QStringLiteral("pbScore%1").arg(k));
        pbScore[k]->OnPaint = [this, k](QPainter& p) { PaintScore(p, k); };
    }
    bnSave = MakeButton(PanelGame, "Save this game", "bnSave");
    connect(bnSave, &QPushButton::clicked, this, [this] { bnSaveClick(); });
    bnReturn = MakeButton(PanelGame, "New game", "bnReturn");
    connect(bnReturn, &QPushButton::clicked, this, [this] { bnReturnClick(); });
}

QFrame* TfrmBoardGame::MakeCentrePanel(const char* name)
{
    // Centre panels are children of the board panel so they sit inside the ring of edge grids, in
    // the same coordinates as the grids and markers.
    QFrame* panel = MakePanel(PanelBoard, name);
    SetBackground(panel, ColorMainWindow);
    return panel;
}

std::array<QFrame*, 5> TfrmBoardGame::CentrePanels() const
{
    // The one list of centre panels used for showing, laying out and centring, so a new panel
    // added here joins all three.
    return {PanelRoll, PanelClue, PanelAnswer, PanelCards, PanelGusmaro};
}

void TfrmBoardGame::BuildRollPanel()
{
    PanelRoll = MakeCentrePanel("PanelRoll");
    PanelPlayerName[0] = MakeLabel(PanelRoll, "", "PanelPlayerName0");
    PanelRollInstruct = MakeLabel(PanelRoll, "Click to stop the dice roll.", "PanelRollInstruct");
    SetBackground(PanelRollInstruct, ColorHeader);
    // Six face labels stacked at one place; raising one is how the shown face changes, without
    // repainting any of them.
    for (int face = 1; face <= 6; ++face) {
        auto* die = new TClickLabel(PanelRoll);
        die->setObjectName(QStringLiteral("imDice%1").arg(face));
        die->setCursor(Qt::PointingHandCursor);
        die->OnClick = [this] { imDiceClick(); };
        imDice[face] = die;
    }
    // Two sets of eight arrows, red for option 1 and blue for option 2, one for each direction,
    // all hidden until ShowArrows places one from each set.
    for (int k = 0; k < 8; ++k) {
        imgArrow1[k] = new QLabel(PanelRoll);
        imgArrow1[k]->setPixmap(ArrowPicture(k, QColor(0xC0, 0, 0)));
        imgArrow1[k]->resize(22, 22);
        imgArrow1[k]->hide();
        imgArrow2[k] = new QLabel(PanelRoll);
        imgArrow2[k]->setPixmap(ArrowPicture(k, QColor(0, 0, 0xC0)));
        imgArrow2[k]->resize(22, 22);
        imgArrow2[k]->hide();
    }
    PanelMoveInstruct = MakePanel(PanelRoll, "PanelMoveInstruct", false);
    PanelMoveInstruct1 = MakeLabel(PanelMoveInstruct, "", "PanelMoveInstruct1");
    SetBackground(PanelMoveInstruct1, ColorHeader);
    // An option panel and its three labels share one click handler, so a click anywhere on the
    // option chooses it. Only the first label has a fixed heading; FillOptionPanel writes the
    // caption and points lines on each roll.
    auto makeOption = [this](const char* name, const char* heading, std::array<TClickLabel*, 3>& labels,
                             void (TfrmBoardGame::*click)()) {
        auto* panel = new TClickFrame(PanelMoveInstruct);
        panel->setObjectName(name);
        panel->setFrameShape(QFrame::Box);
        panel->setCursor(Qt::PointingHandCursor);
        panel->OnClick = [this, click] { (this->*click)(); };
        for (int i = 0; i < 3; ++i) {
            labels[i] = new TClickLabel(i == 0 ? QString(heading) : QString(), panel);
            labels[i]->setAlignment(Qt::AlignCenter);
            labels[i]->OnClick = panel->OnClick;
        }
        return panel;
    };
    PanelOption1 = makeOption("PanelOption1", "Option 1", lblOption1, &TfrmBoardGame::PanelOption1Click);
    PanelOption2 = makeOption("PanelOption2", "Option 2", lblOption2, &TfrmBoardGame::PanelOption2Click);
    lblMoveFooter1 = MakeLabel(PanelMoveInstruct, "Click on one of the options above,");
    lblMoveFooter2 = MakeLabel(PanelMoveInstruct, "or one of the squares indicated by the arrows");
    PanelMoveInstruct->hide();
}

void TfrmBoardGame::BuildCluePanel()
{
    PanelClue = MakeCentrePanel("PanelClue");
    // The clue head; its labels are kept in members so AskQuestion can fill them.
    const QuestionHead head = MakeQuestionHead(PanelClue, "PanelPlayerName2", "PanelCategory", "PanelEnglish");
    PanelPlayerName[2] = head.Player;
    PanelCategory = head.Category;
    PanelEnglish = head.English;
    sgAlphabet = new AlphabetGrid(PanelClue);
    sgAlphabet->setObjectName("sgAlphabet");
    PanelAnsInstruct = MakeLabel(PanelClue, "Type the answer, or click the alphabet letters above.", "PanelAnsInstruct");
    SetBackground(PanelAnsInstruct, ColorHeader);
    edSpanish = new QLineEdit(PanelClue);
    edSpanish->setObjectName("edSpanish");
    edSpanish->setMaxLength(50);
    // Accent typing is attached to the answer box, and the event filter on it turns F10 into a
    // submit.
    AttachAccentTyping(edSpanish);
    AttachCaretToEnd(edSpanish);
    edSpanish->installEventFilter(this);
    connect(edSpanish, &QLineEdit::textChanged, this, [this] { edSpanishChange(); });
    // The alphabet grid types into the answer box; its OnTyped handler enables Submit and Clear
    // only while the box holds text.
    sgAlphabet->SetTarget(edSpanish);
    sgAlphabet->OnTyped = [this] {
        bnSubmit->setEnabled(!edSpanish->text().isEmpty());
        bnClear->setEnabled(bnSubmit->isEnabled());
    };
    PanelnChars = MakeLabel(PanelClue, "(0)", "PanelnChars");
    bnClear = MakeButton(PanelClue, "Clear input", "bnClear");
    bnSubmit = MakeButton(PanelClue, "Submit the answer", "bnSubmit");
    bnDontKnow = MakeButton(PanelClue, "I don't know", "bnDontKnow");
    connect(bnClear, &QPushButton::clicked, this, [this] { bnClearClick(); });
    connect(bnSubmit, &QPushButton::clicked, this, [this] { bnSubmitClick(); });
    connect(bnDontKnow, &QPushButton::clicked, this, [this] { bnSubmitClick(); });
    // The memo shows in the grid font, set in ApplyFonts, and LayOutCentrePanels sizes it from the
    // width of its widest line.
    PanelMemo = MakeLabel(PanelClue,
                          QStringLiteral("For accented letters :\n\u00E1,\u00E9,\u00ED,\u00F3,\u00FA  Type ' then a,e,i,o,u\n"
                                         "\u00F1  Type ' or ~ then n\n\u00FC  Type \" then u"),
                          "PanelMemo", Qt::AlignLeft | Qt::AlignVCenter);
    PanelMemo->setFrameShape(QFrame::Box);
    SetBackground(PanelMemo, ColorHeader);
    PanelClue->hide();
}

void TfrmBoardGame::BuildAnswerPanel()
{
    PanelAnswer = MakeCentrePanel("PanelAnswer");
    const QuestionHead head = MakeQuestionHead(PanelAnswer, "PanelPlayerName3", "PanelCategory1", "PanelEnglish1");
    PanelPlayerName[3] = head.Player;
    PanelCategory1 = head.Category;
    PanelEnglish1 = head.English;
    // The right-answer line is green and the player's wrong answer red; bnSubmitClick shows either
    // the first or the other three result rows.
    lblCorrect = MakeLabel(PanelAnswer, "Congratulations - your answer is correct.", "lblCorrect");
    SetTextColour(lblCorrect, QColor(0, 0x80, 0));
    lblIncorrect1 = MakeLabel(PanelAnswer, "Your answer was :", "lblIncorrect1");
    PanelAns = MakeLabel(PanelAnswer, "", "PanelAns");
    SetBackground(PanelAns, ColorWhite);
    PanelAns->setFrameShape(QFrame::Box);
    SetTextColour(PanelAns, QColor(0xC0, 0, 0));
    lblIncorrect = MakeLabel(PanelAnswer, "The correct answer is :", "lblIncorrect");
    PanelSpanish1 = MakeLabel(PanelAnswer, "", "PanelSpanish1");
    SetBackground(PanelSpanish1, ColorWhite);
    PanelSpanish1->setFrameShape(QFrame::Box);
    bnContinue = MakeButton(PanelAnswer, "Continue", "bnContinue");
    connect(bnContinue, &QPushButton::clicked, this, [this] { bnContinueClick(); });
    PanelAnswer->hide();
}

void TfrmBoardGame::BuildCardsPanel()
{
    PanelCards = MakeCentrePanel("PanelCards");
    PanelPlayerName[1] = MakeLabel(PanelCards, "", "PanelPlayerName1");
    PanelCardInstruct = MakeLabel(PanelCards, "Click the cards to select one.", "PanelCardInstruct");
    SetBackground(PanelCardInstruct, ColorHeader);
    // The card back is a blue frame holding a white face; the back, the face and every line on it
    // all draw a card when clicked.
    imgCards = new TClickFrame(PanelCards);
    imgCards->setObjectName("imgCards");
    imgCards->setFrameShape(QFrame::Box);
    imgCards->setLineWidth(3);
    imgCards->setCursor(Qt::PointingHandCursor);
    SetBackground(imgCards, 0x4080C0);
    imgCards->OnClick = [this] { CardsClick(); };
    PanelCardText = new TClickFrame(imgCards);
    PanelCardText->setObjectName("PanelCardText");
    PanelCardText->setFrameShape(QFrame::Box);
    SetBackground(PanelCardText, ColorWhite);
    PanelCardText->OnClick = [this] { CardsClick(); };
    // Four lines are the most a card's text is given: CardsClick fills as many as CardLines
    // returns and hides the rest.
    for (int i = 0; i < 4; ++i) {
        lblCards[i] = new TClickLabel(PanelCardText);
        lblCards[i]->setObjectName(QStringLiteral("lblCards%1").arg(i + 1));
        lblCards[i]->setAlignment(Qt::AlignCenter);
        lblCards[i]->OnClick = [this] { CardsClick(); };
    }
    // Two instructions share one place below the card: CardsClick shows the roll-again line, or
    // the move-anywhere line for the free move.
    PanelCardInstruct1 = MakeLabel(PanelCards, "Press continue to roll the dice.", "PanelCardInstruct1");
    SetBackground(PanelCardInstruct1, ColorHeader);
    PanelCardInstruct2 = MakeLabel(PanelCards, "Move your marker to any square on the board.", "PanelCardInstruct2");
    SetBackground(PanelCardInstruct2, ColorHeader);
    bnCardContinue = MakeButton(PanelCards, "Continue", "bnCardContinue");
    connect(bnCardContinue, &QPushButton::clicked, this, [this] { bnCardContinueClick(); });
    PanelCards->hide();
}

void TfrmBoardGame::BuildGusmaroPanel()
{
    PanelGusmaro = MakeCentrePanel("PanelGusmaro");
    PanelPlayerGusmaro = MakeLabel(PanelGusmaro, "", "PanelPlayerGusmaro");
    lblGusmaroThrow = MakeLabel(PanelGusmaro, "", "lblGusmaroThrow");
    lblGusmaroPoints = MakeLabel(PanelGusmaro, "", "lblGusmaroPoints");
    bnGusmaroContinue = MakeButton(PanelGusmaro, "Continue", "bnGusmaroContinue");
    // The computer's Continue shares the person's handler, which passes the turn.
    connect(bnGusmaroContinue, &QPushButton::clicked, this, [this] { bnContinueClick(); });
    PanelGusmaro->hide();
}

// ---- showing -----------------------------------------------------------------------------------

void TfrmBoardGame::OnFormShow()
{
    // Fonts are applied first so that the text set below is shown and measured in the current
    // scheme.
    ApplyFonts();
    PanelMain->setVisible(GameInProgress == 0);
    PanelGame->setVisible(GameInProgress != 0);
    // A question left on screen gets the focus back, with the caret at the end of what was typed.
    if (GameInProgress != 0 && !PanelClue->isHidden()) {
        edSpanish->setFocus();
        CaretToEnd(edSpanish);
    }

    // Coming to the set-up page clears the slots-list selection, since the list may have changed
    // while the form was away.
    if (GameInProgress == 0) {
        SelectedText.clear();
        SelectedRow = -1;
        // The slots have followed every rename and re-sort of Custom Lists; one whose category
        // or sub-category was deleted leaves the list.
        RemoveGoneSlots();
        ShowSlotNames();
        UpdateSlotButtons();
        // The picker is restored before its caption is read, so the cached caption matches the
        // picker's restored choice.
        Picker->Restore();
        CategoryCaption = FromQt(Picker->CategoryCaption());
        // Names come from the stored preferences of players 1 to 4; each setText runs
        // edNameChange, which writes the converted name back.
        for (int i = 0; i < 4; ++i)
            edName[i]->setText(ToQt(Preferences.PlayerName[i + 1]));
        // Every stored target is read before any bar moves: a bar's change handler writes all four.
        int stored[4];
        for (int i = 0; i < 4; ++i)
            stored[i] = Preferences.PlayerTarget[i + 1];
        for (int i = 0; i < 4; ++i) {
            // The blocker keeps tbTargetChange from running during setValue, which would write
            // every slider, the unset ones included, into the preferences.
            const QSignalBlocker block(tbTarget[i]);
            tbTarget[i]->setValue(stored[i]);
        }
        // With all four bars set, each handler now shows its value in the target label and writes
        // all four targets back unchanged.
        for (int i = 0; i < 4; ++i)
            tbTargetChange(i);
        // setChecked emits toggled only when the box's state changes; a change to ticked then runs
        // cbGusmaroClick, which puts "Gusmaro" in the fourth box after the stored name was set.
        cbGusmaro->setChecked(Preferences.ComputerPlays != 0);
        edName[0]->setFocus();
    } else {
        // A slot renamed on Custom Lists shows its new caption: the legend, and the option
        // lines of a move on offer.
        if (!PanelMoveInstruct->isHidden()) {
            FillOptionPanel(PanelOption1, lblOption1, Option1Square, true);
            FillOptionPanel(PanelOption2, lblOption2, Option2Square, false);
            LayOutOptionPanels();
        }
        pbLegend->update();
    }
    RefreshQuickHints();
}

// Row i of the list shows slot i's caption, empty for a free slot; the legend is repainted because
// it reads the same names.
void TfrmBoardGame::ShowSlotNames()
{
    for (int i = 0; i < SlotCount; ++i)
        sgSelected->SetCell(0, i, ToQt(CategorySlots[i].Name));
    sgSelected->update();
    pbLegend->update();
}

void TfrmBoardGame::UpdateSlotButtons()
{
    // The slots fill in order and removals move the later ones up, so a named last slot means
    // every slot is full and an empty first slot means none is. Add and random are enabled while a
    // slot is free, remove while any slot is filled.
    bnAdd->setEnabled(CategorySlots[5].Name.empty());
    bnRandom->setEnabled(bnAdd->isEnabled());
    bnRemove->setEnabled(!CategorySlots[0].Name.empty());
}

// ---- set-up page -------------------------------------------------------------------------------

void TfrmBoardGame::sgSelectedSelectCell(int row)
{
    // Only a row inside the six slots is taken. The row's text is kept as well, because removal
    // finds the slot by its name.
    if (row < 0 || row >= SlotCount)
        return;
    SelectedRow = row;
    SelectedText = CategorySlots[row].Name.str();
    sgSelected->update();
}

void TfrmBoardGame::bnAddClick(QObject* sender)
{
    // Messages are shown only when the add came from the add button itself.
    const bool fromButton = sender == bnAdd;
    const AddSlotOutcome out = AddSlot(Picker->PickedCategory, Picker->PickedSubCategory, CategoryCaption);
    // A duplicate choice or a full list changes nothing, and nothing is said.
    if (out.Result == AddSlotResult::Duplicate || out.Result == AddSlotResult::Full)
        return;
    const QString caption = ToQt(CategoryCaption);
    // AddSlot has already freed a slot whose choice has no words; only the message remains.
    if (out.Result == AddSlotResult::NoWords) {
        if (fromButton)
            ShowMessageForm(frmShowMsg, NoWordsText + caption, 0);
        return;
    }
    // A choice with fewer than 5 words needs confirming; any answer but 1 from the message form
    // takes back the slot just filled, so the list is as it was.
    if (out.WordCount < 5 && fromButton) {
        const QString text = "There are only " + QString::number(out.WordCount) + " words in category : " + caption +
                             "\n\r\n\rPress \"O.K.\"   to continue, and use this category.\n\r"
                             "Press \"Cancel\" to change the category selection.";
        if (ShowMessageForm(frmShowMsg, text, 2) != 1) {
            RemoveSlot(out.Slot);
            return;
        }
    }
    ShowSlotNames();
    // The first addition to an empty selection selects row 0, so Remove has a target straight
    // away.
    if (SelectedRow == -1)
        sgSelectedSelectCell(0);
    UpdateSlotButtons();
}

void TfrmBoardGame::bnRemoveClick()
{
    if (SelectedText.empty())
        return;
    // Found again by name because slots may have moved since the row was chosen.
    const int slot = SlotNamed(SelectedText);
    if (slot < 0)
        return;
    RemoveSlot(slot);
    ShowSlotNames();
    // After the removal, the later slots have moved up into the selected row. If that row is now
    // empty, its slot was the last filled one and the selection steps back one row, down to -1
    // when the list is empty: with A, B, C and C removed from row 2, row 1 with B is selected.
    if (SelectedRow >= 0 && CategorySlots[SelectedRow].Name.empty())
        --SelectedRow;
    SelectedText = SelectedRow >= 0 ? CategorySlots[SelectedRow].Name.str() : std::string();
    sgSelected->update();
    UpdateSlotButtons();
}

void TfrmBoardGame::bnRandomClick(QObject*)
{
    // The draws go straight to the slots; the picker's own choice is never touched.
    RandomFillSlots();
    ShowSlotNames();
    // After a random fill, an empty selection moves to the first row when there is one.
    if (SelectedRow == -1 && !CategorySlots[0].Name.empty())
        sgSelectedSelectCell(0);
    UpdateSlotButtons();
    // The picker is not changed by the fill; its caption is read again so the cached caption still
    // matches its choice.
    CategoryCaption = FromQt(Picker->CategoryCaption());
}

void TfrmBoardGame::tbTargetChange(int index)
{
    // Every bar's change writes all four targets, which is why OnFormShow reads the stored ones
    // before moving any bar.
    PanelTarget[index]->setText(QString::number(tbTarget[index]->value()));
    for (int i = 0; i < 4; ++i)
        Preferences.PlayerTarget[i + 1] = tbTarget[i]->value();
}

void TfrmBoardGame::cbGusmaroClick()
{
    // A tick fills the fourth name with "Gusmaro"; removing the tick leaves the name as it is.
    if (cbGusmaro->isChecked())
        edName[3]->setText("Gusmaro");
    Preferences.ComputerPlays = cbGusmaro->isChecked() ? 1 : 0;
}

void TfrmBoardGame::edNameChange(int index)
{
    QLineEdit* box = edName[index];
    std::string name;
    QString bad;
    // The typed text is converted to the stored form, which may collect the characters it cannot
    // hold in bad. On success the stored name becomes the preference.
    if (StoredTextFromQt(box->text(), name, &bad)) {
        Preferences.PlayerName[index + 1] = name;
        // setText runs this handler again, but the second pass finds the box equal to the stored
        // name and stops. The caret position is kept, limited to the shorter text.
        if (ToQt(name) != box->text()) {
            // A pasted tab or line break: the box shows the name as it is kept.
            const int caret = box->cursorPosition();
            box->setText(ToQt(name));
            box->setCursorPosition(std::min(caret, int(box->text().size())));
        }
        return;
    }
    // Back to the name kept before (none when that too cannot be kept), then say why.
    const QString kept = ToQt(Preferences.PlayerName[index + 1]);
    // setText here runs the handler again on the kept name, which converts and is stored as
    // before; a kept name that cannot be converted clears the box.
    box->setText(StoredTextFromQt(kept, name) ? kept : QString());
    ShowMessageForm(frmShowMsg, CannotStoreText(bad), 0);
    box->setFocus();
}

void TfrmBoardGame::bnStartGameClick(QObject* sender)
{
    // The last slot is empty only when fewer than six are filled. The player may let the random
    // fill complete them; only a return of 10 from the choice form goes on.
    if (CategorySlots[5].Name.empty()) {
        ChoiceOptions = {"Select categories randomly and continue with the game.",
                         "Choose categories using the \"Add Category\" button.", "", "", ""};
        if (ShowChoiceForm(frmShowMsg, "You must select 6 categories for the questions.", 2, ChoiceOptions) != 10)
            return;
        bnRandomClick(sender);
        // The random fill tries every choice, so a list still short means there are not enough
        // categories with words.
        if (CategorySlots[5].Name.empty()) {
            ShowMessageForm(frmShowMsg,
                            "There are not enough categories with words to fill the 6 places.\n\r\n\r"
                            "Please add more words to the custom categories.",
                            0);
            return;
        }
    }
    // A ticked computer box with an empty fourth name gets "Gusmaro", so the computer player is
    // not dropped as a blank name.
    if (cbGusmaro->isChecked() && edName[3]->text().isEmpty())
        cbGusmaroClick();
    bool anyName = false;
    // The same test as SetUpPlayers: a name that is blank after trimming makes no player.
    for (QLineEdit* ed : edName)
        anyName = anyName || !ed->text().trimmed().isEmpty();
    if (!anyName) {
        ShowMessageForm(frmShowMsg, "At least one player name must be filled in.", 0);
        return;
    }
    // The pool builds only add to WordTotal, so it is zeroed first to count just the six slots.
    // Fewer than MinGameWords words in all stops the start.
    WordTotal = 0;
    BuildAllQuestionPools();
    if (WordTotal < MinGameWords) {
        ShowMessageForm(frmShowMsg,
                        "There are only a total of " + QString::number(WordTotal) +
                            " words in the selected categories.\n\r\n\rPlease expand the selection.",
                        0);
        return;
    }
    // The total may pass while one slot has nothing: every slot must be able to ask a question.
    for (int slot = 0; slot < SlotCount; ++slot)
        if (SlotPoolsEmpty(slot)) {
            // Its words were deleted since it was chosen: its squares would have nothing to ask.
            ShowMessageForm(frmShowMsg, NoWordsText + ToQt(CategorySlots[slot].Name), 0);
            return;
        }

    // Box i makes entry i, with its target read from the target label's text; only the fourth
    // entry can be the computer, and only while the box is ticked.
    std::array<PlayerEntry, MaxPlayers> entries;
    for (int i = 0; i < MaxPlayers; ++i)
        entries[i] = {FromQt(edName[i]->text()), PanelTarget[i]->text().toInt(), i == 3 && cbGusmaro->isChecked()};
    SetUpPlayers(entries);

    // The players as SetUpPlayers kept them, in box order with blank boxes left out, are shown for
    // confirming before anything starts.
    QString text = "You have selected " + QString::number(PlayerCount) + " players :\n\r\n\r";
    for (int k = 1; k <= PlayerCount; ++k)
        text += " Target points " + QString::number(BoardPlayers[k].Target) + " for " + ToQt(BoardPlayers[k].Name) +
                "\n\r";
    text += "\n\rPress \"O.K.\" to continue\n\rPress \"Cancel\" to change these players";
    if (ShowMessageForm(frmShowMsg, text, 2) != 1)
        return;

    // The game state is reset first, then the slots list and legend are repainted, the game page
    // shown and the first turn started.
    StartGame();
    ShowSlotNames();
    ShowGamePage();
    StartTurn();
}

void TfrmBoardGame::ShowGamePage()
{
    // Only players in use get a score box and a marker.
    for (int k = 1; k <= MaxPlayers; ++k) {
        PanelScore[k]->setVisible(k <= PlayerCount);
        sgPlayer[k]->setVisible(k <= PlayerCount);
    }
    PanelGame->show();
    PanelMain->hide();
    // GameInProgress is set before the layout, so a later show of the form keeps the game page;
    // FormResize lays out the right column for the new PlayerCount.
    GameInProgress = 1;
    RefreshQuickHints();
    FormResize();
    RepaintScores();
}

void TfrmBoardGame::bnReturnClick()
{
    // The die timer is stopped so a roll does not go on behind the set-up page; the game state
    // itself is left as it was.
    TimerDice->stop();
    GameInProgress = 0;
    FormShow();
}

// ---- the saved game ----------------------------------------------------------------------------

namespace {
const char* const BoardGameFileName = "LXQ_BoardGame.dat";
const char* const BoardGameReadError = "Error reading the saved Board game file.";

// Why a game's slots cannot be saved or loaded, under its heading.
QString SlotsCheckText(const QString& heading, const SlotsCheckResult& check, const SavedBoardGame& game)
{
    // check.Slot is clamped so that the caption is always read from one of the six slots. A
    // missing category and a slot without words get different texts.
    const QString name = ToQt(game.Slots[std::clamp(check.Slot, 0, SlotCount - 1)].Name);
    return heading + "\n\r\n\r" +
           (check.Result == SlotsCheck::CategoryMissing ? "The category \"" + name + "\" it uses no longer exists."
                                                        : NoWordsText + name);
}
}  // namespace

void TfrmBoardGame::bnSaveClick()
{
    // Only a rolling die is set rolling again afterwards.
    const bool rolling = TimerDice->isActive();
    TimerDice->stop();
    // A slot the load would refuse (deleted, or without words) makes a file that cannot be played.
    SavedBoardGame current;
    current.Slots = CategorySlots;
    if (const SlotsCheckResult check = ResolveSavedSlots(current); check.Result != SlotsCheck::Ready) {
        ShowMessageForm(frmShowMsg, SlotsCheckText("The board game cannot be saved.", check, current), 0);
        if (rolling)
            TimerDice->start();
        return;
    }
    // The record also holds whether the computer box is ticked; a load gives it back as
    // ComputerBox.
    const std::vector<uint8_t> record = AssembleBoardGameRecord(cbGusmaro->isChecked());
    // SaveRecordFile is given three texts: the prompt before overwriting an existing file, the
    // success message and the error message.
    SaveRecordFile(SavedFilePath(BoardGameFileName), record,
                   {"A saved board game already exists.\n\r\n\r"
                    "Press \"O.K.\" to overwrite the existing saved board game.\n\r"
                    "Press \"Cancel\" to cancel the save request.",
                    "Board game has been saved.", "Error occurred while creating the board game file."});
    if (rolling)
        TimerDice->start();
}

void TfrmBoardGame::bnLoadExistingClick()
{
    // The buffer has the size of a board game record; ReadRecordFile shows its own messages for a
    // missing file and a read error, and anything but Read ends the load.
    std::vector<uint8_t> record(BoardGameFileSize);
    if (ReadRecordFile(SavedFilePath(BoardGameFileName), record, "There is no existing saved Board game.",
                       BoardGameReadError) != LoadOutcome::Read)
        return;
    // A record that cannot be parsed gets the same text as a read error.
    std::optional<SavedBoardGame> saved = ReadBoardGameRecord(record);
    if (!saved) {
        ShowMessageForm(frmShowMsg, BoardGameReadError, 0);
        return;
    }
    // The slots are resolved against the present categories before any state is replaced, so a
    // refused load leaves the game as it was.
    const SlotsCheckResult check = ResolveSavedSlots(*saved);
    if (check.Result != SlotsCheck::Ready) {
        ShowMessageForm(frmShowMsg, SlotsCheckText("The saved board game cannot be loaded.", check, *saved), 0);
        return;
    }

    // The die is stopped before the state is replaced, so no roll step acts on the loaded game.
    TimerDice->stop();
    ApplyBoardGameRecord(*saved);
    // A game saved with the computer box ticked runs the box's handler, which puts "Gusmaro" in
    // the fourth name box.
    if (saved->ComputerBox != 0)
        cbGusmaroClick();
    ShowSlotNames();
    UpdateSlotButtons();
    // Said over the slots list, which shows the new captions, before the game comes back.
    QStringList retaken;
    // Each slot whose saved category now resolves to another caption is listed, saved caption then
    // present caption.
    for (const SlotRetaken& slot : check.Retaken)
        retaken << "The saved category \"" + ToQt(slot.Saved) + "\" now gives the words of \"" + ToQt(slot.Now) +
                       "\".";
    if (!retaken.isEmpty())
        ShowMessageForm(frmShowMsg, retaken.join("\n\r"), 0);
    ShowGamePage();
    if (GameWon)
        ShowCentrePanel(nullptr);  // a finished game stays finished: no turn follows
    else
        StartTurn();
}

// ---- turns, die and moves ----------------------------------------------------------------------

void TfrmBoardGame::ShowPlayerName(QLabel* label, int player)
{
    // The player index is clamped to the array before both the name and the colour are read; the
    // colour is the player's, passed through BlueHigh.
    const TBoardPlayer& p = BoardPlayers[std::clamp(player, 1, MaxPlayers)];
    label->setText(ToQt(p.Name));
    SetTextColour(label, BlueHigh(PlayerColours[std::clamp(player, 1, MaxPlayers)]));
}

void TfrmBoardGame::ShowCentrePanel(QFrame* panel)
{
    // Every centre panel except the given one is hidden; nullptr hides them all, as after a win.
    for (QFrame* f : CentrePanels())
        f->setVisible(f == panel);
    if (panel)
        panel->raise();
    // The markers are raised after the panel because a marker is larger than its square and can
    // reach over a panel's edge.
    for (int k = 1; k <= MaxPlayers; ++k)
        sgPlayer[k]->raise();
}

void TfrmBoardGame::StartTurn()
{
    // No turn starts after a win or without players; a loaded finished game relies on this too.
    if (GameWon || PlayerCount < 1)
        return;
    if (BoardPlayers[std::clamp(CurrentPlayer, 1, MaxPlayers)].IsComputer)
        ComputerTurn();
    else
        BeginTurn();
}

void TfrmBoardGame::BeginTurn()
{
    // Every centre panel's name label shows the player whose turn it is, so the die, card, clue
    // and answer panels all agree.
    for (QLabel* name : PanelPlayerName)
        ShowPlayerName(name, CurrentPlayer);
    PanelRollInstruct->show();
    PanelMoveInstruct->hide();
    HideArrows();
    ShowCentrePanel(PanelRoll);
    // Moves are refused while the die rolls; DiceStopped cleared lets each timer step roll.
    MoveAllowed = 0;
    DiceStopped = 0;
    TimerDice->start();
}

void TfrmBoardGame::TimerDiceTimer()
{
    // A step that fires after the die was stopped does nothing and does not re-arm the timer.
    if (DiceStopped)
        return;
    RollDiceStep();
    // RollDiceStep changes Dice; raising that face's label shows it, and the clamp keeps the index
    // within the six faces.
    imDice[std::clamp(Dice, 1, 6)]->raise();
    TimerDice->start();
}

void TfrmBoardGame::imDiceClick()
{
    // A second click, or a click while another centre panel is shown, is ignored.
    if (DiceStopped || PanelRoll->isHidden())
        return;
    TimerDice->stop();
    // StopDice may turn the die on by one when both targets are held, so the face is raised only
    // after it returns.
    StopDice();
    imDice[std::clamp(Dice, 1, 6)]->raise();
    PanelRollInstruct->hide();
    // One space reads in the singular; a 3 gives "Move your marker 3 spaces in either direction."
    PanelMoveInstruct1->setText(Dice == 1 ? QStringLiteral("Move your marker 1 space in either direction.")
                                          : QStringLiteral("Move your marker %1 spaces in either direction.").arg(Dice));
    PanelMoveInstruct->show();
    // The option panels are filled before layout, since LayOutOptionPanels measures their caption
    // lines to choose font and line count.
    FillOptionPanel(PanelOption1, lblOption1, Option1Square, true);
    FillOptionPanel(PanelOption2, lblOption2, Option2Square, false);
    LayOutOptionPanels();
    ShowArrows();
}

void TfrmBoardGame::FillOptionPanel(TClickFrame* panel, const std::array<TClickLabel*, 3>& labels, int square,
                                    bool forward)
{
    uint32_t colour;
    // -1 marks a target held by another player; the panel then says so, on white for the forward
    // option and on slot 0's colour for the backward one.
    if (square == -1) {
        colour = forward ? ColorWhite : SlotColours[0];
        labels[1]->setText("This square is already occupied");
        labels[2]->setText("by another player.");
    } else if (IsCorner(square)) {
        colour = ColorWhite;
        labels[1]->setText("Chance cards (mainly good luck)");
        labels[2]->setText("e.g. bonus points, roll again, loss of points");
    } else {
        // Other squares show their slot's caption and points, on the square's own colour; the slot
        // is clamped to the six slots before the name is read.
        const TBoardSquare& sq = BoardSquares[square];
        colour = SquareColour(square);
        labels[1]->setText(ToQt(CategorySlots[std::clamp(sq.Slot, 0, SlotCount - 1)].Name));
        // One point reads in the singular; a 3-point square gives "for 3 points".
        labels[2]->setText(sq.Points == 1 ? QStringLiteral("for 1 point") : QStringLiteral("for %1 points").arg(sq.Points));
    }
    SetBackground(panel, colour);
}

void TfrmBoardGame::HideArrows()
{
    for (int k = 0; k < 8; ++k) {
        imgArrow1[k]->hide();
        imgArrow2[k]->hide();
    }
}

void TfrmBoardGame::ShowArrows()
{
    // The arrows are children of the roll panel, so every position is worked out in that panel's
    // coordinates, w by h.
    const int s = squareSize_;
    const QPoint origin = PanelRoll->pos();
    const int w = PanelRoll->width();
    const int h = PanelRoll->height();
    const int aw = imgArrow1[1]->width();
    const int ah = imgArrow1[2]->height();
    auto place = [&](std::array<QLabel*, 8>& set, int square, int otherSquare) {
        for (QLabel* a : set)
            a->hide();
        // A held target, -1, gets no arrow from its set; that set stays hidden.
        if (square < 1)
            return;
        const EdgeCell cell = SquareEdgeCell(square);
        // The target's cell rectangle is taken from its edge grid and moved from the grid's
        // coordinates into the roll panel's: grid position minus panel position, both in
        // board-panel coordinates.
        const QRect r = sgBoard[cell.Edge]->CellRect(cell.Edge % 2 == 0 ? cell.Index : 0,
                                                     cell.Edge % 2 == 0 ? 0 : cell.Index)
                            .translated(sgBoard[cell.Edge]->pos() - origin);
        // Beside a corner with a 1 thrown, both arrows would meet: each moves half a square away.
        int shift = 0;
        // Only a 1 thrown from a corner, with both targets free, needs the shift; with 30-pixel
        // squares it is 15 pixels, away from the panel's edge.
        if (Dice == 1 && otherSquare > 0 && IsCorner(BoardPlayers[CurrentPlayer].Position))
            shift = (s + 1) / 2;
        QLabel* arrow = nullptr;
        QPoint at;
        // The four corner squares get the diagonal arrows in the matching corner of the panel,
        // pointing out towards that corner.
        if (square == 1) {
            arrow = set[4];
            at = {4, 4};
        } else if (square == 17) {
            arrow = set[5];
            at = {w - aw - 6, 4};
        } else if (square == 33) {
            arrow = set[6];
            at = {w - aw - 6, h - ah - 6};
        } else if (square == 49) {
            arrow = set[7];
            at = {4, h - ah - 6};
        } else if (cell.Edge == 0) {
            arrow = set[0];
            at = {r.center().x() - arrow->width() / 2, 2 + shift};
        } else if (cell.Edge == 1) {
            arrow = set[1];
            at = {w - arrow->width() - 4 - shift, r.center().y() - arrow->height() / 2};
        } else if (cell.Edge == 2) {
            arrow = set[2];
            at = {r.center().x() - arrow->width() / 2, h - arrow->height() - 4 - shift};
        } else {
            arrow = set[3];
            at = {2 + shift, r.center().y() - arrow->height() / 2};
        }
        arrow->move(at);
        arrow->show();
        arrow->raise();
    };
    place(imgArrow1, Option1Square, Option2Square);
    place(imgArrow2, Option2Square, Option1Square);
}

QPoint TfrmBoardGame::SquareToPixel(int square) const
{
    // Markers are placed 4 pixels up and left of their cell, and each cell step is s plus one for
    // the grid line. Top squares 1..17 run left to right, right 18..32 downward, bottom 33..49
    // right to left, left 50..64 upward: with s = 30, square 40 sits 9 steps, 279 pixels, from the
    // bottom grid's left.
    const int w = squareSize_;
    if (square >= 1 && square <= 17)
        return {sgBoard[0]->x() - 4 + (square - 1) * (w + 1), sgBoard[0]->y() - 4};
    if (square >= 18 && square <= 32)
        return {sgBoard[1]->x() - 4, sgBoard[1]->y() - 4 + (square - 18) * (w + 1)};
    if (square >= 33 && square <= 49)
        return {sgBoard[2]->x() - 4 + (49 - square) * (w + 1), sgBoard[2]->y() - 4};
    if (square >= 50 && square <= 64)
        return {sgBoard[3]->x() - 4, sgBoard[3]->y() - 4 + (64 - square) * (w + 1)};
    // A position outside 1..64 gives the board panel's origin.
    return {0, 0};
}

void TfrmBoardGame::PlaceMarkers()
{
    for (int k = 1; k <= MaxPlayers; ++k) {
        // Markers of players not in use, or without a square, stay hidden.
        if (k > PlayerCount || BoardPlayers[k].Position < 1) {
            sgPlayer[k]->hide();
            continue;
        }
        sgPlayer[k]->move(SquareToPixel(BoardPlayers[k].Position));
        sgPlayer[k]->update();
        sgPlayer[k]->raise();
    }
}

// The one move path for board clicks, option panels, drags and free-move clicks on a held square;
// a square that is not a target of this move does nothing.
void TfrmBoardGame::MoveToSquare(int square)
{
    if (!IsMoveTarget(square))
        return;
    const int player = std::clamp(CurrentPlayer, 1, MaxPlayers);
    // MoveCurrentPlayer changes the player's position before the marker is moved to match, and
    // tells whether a corner was reached: cards follow a corner, a question any other square.
    const bool corner = MoveCurrentPlayer(square);
    sgPlayer[player]->move(SquareToPixel(square));
    sgPlayer[player]->update();
    sgPlayer[player]->raise();
    HideArrows();
    if (corner)
        ShowChanceCards();
    else
        AskQuestion();
}

void TfrmBoardGame::sgBoardMouseDown(int edge, int col, int row)
{
    // An across edge numbers its cells by column, a side edge by row.
    const int square = EdgeCellSquare(edge, edge % 2 == 0 ? col : row);
    if (IsMoveTarget(square))
        MoveToSquare(square);
}

void TfrmBoardGame::PanelOption1Click()
{
    // An option moves only while a move is allowed and its target is free; a held target is -1.
    if (MoveAllowed && Option1Square > 0)
        MoveToSquare(Option1Square);
}

void TfrmBoardGame::PanelOption2Click()
{
    if (MoveAllowed && Option2Square > 0)
        MoveToSquare(Option2Square);
}

bool TfrmBoardGame::sgBoardDragOver(int edge, int col, int row)
{
    return DragOverSquare(EdgeCellSquare(edge, edge % 2 == 0 ? col : row));
}

bool TfrmBoardGame::DragOverSquare(int square)
{
    // The hovered square is recorded only when it is a move target, so a drop over any other
    // square does nothing.
    DropSquare = IsMoveTarget(square) ? square : -1;
    return DropSquare > 0;
}

void TfrmBoardGame::sgPlayerEndDrag()
{
    // A drop moves only to a recorded target while a move is still allowed.
    if (DropSquare > 0 && MoveAllowed)
        MoveToSquare(DropSquare);
}

// ---- questions ---------------------------------------------------------------------------------

void TfrmBoardGame::AskQuestion()
{
    // Submit and Clear start disabled; typing enables them.
    ShowCentrePanel(PanelClue);
    bnSubmit->setEnabled(false);
    bnClear->setEnabled(false);
    const int player = std::clamp(CurrentPlayer, 1, MaxPlayers);
    // The question comes from the slot of the square the player now stands on, the position and
    // slot both clamped into range; the square's points choose the level.
    const TBoardSquare& square = BoardSquares[std::clamp(BoardPlayers[player].Position, 1, SquareCount)];
    const int slot = std::clamp(square.Slot, 0, SlotCount - 1);
    // NextQuestion leaves CurrentQuestion untouched when the slot has nothing at all to ask.
    if (!NextQuestion(slot, square.Points, CurrentQuestion)) {
        // The slot's words were deleted during the game: nothing to ask, the turn passes on.
        ShowMessageForm(frmShowMsg, NoWordsText + ToQt(CategorySlots[slot].Name), 0);
        // The turn passes as after an answer; PassTurn drops a double-points card rather than hand
        // it on.
        bnContinueClick();
        return;
    }
    PanelCategory->setText(ToQt(CategorySlots[slot].Name));
    // The answer panel's head is filled now as well, so the result shows the same category and
    // clue without reading the question again.
    PanelCategory1->setText(PanelCategory->text());
    PanelEnglish->setText(ToQt(CurrentQuestion.Clue));
    PanelEnglish1->setText(PanelEnglish->text());
    edSpanish->clear();
    // clear() on a box already empty changes no text and so emits no textChanged; the call resets
    // the word count and buttons for the new question either way.
    edSpanishChange();
    // The right answer is set in the answer panel now; bnSubmitClick sets it again when it shows
    // the result.
    PanelSpanish1->setText(ToQt(CurrentQuestion.Answer));
    edSpanish->setFocus();
}

void TfrmBoardGame::edSpanishChange()
{
    std::string typed;
    // Text that cannot be stored is shown converted as it is, so the word lengths still appear;
    // "una casa" gives "(3,4)".
    if (!StoredTextFromQt(edSpanish->text(), typed))
        typed = FromQt(edSpanish->text());
    PanelnChars->setText(ToQt(WordLengthsText(typed)));
    // Submit and Clear are enabled only while the box holds text.
    bnSubmit->setEnabled(!edSpanish->text().isEmpty());
    bnClear->setEnabled(bnSubmit->isEnabled());
}

void TfrmBoardGame::bnClearClick()
{
    edSpanish->clear();
    edSpanish->setFocus();
}

bool TfrmBoardGame::eventFilter(QObject* watched, QEvent* event)
{
    // F10 in the answer box submits and is consumed there; all other events go to the base filter.
    if (watched == edSpanish && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        bnSubmitClick();
        return true;
    }
    return TScreenForm::eventFilter(watched, event);
}

void TfrmBoardGame::bnSubmitClick()
{
    // Both submit buttons and F10 lead here; once the clue panel is gone, as after the first
    // submit, nothing more happens.
    if (PanelClue->isHidden())
        return;
    const QString typed = edSpanish->text();
    // Read as a stored word would be; a letter the stored words cannot hold is never right.
    std::string bytes;
    // Text that cannot be stored is wrong without a comparison.
    const bool right = StoredTextFromQt(typed, bytes) && AnswerIsRight(bytes, CurrentQuestion);
    ShowCentrePanel(PanelAnswer);
    bnContinue->setFocus();
    lblCorrect->setVisible(right);
    lblIncorrect1->setVisible(!right);
    lblIncorrect->setVisible(!right);
    PanelAns->setVisible(!right);
    // The typed text is shown as typed, not in the stored form used for the check.
    PanelAns->setText(typed);
    PanelSpanish1->setText(ToQt(CurrentQuestion.Answer));
    // ScoreAnswer changes the current player's score and clears DoublePoints; the win is then
    // checked against the new score.
    ScoreAnswer(right);
    RepaintScores();
    if (ReachedTarget(CurrentPlayer))
        GameOver();
}

void TfrmBoardGame::bnContinueClick()
{
    // After a win Continue does nothing, so the finished board stays as it is.
    if (GameWon)
        return;
    PassTurn();
    StartTurn();
}

void TfrmBoardGame::GameOver()
{
    // EndGameFor cuts the winner's score to the target and sets GameWon, which blocks every later
    // turn.
    TimerDice->stop();
    EndGameFor(CurrentPlayer);
    RepaintScores();
    ShowCentrePanel(nullptr);
    ShowMessageForm(frmShowMsg, "CONGRATULATIONS " + ToQt(BoardPlayers[std::clamp(CurrentPlayer, 1, MaxPlayers)].Name) +
                                    "\n\r",
                    0);
}

// ---- chance cards ------------------------------------------------------------------------------

void TfrmBoardGame::ShowChanceCards()
{
    // The card is shown face down: a single "Chance Cards" line centred on the face, the other
    // lines, instructions and Continue hidden.
    ShowCentrePanel(PanelCards);
    PanelCardInstruct->show();
    lblCards[0]->setText("Chance Cards");
    lblCards[0]->setGeometry(0, (PanelCardText->height() - lblCards[0]->height()) / 2, PanelCardText->width(),
                             lblCards[0]->height());
    lblCards[0]->show();
    for (int i = 1; i < 4; ++i)
        lblCards[i]->hide();
    PanelCardInstruct1->hide();
    PanelCardInstruct2->hide();
    bnCardContinue->hide();
    // -1 means no card drawn yet; CardsClick, bnCardContinueClick and the centre-panel layout read
    // it.
    CardDrawn = -1;
}

void TfrmBoardGame::CardsClick()
{
    // Only one card is drawn per visit; clicks after the draw, or while the cards are hidden, do
    // nothing.
    if (CardDrawn != -1 || PanelCards->isHidden())
        return;
    CardDrawn = Random(CardCount);
    const std::vector<std::string> lines = CardLines(CardDrawn);
    const int n = static_cast<int>(lines.size());
    const int lineHeight = lblCards[0]->height();
    // The lines are spread with equal gaps above, between and below: a 114-pixel face with
    // 20-pixel lines and 3 lines gives gaps of 13 and tops at 13, 46 and 79.
    const int gap = (PanelCardText->height() - n * lineHeight) / (n + 1);
    for (int i = 0; i < 4; ++i) {
        lblCards[i]->setText(i < n ? ToQt(lines[i]) : QString());
        lblCards[i]->setVisible(i < n);
        lblCards[i]->setGeometry(0, gap + i * (gap + lineHeight), PanelCardText->width(), lineHeight);
    }
    PanelCardInstruct->hide();
    // The card's effect is applied as soon as it is drawn, and the scores are repainted for it.
    ApplyCard(CardDrawn);
    RepaintScores();
    // Card 1 is the free move: no Continue is offered, and the player is told to move the marker
    // to any square.
    const bool freeMove = CardDrawn == 1;
    PanelCardInstruct2->setVisible(freeMove);
    PanelCardInstruct1->setVisible(!freeMove);
    bnCardContinue->setVisible(!freeMove);
    if (!freeMove)
        bnCardContinue->setFocus();
}

void TfrmBoardGame::bnCardContinueClick()
{
    // Continue after any drawn card but the free move gives the same player a new roll: BeginTurn
    // does not pass the turn.
    if (CardDrawn != -1 && CardDrawn != 1)
        BeginTurn();
}

// ---- the computer ------------------------------------------------------------------------------

void TfrmBoardGame::ComputerTurn()
{
    const int player = std::clamp(CurrentPlayer, 1, MaxPlayers);
    ShowPlayerName(PanelPlayerGusmaro, player);
    ShowCentrePanel(PanelGusmaro);
    bnGusmaroContinue->setFocus();
    // ChooseComputerMove rolls until a usable square comes up, leaving its throw in Dice, whose
    // face is then raised.
    const ComputerMove move = ChooseComputerMove();
    imDice[std::clamp(Dice, 1, 6)]->raise();
    // ApplyComputerMove places the player and adds the points in the game state; the marker and
    // texts follow below.
    const bool won = ApplyComputerMove(move);
    sgPlayer[player]->move(SquareToPixel(move.Square));
    sgPlayer[player]->update();
    lblGusmaroThrow->setText(ToQt(BoardPlayers[player].Name) + " threw a " + QString::number(move.Dice) +
                             " on the dice");
    lblGusmaroPoints->setText("and received " + QString::number(move.Points) + " points for his question.");
    RepaintScores();
    // A win ends the game here; otherwise the panel's Continue passes the turn.
    if (won)
        GameOver();
}

// ---- painting ----------------------------------------------------------------------------------

void TfrmBoardGame::RepaintScores()
{
    for (int k = 1; k <= MaxPlayers; ++k)
        pbScore[k]->update();
}

void TfrmBoardGame::DrawBoardCell(QPainter& p, int square, const QRect& rect)
{
    // A square outside 1..64 draws with 0 points, like a corner, and so shows "C".
    p.fillRect(rect, BlueHigh(SquareColour(square)));
    p.setFont(MakeFont(FontScheme.Header, true));
    p.setPen(Qt::black);
    const int points = square >= 1 && square <= SquareCount ? BoardSquares[square].Points : 0;
    p.drawText(rect, Qt::AlignCenter, points > 0 ? QString::number(points) : QStringLiteral("C"));
}

void TfrmBoardGame::DrawMarker(QPainter& p, int player, const QRect& rect)
{
    // The marker repaints its square's cell under itself, so the board looks the same beneath it,
    // then adds the player's ring.
    const int square = BoardPlayers[player].Position;
    DrawBoardCell(p, square, rect);
    // A ring in the player's colour around the square's value.
    const int ring = std::max(3, rect.width() / 6);
    p.setPen(QPen(BlueHigh(PlayerColours[player]), 2 * ring, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect);
}

void TfrmBoardGame::PaintLegend(QPainter& p)
{
    const int w = pbLegend->width();
    const int h = pbLegend->height();
    // The shared cell helpers draw on CellCanvas with the CellX and CellY lines; it is set for
    // this paint only and reset at the end.
    CellCanvas = &p;
    CellX[0] = 0;
    CellX[1] = 30;
    CellX[2] = w - 1;
    // Seven rows: the chance card, then the six slots in slot order, each beside a 30-pixel swatch
    // in its colour.
    QStringList names{QStringLiteral("Chance card")};
    for (const TCategorySlot& slot : CategorySlots)
        names << ToQt(slot.Name);
    // Rows share the height equally and the last line is kept inside the box: with h = 160 the
    // rows are 23 high, and the eighth line, 161, is held at 159.
    const int rowHeight = (h + 1) / 7;
    for (int r = 0; r <= 7; ++r)
        CellY[r] = std::min(r * rowHeight, h - 1);
    for (int r = 0; r < 7; ++r) {
        const QRect swatch(CellX[0], CellY[r], CellX[1] - CellX[0], CellY[r + 1] - CellY[r]);
        p.fillRect(swatch, BlueHigh(r == 0 ? ChanceColour : SlotColours[r - 1]));
        p.fillRect(QRect(CellX[1], CellY[r], CellX[2] - CellX[1], CellY[r + 1] - CellY[r]), Qt::white);
        p.setPen(Qt::black);
        // Each name in its own row, between the row's lines: only a name too long for it (a
        // custom "category - sub-category") takes a smaller size, as in the slots list.
        p.setFont(ListRowFont(names[r], CellX[2] - CellX[1] - 1));
        DrawRectText(CellX[1] + 1, CellX[2], CellY[r], CellY[r + 1], AlignCentre, AlignMiddle, names[r]);
    }
    for (int c = 0; c <= 2; ++c)
        DrawVLine(CellX[c], CellY[0], CellY[7]);
    for (int r = 0; r <= 7; ++r)
        DrawHLine(CellX[0], CellY[r], CellX[2]);
    CellCanvas = nullptr;
}

void TfrmBoardGame::PaintScore(QPainter& p, int player)
{
    // Each box first paints the window colour; a box beyond PlayerCount shows only that.
    const TBoardPlayer& pl = BoardPlayers[player];
    const int w = pbScore[player]->width();
    const int h = pbScore[player]->height();
    p.fillRect(QRect(0, 0, w, h), BlueHigh(ColorMainWindow));
    if (player > PlayerCount)
        return;
    p.setFont(MakeFont(FontScheme.Main, true));
    CellCanvas = &p;
    CellX[0] = 0;
    CellX[1] = 10;
    // Columns: a 10-pixel left margin, the bar up to an eighth from the right edge, then the rest
    // of the box. Rows: the name in the top third, the bar from half the height for 15 pixels, the
    // score label below it.
    CellX[2] = w - w / 8;
    CellX[3] = w;
    CellY[0] = 0;
    CellY[1] = h / 3;
    CellY[2] = h / 2;
    CellY[3] = h / 2 + 15;
    CellY[4] = h - 2;
    p.fillRect(QRect(0, 0, w, CellY[1]), Qt::white);
    p.setPen(BlueHigh(PlayerColours[player]));
    DrawSpanText(0, 3, 0, 1, AlignCentre, AlignMiddle, ToQt(pl.Name));
    p.setPen(Qt::black);
    DrawCellText(2, 2, AlignCentre, AlignMiddle, QString::number(pl.Target));
    const int left = CellX[1];
    const int right = CellX[2];
    // The bar fills in proportion to the score, stopping at the target, and shows nothing for a
    // zero target: with a bar from 10 to 259, target 20 and score 5, it ends at 10 + round(249 x
    // 0.25) = 72.
    const double share = pl.Target > 0 ? double(std::min(pl.Score, pl.Target)) / pl.Target : 0.0;
    const int x = left + static_cast<int>(std::nearbyint((right - left) * share));
    p.fillRect(QRect(left, CellY[2], x - left, CellY[3] - CellY[2]), BlueHigh(PlayerColours[player]));
    DrawHLine(left, CellY[2], right);
    DrawHLine(left, CellY[3], right);
    DrawVLine(left, CellY[2], CellY[3]);
    DrawVLine(right, CellY[2], CellY[3]);
    // The score number sits in a 20-pixel white box centred under the end of the bar, so it moves
    // with the score.
    p.fillRect(QRect(x - 10, CellY[3] + 1, 20, CellY[4] - CellY[3] - 1), Qt::white);
    DrawRectText(x - 10, x + 10, CellY[3] + 1, CellY[4], AlignCentre, AlignMiddle, QString::number(pl.Score));
    CellCanvas = nullptr;
}

// ---- layout ------------------------------------------------------------------------------------

void TfrmBoardGame::ApplyFonts()
{
    const QFont main = MakeFont(FontScheme.Main);
    setFont(main);
    PanelGame->setFont(main);
    // The name labels, the computer's name and both option headings are bold; the memo uses the
    // grid font, which LayOutCentrePanels measures it in.
    for (QLabel* name : PanelPlayerName)
        name->setFont(MakeFont(FontScheme.Main, true));
    PanelPlayerGusmaro->setFont(MakeFont(FontScheme.Main, true));
    lblOption1[0]->setFont(MakeFont(FontScheme.Main, true));
    lblOption2[0]->setFont(MakeFont(FontScheme.Main, true));
    PanelMemo->setFont(MakeFont(FontScheme.Grid));
}

void TfrmBoardGame::OnFormResize()
{
    ApplyFonts();  // the layout measures in the scheme's fonts, so the controls must have them
    // Both pages fill the page; only one is visible at a time, but both are laid out so either can
    // be shown without a resize.
    PanelMain->setGeometry(0, 0, PageWidth, PageHeight);
    PanelGame->setGeometry(0, 0, PageWidth, PageHeight);
    LayOutSetup();
    LayOutGame();
}

void TfrmBoardGame::LayOutSetup()
{
    const QFontMetrics fm(MakeFont(FontScheme.Main));
    const QFontMetrics bold(MakeFont(FontScheme.Main, true));
    const int line = fm.height() + 6;
    // Each step panel gets 378 pixels plus half of what is left, at most 250 more: a 1024-pixel
    // page gives 128 extra, panels of 506 and gaps of 4.
    const int add = std::clamp((PageWidth - 2 * 378 - 12) / 2, 0, 250);
    const int panelWidth = 378 + add;
    const int gap = std::max(4, (PageWidth - 2 * panelWidth) / 3);
    const int buttonHeight = std::max(26, line + 4);
    // The panels take the page height less the bottom buttons, but never less than 200.
    const int panelHeight = std::max(200, PageHeight - buttonHeight - 24);

    PanelStep1->setGeometry(gap, 8, panelWidth, panelHeight);
    PanelStep2->setGeometry(2 * gap + panelWidth, 8, panelWidth, panelHeight);
    for (QLabel* l : {lblStep1, lblStep2}) {
        l->setFont(MakeFont(FontScheme.Header, true));
        l->setGeometry(4, 4, panelWidth - 8, QFontMetrics(l->font()).height() + 8);
    }
    // Both step titles are laid out alike, so the bottom of the first stands for both.
    const int titleBottom = lblStep1->geometry().bottom() + 4;

    // Step 1: the instructions, then the four players sharing what is left.
    const int instructHeight = 4 * line + 8;
    PanelInstructStep1->setGeometry(5, titleBottom, panelWidth - 10, instructHeight);
    for (int i = 0; i < 4; ++i)
        lblInstruct1[i]->setGeometry(2, 4 + i * line, panelWidth - 14, line);
    const int playersTop = titleBottom + instructHeight + 6;
    // Four player panels share what is left below the instructions, at least three lines each plus
    // padding.
    const int playerRoom = std::max(4 * (3 * line + 10), panelHeight - playersTop - 6);
    const int playerWidth = panelWidth - 10;
    const int labelWidth = std::max(fm.horizontalAdvance("Player's name  :"), fm.horizontalAdvance("Target # points :")) + 12;
    for (int i = 0; i < 4; ++i) {
        // The fourth panel holds the computer box as a third row; the rows are spaced evenly
        // inside each panel's height.
        const int rows = i == 3 ? 3 : 2;
        const int h = (playerRoom - 18) / 4;
        QFrame* panel = PanelPlayer[i];
        panel->setGeometry(5, playersTop + i * (h + 6), playerWidth, h);
        const int inner = (h - rows * line) / (rows + 1);
        const int y1 = inner;
        const int y2 = 2 * inner + line;
        lblName[i]->setGeometry(8, y1, labelWidth, line);
        edName[i]->setGeometry(8 + labelWidth, y1, playerWidth - labelWidth - 16, line);
        lblTarget[i]->setGeometry(8, y2, labelWidth, line);
        PanelTarget[i]->setGeometry(8 + labelWidth, y2, 36, line);
        tbTarget[i]->setGeometry(8 + labelWidth + 44, y2, playerWidth - labelWidth - 60, line);
        if (i == 3)
            cbGusmaro->setGeometry(8, 3 * inner + 2 * line, playerWidth - 16, line);
    }

    // Step 2: the picker, the three buttons and the slots list.
    const int listHeight = 6 * (fm.height() + 5) + 8;
    const int buttonsTop = panelHeight - listHeight - buttonHeight - 12;
    const int pickerTop = titleBottom + 2;
    const int pickerHeight = std::max(15 * 14, buttonsTop - pickerTop - 6);
    // With two category columns the category grid takes three fifths of the width, otherwise half;
    // the sub-category grid takes the rest.
    const int categoryWidth = Picker->CategoryColumns() == 2 ? (panelWidth - 12) * 3 / 5 : (panelWidth - 12) / 2;
    Picker->sgCategory->setGeometry(4, pickerTop, categoryWidth, pickerHeight);
    Picker->sgSubCategory->setGeometry(8 + categoryWidth, pickerTop, panelWidth - categoryWidth - 12, pickerHeight);
    Picker->FitGrids();
    // The three buttons share the width in proportion to their captions.
    int x = 4;
    const int captions = fm.horizontalAdvance(bnRandom->text() + bnAdd->text() + bnRemove->text());
    for (QPushButton* b : {bnRandom, bnAdd, bnRemove}) {
        const int width = b == bnRemove ? panelWidth - 4 - x
                                        : (panelWidth - 16) * fm.horizontalAdvance(b->text()) / std::max(1, captions);
        b->setGeometry(x, buttonsTop, width, buttonHeight);
        x += width + 4;
    }
    sgSelected->setGeometry(4, buttonsTop + buttonHeight + 6, panelWidth - 8, listHeight);
    // Six rows fill the list's height inside its frame.
    sgSelected->SetDefaultRowHeight((listHeight - 2) / 6 - 1);
    sgSelected->SetColWidth(0, panelWidth - 12);

    const int buttonsY = 8 + panelHeight + 8;
    const int loadWidth = fm.horizontalAdvance(bnLoadExisting->text()) + 40;
    // Start Play is sized in the bold font, at least 160 pixels, and right-aligned with the second
    // step panel.
    const int startWidth = std::max(160, bold.horizontalAdvance(bnStartGame->text()) + 60);
    bnLoadExisting->setGeometry(gap, buttonsY, loadWidth, buttonHeight);
    bnStartGame->setGeometry(2 * gap + 2 * panelWidth - startWidth, buttonsY, startWidth, buttonHeight);
}

void TfrmBoardGame::LayOutGame()
{
    const int gw = PageWidth;
    const int gh = PageHeight;
    // The square size fits 17 squares, plus a grid line each, into the smaller of the height and
    // the width left beside the right column, kept between 10 and 50. columnWidth_ here is the
    // value left by the previous layout: with 700 by 1024 and a 300 column, 673 / 17 - 1 gives 38.
    const int s = std::clamp(std::min(gh - 27, gw - columnWidth_ - 20) / 17 - 1, 10, 50);
    squareSize_ = s;
    for (int edge = 0; edge < 4; ++edge) {
        LexGrid* g = sgBoard[edge];
        g->SetDefaultColWidth(s);
        g->SetDefaultRowHeight(s);
    }
    // Across edges take 17 cells and side edges 15, each cell one pixel wider for its grid line,
    // plus one closing line.
    const int across = (s + 1) * 17 + 1;
    const int down = (s + 1) * 15 + 1;
    sgBoard[0]->setGeometry(7, 7, across, s + 2);
    // The side edges sit between the top and bottom rows, the right one at the 17th column's x.
    sgBoard[3]->setGeometry(7, 7 + s + 1, s + 2, down);
    sgBoard[1]->setGeometry(7 + 16 * (s + 1), 7 + s + 1, s + 2, down);
    sgBoard[2]->setGeometry(7, 7 + 16 * (s + 1), across, s + 2);
    const int boardSize = 7 + across + 7;

    // The right column takes what the board leaves, at most 300 pixels; a third of the spare width
    // is put to the left of the board and the same again between board and column.
    columnWidth_ = std::min(gw - boardSize - 16, 300);
    const int spare = std::max(0, gw - boardSize - columnWidth_);
    const int boardLeft = spare / 3;
    PanelBoard->setGeometry(boardLeft, std::max(0, (gh - boardSize) / 2), boardSize, boardSize);

    for (int k = 1; k <= MaxPlayers; ++k) {
        // Markers are 10 pixels larger than a square, with cells of s + 8, so one covers its
        // square with a border round it; SquareToPixel's 4-pixel offset centres it.
        sgPlayer[k]->resize(s + 10, s + 10);
        sgPlayer[k]->SetDefaultColWidth(s + 8);
        sgPlayer[k]->SetDefaultRowHeight(s + 8);
    }
    // The region inside the ring, from just below and right of the top-left corner square, taken
    // by all five centre panels.
    const QRect inner(7 + s + 2, 7 + s + 2, 15 * (s + 1) - 3, 15 * (s + 1) - 3);
    // The centre panels are laid out before the markers are placed.
    LayOutCentrePanels(inner);
    PlaceMarkers();

    // The right-hand column: legend, score boxes, the two buttons.
    const int colLeft = boardLeft + boardSize + boardLeft;
    const int players = std::max(1, PlayerCount);
    const int buttonHeight = std::max(26, QFontMetrics(MakeFont(FontScheme.Main)).height() + 10);
    // The right column's minimum heights: a 120-pixel legend, 70 per score box and the two
    // buttons. What is left is shared out in extra, dropped below 8 and capped at 15: with 700
    // pixels, two players and 26-pixel buttons, 388 / 10 gives 38, held at 15.
    const int fixed = 120 + 70 * players + 2 * buttonHeight;
    int extra = (gh - fixed) / (players + 8);
    extra = extra >= 8 ? std::min(extra, 15) : 0;
    const int legendHeight = 120 + 4 * extra;
    const int scoreHeight = 70 + extra;
    const int rest = std::max(0, gh - legendHeight - players * scoreHeight - 2 * buttonHeight);
    // The leftover height is split into equal spaces above, between and below the column's parts.
    const int space = rest / (players + 5);
    int y = space;
    pbLegend->setGeometry(colLeft, y, columnWidth_, legendHeight);
    y += legendHeight + space;
    for (int k = 1; k <= MaxPlayers; ++k) {
        PanelScore[k]->setGeometry(colLeft, y, columnWidth_, scoreHeight);
        pbScore[k]->setGeometry(2, 2, columnWidth_ - 4, scoreHeight - 4);
        // Score boxes of players not in use are hidden and share a place with the next, so they
        // add no space.
        if (k <= PlayerCount)
            y += scoreHeight + space;
    }
    bnSave->setGeometry(colLeft, y, columnWidth_, buttonHeight);
    y += buttonHeight + space;
    bnReturn->setGeometry(colLeft, y, columnWidth_, buttonHeight);
}

void TfrmBoardGame::LayOutCentrePanels(const QRect& inner)
{
    const QFont main = MakeFont(FontScheme.Main);
    const QFontMetrics fm(main);
    const int line = fm.height() + 6;
    const int w = inner.width();
    const int h = inner.height();
    // All five panels share the same rectangle inside the ring; only one shows at a time.
    for (QFrame* f : CentrePanels())
        f->setGeometry(inner);
    // Everything but the arrows keeps ArrowMargin from the die panel's edges, leaving a band for
    // the arrows.
    const int margin = ArrowMargin;
    const int textWidth = w - 2 * margin;

    // The die and the move.
    PanelPlayerName[0]->setGeometry(margin, margin, textWidth, line);
    PanelRollInstruct->setGeometry(margin, margin + line + 4, textWidth, line);
    // The die is a sixth of the panel's height, kept between 32 and 72 pixels; all six faces are
    // redrawn at that size and share one place.
    const int die = std::clamp(h / 6, 32, 72);
    for (int face = 1; face <= 6; ++face) {
        imDice[face]->setPixmap(DiceFace(face, die));
        imDice[face]->setGeometry((w - die) / 2, margin + 2 * line + 10, die, die);
    }
    const int moveTop = margin + 2 * line + die + 18;
    // The move panel takes the space below the die; LayOutOptionPanels then shrinks it to its
    // content.
    PanelMoveInstruct->setGeometry(margin, moveTop, textWidth, std::max(0, h - moveTop - margin + 10));
    PanelMoveInstruct1->setGeometry(0, 0, textWidth, line);
    LayOutOptionPanels();

    // The question.
    const int pad = 8;
    const int gridTop = LayOutQuestionHead({PanelPlayerName[2], PanelCategory, PanelEnglish}, w, pad, line) + 8;
    const int clueHeight = QFontMetrics(PanelEnglish->font()).height() + 10;
    const QSize grid = sgAlphabet->size();
    // The memo is as wide as its widest line in the grid font, but never wider than what the
    // alphabet grid leaves; below 81 pixels it is hidden.
    const int memoWidth = std::min(w - grid.width() - 3 * pad, QFontMetrics(MakeFont(FontScheme.Grid)).horizontalAdvance(
                                                                   QStringLiteral("á,é,í,ó,ú  Type ' then a,e,i,o,u")) + 16);
    // The grid and the memo are centred together, the grid at least pad from the left edge.
    const int gridLeft = std::max(pad, (w - grid.width() - memoWidth - pad) / 2);
    sgAlphabet->move(gridLeft, gridTop);
    PanelMemo->setGeometry(gridLeft + grid.width() + pad, gridTop + (grid.height() - 5 * line) / 2, memoWidth,
                           std::min(grid.height(), 5 * line));
    PanelMemo->setVisible(memoWidth > 80);
    const int hintTop = gridTop + grid.height() + 6;
    PanelAnsInstruct->setGeometry(pad + 20, hintTop, w - 2 * pad - 40, line);
    const int editTop = hintTop + line + 6;
    // The word-length label is sized for "(10,10,10)"; the answer box takes the rest of the row.
    const int charsWidth = fm.horizontalAdvance("(10,10,10)") + 8;
    edSpanish->setGeometry(pad + 20, editTop, w - 2 * pad - 48 - charsWidth, line + 2);
    PanelnChars->setGeometry(w - pad - 20 - charsWidth, editTop, charsWidth, line + 2);
    const int buttonsTop = editTop + line + 10;
    const int bw = (w - 2 * pad - 40 - 16) / 3;
    bnClear->setGeometry(pad + 20, buttonsTop, bw, line + 4);
    bnSubmit->setGeometry(pad + 28 + bw, buttonsTop, bw, line + 4);
    bnDontKnow->setGeometry(pad + 36 + 2 * bw, buttonsTop, bw, line + 4);

    // The result.
    int y = LayOutQuestionHead({PanelPlayerName[3], PanelCategory1, PanelEnglish1}, w, pad, line) + line;
    lblCorrect->setFont(MakeFont(FontScheme.Main, true));
    lblCorrect->setGeometry(pad, y, w - 2 * pad, line);
    lblIncorrect1->setGeometry(pad, y, w - 2 * pad, line);
    PanelAns->setFont(MakeFont(FontScheme.Header, true));
    PanelAns->setGeometry(pad + 40, y + line, w - 2 * pad - 80, clueHeight);
    y += line + clueHeight + line / 2;
    lblIncorrect->setGeometry(pad, y, w - 2 * pad, line);
    PanelSpanish1->setFont(MakeFont(FontScheme.Header, true));
    PanelSpanish1->setGeometry(pad + 40, y + line, w - 2 * pad - 80, clueHeight);
    y += line + clueHeight + line;
    // Continue is kept above the bottom of the panel however tall the result rows grow.
    bnContinue->setGeometry((w - 140) / 2, std::min(y, h - line - 16), 140, line + 4);

    // The chance cards.
    PanelPlayerName[1]->setGeometry(pad, pad, w - 2 * pad, line);
    PanelCardInstruct->setGeometry(pad + 20, pad + line + 6, w - 2 * pad - 40, line);
    // The card is at most 240 by 170 pixels and the white face is inset 14 pixels from its edges.
    const int cardWidth = std::min(w - 40, 240);
    const int cardHeight = std::min(h / 2, 170);
    imgCards->setGeometry((w - cardWidth) / 2, pad + 2 * line + 16, cardWidth, cardHeight);
    PanelCardText->setGeometry(14, 14, cardWidth - 28, cardHeight - 28);
    for (TClickLabel* l : lblCards) {
        l->setFont(MakeFont(FontScheme.Main, true));
        l->resize(cardWidth - 28, line);
    }
    // Only a face-down card has its single line re-centred; a drawn card keeps the line places
    // CardsClick gave it, resized to the new width.
    if (CardDrawn == -1)
        lblCards[0]->setGeometry(0, (cardHeight - 28 - line) / 2, cardWidth - 28, line);
    const int cardBottom = imgCards->geometry().bottom() + 10;
    PanelCardInstruct1->setGeometry(pad + 20, cardBottom, w - 2 * pad - 40, line);
    PanelCardInstruct2->setGeometry(pad + 20, cardBottom, w - 2 * pad - 40, line);
    bnCardContinue->setGeometry((w - 140) / 2, cardBottom + line + 10, 140, line + 4);

    // The computer's turn.
    PanelPlayerGusmaro->setGeometry(pad, pad, w - 2 * pad, line);
    lblGusmaroThrow->setGeometry(pad, pad + 2 * line, w - 2 * pad, line);
    lblGusmaroPoints->setGeometry(pad, pad + 3 * line, w - 2 * pad, line);
    bnGusmaroContinue->setGeometry((w - 140) / 2, pad + 5 * line, 140, line + 4);

    // Each panel's content, laid out from the top, is moved down to its middle.
    for (QFrame* f : CentrePanels())
        CentreContent(f);
    // A move on offer gets its arrows re-placed for the new sizes; during a free move none are
    // shown.
    if (MoveAllowed && !FreeMove && !PanelRoll->isHidden() && !PanelMoveInstruct->isHidden())
        ShowArrows();
}

// The two option panels under the move instruction, then the footer. A slot name too long for
// its panel on one line breaks onto a second where the die panel has room for the taller
// panels, so that it keeps a larger size; both panels then take the extra line.
void TfrmBoardGame::LayOutOptionPanels()
{
    // The option line height is two pixels less than an ordinary line.
    const QFontMetrics fm(MakeFont(FontScheme.Main));
    const int line = fm.height() + 6;
    const int optionLine = fm.height() + 4;
    const int textWidth = PanelMoveInstruct->width();
    const int optionWidth = (textWidth - 8) / 2;
    const int lineWidth = optionWidth - 2;
    // The panels under the instruction line, then the two footer lines.
    const int panelTop = line + 6;
    // A panel is the heading line, the name lines, the points line and 8 pixels: with a 16-pixel
    // font, 70 pixels for one name line and 90 for two.
    auto panelHeight = [&](int nameLines) { return line + (nameLines + 1) * optionLine + 8; };
    // Two-line names are allowed only when the taller panels and the two footer lines still end
    // inside the die panel, above its arrow margin plus 10 pixels.
    const int twoLineBottom = PanelMoveInstruct->y() + panelTop + panelHeight(2) + 6 + 2 * line + 4;
    const bool room = twoLineBottom <= PanelRoll->height() - ArrowMargin + 10;
    const std::array panels{std::tuple{PanelOption1, &lblOption1, 0}, std::tuple{PanelOption2, &lblOption2, optionWidth + 8}};
    std::array<QFont, 2> nameFonts;
    bool twoLines = false;
    for (size_t k = 0; k < panels.size(); ++k) {
        const QString name = (*std::get<1>(panels[k]))[1]->text();
        nameFonts[k] = OptionLineFont(name, lineWidth, room);
        // If either name needs two lines, both panels take two, so the two panels stay the same
        // height.
        twoLines = twoLines || QFontMetrics(nameFonts[k]).horizontalAdvance(name) > lineWidth;
    }
    const int nameLines = twoLines ? 2 : 1;
    const int nameHeight = nameLines * optionLine;
    for (size_t k = 0; k < panels.size(); ++k) {
        const auto [panel, labels, x] = panels[k];
        panel->setGeometry(x, panelTop, optionWidth, panelHeight(nameLines));
        (*labels)[0]->setGeometry(2, 2, optionWidth - 4, line);
        (*labels)[1]->setFont(nameFonts[k]);
        (*labels)[1]->setWordWrap(twoLines);
        (*labels)[1]->setGeometry(1, 2 + line, optionWidth - 2, nameHeight);
        (*labels)[2]->setWordWrap(false);
        (*labels)[2]->setFont(OptionLineFont((*labels)[2]->text(), lineWidth, false));
        (*labels)[2]->setGeometry(1, 2 + line + nameHeight, optionWidth - 2, optionLine);
    }
    const int footerTop = PanelOption1->geometry().bottom() + 6;
    lblMoveFooter1->setGeometry(0, footerTop, textWidth, line);
    lblMoveFooter2->setGeometry(0, footerTop + line, textWidth, line);
    // The move panel shrinks to its content, so CentreContent measures the real content.
    PanelMoveInstruct->resize(textWidth, footerTop + 2 * line + 4);
}

void TfrmBoardGame::CentreContent(QFrame* panel)
{
    // The panels are laid out from their top; the content then moves down to the middle.
    // The arrows stay at the edges.
    QList<QWidget*> children;
    // Hidden children count as well, so the centring does not change as the instructions and
    // options show and hide.
    int top = panel->height();
    int bottom = 0;
    for (QObject* o : panel->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || std::find(imgArrow1.begin(), imgArrow1.end(), w) != imgArrow1.end() ||
            std::find(imgArrow2.begin(), imgArrow2.end(), w) != imgArrow2.end())
            continue;
        children << w;
        top = std::min(top, w->y());
        bottom = std::max(bottom, w->y() + w->height());
    }
    // The content is centred vertically: on a 500-pixel panel with content from 30 to 330 it moves
    // down 70. Content that already reaches past the middle is not moved up.
    const int shift = (panel->height() - (bottom - top)) / 2 - top;
    if (shift <= 0)
        return;
    for (QWidget* w : children)
        w->move(w->x(), w->y() + shift);
}
