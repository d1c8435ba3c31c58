// The application shell: start-up in a folder of its own, window sizing on faked screens,
// the tool bar, switching screens, the minimum size, and the data file written at close.
// Every message is answered with "O.K." and recorded.

#include "AppFixture.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"

#include "AppGlobals.h"
#include "FontScheme.h"
#include "LX_Data.h"
#include "LX_Options.h"
#include "LX_PuzzlesMain.h"
#include "Platform.h"
#include "QtText.h"
#include "ScreenForm.h"
#include "ShowMsg.h"
#include "WindowRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <span>

#ifdef __linux__
#include <csignal>
#include <filesystem>
#endif

namespace {

// Expected text of the message shown when a resize is refused because the width would fall below
// the font mode's minimum; the tests compare program.messages() against it.
const QString WidthMessage = "You have reached the minimum screen width for your current font size.";
// The same for the height; a resize that breaks only the height minimum is reported with this
// message alone.
const QString HeightMessage = "You have reached the minimum screen height for your current font size.";
// Expected text when closing cannot write the data file. The tests raise it by removing the
// folder, by making the folder a plain file, and by capping the file size.
const QString WriteError = "Error occurred while writing the preferences file.";
// As the message label shows it: each LF CR pair is one line break.
const QString ExtraLargeFontsWarning =
    "Your computer font size is set at extra large fonts.\n\n"
    "The program is optimized for regular and large fonts.\n\n"
    "All text will be easily readable, but using this font size may result in some characters being "
    "truncated at the bottom of the text.";

// Fill of a selected tool-bar box, as BoxColour samples it; each unselected box reads White.
const QColor Navy(0x00, 0x00, 0x80);
const QColor White(0xFF, 0xFF, 0xFF);

// Reads the preferences record from the head of a saved data file. A file shorter than
// PreferencesSize, including a missing one read as empty, gives a default-constructed
// TPreferences, so its fields read as their defaults rather than as stale values.
template <class Path>  // as text or by its bytes
TPreferences PreferencesIn(const Path& path)
{
    // Only the first PreferencesSize bytes are handed to ReadPreferences; any bytes after the
    // record are ignored here.
    const QByteArray bytes = FileBytes(path);
    if (bytes.size() < qsizetype(PreferencesSize))
        return {};
    return ReadPreferences(
        std::span<const uint8_t, PreferencesSize>(reinterpret_cast<const uint8_t*>(bytes.constData()), PreferencesSize));
}

// Samples one pixel two in from the top-left corner of a rendered copy of the box, inside its
// fill, to tell Navy (selected) from White without reading any state of the box.
QColor BoxColour(TToolBarBox* box)
{
    return QColor(box->grab().toImage().pixel(2, 2));
}

// Clicks the centre of the box widget itself, so a panel raised over the tool bar still takes the
// click only if it actually covers that widget.
void ClickBox(TfrmMain& main, int box)
{
    QTest::mouseClick(main.Boxes[box], Qt::LeftButton, {}, main.Boxes[box]->rect().center());
}

}  // namespace

// Two groups of tests. The pure sizing functions are driven with faked ScreenFigures and need no
// window. The "real window" tests each build an AppFixture, optionally write a data file first,
// start the program and inspect TfrmMain, the globals it sets and the messages it recorded.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function.
    void init();
    // Runs once after the last test.
    void cleanupTestCase();

    // Sizing rules
    void defaultPlacement_data();
    void defaultPlacement();
    void defaultPlacementFitsTheUsableArea();
    void usableAreaOfEachMonitor_data();
    void usableAreaOfEachMonitor();
    void restoredPlacement_data();
    void restoredPlacement();
    void resizeRule_data();
    void resizeRule();
    void toolBarHeightGrowsWithTheWindow();
    void toolBarBoxesOfAThousandPixelBar();
    void toolBarGapsRoundHalvesToEven();
    void toolBarBoxesNeverOverlap();
    void fontFilesForMissingFaces();

    // The real window
    void firstStartTakesTheDefaultSize_data();
    void firstStartTakesTheDefaultSize();
    void savedGeometryIsRestored_data();
    void savedGeometryIsRestored();
    void extraLargeFontsAreWarnedOfAtStartUp();
    void toolBarAndPageFollowTheWindow();
    void coveredToolBarIgnoresClicks();
    void startUpOverviewIgnoresScreenClicks();
    void startUpPagesKeepTheKeyboard();
    void optionsBoxSelectsOptions();
    void leavingOptionsShowsTheNextScreenTwice();
    void onlyTheScreenOnViewHoldsTheFocus();
    void resizeBelowTheMinimumSnapsBackWithAMessage();
    void nominalFontsShrinkFreelyAt96Dpi();
    void closeWritesTheDataFile_data();
    void closeWritesTheDataFile();
    void closeBeforeSetUpKeepsTheFirstRun();
    void failedWriteIsReported();
    void failedWriteKeepsTheOldFile();
    void damagedFileIsKeptAndReportedOnce();
};

void TestMainWindow::init()
{
    // Zeroes these two global counters before each test so counts left by an earlier test are not
    // carried over.
    OptionsShown = 0;
    QuickHintsOpen = 0;
}

void TestMainWindow::cleanupTestCase()
{
    // Clears any faked screen figures so later code sees the real screens again.
    SetScreenFiguresOverride(std::nullopt);
}

// Each row gives a screen, the panels that take part of it, the pixels per inch and the window
// manager's frame, and expects the client rectangle and the font mode. Worked row: 1280 x 1024 at
// 96 with no frame gives 1260 x 960 centred, left (1280-1260)/2 = 10 and top (1024-960)/2 = 32.
void TestMainWindow::defaultPlacement_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QMargins>("panels");
    QTest::addColumn<int>("ppi");
    QTest::addColumn<QMargins>("frame");
    // Left and top are where the outer frame starts; width and height are the client area inside
    // it.
    QTest::addColumn<QRect>("window");  // the frame's top-left, the client size
    QTest::addColumn<int>("mode");

    const QMargins none;
    // Frame widths left, top (title bar), right, bottom.
    const QMargins framed(1, 20, 1, 4);  // as openbox frames a window
    const QMargins taskBar(0, 0, 0, 30);
    const QMargins bottomPanel(0, 0, 0, 44);
    QTest::newRow("1280x1024 at 96") << QSize(1280, 1024) << none << 96 << none << QRect(10, 32, 1260, 960) << 2;
    // Outer size 1262 x 984: left (1280-1262)/2 = 9, top (1024-984)/2 = 20.
    QTest::newRow("1280x1024 framed") << QSize(1280, 1024) << none << 96 << framed << QRect(9, 20, 1260, 960) << 2;
    // The task bar leaves 994 rows, so the top is (994-984)/2 = 5.
    QTest::newRow("1280x1024 task bar framed") << QSize(1280, 1024) << taskBar << 96 << framed
                                               << QRect(9, 5, 1260, 960) << 2;
    QTest::newRow("1280x1024 at 144") << QSize(1280, 1024) << none << 144 << none << QRect(10, 32, 1260, 960) << 2;
    // With no frame, 1260 x 960 exactly fills a screen of that size.
    QTest::newRow("1260x960 exactly") << QSize(1260, 960) << none << 96 << none << QRect(0, 0, 1260, 960) << 2;
    // A 1262-wide frame cannot fit in 1260, so the next size down, 1000 x 720, is used: outer 1002
    // x 744, left (1260-1002)/2 = 129, top (960-744)/2 = 108.
    QTest::newRow("1260x960 framed") << QSize(1260, 960) << none << 96 << framed << QRect(129, 108, 1000, 720) << 2;
    // The dock leaves 1232 columns starting at 48. 1262 does not fit, so 1000 x 720 is used: left
    // 48 + (1232-1002)/2 = 163, top (1024-744)/2 = 140.
    QTest::newRow("1280x1024 left dock") << QSize(1280, 1024) << QMargins(48, 0, 0, 0) << 96 << framed
                                         << QRect(163, 140, 1000, 720) << 2;
    // A bottom panel or a top bar: the next size down where the frame would run under it.
    QTest::newRow("1366x768 bottom panel") << QSize(1366, 768) << bottomPanel << 96 << framed
                                           << QRect(282, 50, 800, 600) << 2;
    // 724 usable rows: the outer height 744 of 1000 x 720 does not fit, so 800 x 600 is used, with
    // outer 802 x 624, left (1366-802)/2 = 282 and top (724-624)/2 = 50.
    QTest::newRow("1366x768 bottom panel, no frame") << QSize(1366, 768) << bottomPanel << 96 << none
                                                     << QRect(183, 2, 1000, 720) << 2;
    // Without a frame, 720 fits in 724: left (1366-1000)/2 = 183, top (724-720)/2 = 2.
    QTest::newRow("1366x768 top bar") << QSize(1366, 768) << QMargins(0, 32, 0, 0) << 96 << framed
                                      << QRect(282, 88, 800, 600) << 2;
    // The top bar moves the usable area down 32, so the top is 32 + (736-624)/2 = 88.
    QTest::newRow("1280x720") << QSize(1280, 720) << none << 96 << framed << QRect(239, 48, 800, 600) << 2;
    // Too small for 800 x 600 with its frame: the window takes what the frame leaves.
    QTest::newRow("800x600") << QSize(800, 600) << none << 96 << framed << QRect(0, 0, 798, 576) << 2;
    // 800 - 2 = 798 and 600 - 24 = 576: the client is what remains inside the frame on the whole
    // screen.
    QTest::newRow("1280x985 task bar") << QSize(1280, 985) << taskBar << 96 << none << QRect(140, 117, 1000, 720)
                                       << 2;
    // The rows from here on also check the chosen font mode against the pixels per inch and screen
    // size. At 120 pixels per inch on 1024 x 768 the mode stays 2, while at 144 and 121 it is 1.
    QTest::newRow("1024x768 task bar at 120") << QSize(1024, 768) << taskBar << 120 << none
                                              << QRect(12, 9, 1000, 720) << 2;
    QTest::newRow("1024x768 at 144") << QSize(1024, 768) << none << 144 << none << QRect(12, 24, 1000, 720) << 1;
    QTest::newRow("1024x768 at 121") << QSize(1024, 768) << none << 121 << none << QRect(12, 24, 1000, 720) << 1;
    QTest::newRow("1024x749 task bar") << QSize(1024, 749) << taskBar << 96 << none << QRect(112, 59, 800, 600) << 2;
    QTest::newRow("999x800 at 96") << QSize(999, 800) << none << 96 << none << QRect(99, 100, 800, 600) << 2;
    // On the same 999-wide screen, 96 pixels per inch gives mode 2 but 97 and 120 give mode 1.
    QTest::newRow("999x800 at 97") << QSize(999, 800) << none << 97 << none << QRect(99, 100, 800, 600) << 1;
    QTest::newRow("999x800 at 120") << QSize(999, 800) << none << 120 << none << QRect(99, 100, 800, 600) << 1;
}

