#include "Platform.h"

#include "FilePaths.h"
#include "ProgramColours.h"

#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QSocketNotifier>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <string>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#ifdef LEXORY_X11
#include <QtGui/qguiapplication_platform.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace {
std::vector<ScreenFigures> ScreensOverride;
PrintDialogAnswer PrintAnswer;

// The work areas of the X desktop's current virtual desktop. Qt leaves out the desktop's work
// area as soon as there is more than one monitor, panels and all.
PublishedWorkAreas ReadPublishedWorkAreas()
{
    PublishedWorkAreas published;
#ifdef LEXORY_X11
    if (QGuiApplication::platformName() != "xcb")
        return published;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return published;
    auto cardinals = [display](const std::string& name) {
        std::vector<int> values;
        const Atom atom = XInternAtom(display, name.c_str(), True);
        if (atom == None)
            return values;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, DefaultRootWindow(display), atom, 0, 1024, False, XA_CARDINAL, &type, &format,
                               &count, &after, &data) == Success &&
            type == XA_CARDINAL && format == 32) {
            // Xlib hands 32-bit items over as longs.
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            for (unsigned long i = 0; i < count; ++i)
                values.push_back(static_cast<int>(std::min(items[i], 1UL << 24)));
        }
        if (data)
            XFree(data);
        return values;
    };
    auto rectAt = [](const std::vector<int>& v, size_t i) { return QRect(v[i], v[i + 1], v[i + 2], v[i + 3]); };
    const std::vector<int> current = cardinals("_NET_CURRENT_DESKTOP");
    const size_t desktop = current.empty() ? 0 : static_cast<size_t>(current.front());
    const std::vector<int> perMonitor = cardinals("_GTK_WORKAREAS_D" + std::to_string(desktop));
    for (size_t i = 0; i + 4 <= perMonitor.size(); i += 4)
        published.PerMonitor.push_back(rectAt(perMonitor, i));
    const std::vector<int> workAreas = cardinals("_NET_WORKAREA");
    if (workAreas.size() >= 4 * (desktop + 1))
        published.Desktop = rectAt(workAreas, 4 * desktop);
#endif
    return published;
}

// The screens, the primary one first. Qt's figures are in device-independent pixels, the
// desktop's in device pixels; a screen's top-left is the same in both.
std::vector<ScreenFigures> DesktopScreens()
{
    QList<QScreen*> screens = QGuiApplication::screens();
    std::stable_partition(screens.begin(), screens.end(),
                          [](const QScreen* s) { return s == QGuiApplication::primaryScreen(); });
    std::vector<QRect> monitors;
    std::vector<QRect> toolkitAreas;
    for (const QScreen* screen : screens) {
        const QRect all = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        auto toDevice = [&](const QRect& r) {
            return QRectF(QPointF(all.topLeft()) + QPointF(r.topLeft() - all.topLeft()) * ratio, QSizeF(r.size()) * ratio)
                .toAlignedRect();
        };
        monitors.push_back(toDevice(all));
        toolkitAreas.push_back(toDevice(screen->availableGeometry()));
    }
    const std::vector<QRect> usable = UsableMonitorAreas(monitors, toolkitAreas, ReadPublishedWorkAreas());
    std::vector<ScreenFigures> figures;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QRect all = screens[i]->geometry();
        const QRect& monitor = monitors[i];
        const QRect& area = usable[i];
        // A panel's share in device-independent pixels, rounded up so that none of it is left
        // usable; a usable area the desktop gets wrong never grows the screen.
        const qreal ratio = screens[i]->devicePixelRatio();
        auto share = [ratio](int pixels) { return static_cast<int>(std::ceil(std::max(0, pixels) / ratio)); };
        ScreenFigures f;
        f.Width = all.width();
        f.Height = all.height();
        f.Left = all.left();
        f.Top = all.top();
        f.PixelsPerInch = qRound(screens[i]->logicalDotsPerInch());
        f.Panels = QMargins(share(area.left() - monitor.left()), share(area.top() - monitor.top()),
                            share(monitor.right() - area.right()), share(monitor.bottom() - area.bottom()));
        f.TaskBarAlwaysOnTop = !f.Panels.isNull();
        figures.push_back(f);
    }
    return figures;
}
}  // namespace

