#pragma once
// The program's one colour scheme. Inside its own windows every text is drawn in a colour
// chosen with the background it stands on, whatever the desktop's theme: black on the window
// colour, on white boxes and on buttons; white on navy selections. The system's own dialogs
// (print, files) are windows of their own and keep the desktop's look.

#include <QPalette>

class QWidget;

// Every role of every colour group set, so that nothing falls through to the desktop's palette.
QPalette ProgramPalette();
// Gives one of the program's own windows (the main window, Quick Hints, the message form, the
// help window) the program's palette; its children inherit it.
void UseProgramColours(QWidget* window);