void TestMainWindow::defaultPlacement()
{
    QFETCH(QSize, screen);
    QFETCH(QMargins, panels);
    QFETCH(int, ppi);
    QFETCH(QMargins, frame);
    QFETCH(QRect, window);
    QFETCH(int, mode);

    // Panels are marked present only when some margin is non-zero; the screen's origin is 0,0.
    const ScreenFigures figures{screen.width(), screen.height(), ppi, !panels.isNull(), 0, 0, panels};
    const WindowPlacement p = DefaultWindowPlacement(figures, frame);
    QCOMPARE(QRect(p.Left, p.Top, p.Width, p.Height), window);
    QCOMPARE(p.FontSizeMode, mode);

    // The same on a screen that stands elsewhere on the desktop.
    const ScreenFigures elsewhere{screen.width(), screen.height(), ppi, false, -1280, 200, panels};
    const WindowPlacement moved = DefaultWindowPlacement(elsewhere, frame);
    QCOMPARE(QRect(moved.Left, moved.Top, moved.Width, moved.Height), window.translated(-1280, 200));
}

// A sweep over screen sizes from 780 to 1400 by 17 and from 580 to 1100 by 13, under four panel
// sets and three frames, checks that no placement breaks these rules.
void TestMainWindow::defaultPlacementFitsTheUsableArea()
{
    // Every screen, panel and frame: the frame lies within the usable area, a bigger size would
    // not have fitted, and the window is below 800 x 600 only where that would not fit.
    const QSize sizes[] = {{1000, 720}, {1260, 960}};
    for (const QMargins panels : {QMargins(), QMargins(0, 0, 0, 44), QMargins(0, 32, 0, 0), QMargins(60, 0, 0, 0)})
        for (const QMargins frame : {QMargins(), QMargins(1, 20, 1, 4), QMargins(4, 30, 4, 8)})
            for (int width = 780; width <= 1400; width += 17)
                for (int height = 580; height <= 1100; height += 13) {
                    const ScreenFigures screen{width, height, 96, false, 0, 0, panels};
                    const QRect usable = UsableArea(screen);
                    const WindowPlacement p = DefaultWindowPlacement(screen, frame);
                    // Left and top are the frame's corner. Adding the margins pushes the corner
                    // out by the frame, and translating back restores it, giving the outer
                    // rectangle at (Left, Top) with the framed size.
                    const QRect outer = QRect(p.Left, p.Top, p.Width, p.Height).marginsAdded(frame).translated(
                        frame.left(), frame.top());
                    const QString where = QString("%1x%2").arg(width).arg(height);
                    QVERIFY2(usable.contains(outer), qPrintable(where));
                    // The width is either 800, 1000 or more, or, on a screen too small for 800
                    // plus the frame, exactly what the frame leaves of the usable width.
                    QVERIFY2(p.Width == 800 || p.Width >= 1000 || p.Width == usable.width() - frame.left() - frame.right(),
                             qPrintable(where));
                    QVERIFY2(p.Height == 600 || p.Height >= 720 || p.Height == usable.height() - frame.top() - frame.bottom(),
                             qPrintable(where));
                    // A bigger width than the one chosen must fail to fit, in width or in height,
                    // once its frame is added.
                    for (const QSize bigger : sizes)
                        if (bigger.width() > p.Width)
                            QVERIFY2(bigger.width() + frame.left() + frame.right() > usable.width() ||
                                         bigger.height() + frame.top() + frame.bottom() > usable.height(),
                                     qPrintable(where));
                }
}

// Each row gives the monitors' geometries, what the toolkit reports as usable for each, any
// per-monitor work areas and any desktop-wide work area, and expects one usable rectangle per
// monitor in monitor order.
void TestMainWindow::usableAreaOfEachMonitor_data()
{
    // A laptop's 1366 x 768 screen with a bottom panel, a 1920 x 1080 monitor beside it; Qt
    // reports the whole of each screen as usable once there are two.
    QTest::addColumn<QList<QRect>>("monitors");
    QTest::addColumn<QList<QRect>>("toolkit");
    QTest::addColumn<QList<QRect>>("perMonitor");
    // A null QRect stands for no desktop area; the test leaves PublishedWorkAreas::Desktop empty
    // then.
    QTest::addColumn<QRect>("desktop");  // null: none published
    QTest::addColumn<QList<QRect>>("usable");

    // 727 = 768 - 41: the laptop's usable height under its panel in these rows.
    const QRect laptop(0, 0, 1366, 768), laptopArea(0, 0, 1366, 727);
    const QRect wide(1366, 0, 1920, 1080), wideArea(1366, 32, 1920, 1048);
    const QList<QRect> both{laptop, wide};
    QTest::newRow("one monitor, nothing published") << QList{laptop} << QList{laptopArea} << QList<QRect>{} << QRect()
                                                    << QList{laptopArea};
    QTest::newRow("one monitor, desktop area") << QList{laptop} << QList{laptop} << QList<QRect>{} << laptopArea
                                               << QList{laptopArea};
    QTest::newRow("two, per-monitor areas") << both << both << QList{laptopArea, wideArea} << QRect(0, 0, 3286, 727)
                                            << QList{laptopArea, wideArea};
    // Per-monitor areas published in the opposite order still map to the monitor each lies within.
    QTest::newRow("two, per-monitor areas in the other order") << both << both << QList{wideArea, laptopArea} << QRect()
                                                               << QList{laptopArea, wideArea};
    // A single published area spanning both monitors is not used, and each monitor falls back to
    // its whole geometry.
    QTest::newRow("two, a per-monitor area over both") << both << both << QList{QRect(0, 0, 3286, 727)} << QRect()
                                                       << both;
    // A desktop area lying within one monitor trims only that monitor, and the other keeps its
    // whole rectangle.
    QTest::newRow("two, desktop area within one") << both << both << QList<QRect>{} << laptopArea
                                                  << QList{laptopArea, wide};
    // A desktop area spanning both is cut to each monitor: the wide monitor's 1080 rows shrink to
    // the shared 727.
    QTest::newRow("two, desktop area over both") << both << both << QList<QRect>{} << QRect(0, 0, 3286, 727)
                                                 << QList{laptopArea, QRect(1366, 0, 1920, 727)};
    // With nothing published and two monitors, the toolkit's own figures are used as they stand.
    QTest::newRow("two, nothing published") << both << QList{laptopArea, wideArea} << QList<QRect>{} << QRect()
                                            << QList{laptopArea, wideArea};
}

void TestMainWindow::usableAreaOfEachMonitor()
{
    QFETCH(QList<QRect>, monitors);
    QFETCH(QList<QRect>, toolkit);
    QFETCH(QList<QRect>, perMonitor);
    QFETCH(QRect, desktop);
    QFETCH(QList<QRect>, usable);

    // The per-monitor list is copied in as given; the desktop area is added only for non-null
    // rows.
    PublishedWorkAreas published{{perMonitor.begin(), perMonitor.end()}, std::nullopt};
    if (!desktop.isNull())
        published.Desktop = desktop;
    const std::vector<QRect> areas =
        UsableMonitorAreas({monitors.begin(), monitors.end()}, {toolkit.begin(), toolkit.end()}, published);
    QCOMPARE(QList<QRect>(areas.begin(), areas.end()), usable);
}

