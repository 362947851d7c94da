// The print key: the machine's print-screen routine. Without a screen-print driver each backend
// saves the shown screen as a picture. A driver loaded during the run (the built-in interpreter's
// "graphics") takes the key over while the graphics screen is shown and prints it into a PDF file;
// the text screen is still saved as a picture. Each backend decides where the files go.
#pragma once

#include <string>

#include "platform/backend.h"
#include "platform/machine.h"

// Hands the machine the program's overlay hook (Machine::pictureOverlay): false takes off what the
// program draws over the picture only while it waits, true puts it back.
void SetPictureOverlay(void (*overlay)(bool shown));

// While one lives, the program's overlay (Machine::pictureOverlay, the crosshair) is off the
// picture: every print and screenshot of the print key is taken inside one.
class PictureWithoutOverlay {
 public:
  PictureWithoutOverlay();
  ~PictureWithoutOverlay();
  PictureWithoutOverlay(const PictureWithoutOverlay&) = delete;
  PictureWithoutOverlay& operator=(const PictureWithoutOverlay&) = delete;
};

// Hooks a driver onto the print key for the rest of the run (ResetMachine takes it off again).
void HookPrintScreen(ScreenPrintDriver driver);

// Whether the print key goes to the driver now: one is hooked and the graphics screen is shown.
bool PrintKeyGoesToDriver();

// The hooked driver prints the graphics screen, as it is shown, into the PDF file at `path`.
// False when it could not write the file, or when no driver is hooked.
bool PrintGraphicsScreen(const std::string& path);

// The name the files of the print key get, without the extension: FOLDER/kurvino-YYYYMMDD-HHMMSS.
std::string PrintFileStem(const std::string& folder, const WallClock& time);

// Removes from `folder` the temporaries of the print key's files (".kurvino-….pdf.XXXXXX",
// ".kurvino-….png.XXXXXX") that prints and screenshots killed before their rename left behind.
// Each print calls it first, so none of them piles up.
void RemoveStalePrintTemporaries(const std::string& folder);