std::vector<QRect> UsableMonitorAreas(const std::vector<QRect>& monitors, const std::vector<QRect>& toolkitAreas,
                                      const PublishedWorkAreas& published)
{
    std::vector<QRect> usable;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const QRect& monitor = monitors[i];
        auto within = [&monitor](const QRect& r) { return !r.isEmpty() && monitor.contains(r); };
        // The desktop lists its monitors in its own order: where that is not ours, the area
        // that lies within a monitor is the one of that monitor.
        const std::vector<QRect>& areas = published.PerMonitor;
        auto found = i < areas.size() && within(areas[i]) ? areas.begin() + static_cast<std::ptrdiff_t>(i)
                                                           : std::find_if(areas.begin(), areas.end(), within);
        if (found != areas.end()) {
            usable.push_back(*found);
            continue;
        }
        // One work area for the whole desktop: its share of each monitor it overlaps.
        const QRect overlap = published.Desktop ? published.Desktop->intersected(monitor) : QRect();
        if (!overlap.isEmpty())
            usable.push_back(overlap);
        else
            usable.push_back(i < toolkitAreas.size() ? toolkitAreas[i] : monitor);
    }
    return usable;
}

ScreenFigures CurrentScreenFigures()
{
    if (!ScreensOverride.empty())
        return ScreensOverride.front();
    const std::vector<ScreenFigures> screens = DesktopScreens();
    return screens.empty() ? ScreenFigures{} : screens.front();
}

int ScreenPixelsPerInch()
{
    if (!ScreensOverride.empty())
        return ScreensOverride.front().PixelsPerInch;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInch()) : ScreenFigures{}.PixelsPerInch;
}

std::vector<ScreenFigures> AllScreenFigures()
{
    if (!ScreensOverride.empty())
        return ScreensOverride;
    std::vector<ScreenFigures> screens = DesktopScreens();
    if (screens.empty())
        screens.push_back(ScreenFigures{});
    return screens;
}

void SetScreenFiguresOverride(std::optional<ScreenFigures> figures)
{
    SetScreensOverride(figures ? std::vector<ScreenFigures>{*figures} : std::vector<ScreenFigures>{});
}

void SetScreensOverride(std::vector<ScreenFigures> screens)
{
    ScreensOverride = std::move(screens);
}

void IgnoreFileSizeLimitSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void MoveWindowFrame(QWidget* window, const QPoint& frameTopLeft)
{
    // Before creation Qt keeps a move as the frame's position; afterwards it takes the client
    // area's unless the window handle is told the position includes the frame.
    window->move(frameTopLeft);
    if (window->testAttribute(Qt::WA_WState_Created))
        if (QWindow* handle = window->windowHandle())
            handle->setFramePosition(frameTopLeft);
}

QMargins WindowFrameMargins(const QWidget* window, const QWidget* framedSibling)
{
    auto margins = [](const QWidget* w) {
        QMargins m;
        // The window system's own answer is fresher than the widget's copy of it, which is
        // brought up to date only by a move.
        if (w->testAttribute(Qt::WA_WState_Created) && w->windowHandle()) {
            m = w->windowHandle()->frameMargins();
        } else {
            const QRect outer = w->frameGeometry();
            const QRect inner = w->geometry();
            m = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
        }
        // A frame the window manager has made but not yet sized (1 x 1 around a whole window)
        // gives negative margins: that frame is not known yet.
        return m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0 ? QMargins() : m;
    };
    const QMargins own = margins(window);
    if (!own.isNull() || !framedSibling)
        return own;
    return margins(framedSibling);
}

namespace {
int SignalPipe[2] = {-1, -1};
std::function<void()> SessionEnds;

extern "C" void OnEndSignal(int)
{
    // Only async-signal-safe work here: the event loop does the rest. The interrupted code may
    // be about to read errno.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(SignalPipe[1], &byte, 1);
    errno = savedErrno;
}
}  // namespace

void WhenSessionEnds(std::function<void()> callback)
{
    SessionEnds = std::move(callback);
    if (SignalPipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalPipe) != 0)
        return;
    // A burst of signals must not block the handler; one byte left unread is enough.
    ::fcntl(SignalPipe[1], F_SETFL, ::fcntl(SignalPipe[1], F_GETFL) | O_NONBLOCK);
    auto* notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte;
        if (::read(SignalPipe[0], &byte, 1) == 1 && SessionEnds)
            SessionEnds();
    });
    struct sigaction action = {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);
}