// Each row gives a saved rectangle and mode, the primary screen, panels, pixels per inch, an
// optional second screen and a frame, and expects the restored client rectangle and a possibly
// corrected mode.
void TestMainWindow::restoredPlacement_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<int>("savedMode");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QMargins>("panels");
    QTest::addColumn<int>("ppi");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRect>("secondScreen");
    QTest::addColumn<QMargins>("frame");

    const QSize big(1280, 1024);
    QTest::newRow("fits") << QRect(10, 20, 1100, 800) << 2 << big << QMargins() << 96 << QRect(10, 20, 1100, 800) << 2
                          << QRect() << QMargins();
    // The width is raised to the 800 minimum, and the 700 height is kept.
    QTest::newRow("500x700") << QRect(10, 20, 500, 700) << 2 << big << QMargins() << 96 << QRect(10, 20, 800, 700) << 2
                             << QRect() << QMargins();
    QTest::newRow("height below 600") << QRect(10, 20, 900, 400) << 2 << big << QMargins() << 96
                                      << QRect(10, 20, 900, 600) << 2 << QRect() << QMargins();
    // Pulled up so the bottom fits: 1024 - 960 = 64.
    QTest::newRow("top 900 height 960") << QRect(0, 900, 1260, 960) << 2 << big << QMargins() << 96
                                        << QRect(0, 64, 1260, 960) << 2 << QRect() << QMargins();
    // Pulled left so the right edge fits: 1280 - 1000 = 280.
    QTest::newRow("left 500 width 1000") << QRect(500, 0, 1000, 720) << 2 << big << QMargins() << 96
                                         << QRect(280, 0, 1000, 720) << 2 << QRect() << QMargins();
    // Clamped to the screen's width, then placed at its left edge.
    QTest::newRow("wider than the screen") << QRect(100, 0, 1500, 720) << 2 << big << QMargins() << 96
                                           << QRect(0, 0, 1280, 720) << 2 << QRect() << QMargins();
    // Clamped to the usable height 1024 - 30 = 994.
    QTest::newRow("taller than the usable height") << QRect(0, 0, 1260, 1024) << 2 << big << QMargins(0, 0, 0, 30) << 96
                                                   << QRect(0, 0, 1260, 994) << 2 << QRect() << QMargins();
    // The whole frame comes within the screen, whatever the title bar shows.
    QTest::newRow("negative position") << QRect(-20, -10, 1000, 720) << 2 << big << QMargins() << 96
                                       << QRect(0, 0, 1000, 720) << 2 << QRect() << QMargins();
    // A place whose title bar shows on no screen comes onto the primary one.
    QTest::newRow("title bar above the screen") << QRect(100, -904, 1000, 720) << 2 << big << QMargins() << 96
                                                << QRect(100, 0, 1000, 720) << 2 << QRect() << QMargins();
    // A place off to the left of every screen is brought to the left edge, and its top is kept.
    QTest::newRow("left of every screen") << QRect(-3000, 100, 1000, 720) << 2 << big << QMargins() << 96
                                          << QRect(0, 100, 1000, 720) << 2 << QRect() << QMargins();
    // A title bar must show both tall enough and wide enough to take hold of.
    QTest::newRow("4 pixels of the title bar's height") << QRect(100, -20, 1000, 720) << 2 << big << QMargins() << 96
                                                        << QRect(100, 0, 1000, 720) << 2 << QRect() << QMargins();
    // Only 20 columns, -980 to -960+20, would show, which is too few, so the window comes to the
    // left edge.
    QTest::newRow("20 pixels of the title bar across") << QRect(-980, 100, 1000, 720) << 2 << big << QMargins() << 96
                                                       << QRect(0, 100, 1000, 720) << 2 << QRect() << QMargins();
    // A second screen: the arithmetic is done within the screen that shows the title bar.
    const QRect right(1280, 0, 1280, 1024);
    // The right-hand screen spans 1280 to 2560, and the saved place fits within it unchanged.
    QTest::newRow("closed on the right screen") << QRect(1500, 100, 1000, 720) << 2 << big << QMargins() << 96
                                                << QRect(1500, 100, 1000, 720) << 2 << right << QMargins();
    // Clamped within the right screen: 2560 - 1000 = 1560.
    QTest::newRow("past the right screen's edge") << QRect(2000, 100, 1000, 720) << 2 << big << QMargins() << 96
                                                  << QRect(1560, 100, 1000, 720) << 2 << right << QMargins();
    // The title bar shows on the left-hand screen, so the top is pulled up to 1024 - 720 = 304
    // there.
    QTest::newRow("below the left screen") << QRect(-1100, 900, 1000, 720) << 2 << big << QMargins() << 96
                                           << QRect(-1100, 304, 1000, 720) << 2 << QRect(-1280, 0, 1280, 1024) << QMargins();
    // The frame within the usable area: under no panel, off no screen, back from a screen
    // that is gone.
    const QMargins framed(1, 20, 1, 4);
    // The saved place lies on the missing screen and is pulled back onto the primary one so the
    // outer frame's right and bottom meet its edges: 1280 - 1002 = 278 and 1024 - 744 = 280.
    QTest::newRow("from a gone screen") << QRect(1500, 900, 1000, 720) << 2 << big << QMargins() << 96
                                        << QRect(278, 280, 1000, 720) << 2 << QRect() << framed;
    // 724 usable rows less the frame's 24 leaves a height of 700, at the top.
    QTest::newRow("bottom panel") << QRect(100, 40, 1000, 720) << 2 << QSize(1366, 768) << QMargins(0, 0, 0, 44)
                                  << 96 << QRect(100, 0, 1000, 700) << 2 << QRect() << framed;
    // The frame stays below the 32-row bar, so the top becomes 32.
    QTest::newRow("top bar") << QRect(100, 0, 900, 650) << 2 << QSize(1366, 768) << QMargins(0, 32, 0, 0) << 96
                             << QRect(100, 32, 900, 650) << 2 << QRect() << framed;
    // The frame stays right of the 60-column dock.
    QTest::newRow("left dock") << QRect(10, 10, 900, 650) << 2 << QSize(1366, 768) << QMargins(60, 0, 0, 0) << 96
                               << QRect(60, 10, 900, 650) << 2 << QRect() << framed;
    // The width shrinks by the frame's 2 columns: 1024 - 2 = 1022.
    QTest::newRow("as wide as the screen") << QRect(0, 0, 1024, 700) << 2 << QSize(1024, 768) << QMargins() << 96
                                           << QRect(0, 0, 1022, 700) << 2 << QRect() << framed;
    // The window keeps what the frame leaves of the whole screen: 798 x 576.
    QTest::newRow("800x600 screen") << QRect(30, 30, 800, 600) << 2 << QSize(800, 600) << QMargins() << 96
                                    << QRect(0, 0, 798, 576) << 2 << QRect() << framed;
    // On the second screen the bottom is pulled up the same way as on a single screen: 1024 - 744
    // = 280.
    QTest::newRow("right screen's bottom") << QRect(1500, 900, 1000, 720) << 2 << big << QMargins() << 96
                                           << QRect(1500, 280, 1000, 720) << 2 << right << framed;
    // Mode corrections by pixels per inch and width.
    QTest::newRow("96 mode 3 at 999") << QRect(0, 0, 999, 720) << 3 << big << QMargins() << 96 << QRect(0, 0, 999, 720)
                                      << 2 << QRect() << QMargins();
    QTest::newRow("96 mode 3 at 1000") << QRect(0, 0, 1000, 720) << 3 << big << QMargins() << 96
                                       << QRect(0, 0, 1000, 720) << 3 << QRect() << QMargins();
    QTest::newRow("96 mode 2 at 800") << QRect(0, 0, 800, 600) << 2 << big << QMargins() << 96 << QRect(0, 0, 800, 600)
                                      << 2 << QRect() << QMargins();
    // At 120, mode 3 needs 1260, so 1259 falls back to 2.
    QTest::newRow("120 mode 3 at 1259") << QRect(0, 0, 1259, 960) << 3 << big << QMargins() << 120
                                        << QRect(0, 0, 1259, 960) << 2 << QRect() << QMargins();
    QTest::newRow("120 mode 3 at 1260") << QRect(0, 0, 1260, 960) << 3 << big << QMargins() << 120
                                        << QRect(0, 0, 1260, 960) << 3 << QRect() << QMargins();
    // At 120 and only 900 wide, mode 3 falls all the way to mode 1.
    QTest::newRow("120 mode 3 at 900") << QRect(0, 0, 900, 720) << 3 << big << QMargins() << 120 << QRect(0, 0, 900, 720)
                                       << 1 << QRect() << QMargins();
    QTest::newRow("120 mode 2 at 1000") << QRect(0, 0, 1000, 720) << 2 << big << QMargins() << 120
                                        << QRect(0, 0, 1000, 720) << 2 << QRect() << QMargins();
    // At 144, mode 3 is never kept and becomes 2 at any width.
    QTest::newRow("144 mode 3 wide") << QRect(0, 0, 1260, 960) << 3 << big << QMargins() << 144
                                     << QRect(0, 0, 1260, 960) << 2 << QRect() << QMargins();
    QTest::newRow("144 mode 3 narrow") << QRect(0, 0, 800, 600) << 3 << big << QMargins() << 144 << QRect(0, 0, 800, 600)
                                       << 2 << QRect() << QMargins();
    // At 144, mode 2 needs 1260, so 1259 falls back to 1.
    QTest::newRow("144 mode 2 at 1259") << QRect(0, 0, 1259, 960) << 2 << big << QMargins() << 144
                                        << QRect(0, 0, 1259, 960) << 1 << QRect() << QMargins();
    QTest::newRow("144 mode 2 at 1260") << QRect(0, 0, 1260, 960) << 2 << big << QMargins() << 144
                                        << QRect(0, 0, 1260, 960) << 2 << QRect() << QMargins();
    // At 121, mode 1 is kept even on a 1260-wide window.
    QTest::newRow("121 mode 1 stays") << QRect(0, 0, 1260, 960) << 1 << big << QMargins() << 121
                                      << QRect(0, 0, 1260, 960) << 1 << QRect() << QMargins();
}

