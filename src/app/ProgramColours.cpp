/*
 * Builds one palette with every colour role set in all three colour groups and applies it to a
 * window that then fills its own background from it. The active and inactive groups get the same
 * colours, so a window that loses focus looks unchanged. The disabled group differs only in greyed
 * text, a grey highlight and black highlighted text.
 */
#include "ProgramColours.h"

#include "QtText.h"

#include <QWidget>

QPalette ProgramPalette()
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor button(0xF0, 0xF0, 0xF0);
    // Greyed text still reads at 4.5 to 1 on white, on the window colour and on buttons.
    const QColor greyed(0x6D, 0x6D, 0x6D);
    QPalette pal;
    // Each group is built from the same table, with the enabled flag choosing between the normal
    // and the greyed colours.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool enabled = group != QPalette::Disabled;
        const std::pair<QPalette::ColorRole, QColor> roles[] = {
            {QPalette::Window, BlueHigh(ColorMainWindow)},
            {QPalette::WindowText, enabled ? black : greyed},
            {QPalette::Base, white},
            {QPalette::AlternateBase, QColor(0xF5, 0xF5, 0xF5)},
            {QPalette::Text, enabled ? black : greyed},
            {QPalette::PlaceholderText, greyed},
            {QPalette::Button, button},
            {QPalette::ButtonText, enabled ? black : greyed},
            {QPalette::BrightText, white},
            {QPalette::Light, white},
            {QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3)},
            {QPalette::Mid, QColor(0xA0, 0xA0, 0xA0)},
            {QPalette::Dark, QColor(0x69, 0x69, 0x69)},
            {QPalette::Shadow, black},
            {QPalette::Highlight, enabled ? BlueHigh(ColorNavy) : QColor(0xC0, 0xC0, 0xC0)},
            {QPalette::HighlightedText, enabled ? white : black},
            {QPalette::Link, QColor(0, 0, 0xFF)},
            {QPalette::LinkVisited, QColor(0x80, 0, 0x80)},
            {QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC)},
            {QPalette::ToolTipText, black},
        };
        for (const auto& [role, colour] : roles)
            pal.setColor(group, role, colour);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        // The Accent role exists only from Qt 6.6 on; it takes the highlight's colours so that
        // styles drawing with the accent match the selection.
        pal.setColor(group, QPalette::Accent, enabled ? BlueHigh(ColorNavy) : QColor(0xC0, 0xC0, 0xC0));
#endif
    }
    return pal;
}

void UseProgramColours(QWidget* window)
{
    // With auto-fill on, the widget paints its background in the palette's window colour before
    // drawing itself.
    window->setAutoFillBackground(true);
    window->setPalette(ProgramPalette());
}
