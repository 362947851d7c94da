// Screenshots of the window (Print or F12): the shown screen as a PNG file in the folder Kurvino
// of the desktop's pictures folder, or, once the screen-print driver is loaded, the graphics
// screen printed as a PDF file there. Nothing here needs SDL, so the unit tests link it.
#pragma once

#include <string>

#include "platform/render.h"
#include "platform/screenshot_picture.h"

struct Machine;

// The desktop's pictures folder as `xdg-user-dir PICTURES` reports it: XDG_PICTURES_DIR from
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs), else from the environment; else
// ~/Pictures. Then the folder Kurvino in it. Empty when there is no home folder.
std::string ScreenshotFolder();

// A free path "kurvino-YYYYMMDD-HHMMSS.EXTENSION" (with "-2", "-3", … when that second is taken)
// in ScreenshotFolder(), which is created; empty when the folder cannot be made.
std::string NewScreenshotPath(const std::string& extension);

// Writes the shown screen to a new path; tells on stderr where it went, or that it failed.
bool SaveScreenshot(const Machine& machine);

// The print key: the screen-print driver's PDF where it takes the key (PrintKeyGoesToDriver),
// else SaveScreenshot; tells on stderr where the file went, or that it failed.
bool PressPrintKey(const Machine& machine);