void TestMainWindow::restoredPlacement()
{
    QFETCH(QRect, saved);
    QFETCH(int, savedMode);
    QFETCH(QSize, screen);
    QFETCH(QMargins, panels);
    QFETCH(int, ppi);
    QFETCH(QRect, window);
    QFETCH(int, mode);
    QFETCH(QRect, secondScreen);
    QFETCH(QMargins, frame);

    // A second screen, when present, is at 96 pixels per inch with no panels and takes its origin
    // from the row.
    std::vector<ScreenFigures> screens{{screen.width(), screen.height(), ppi, !panels.isNull(), 0, 0, panels}};
    if (!secondScreen.isNull())
        screens.push_back(
            {secondScreen.width(), secondScreen.height(), 96, false, secondScreen.left(), secondScreen.top()});
    const WindowPlacement p = RestoredWindowPlacement(
        SavedGeometry{saved.left(), saved.top(), saved.width(), saved.height(), savedMode}, screens, frame);
    QCOMPARE(QRect(p.Left, p.Top, p.Width, p.Height), window);
    QCOMPARE(p.FontSizeMode, mode);
    // The start-up's own placing of the saved place agrees.
    QCOMPARE(WindowPlaceOnScreens(screens, saved.left(), saved.top(), p.Width, p.Height, frame),
             QPoint(p.Left, p.Top));
}

// Each row is a resize request at given pixels per inch and font mode, expecting the granted size
// and which axes were refused.
void TestMainWindow::resizeRule_data()
{
    QTest::addColumn<int>("ppi");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("current");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("result");
    QTest::addColumn<bool>("widthRefused");
    QTest::addColumn<bool>("heightRefused");

    QTest::newRow("96 mode 2 down to 800x600") << 96 << 2 << QSize(1260, 960) << QSize(800, 600) << QSize(800, 600)
                                               << false << false;
    QTest::newRow("96 mode 2 below 800x600") << 96 << 2 << QSize(1000, 720) << QSize(700, 500) << QSize(800, 600)
                                             << false << false;
    // 96 and mode 3: the floor is 1000 x 720.
    QTest::newRow("96 mode 3 width") << 96 << 3 << QSize(1000, 720) << QSize(999, 720) << QSize(1000, 720) << true
                                     << false;
    QTest::newRow("96 mode 3 height") << 96 << 3 << QSize(1000, 720) << QSize(1000, 719) << QSize(1000, 720)
                                      << false << true;
    // When either axis is refused, the whole request is dropped and the current size kept,
    // including the allowed taller height.
    QTest::newRow("96 mode 3 width refused, taller kept out") << 96 << 3 << QSize(1000, 720) << QSize(990, 800)
                                                       << QSize(1000, 720) << true << false;
    QTest::newRow("96 mode 3 height refused, wider kept out") << 96 << 3 << QSize(1000, 720) << QSize(1100, 700)
                                                       << QSize(1000, 720) << false << true;
    // At 97 pixels per inch, mode 2 already carries the 1000 x 720 floor.
    QTest::newRow("97 mode 2 width") << 97 << 2 << QSize(1000, 720) << QSize(999, 720) << QSize(1000, 720) << true
                                     << false;
    // At 120, mode 3's floor is 1260 x 960.
    QTest::newRow("120 mode 3 from 1260") << 120 << 3 << QSize(1260, 960) << QSize(1200, 960) << QSize(1260, 960)
                                          << true << false;
    QTest::newRow("120 mode 3 both") << 120 << 3 << QSize(1260, 960) << QSize(1100, 900) << QSize(1260, 960)
                                     << true << true;
    // A window already below the mode's floor resizes freely down to 800 with no refusal; 700 is
    // raised to 800.
    QTest::newRow("120 mode 3 already narrower") << 120 << 3 << QSize(1100, 960) << QSize(900, 960)
                                                 << QSize(900, 960) << false << false;
    QTest::newRow("120 mode 3 already narrower, below 800")
        << 120 << 3 << QSize(1100, 960) << QSize(700, 960) << QSize(800, 960) << false << false;
    QTest::newRow("120 mode 3 growing") << 120 << 3 << QSize(1260, 960) << QSize(1280, 1000) << QSize(1280, 1000)
                                        << false << false;
    // Rows with no minimum still keep the 800 x 600 floor and refuse nothing.
    QTest::newRow("120 mode 1 no minimum") << 120 << 1 << QSize(1000, 720) << QSize(800, 600) << QSize(800, 600)
                                           << false << false;
    // At 121 in mode 1 the floor is 1000 x 720, and both axes here are refused.
    QTest::newRow("121 mode 1") << 121 << 1 << QSize(1000, 720) << QSize(999, 719) << QSize(1000, 720) << true
                                << true;
    QTest::newRow("144 mode 2") << 144 << 2 << QSize(1260, 960) << QSize(1259, 960) << QSize(1260, 960) << true
                                << false;
    // At 144, mode 3 carries no floor beyond 800 x 600; neither does mode 0.
    QTest::newRow("144 mode 3 no minimum") << 144 << 3 << QSize(1260, 960) << QSize(800, 600) << QSize(800, 600)
                                           << false << false;
    QTest::newRow("mode 0 no minimum") << 120 << 0 << QSize(1260, 960) << QSize(800, 600) << QSize(800, 600)
                                       << false << false;
}

void TestMainWindow::resizeRule()
{
    QFETCH(int, ppi);
    QFETCH(int, mode);
    QFETCH(QSize, current);
    QFETCH(QSize, wanted);
    QFETCH(QSize, result);
    QFETCH(bool, widthRefused);
    QFETCH(bool, heightRefused);

    const ResizeDecision d =
        DecideResize(current.width(), current.height(), wanted.width(), wanted.height(), ppi, mode);
    QCOMPARE(QSize(d.Width, d.Height), result);
    QCOMPARE(d.WidthRefused, widthRefused);
    QCOMPARE(d.HeightRefused, heightRefused);
}

// The bar is 55 high up to a 639-row window, grows with the height from 640, and is capped at 65
// from 730 on.
void TestMainWindow::toolBarHeightGrowsWithTheWindow()
{
    QCOMPARE(ToolBarHeightFor(600), 55);
    QCOMPARE(ToolBarHeightFor(630), 55);
    QCOMPARE(ToolBarHeightFor(639), 55);
    QCOMPARE(ToolBarHeightFor(640), 56);
    QCOMPARE(ToolBarHeightFor(700), 62);
    QCOMPARE(ToolBarHeightFor(729), 64);
    QCOMPARE(ToolBarHeightFor(730), 65);
    QCOMPARE(ToolBarHeightFor(800), 65);
    QCOMPARE(ToolBarHeightFor(2000), 65);
}

// Box width b = (width + 80) / 11 in integers: (1000 + 80) / 11 = 98.
void TestMainWindow::toolBarBoxesOfAThousandPixelBar()
{
    const auto boxes = ToolBarBoxLayout(1000);
    const int b = (1000 + 80) / 11;
    QCOMPARE(b, 98);
    // The eight screen boxes sit edge to edge at multiples of 98, so the eighth ends at 7 * 98 +
    // 98 = 784.
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(boxes[i].Width, b);
        QCOMPARE(boxes[i].Left, i * b);  // the gap 2/13 rounds to nothing
    }
    // Help and Hints are 30 narrower, 68 each, and About is 20 narrower, 78; they run from 785
    // back to back (785 + 68 = 853, 853 + 68 = 921), so About ends at 999.
    QCOMPARE(boxes[BoxHelp].Width, b - 30);
    QCOMPARE(boxes[BoxHints].Width, b - 30);
    QCOMPARE(boxes[BoxAbout].Width, b - 20);
    QCOMPARE(boxes[BoxHelp].Left, 785);
    QCOMPARE(boxes[BoxHints].Left, 853);
    QCOMPARE(boxes[BoxAbout].Left, 921);
    // No box may start before the previous one ends.
    for (int i = 1; i < ToolBarBoxCount; ++i)
        QVERIFY(boxes[i].Left >= boxes[i - 1].Left + boxes[i - 1].Width);
    QVERIFY(boxes[0].Left >= 0);
    QVERIFY(boxes[BoxAbout].Left + boxes[BoxAbout].Width <= 1000);
}

void TestMainWindow::toolBarGapsRoundHalvesToEven()
{
    // 806: the right-hand gap is 1.5 and rounds to 2.
    auto boxes = ToolBarBoxLayout(806);
    QCOMPARE(boxes[7].Left, 560);
    QCOMPARE(boxes[BoxHelp].Left, 643);
    QCOMPARE(boxes[BoxHints].Left, 695);
    QCOMPARE(boxes[BoxAbout].Left, 747);
    // 802: the right-hand gap is 0.5 and rounds to 0.
    boxes = ToolBarBoxLayout(802);
    QCOMPARE(boxes[BoxHelp].Left, 641);
    QCOMPARE(boxes[BoxHints].Left, 691);
    QCOMPARE(boxes[BoxAbout].Left, 741);
    // 810: the screen-box gap is 10/13 and rounds to 1.
    boxes = ToolBarBoxLayout(810);
    QCOMPARE(boxes[1].Left, 81);
    QCOMPARE(boxes[7].Left, 7 * 81);
    QCOMPARE(boxes[BoxHelp].Left, 649);
}

void TestMainWindow::toolBarBoxesNeverOverlap()
{
    // Every width from 785 to 2600: the first box at 0, the widths as b, b - 30 and b - 20, and no
    // overlap.
    for (int w = 785; w <= 2600; ++w) {
        const auto boxes = ToolBarBoxLayout(w);
        const int b = (w + 80) / 11;
        QCOMPARE(boxes[0].Left, 0);
        for (int i = 0; i < ToolBarBoxCount; ++i)
            QCOMPARE(boxes[i].Width, i < 8 ? b : i == BoxAbout ? b - 20 : b - 30);
        for (int i = 1; i < ToolBarBoxCount; ++i)
            QVERIFY2(boxes[i].Left >= boxes[i - 1].Left + boxes[i - 1].Width,
                     qPrintable(QString("width %1, box %2").arg(w).arg(i)));
    }
}

