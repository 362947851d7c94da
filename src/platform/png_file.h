// Writing a picture as a PNG file (screenshots of the window, snapshots of the script).
#pragma once

#include <string>

#include "platform/render.h"

// Writes an 8-bit RGB PNG through ReplaceFile (whole_file.h): an interrupted write never
// leaves a damaged file, and a link under the name is replaced, not followed. False when it failed.
bool WritePngFile(const std::string& path, const Picture& picture);
