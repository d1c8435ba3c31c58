/*
 * Gives each screen its shared frame, plus the small helpers every form builds with. FormShow and
 * FormResize call the virtual hooks a subclass supplies, refreshing the contents before laying
 * them out. The font helpers walk a ladder of fonts with a test of fit, and report each choice to
 * FontFitWatcher when one is set.
 */
#include "ScreenForm.h"

#include "AppGlobals.h"
#include "QtText.h"

#include <QFontMetrics>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

TScreenForm::TScreenForm(QWidget* mainWindow) : QWidget(mainWindow)
{
    hide();
    SetBackground(this, ColorMainWindow);
    setGeometry(PageLeft, PageTop, PageWidth, PageHeight);
}

void TScreenForm::FormShow()
{
    // The count goes up before the hook runs, so OnFormShow already sees the new count.
    ++formShowCount_;
    OnFormShow();
    // Layout comes after the refresh so that it measures the contents just shown.
    FormResize();
}

void TScreenForm::FormResize()
{
    if (!FormsReady)
        return;
    FitToPage();
    OnFormResize();
}

void TScreenForm::FitToPage()
{
    setGeometry(PageLeft, PageTop, PageWidth, PageHeight);
}

void SetWindowColour(QWidget* w, const QColor& colour)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
}

void SetBackground(QWidget* w, uint32_t bgr)
{
    SetWindowColour(w, BlueHigh(bgr));
}

QFrame* ColouredFrame(QWidget* parent, const QString& name, uint32_t bgr)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    SetBackground(frame, bgr);
    return frame;
}

void FocusOnPage(QWidget* page)
{
    if (!page || !page->isVisible())
        return;
    // The window's focus widget, which takes the keys again once the window is active.
    QWidget* const focus = page->window()->focusWidget();
    if (focus && focus->isVisible() && focus->isEnabled() && page->isAncestorOf(focus))
        return;
    // The focus chain is a ring through the whole window; one round at most.
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (w->window() != page->window())
            break;
        // A candidate must lie inside the page, be visible and enabled, have no focus proxy and
        // accept Tab focus; StrongFocus and WheelFocus carry the Tab bit, while ClickFocus alone
        // does not.
        if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // When no control qualifies, the page itself takes the focus, so it cannot stay on a control
    // outside the page.
    page->setFocus(Qt::OtherFocusReason);
}

QFrame* BoxFrame(QWidget* parent, const QString& name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::Box);
    return frame;
}

QRadioButton* MakeRadio(QWidget* parent, const QString& name, const QString& text)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(name);
    return radio;
}

QPushButton* MakePushButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

std::function<void(const FontFit&)> FontFitWatcher;

QList<QFont> PointSteps(QFont font, int minPointSize)
{
    // Example: a 10-point font with minPointSize 6 gives 10, 9, 8, 7, 6, which is five fonts. A
    // font already at or below the minimum, or one sized in pixels (pointSize -1), gives a ladder
    // of one.
    QList<QFont> ladder{font};
    while (font.pointSize() > minPointSize) {
        font.setPointSize(font.pointSize() - 1);
        ladder << font;
    }
    return ladder;
}

namespace {

FittedFont FirstFitting(const QList<QFont>& ladder, const QStringList& texts,
                        const std::function<bool(const QFontMetrics&)>& fits)
{
    // An empty ladder gives a default font at step 0 and reports nothing.
    if (ladder.isEmpty())
        return {QFont(), 0};
    int step = 0;
    // The last step is taken without a test, so text too long for every font still gets the
    // smallest one.
    while (step + 1 < ladder.size() && !fits(QFontMetrics(ladder[step])))
        ++step;
    if (FontFitWatcher)
        FontFitWatcher({ladder[0], ladder[step], texts, fits(QFontMetrics(ladder[0]))});
    return {ladder[step], step};
}

}  // namespace

FittedFont FontFittingOneRow(const QList<QFont>& ladder, const QStringList& captions, int extra, int width)
{
    return FirstFitting(ladder, captions, [&](const QFontMetrics& fm) {
        int used = 0;
        // Example: captions 50, 60 and 70 pixels wide with extra 10 use 210 pixels, so a width of
        // 200 moves down a step.
        for (const QString& caption : captions)
            used += fm.horizontalAdvance(caption) + extra;
        return used <= width;
    });
}

FittedFont FontFittingEachLine(const QList<QFont>& ladder, const QStringList& lines, int width, int height)
{
    return FirstFitting(ladder, lines, [&](const QFontMetrics& fm) {
        // With no lines only the height test applies, and the default height never fails it.
        return fm.height() <= height &&
               std::all_of(lines.begin(), lines.end(), [&](const QString& line) { return fm.horizontalAdvance(line) <= width; });
    });
}