// A font file is requested only when its face name is absent from the given list. Each of the two
// files depends on one face, the result keeps a fixed order, and names must match in full and in
// case, so near names do not count.
void TestMainWindow::fontFilesForMissingFaces()
{
    QCOMPARE(FontFilesToAdd({"DejaVu Sans", "Small Fonts", "Courier New"}), QStringList());
    QCOMPARE(FontFilesToAdd({"Courier New", "Arial"}), QStringList{"smalle.fon"});
    QCOMPARE(FontFilesToAdd({"Small Fonts", "Arial"}), QStringList{"cour.ttf"});
    QCOMPARE(FontFilesToAdd({}), (QStringList{"smalle.fon", "cour.ttf"}));
    // The names must match exactly.
    QCOMPARE(FontFilesToAdd({"small fonts", "Courier New Bold", "Courier"}), (QStringList{"smalle.fon", "cour.ttf"}));
}

// Each row: the screen, pixels per inch and panels of a first start, then the client size, font
// mode, usable height and LayoutExtraWidth expected afterwards.
void TestMainWindow::firstStartTakesTheDefaultSize_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<int>("ppi");
    QTest::addColumn<QMargins>("panels");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("usable");
    QTest::addColumn<int>("extraWidth");

    const QMargins taskBar(0, 0, 0, 30);
    // LayoutExtraWidth scales as 20 * ppi / 96 in these rows: 20 at 96, 20 * 120 / 96 = 25 and 20
    // * 144 / 96 = 30.
    QTest::newRow("1280x1024 at 96") << 1280 << 1024 << 96 << QMargins() << QSize(1260, 960) << 2 << 1024 << 20;
    QTest::newRow("1280x1024 task bar") << 1280 << 1024 << 96 << taskBar << QSize(1260, 960) << 2 << 994 << 20;
    QTest::newRow("1024x768 task bar at 120") << 1024 << 768 << 120 << taskBar << QSize(1000, 720) << 2 << 738
                                              << 25;
    QTest::newRow("1024x768 at 144") << 1024 << 768 << 144 << QMargins() << QSize(1000, 720) << 1 << 768 << 30;
    // The offscreen frame is 2 pixels all round: 720 and the frame fit 724, not 723.
    QTest::newRow("1366x768 bottom panel") << 1366 << 768 << 96 << QMargins(0, 0, 0, 44) << QSize(1000, 720) << 2
                                           << 724 << 20;
    QTest::newRow("1366x768 bottom panel 45") << 1366 << 768 << 96 << QMargins(0, 0, 0, 45) << QSize(800, 600) << 2
                                              << 723 << 20;
    // Less than 800 x 600 and its frame: the window takes what the frame leaves, and keeps it.
    QTest::newRow("800x600") << 800 << 600 << 96 << QMargins() << QSize(796, 596) << 2 << 600 << 20;
}

void TestMainWindow::firstStartTakesTheDefaultSize()
{
    QFETCH(int, screenWidth);
    QFETCH(int, screenHeight);
    QFETCH(int, ppi);
    QFETCH(QMargins, panels);
    QFETCH(QSize, size);
    QFETCH(int, mode);
    QFETCH(int, usable);
    QFETCH(int, extraWidth);

    // With no data file written first, the fixture's start is a first run.
    AppFixture program;
    const ScreenFigures screen{screenWidth, screenHeight, ppi, !panels.isNull(), 0, 0, panels};
    QVERIFY(program.Start(screen));
    TfrmMain& main = *program.main;

    QCOMPARE(main.size(), size);
    // The outer frame is centred within the usable area (offscreen windows have a thin frame too).
    const QRect frame = main.frameGeometry();
    const QRect area = UsableArea(screen);
    // The frame must be taller than the client, proving the offscreen frame is really there before
    // its centring is checked.
    QVERIFY(frame.height() > size.height());
    QCOMPARE(frame.topLeft(), QPoint(area.left() + (area.width() - frame.width()) / 2,
                                     area.top() + (area.height() - frame.height()) / 2));
    QVERIFY(area.contains(frame));
    // The size is checked again after a short wait, so a later resize from the event loop would be
    // caught.
    QTest::qWait(20);
    QCOMPARE(main.size(), size);
    QCOMPARE(Preferences.FontSizeMode, mode);
    // The main font is 8 points in mode 1 and 10 otherwise.
    QCOMPARE(MainFontSize, mode == 1 ? 8 : 10);
    // A first run keeps PrefsValid at 0 and writes no data file before closing.
    QCOMPARE(Preferences.PrefsValid, uint8_t(0));
    QCOMPARE(main.UsableScreenHeight, usable);
    QCOMPARE(LayoutExtraWidth, extraWidth);
    // The extra-large-fonts warning is recorded only above 120 pixels per inch.
    QCOMPARE(program.messages(), ppi > 120 ? QStringList{ExtraLargeFontsWarning} : QStringList{});
    QVERIFY(!QFile::exists(program.DataFile()));

    // The overview and set-up pages are up; no tool-bar box is selected.
    QCOMPARE(FormsReady, uint8_t(1));
    QCOMPARE(main.CurrentScreen, int(ScreenNone));
    QCOMPARE(main.frmOptions->ShowOverviewPage, uint8_t(1));
    QCOMPARE(main.frmOptions->ShowSetupPage, uint8_t(1));
    QCOMPARE(main.frmOptions->OpenedAtStart, uint8_t(1));
    QVERIFY(main.frmOptions->isVisible());
    QVERIFY(main.PanelToolBar->isVisible());
    QVERIFY(!main.PanelHide->isVisible());
    // No box is selected yet, so every box, including About, reads White.
    for (TToolBarBox* box : main.Boxes) {
        QVERIFY(box->isVisible());
        QCOMPARE(BoxColour(box), White);
    }
}

// Each row writes a data file with a saved rectangle and mode, starts on a 1280 x 1024 screen at
// the given pixels per inch, and expects the restored client rectangle and mode.
void TestMainWindow::savedGeometryIsRestored_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<int>("savedMode");
    QTest::addColumn<int>("ppi");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRect>("secondScreen");

    QTest::newRow("fits") << QRect(10, 20, 1100, 800) << 2 << 96 << QRect(10, 20, 1100, 800) << 2 << QRect();
    QTest::newRow("500x700") << QRect(10, 20, 500, 700) << 2 << 96 << QRect(10, 20, 800, 700) << 2 << QRect();
    // The offscreen frame is 2 pixels all round; it fits the screen too.
    QTest::newRow("top 900 height 960") << QRect(0, 900, 1260, 960) << 2 << 96 << QRect(0, 60, 1260, 960) << 2
                                        << QRect();
    QTest::newRow("mode 3 at 96") << QRect(5, 5, 1260, 960) << 3 << 96 << QRect(5, 5, 1260, 960) << 3 << QRect();
    QTest::newRow("mode 3 at 144") << QRect(0, 0, 1260, 960) << 3 << 144 << QRect(0, 0, 1260, 960) << 2 << QRect();
    // A damaged file's place above the screen, and a mode no screen offers.
    QTest::newRow("off every screen") << QRect(100, -904, 1000, 720) << -1 << 96 << QRect(100, 0, 1000, 720) << 2
                                      << QRect();
    QTest::newRow("closed on a second screen") << QRect(1500, 100, 1000, 720) << 2 << 96
                                               << QRect(1500, 100, 1000, 720) << 2 << QRect(1280, 0, 1280, 1024);
    // Pulled onto the primary screen so the frame meets its edges: 1280 - 1000 - 4 = 276 and 1024
    // - 720 - 4 = 300.
    QTest::newRow("from a screen that is gone") << QRect(1500, 900, 1000, 720) << 2 << 96
                                                << QRect(276, 300, 1000, 720) << 2 << QRect();
}

void TestMainWindow::savedGeometryIsRestored()
{
    QFETCH(QRect, saved);
    QFETCH(int, savedMode);
    QFETCH(int, ppi);
    QFETCH(QRect, window);
    QFETCH(int, mode);
    QFETCH(QRect, secondScreen);

    AppFixture program;
    if (!secondScreen.isNull())
        program.otherScreens = {{secondScreen.width(), secondScreen.height(), 96, false, secondScreen.left(), 0}};
    QVERIFY(program.WriteDataFile({saved.left(), saved.top(), saved.width(), saved.height(), savedMode}));
    QVERIFY(program.Start({1280, 1024, ppi, false}));
    TfrmMain& main = *program.main;

    QCOMPARE(QRect(main.pos(), main.size()), window);
    // The frame must lie wholly on the primary screen or wholly on the last of all screens, the
    // extra one when it exists.
    QVERIFY(ScreenArea(CurrentScreenFigures()).contains(main.frameGeometry()) ||
            ScreenArea(AllScreenFigures().back()).contains(main.frameGeometry()));
    // A valid file marks the preferences valid, and the stored size is the restored one, not the
    // saved one.
    QCOMPARE(Preferences.PrefsValid, uint8_t(1));
    QCOMPARE(Preferences.FontSizeMode, mode);
    QCOMPARE(Preferences.WindowWidth, window.width());
    QCOMPARE(Preferences.WindowHeight, window.height());
    // Mode 3 uses a 12-point main font; the others checked here use 10.
    QCOMPARE(MainFontSize, mode == 3 ? 12 : 10);
    QCOMPARE(HeaderFontName, QString(mode == 3 ? "Ariel" : "MS Sans Serif"));
    // The tool bar carries the grid font of the mode.
    QCOMPARE(main.PanelToolBar->font().family(), GridFontName);
    QCOMPARE(main.PanelToolBar->font().pointSize(), GridFontSize);
    QCOMPARE(program.messages(), ppi > 120 ? QStringList{ExtraLargeFontsWarning} : QStringList{});

    // Straight to Word Lists, its box selected.
    QCOMPARE(main.CurrentScreen, int(ScreenWordLists));
    QCOMPARE(main.frmOptions->OpenedAtStart, uint8_t(0));
    QCOMPARE(main.frmOptions->ShowSetupPage, uint8_t(0));
    QCOMPARE(BoxColour(main.Boxes[0]), Navy);
    QCOMPARE(BoxColour(main.Boxes[7]), White);
}

