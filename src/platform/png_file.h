// Writing a picture as a PNG file (screenshots of the window, snapshots of the script).
#pragma once

#include <string>

#include "platform/render.h"

// Writes a PNG through ReplaceFile (whole_file.h): an interrupted write never leaves a damaged
// file, and a link under the name is replaced, not followed. A picture of the sixteen VGA colours
// only (every snapshot and graphics screenshot) becomes a 4-bit palette PNG, any other 8-bit RGB;
// both read back as the same pixels. False when it failed.
bool WritePngFile(const std::string& path, const Picture& picture);
