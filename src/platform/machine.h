// The emulated PC that the platform services act on: text screen, graphics screen, key queue,
// mouse driver, speaker and clock. There is one machine for the whole run (TheMachine()).
//
// Only the platform services and the backends touch these fields directly; the program above
// src/platform/ calls the services (SetWindow, KeyWaiting, MouseCall, Line, ...).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/graphics_state.h"
#include "platform/text_screen.h"

class Backend;
struct Picture;

constexpr int kGraphicsWidth = 640;
constexpr int kGraphicsHeight = 480;

// The mouse driver as a program sees it through interrupt 33h.
struct MouseDriver {
  bool installed = true;
  // Shown when 0; hide decrements, show increments up to 0. A reset hides the pointer (-1).
  int visibility = -1;
  int buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
  // Position in driver units: text mode 0..632 x 0..192 in steps of 8, graphics mode pixels.
  int x = 0, y = 0;
  // Wheel steps since the last reading, as the wheel extension of DOS mouse drivers counts them:
  // negative away from the user, positive towards the user. The backends add to it.
  int wheel = 0;
};

// One event of the speaker, for the headless tone log.
struct ToneEvent {
  int64_t timeMs = 0;
  enum Kind { kTone, kOff, kBeep } kind = kOff;
  int frequencyHz = 0;
};

// A text drawn with OutTextXY, recorded for the headless script (snap gtext / expect gtext).
struct DrawnText {
  int x = 0, y = 0, colour = 0, font = 0, direction = 0, size = 0, hjust = 0, vjust = 0;
  std::string text;  // code page 437
};

enum class ScreenMode { Text, Graphics };

// A resident screen-print driver hooked onto the print key (print_screen.h): prints the graphics
// screen's picture into the file at path, false when it could not.
using ScreenPrintDriver = bool (*)(const Picture& graphicsScreen, const std::string& path);

struct Machine {
  ScreenMode mode = ScreenMode::Text;
  TextScreen text;
  GraphicsScreen graphics;
  std::deque<uint8_t> keys;  // DOS key codes; an extended key is 0 followed by its scan code
  MouseDriver mouse;
  int toneHz = 0;  // the tone sounding now, 0 for none
  std::vector<ToneEvent> toneLog;
  std::vector<DrawnText> drawnTexts;  // since the last scripted input line
  uint32_t randomSeed = 0;
  ScreenPrintDriver printScreenDriver = nullptr;  // none until a program loads one
  // Counts every change of a visible pixel or cell; a backend presents when it has moved.
  uint64_t screenVersion = 0;
  // Whether the program holds work that closing the window would lose (unsaved_work.h); none
  // means nothing to lose.
  bool (*unsavedWork)() = nullptr;
  // Set by the program: takes off (false) and puts back (true) what it draws over the graphics
  // picture only while it waits for input (the graph screen's crosshair), so that a print or a
  // screenshot holds the picture alone. None means nothing is drawn over it.
  void (*pictureOverlay)(bool shown) = nullptr;
};

// The machine of this run.
Machine& TheMachine();

// The backend that shows the machine and feeds it input. Installed once by main(); the services
// call it whenever they poll, wait or sound.
void InstallBackend(Backend* backend);
Backend& TheBackend();

// Puts the machine back to its power-on state (tests use it between cases).
void ResetMachine();

// Switches between the text and the graphics screen; entering a mode clears that screen, as setting
// a video mode does, and moves the mouse into the new mode's units.
void SetScreenMode(ScreenMode mode);

// Marks the shown picture as changed.
inline void NoteScreenChange() { ++TheMachine().screenVersion; }

// Thrown by a backend to end the run from inside a waiting loop (the window was closed, or the
// script has run out of lines). main() catches it; program code never does.
struct MachineStop {
  int exitCode = 0;
};
