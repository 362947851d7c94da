// "graphics deskjet /r": the machine's screen-print driver. Once loaded it stays for the rest of
// the run and takes over the print key on the graphics screen: the screen is printed as one A4
// landscape page at 29.5 pixels to the centimetre, in the colours the screen shows, into a PDF
// file. The text screen it leaves to the machine's own routine, which saves it as a picture.
#pragma once

#include <string>

#include "platform/render.h"

constexpr double kPrintPixelsPerCentimetre = 29.5;

// Loads the driver (nothing is shown); loading it again changes nothing.
void LoadScreenPrintDriver();

// The driver's routine on the print key: the graphics screen's picture as a PDF file at `path`.
bool PrintGraphicsPage(const Picture& screen, const std::string& path);