void TestMainWindow::extraLargeFontsAreWarnedOfAtStartUp()
{
    AppFixture program;
    QVERIFY(program.Start({1280, 1024, 144, false}));
    QCOMPARE(program.messages(), QStringList{ExtraLargeFontsWarning});
    // The warning must be shown before start-up has finished.
    QCOMPARE(program.shown[0].StartedUp, false);  // before the tables are built and the first screen shown
    // The first fixture is stopped before a second one is built in the same test.
    program.Stop();

    // 120 pixels per inch is still large fonts: no warning.
    AppFixture program2;
    QVERIFY(program2.Start({1280, 1024, 120, false}));
    QCOMPARE(program2.messages(), QStringList());
}

void TestMainWindow::toolBarAndPageFollowTheWindow()
{
    AppFixture program;
    // A valid 1000 x 720 file, so the window starts at that size without the first-run pages.
    QVERIFY(program.WriteDataFile({0, 0, 1000, 720, 2}));
    QVERIFY(program.Start());
    TfrmMain& main = *program.main;
    QCOMPARE(main.size(), QSize(1000, 720));

    const auto boxes = ToolBarBoxLayout(1000);
    // The bar spans the full width, and at a 720-row window it is 64 high.
    QCOMPARE(main.PanelToolBar->geometry(), QRect(0, 0, 1000, 64));
    for (int i = 0; i < ToolBarBoxCount; ++i) {
        // Each box gets the column that ToolBarBoxLayout gives for the window's width, spans the
        // bar's full height, and lies inside the bar.
        QCOMPARE(main.Boxes[i]->geometry(), QRect(boxes[i].Left, 0, boxes[i].Width, 64));
        QVERIFY(main.PanelToolBar->rect().contains(main.Boxes[i]->geometry()));
    }
    // The page is 9 narrower than the window (1000 - 9 = 991), starts under the bar, and runs 3
    // rows past the window: 720 - 64 + 3 = 659.
    QCOMPARE(PageWidth, 991);
    QCOMPARE(PageTop, 64);
    QCOMPARE(PageLeft, 0);
    QCOMPARE(PageHeight, 720 - 64 + 3);

    struct Step {
        QSize size;
        int toolBar;
    };
    // Each step resizes the window and gives the bar height that ToolBarHeightFor yields for that
    // height.
    for (const Step step : {Step{{1000, 700}, 62}, Step{{1000, 800}, 65}, Step{{1000, 630}, 55}, Step{{800, 600}, 55},
                            Step{{1200, 900}, 65}}) {
        main.resize(step.size);
        QTRY_COMPARE(main.size(), step.size);
        QCOMPARE(main.PanelToolBar->height(), step.toolBar);
        QCOMPARE(main.PanelToolBar->width(), step.size.width());
        for (TToolBarBox* box : main.Boxes) {
            QCOMPARE(box->y(), 0);
            QCOMPARE(box->height(), step.toolBar);
        }
        QCOMPARE(main.Boxes[BoxAbout]->geometry().left(), ToolBarBoxLayout(step.size.width())[BoxAbout].Left);
        // The page width is never under 795, so at 800 wide it is 795 and not 800 - 9 = 791.
        QCOMPARE(PageWidth, std::max(step.size.width() - 9, 795));
        QCOMPARE(PageTop, step.toolBar);
        QCOMPARE(PageHeight, step.size.height() - step.toolBar + 3);
        // The covering panel sticks out one pixel beyond the bar's top and left and is one taller
        // than the bar.
        QCOMPARE(main.PanelHide->geometry(), QRect(-1, -1, step.size.width() + 1, step.toolBar + 1));
        // The screen on view fills the page.
        if (main.CurrentScreenForm)
            QCOMPARE(main.CurrentScreenForm->geometry(), QRect(PageLeft, PageTop, PageWidth, PageHeight));
    }
    QCOMPARE(program.messages(), QStringList());
}

void TestMainWindow::coveredToolBarIgnoresClicks()
{
    AppFixture program;
    // A valid file, so the window starts on Word Lists with the tool bar live.
    QVERIFY(program.WriteDataFile({0, 0, 1260, 960, 2}));
    QVERIFY(program.Start());
    TfrmMain& main = *program.main;
    QCOMPARE(main.CurrentScreen, int(ScreenWordLists));

    // With the covering panel raised over the bar, a click on the Options box reaches neither the
    // box nor the screen switch.
    main.PanelHide->show();
    main.PanelHide->raise();
    ClickBox(main, 7);
    QCOMPARE(main.CurrentScreen, int(ScreenWordLists));
    QVERIFY(!main.frmOptions->isVisible());
    QCOMPARE(BoxColour(main.Boxes[7]), White);

    // Once the panel is hidden, the same click switches to Options.
    main.PanelHide->hide();
    ClickBox(main, 7);
    QCOMPARE(main.CurrentScreen, int(ScreenOptions));
}

void TestMainWindow::startUpOverviewIgnoresScreenClicks()
{
    AppFixture program;
    // Crosswords is made to count its shows, so a click that showed it would be seen.
    program.countingScreens = {ScreenCrosswords};
    QVERIFY(program.Start());
    TfrmMain& main = *program.main;
    QCOMPARE(main.frmOptions->OpenedAtStart, uint8_t(1));
    TScreenForm* const before = main.CurrentScreenForm;
    const int crosswordsShows = main.Screens[ScreenCrosswords]->FormShowCount();

    // During the start-up overview, neither screen boxes nor About change the screen or the form
    // on view, and Crosswords is never shown.
    for (int box : {7, 2, 0, BoxAbout}) {
        ClickBox(main, box);
        QCOMPARE(main.CurrentScreen, int(ScreenNone));
        QCOMPARE(main.CurrentScreenForm, before);
    }
    QCOMPARE(main.Screens[ScreenCrosswords]->FormShowCount(), crosswordsShows);
    QVERIFY(main.frmOptions->isVisible());
}

// Tab (or Shift+Tab) from the focus until it comes back: every stop, or none when a stop
// falls outside the page.
QList<QWidget*> TabRound(QWidget* page, bool backwards = false)
{
    // Stops after 40 tab presses without returning to the start, so a tab order that never comes
    // back to its start ends the loop with an empty result.
    QList<QWidget*> stops;
    QWidget* const start = QApplication::focusWidget();
    // A focus outside the page gives no stops at all.
    if (!start || !page->isAncestorOf(start))
        return stops;
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* now = QApplication::focusWidget();
        if (!now || !page->isAncestorOf(now)) {
            qWarning() << "the focus left the page for" << now;
            return {};
        }
        stops << now;
        // The start widget is recorded as the last stop, so a full round includes it once.
        if (now == start)
            return stops;
    }
    return {};  // never came back
}

