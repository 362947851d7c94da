// The web page backend: shows the machine in the page's canvas, feeds it the browser's keyboard
// and mouse, sounds its speaker through Web Audio and tells the browser's time. The page's own
// script (kurvino-page.js) holds the canvas, the queue of input events, the audio and the drives.
//
// The program's loops block as everywhere; this backend gives control back to the browser inside
// Poll and Sleep (Asyncify): while the program waits, until input comes or a frame is due; while it
// is busy, once a frame so that the page shows what it draws and input is queued.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/host_loop.h"

class WebBackend final : public Backend, private HostSide {
 public:
  WebBackend();

  void Poll(PollKind kind) override { loop_.Poll(kind); }
  void Sleep(int ms) override { loop_.Sleep(ms); }
  WallClock Now() override;
  int64_t ElapsedMs() override;
  void SetTone(int frequency_hz) override;
  void Beep() override;
  void NoteFileWritten() override;

 private:
  // HostSide: the browser's clocks, the page's event queue, the hand-overs to the browser and the
  // canvas, for the loop shared with the window.
  uint64_t SteadyMs() override;
  uint64_t WallMs() override;
  bool TakeInput() override;
  bool WaitForInput(int limitMs) override;
  // A busy program gives the browser one turn a frame, to show what it drew and queue input.
  void BusyTurn(uint64_t nowMs) override;
  void Pause(int ms) override { YieldToBrowser(ms); }
  void HideHostCursor(bool hidden) override;
  void Present(const ShownState& state, bool whole) override;

  // Hands control to the browser for up to ms milliseconds; input ends the wait at once. `idle`:
  // the program waits for input, not a pause of its own (the page counts these for its tests).
  void YieldToBrowser(int ms, bool idle = false);
  void MovePointer(double u, double v);
  void PressPrintKey();
  void SaveScreenshot();

  double startMs_ = 0;
  uint64_t lastYieldMs_ = 0;
  HostLoop loop_{*this, {.quietBeforeWaitMs = 8, .presentIsBusy = false}};
  std::vector<uint8_t> rgba_;      // the picture on the canvas
  std::vector<uint8_t> nextRgba_;  // the next one, until it is compared row by row
};
