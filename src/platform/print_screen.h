// The print key: the machine's print-screen routine. Without a screen-print driver the key saves
// the shown screen as a PNG; a driver loaded during the run (the built-in interpreter's
// "graphics") takes the key over. Each backend decides where the files go.
#pragma once

#include <string>

#include "platform/backend.h"
#include "platform/machine.h"
#include "platform/render.h"

// Hooks a driver onto the print key for the rest of the run (ResetMachine takes it off again).
// The driver gets the shown screen, its mode and picture, and the name of the file to write
// without its extension; it returns the path of the file it wrote, or "" when it could not.
void HookPrintScreen(ScreenPrintDriver driver);

// The print key was pressed: the hooked driver prints the shown screen, or without one the screen
// is saved as fileStem + ".png". Returns the path written, or "" when nothing could be written.
std::string PrintScreen(const std::string& fileStem);

// The machine's own routine, which a driver may fall back on: the picture as fileStem + ".png".
// Returns the path written, or "".
std::string SaveScreenPicture(const Picture& screen, const std::string& fileStem);

// The name the files of the print key get: FOLDER/kurvino-YYYYMMDD-HHMMSS at that time.
std::string PrintFileStem(const std::string& folder, const WallClock& time);
