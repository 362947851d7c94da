// The boundary between the emulated machine and the host. A backend shows the machine to a person
// or a test and feeds it input; the program never sees the host.
//
// Three backends exist: the SDL window (src/platform/sdl/), the web page (src/platform/web/) and the
// headless machine of kurvino-script (src/platform/headless/). No SDL, browser or OS type crosses this
// interface.
#pragma once

#include <cstdint>

struct WallClock {
  int year = 1996, month = 3, day = 5;
  int weekday = 2;  // 0 Sunday .. 6 Saturday
  int hour = 9, minute = 5, second = 7, hundredths = 0;
};

enum class PollKind {
  Keyboard,  // KeyWaiting or ReadKeyCode found the key queue empty
  Mouse,     // a mouse-driver reading (MouseCall)
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Called on every keyboard query with an empty key queue and on every mouse reading. The
  // backend moves pending host input into the machine (keys into the key queue, pointer and
  // buttons into the mouse driver), may present the picture, and may sleep briefly when nothing
  // has changed, so that a waiting program uses little of the processor. It may throw MachineStop.
  virtual void Poll(PollKind kind) = 0;

  // The program pauses for ms milliseconds (Wait). The headless backend advances virtual time.
  virtual void Sleep(int ms) = 0;

  // The date and time now: real for the window, virtual for the script.
  virtual WallClock Now() = 0;

  // Milliseconds since the start of the run; stamps the tone log.
  virtual int64_t ElapsedMs() = 0;

  // The speaker: frequency_hz > 0 starts that tone, 0 silences it.
  virtual void SetTone(int frequency_hz) = 0;

  // A short beep (character 7 written to the text screen).
  virtual void Beep() = 0;

  // Something was drawn (a pixel or a cell changed); the headless backend uses it to tell a loop
  // that waits for the mouse alone from one that draws.
  virtual void NoteDrawing() {}

  // A file on a drive was written; the web page copies the drives into the browser's storage.
  virtual void NoteFileWritten() {}
};
