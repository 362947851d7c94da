// Writing a picture as a PNG file (screenshots of the window, snapshots of the script).
#pragma once

#include <string>

#include "platform/render.h"

// Writes an 8-bit RGB PNG. The file is written beside the target under a temporary name and then
// renamed over it, so an interrupted write never leaves a damaged file. False when it failed.
bool WritePngFile(const std::string& path, const Picture& picture);