QStringList InstalledFontFamilies()
{
    return QFontDatabase::families();
}

bool AddFontResource(const std::string& path)
{
    // Only a plain file: reading a pipe in its place would hold up the start.
    QByteArray font;
    return ReadWholeFile(path, font) && QFontDatabase::addApplicationFontFromData(font) >= 0;
}

void InstallFontSubstitutions()
{
    // A Courier-metric monospace keeps the letter grids the width they were designed for.
    const QStringList mono = {"Liberation Mono", "Courier", "DejaVu Sans Mono", "Monospace"};
    const QStringList sans = {"Liberation Sans", "DejaVu Sans", "Arial", "Sans Serif"};
    const QStringList installed = InstalledFontFamilies();
    auto firstInstalled = [&](const QStringList& wanted) {
        for (const QString& f : wanted)
            if (installed.contains(f, Qt::CaseInsensitive))
                return QStringList{f};
        return wanted;
    };
    for (const char* face : {"MS Sans Serif", "Small Fonts", "Ariel"})
        if (!installed.contains(face))
            QFont::insertSubstitutions(face, firstInstalled(sans));
    if (!installed.contains("Courier New"))
        QFont::insertSubstitutions("Courier New", firstInstalled(mono));
}

namespace {
// The help window lives with the window that opened it.
QPointer<QDialog> HelpDialog;
QString HelpFileShown;
std::string HelpFolder;

// The page is read here, by the bytes of its name, and handed over as text: Qt's own file names
// cannot hold every folder's name. Only a plain file is read (a pipe is never waited on).
bool ShowHelpPage(QTextBrowser* browser, const std::string& file)
{
    QByteArray html;
    if (!ReadWholeFile(file, html))
        return false;
    browser->setHtml(QString::fromUtf8(html));
    HelpFileShown = PathText(file);
    return true;
}

// A link to another page beside this one, or to a place on this one.
void FollowHelpLink(QTextBrowser* browser, const QUrl& link)
{
    const QString page = link.path();
    if (!link.isRelative() || page.contains('/') ||
        (!page.isEmpty() && !ShowHelpPage(browser, HelpFolder + "/" + LocalPath(page))))
        return;
    if (link.hasFragment())
        browser->scrollToAnchor(link.fragment());
}
}  // namespace

void OpenHelp(QWidget* parent, const std::string& helpFile)
{
    if (!HelpDialog || HelpDialog->parentWidget() != parent) {
        delete HelpDialog;
        HelpDialog = new QDialog(parent);
        HelpDialog->setObjectName("helpWindow");
        HelpDialog->setWindowTitle("Lexory Help");
        HelpDialog->resize(720, 560);
        UseProgramColours(HelpDialog);
        auto* layout = new QVBoxLayout(HelpDialog);
        auto* browser = new QTextBrowser(HelpDialog);
        browser->setObjectName("helpBrowser");
        browser->setOpenLinks(false);
        QObject::connect(browser, &QTextBrowser::anchorClicked, browser,
                         [browser](const QUrl& link) { FollowHelpLink(browser, link); });
        layout->addWidget(browser);
    }
    auto* browser = HelpDialog->findChild<QTextBrowser*>("helpBrowser");
    HelpFolder = helpFile.substr(0, helpFile.rfind('/') == std::string::npos ? 0 : helpFile.rfind('/'));
    if (!ShowHelpPage(browser, helpFile)) {
        HelpFileShown.clear();
        browser->setHtml("<h2>Lexory Help</h2><p>No help pages are installed.</p>");
    }
    HelpDialog->show();
    HelpDialog->raise();
}

QWidget* HelpWindow()
{
    return HelpDialog;
}

QString HelpPageShown()
{
    if (!HelpDialog || !HelpDialog->isVisible())
        return {};
    return HelpFileShown;
}

bool RunPrintDialog(QPrinter& printer, QWidget* parent)
{
    if (PrintAnswer)
        return PrintAnswer(printer, parent);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void SetPrintDialogAnswer(PrintDialogAnswer answer)
{
    PrintAnswer = std::move(answer);
}

QStringList FontFilesToAdd(const QStringList& installed)
{
    QStringList files;
    if (!installed.contains("Small Fonts", Qt::CaseSensitive))
        files << "smalle.fon";
    if (!installed.contains("Courier New", Qt::CaseSensitive))
        files << "cour.ttf";
    return files;
}
