// The lines of a kurvino-script file, parsed and checked before the program starts.
#pragma once

#include <string>
#include <vector>

#include "platform/backend.h"

enum class LineKind {
  NoMouse,
  Clock,
  Key,
  PrintKey,  // the print key, which the backend handles itself
  Type,
  Mouse,
  Click,
  Hold,
  Wheel,
  Wait,
  SnapText,
  SnapAttrs,
  SnapPng,
  SnapPixels,
  SnapGtext,
  SnapTones,
  ExpectMode,
  ExpectText,
  ExpectColour,
  ExpectPixel,
  ExpectGtext,
  ExpectTone,
  ExpectBeeps,
  ExpectExit,
};

struct ScriptLine {
  int number = 0;      // 1-based line of the script file
  std::string source;  // the line as the script has it, for messages
  LineKind kind = LineKind::Wait;
  std::vector<uint8_t> keys;  // Key, Type: DOS key codes (an extended key is 0 + scan code)
  int a = 0, b = 0, c = 0, d = 0;  // numbers: positions, colours, counts, buttons, milliseconds
  std::string text;  // file name, or the text of an expectation (code page 437)
  WallClock clock;   // Clock
};

// True for lines that hand input to the program (they are delivered one at a time).
bool IsInputLine(LineKind kind);

struct ParsedScript {
  std::vector<ScriptLine> lines;
  std::vector<std::string> errors;  // "line N: why"
};

ParsedScript ParseScript(const std::string& content);