void TestMainWindow::startUpPagesKeepTheKeyboard()
{
    AppFixture program;
    QVERIFY(program.Start());
    TfrmMain& main = *program.main;
    TfrmOptions& options = program.options();
    QWidget* wordLists = main.Screens[ScreenWordLists];
    QVERIFY(wordLists && wordLists->isVisible());
    // The window must be active before keyboard focus can be checked.
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    // The overview: "Continue" and the box, round and round, both ways.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(options.bnContinue));
    for (bool backwards : {false, true}) {
        const QList<QWidget*> stops = TabRound(options.PanelInstruct, backwards);
        QVERIFY(stops.contains(static_cast<QWidget*>(options.cbOverview2)));
        // Exactly two stops each way: "Continue" and the check box, with nothing of the screen
        // behind.
        QCOMPARE(stops.size(), 2);
    }

    // Enter presses the focused "Continue" (the keypad's Enter below), as Space does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The set-up page: its own controls, "Continue" among them, and nothing of Word Lists.
    QVERIFY(options.PanelChangeIt->isVisible());
    QVERIFY(options.PanelChangeIt->isAncestorOf(QApplication::focusWidget()));
    for (bool backwards : {false, true}) {
        const QList<QWidget*> stops = TabRound(options.PanelChangeIt, backwards);
        QVERIFY(stops.contains(static_cast<QWidget*>(options.bnEndSetupOK)));
        QVERIFY(stops.contains(static_cast<QWidget*>(options.cbOverview)));
    }

    // Once the set-up is confirmed, Word Lists takes the keyboard again.
    options.bnEndSetupOK->setFocus();
    // The keypad's Enter on the set-up page's confirming button ends the set-up.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(main.CurrentScreen, int(ScreenWordLists));
    QVERIFY(wordLists->isEnabled());
    // Focus moves to Word Lists through the event loop, so the check waits for it.
    QTRY_VERIFY(wordLists->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(!TabRound(wordLists).isEmpty());
}

void TestMainWindow::optionsBoxSelectsOptions()
{
    AppFixture program;
    QVERIFY(program.WriteDataFile({0, 0, 1260, 960, 2}));
    QVERIFY(program.Start());
    TfrmMain& main = *program.main;
    QCOMPARE(BoxColour(main.Boxes[0]), Navy);
    QCOMPARE(BoxColour(main.Boxes[7]), White);
    // The current show count, so the single new show on clicking Options can be counted.
    const int optionsShows = main.frmOptions->FormShowCount();

    ClickBox(main, 7);
    QCOMPARE(main.CurrentScreen, int(ScreenOptions));
    QCOMPARE(main.CurrentScreenForm, static_cast<TScreenForm*>(main.frmOptions));
    QVERIFY(main.frmOptions->isVisible());
    // Opening Options from the bar goes to the set-up page, not the overview.
    QCOMPARE(main.frmOptions->ShowSetupPage, uint8_t(1));
    QCOMPARE(main.frmOptions->ShowOverviewPage, uint8_t(0));
    QCOMPARE(main.frmOptions->FormShowCount(), optionsShows + 1);
    // The Options form fills the page rectangle the tool-bar layout set.
    QCOMPARE(main.frmOptions->geometry(), QRect(PageLeft, PageTop, PageWidth, PageHeight));
    QCOMPARE(BoxColour(main.Boxes[7]), Navy);
    // Only the Options box reads Navy; all others read White.
    for (int box = 0; box < ToolBarBoxCount; ++box)
        if (box != 7)
            QCOMPARE(BoxColour(main.Boxes[box]), White);
    // Word Lists is hidden once Options is on view.
    if (main.Screens[ScreenWordLists])
        QVERIFY(!main.Screens[ScreenWordLists]->isVisible());
    // Help and Hints are never selected, and do not change the screen.
    ClickBox(main, BoxHints);
    QCOMPARE(main.CurrentScreen, int(ScreenOptions));
    QCOMPARE(BoxColour(main.Boxes[BoxHints]), White);
}

// A hidden screen never keeps the keyboard: from a control of each screen to every other screen,
// and through Options' pages, the focus lands on the screen on view.
void TestMainWindow::onlyTheScreenOnViewHoldsTheFocus()
{
    AppFixture program;
    QVERIFY(program.WriteDataFile({0, 0, 1260, 960, 2}));
    QVERIFY(program.Start());
    TfrmMain& main = *program.main;
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // True only when the focused widget is visible and lies inside the given page.
    const auto onView = [](QWidget* page) {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->isVisible() && page->isAncestorOf(focus);
    };
    // The eight screen boxes and About; Help and Hints do not change the screen, so they are left
    // out.
    const int boxes[] = {0, 1, 2, 3, 4, 5, 6, 7, BoxAbout};
    for (int from : boxes)
        for (int to : boxes) {
            ClickBox(main, from);
            // The tab moves the focus into the screen just opened, so the next switch must move it
            // away from a control that is about to be hidden.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // on to one of its controls
            ClickBox(main, to);
            QVERIFY2(onView(main.CurrentScreenForm), qPrintable(QStringLiteral("box %1 to %2").arg(from).arg(to)));
        }

    TfrmOptions& options = program.options();
    // Within Options, the focus must follow a switch from the set-up page to the search page and
    // back.
    ClickBox(main, 7);
    QTest::mouseClick(options.bnSearch, Qt::LeftButton);
    QVERIFY(onView(options.PanelSearchIt));
    // The button is focused first so that the return starts from a control on the page being
    // hidden.
    options.bnReturn->setFocus();
    QTest::mouseClick(options.bnReturn, Qt::LeftButton);
    QVERIFY(onView(options.PanelChangeIt));
}

void TestMainWindow::leavingOptionsShowsTheNextScreenTwice()
{
    AppFixture program;
    // Word Lists and Crosswords both count their shows.
    program.countingScreens = {ScreenWordLists, ScreenCrosswords};
    QVERIFY(program.WriteDataFile({0, 0, 1260, 960, 2}));
    QVERIFY(program.Start());
    TfrmMain& main = *program.main;
    QCOMPARE(main.CurrentScreen, int(ScreenWordLists));
    TScreenForm* crosswords = main.Screens[ScreenCrosswords];
    int shows = crosswords->FormShowCount();

    ClickBox(main, 2);  // from Word Lists
    QCOMPARE(main.CurrentScreen, int(ScreenCrosswords));
    // Switching between screens shows the target once.
    QCOMPARE(crosswords->FormShowCount(), shows + 1);
    QVERIFY(crosswords->isVisible());
    QVERIFY(!main.Screens[ScreenWordLists]->isVisible());
    QCOMPARE(BoxColour(main.Boxes[2]), Navy);

    ClickBox(main, 7);
    // The count is taken afresh once Options is on view, and Crosswords is hidden.
    shows = crosswords->FormShowCount();
    QVERIFY(!crosswords->isVisible());
    ClickBox(main, 2);  // from Options
    // Leaving Options shows the next screen twice, and Options is hidden.
    QCOMPARE(crosswords->FormShowCount(), shows + 2);
    QVERIFY(!main.frmOptions->isVisible());

    // Clicking the box of the screen already on view shows it once more.
    ClickBox(main, 2);  // the screen on view is shown again
    QCOMPARE(crosswords->FormShowCount(), shows + 3);
    QVERIFY(crosswords->isVisible());

    // Going to Word Lists and back adds one show.
    ClickBox(main, 0);
    ClickBox(main, 2);
    QCOMPARE(crosswords->FormShowCount(), shows + 4);
}

void TestMainWindow::resizeBelowTheMinimumSnapsBackWithAMessage()
{
    AppFixture program;
    // Saved in mode 3 at 1270 x 1000, which at 120 pixels per inch is above the 1260 x 960 floor.
    QVERIFY(program.WriteDataFile({0, 0, 1270, 1000, 3}));
    QVERIFY(program.Start({1280, 1024, 120, false}));
    TfrmMain& main = *program.main;
    QCOMPARE(main.size(), QSize(1270, 1000));
    QCOMPARE(Preferences.FontSizeMode, 3);
    QCOMPARE(program.messages(), QStringList());
    // The window manager is told the minimum, so a drag below it stops there.
    QCOMPARE(main.minimumSize(), QSize(1260, 960));

    // Narrower than the floor: the width message is shown, and after a wait it is still shown only
    // once.
    main.resize(1200, 1000);
    QTRY_COMPARE(program.messages(), QStringList{WidthMessage});
    QTest::qWait(50);
    QCOMPARE(program.messages(), QStringList{WidthMessage});
    // Only the refused width snaps back to 1260; the requested height of 1000 equals the current
    // one and is kept.
    QCOMPARE(main.size(), QSize(1260, 1000));
    // 1260 - 9 = 1251.
    QCOMPARE(PageWidth, 1251);  // laid out for the size the window has

    // Clears the recorded messages so each step's messages are checked on their own.
    program.shown.clear();
    main.resize(1260, 900);
    QTRY_COMPARE(program.messages(), QStringList{HeightMessage});
    QCOMPARE(main.size(), QSize(1260, 960));
    // The page height follows the restored 960 rows and the tool bar's height.
    QCOMPARE(PageHeight, 960 - main.ToolBarHeight() + 3);

    // At the minimum already, a further try changes nothing and says nothing more.
    program.shown.clear();
    // Below the floor while already at it: nothing changes and no message is shown, since the size
    // stays at the minimum.
    main.resize(1000, 700);
    QTest::qWait(50);
    QCOMPARE(main.size(), QSize(1260, 960));
    QCOMPARE(program.messages(), QStringList());

    // A window already narrower than the minimum (made so before the mode changed) resizes freely.
    Preferences.FontSizeMode = 2;
    main.ApplyFontScheme();
    main.resize(1100, 960);
    QTRY_COMPARE(main.width(), 1100);
    Preferences.FontSizeMode = 3;
    main.ApplyFontScheme();
    QCOMPARE(main.minimumSize(), QSize(800, 960));
    main.resize(900, 960);
    QTRY_COMPARE(main.width(), 900);
    // 700 is below 800, so the window stops at 800 without a message.
    main.resize(700, 960);
    QTRY_COMPARE(main.width(), 800);
    QTest::qWait(50);
    QCOMPARE(program.messages(), QStringList());
    QCOMPARE(main.width(), 800);
}

void TestMainWindow::nominalFontsShrinkFreelyAt96Dpi()
{
    AppFixture program;
    QVERIFY(program.Start());
    TfrmMain& main = *program.main;
    // A first run at 96 pixels per inch takes the default 1260 x 960 in mode 2.
    QCOMPARE(main.size(), QSize(1260, 960));
    QCOMPARE(Preferences.FontSizeMode, 2);
    main.resize(800, 600);
    QTRY_COMPARE(main.size(), QSize(800, 600));
    // Below 800 x 600 the window stays at 800 x 600, and mode 2 at 96 pixels per inch shows no
    // message.
    main.resize(640, 480);
    QTest::qWait(50);
    QCOMPARE(main.size(), QSize(800, 600));
    QCOMPARE(program.messages(), QStringList());
}

// The folder names are raw bytes. The Latin-1 row is not valid UTF-8, so the path must pass
// through without being decoded as text.
void TestMainWindow::closeWritesTheDataFile_data()
{
    // The program's folder, named as users name their own: also in Latin-1, as an old stick or a
    // zip from another system gives it, a name that is not text.
    QTest::addColumn<QByteArray>("folder");
    QTest::newRow("accents") << QString("Español José Núñez").toUtf8();
    QTest::newRow("other alphabets") << QString("Юлия 日本語").toUtf8();
    QTest::newRow("Latin-1") << QByteArray("Jos\xe9 N\xfa\xf1" "ez");
}

void TestMainWindow::closeWritesTheDataFile()
{
    namespace fs = std::filesystem;
    QFETCH(QByteArray, folder);
    QTemporaryDir parent;
    // The byte name is appended to the local temporary path unchanged, so the folder on disk has
    // exactly those bytes.
    const fs::path where = LocalPath(parent.path()) + "/" + folder.toStdString();
    QVERIFY(fs::create_directory(where));
    struct Remove {
        fs::path folder;
        // Removing the folder through std::filesystem at scope end works even for a name Qt cannot
        // represent.
        ~Remove() { fs::remove_all(folder); }  // Qt cannot name every folder
    } remove{where};
    AppFixture program(where.string());
    const std::string file = program.folder + "/Lexory.dat";
    // A valid file at 10,20 and 1100 x 800, so the start is a restore.
    QVERIFY(program.WriteDataFile({10, 20, 1100, 800, 2}));
    QVERIFY(fs::exists(file));
    {
        QVERIFY(program.Start());
        TfrmMain& main = *program.main;
        main.resize(1150, 850);
        main.move(50, 60);
        // Moves and resizes go through the event loop, so the test waits for both to settle before
        // closing.
        QTRY_COMPARE(QRect(main.pos(), main.size()), QRect(50, 60, 1150, 850));
        QVERIFY(main.close());
        program.Stop();
    }
    QCOMPARE(program.messages(), QStringList());
    // The written file always has this byte count, and nothing else is left in the folder.
    QCOMPARE(fs::file_size(file), uintmax_t(1075984));
    QCOMPARE(std::distance(fs::directory_iterator(where), fs::directory_iterator()), 1);
    // The record holds the size and position the window had at close, with PrefsValid set to 1.
    const TPreferences saved = PreferencesIn(file);
    QCOMPARE(saved.PrefsValid, uint8_t(1));
    QCOMPARE(saved.WindowWidth, 1150);
    QCOMPARE(saved.WindowHeight, 850);
    QCOMPARE(saved.WindowLeft, 50);
    QCOMPARE(saved.WindowTop, 60);
    QCOMPARE(saved.FontSizeMode, 2);

    // The next start comes back where the window was left.
    QVERIFY(program.Start());
    QCOMPARE(QRect(program.main->pos(), program.main->size()), QRect(50, 60, 1150, 850));
    QCOMPARE(program.main->CurrentScreen, int(ScreenWordLists));

    // A hang-up (a logout) closes the window the same way, from the event loop.
    TfrmMain& main = *program.main;
    // SIGHUP is routed to EndSession on the window. The signal handler itself does nothing, and
    // the window closes later from the event loop.
    WhenSessionEnds([&main] { main.EndSession(); });
    main.move(70, 80);
    QTRY_COMPARE(main.pos(), QPoint(70, 80));
    QVERIFY(std::raise(SIGHUP) == 0);
    QVERIFY(main.isVisible());  // nothing happens inside the signal handler
    QTRY_VERIFY(!main.isVisible());
    // The handler is removed so it outlives neither the window nor the test.
    WhenSessionEnds(nullptr);
    // The session end wrote the moved position.
    QCOMPARE(PreferencesIn(file).WindowLeft, 70);
    QCOMPARE(PreferencesIn(file).WindowTop, 80);
    QCOMPARE(program.messages(), QStringList());

    // The application's quit after the close (aboutToQuit) writes nothing more.
    QVERIFY(fs::remove(file));
    main.FormClose();
    QVERIFY(!fs::exists(file));
}

void TestMainWindow::closeBeforeSetUpKeepsTheFirstRun()
{
    // No data file is written first, so this is a first run.
    AppFixture program;
    const QString file = program.DataFile();
    {
        QVERIFY(program.Start());
        program.main->resize(1000, 720);
        QTRY_COMPARE(program.main->size(), QSize(1000, 720));
        QVERIFY(program.main->close());
        program.Stop();
    }
    // Closing during the first run still writes a full-sized file, with PrefsValid at 0 but the
    // window's width in it.
    QCOMPARE(QFileInfo(file).size(), qint64(1075984));
    QCOMPARE(PreferencesIn(file).PrefsValid, uint8_t(0));
    QCOMPARE(PreferencesIn(file).WindowWidth, 1000);

    // A file with PrefsValid at 0 is treated as a first run again: the default size, the start-up
    // pages and no screen selected.
    QVERIFY(program.Start());
    QCOMPARE(program.main->size(), QSize(1260, 960));
    QCOMPARE(program.main->frmOptions->OpenedAtStart, uint8_t(1));
    QCOMPARE(program.main->CurrentScreen, int(ScreenNone));
    QCOMPARE(program.messages(), QStringList());
}

void TestMainWindow::failedWriteIsReported()
{
    QTemporaryDir dir;
    // The program's folder disappears while it runs.
    {
        const QString folder = dir.filePath("program");
        QVERIFY(QDir().mkpath(folder));
        AppFixture program(folder);
        QVERIFY(program.Start());
        // The folder is removed while the program runs, so the write at close fails, is reported,
        // and leaves no file behind.
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(program.main->close());
        QCOMPARE(program.messages(), QStringList{WriteError});
        QVERIFY(!QFile::exists(folder + "/Lexory.dat"));
    }
    // The program's "folder" is a file: start-up treats it as a first run, closing reports.
    {
        const QString notFolder = dir.filePath("plainfile");
        // A plain file stands where the folder should be.
        QFile plain(notFolder);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("not a folder");
        plain.close();
        AppFixture program(notFolder);
        QVERIFY(program.Start());
        // Start-up cannot read a data file from it and proceeds as a first run at the default
        // size.
        QCOMPARE(Preferences.PrefsValid, uint8_t(0));
        QCOMPARE(program.main->size(), QSize(1260, 960));
        QVERIFY(program.main->close());
        QCOMPARE(program.messages(), QStringList{WriteError});
        // The close reports the failure and leaves the plain file's bytes as they were.
        QCOMPARE(FileBytes(notFolder), QByteArray("not a folder"));
    }
}

void TestMainWindow::failedWriteKeepsTheOldFile()
{
#ifdef __linux__
    AppFixture program;
    const QString file = program.DataFile();
    QVERIFY(program.WriteDataFile({10, 20, 1100, 800, 2}));
    const QByteArray old = FileBytes(file);
    // The file written before start has the full data-file size.
    QCOMPARE(old.size(), qsizetype(1075984));

    QVERIFY(program.Start());
    program.main->resize(900, 700);
    QTRY_COMPARE(program.main->size(), QSize(900, 700));

    // The disk fills up part-way through the write; the limit's signal would end a program that
    // had not asked for the write to fail instead.
    bool closed = false;
    {
        // The limit lasts only for this scope, so the close's write fails part-way and later file
        // work is unaffected.
        const FileSizeLimit full(4096);
        QVERIFY(full.IsSet());
        closed = program.main->close();
    }

    QVERIFY(closed);
    QCOMPARE(program.messages(), QStringList{WriteError});
    // The old bytes survive a failed write byte for byte, and no temporary or hidden file is left
    // beside them.
    QVERIFY(FileBytes(file) == old);
    const QStringList leftovers = QDir(program.path).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(leftovers, QStringList{"Lexory.dat"});
#else
    QSKIP("needs a file-size limit to make the write fail");
#endif
}

void TestMainWindow::damagedFileIsKeptAndReportedOnce()
{
    AppFixture program;
    const QString file = program.DataFile();
    // Where start-up keeps a damaged data file.
    const QString kept = program.path + "/Lexory-damaged.dat";
    QVERIFY(program.WriteDataFile());
    // Cutting one byte off a full file is enough to make it damaged.
    QFile::resize(file, 1075983);  // one byte short
    const QByteArray cut = FileBytes(file);

    QVERIFY(program.Start());
    QCOMPARE(Preferences.PrefsValid, uint8_t(0));  // a first run
    // The recorded message is compared after each LF CR pair in the expected text is turned into
    // one LF.
    QCOMPARE(program.messages(), QStringList{DamagedDataFileMessage("Lexory-damaged.dat").replace("\n\r", "\n")});
    QVERIFY(program.main->close());
    program.Stop();
    // The damaged bytes are kept under the first name, and the close writes a new full-sized file
    // in its place.
    QCOMPARE(FileBytes(kept), cut);
    QCOMPARE(QFileInfo(file).size(), qint64(1075984));  // the new file beside it
    // The close adds no message of its own.
    QCOMPARE(program.messages().size(), 1);

    // Damaged again: a copy of its own, the first one untouched; a good file is never reported.
    QFile::resize(file, 672);
    const QByteArray second = FileBytes(file);
    QVERIFY(program.Start());
    program.Stop();
    QCOMPARE(program.messages().size(), 2);
    QCOMPARE(FileBytes(kept), cut);
    QCOMPARE(FileBytes(program.path + "/Lexory-damaged-2.dat"), second);
    QVERIFY(program.Start());
    program.Stop();
    QCOMPARE(program.messages().size(), 2);

    // Every name for a kept copy taken (a move that fails for root too): start-up says so, and
    // the close neither writes over the file nor reports a write it never tried.
    for (int n = 3; n <= 999; ++n)
        WriteBytes(program.path + QString("/Lexory-damaged-%1.dat").arg(n), "x");
    QFile::resize(file, 1000);
    const QByteArray third = FileBytes(file);
    QVERIFY(program.Start());
    QCOMPARE(program.messages().size(), 3);
    // With no name free, the message names no kept copy.
    QCOMPARE(program.messages().last(), DamagedDataFileMessage("").replace("\n\r", "\n"));
    QVERIFY(program.main->close());
    program.Stop();
    QCOMPARE(program.messages().size(), 3);
    // The damaged file stays as it was: the close neither overwrites it nor reports a write, and
    // no other file matching the data file's name appears.
    QCOMPARE(FileBytes(file), third);
    QCOMPARE(QDir(program.path).entryList({"*Lexory.dat*"}, QDir::AllEntries | QDir::Hidden), QStringList{"Lexory.dat"});
}

// Builds the test runner's main function with a QApplication for these widget tests.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
