#include "platform/machine.h"

#include "platform/backend.h"

namespace {

// Stands in until main() installs a real backend (unit tests draw and write without one): no
// input ever arrives, time does not pass, and nothing sounds.
class NullBackend final : public Backend {
 public:
  void Poll(PollKind) override {}
  void Sleep(int) override {}
  WallClock Now() override { return WallClock{}; }
  int64_t ElapsedMs() override { return 0; }
  void SetTone(int) override {}
  void Beep() override {}
};

Machine machine;
NullBackend nullBackend;
Backend* backend = &nullBackend;

}  // namespace

Machine& TheMachine() { return machine; }

void InstallBackend(Backend* newBackend) { backend = newBackend ? newBackend : &nullBackend; }

Backend& TheBackend() { return *backend; }

void ResetMachine() { machine = Machine{}; }

void SetScreenMode(ScreenMode mode) {
  Machine& m = TheMachine();
  if (mode == ScreenMode::Text) {
    // Setting the video mode blanks the screen memory; the window, the colours and the cursor
    // shape are the program's own and stay as they were.
    m.text.cells.fill(TextCell{});
    m.text.cursorX = 1;
    m.text.cursorY = 1;
    // The driver's text-mode units are a 640 x 200 virtual screen in steps of 8.
    if (m.mode == ScreenMode::Graphics) m.mouse.y = m.mouse.y * 200 / kGraphicsHeight;
    m.mouse.x = m.mouse.x / 8 * 8;
    m.mouse.y = m.mouse.y / 8 * 8;
  } else {
    m.graphics = GraphicsScreen{};
    if (m.mode == ScreenMode::Text) m.mouse.y = m.mouse.y * kGraphicsHeight / 200;
  }
  m.mode = mode;
  NoteScreenChange();
}
