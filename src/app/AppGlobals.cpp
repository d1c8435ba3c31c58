/*
 * Starts the shared layout state and sets the caption room by screen density: 20 up to 96 ppi, 25
 * up to 120, else 30.
 */
#include "AppGlobals.h"

uint8_t FormsReady = 0;
int32_t LayoutExtraWidth = 20;
int32_t PageLeft = 0, PageTop = 0, PageWidth = 0, PageHeight = 0;
uint8_t QuickHintsOpen = 0;
uint8_t OptionsShown = 0;
std::string ProgramDir;
QWidget* MainWindow = nullptr;

int LayoutExtraWidthFor(int pixelsPerInch)
{
    return pixelsPerInch <= 96 ? 20 : pixelsPerInch <= 120 ? 25 : 30;
}
