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
#include "platform/presented_picture.h"
#include "platform/wait_detector.h"

class WebBackend final : public Backend {
 public:
  WebBackend();

  void Poll(PollKind kind) override;
  void Sleep(int ms) override;
  WallClock Now() override;
  int64_t ElapsedMs() override;
  void SetTone(int frequency_hz) override;
  void Beep() override;
  void NoteFileWritten() override;

 private:
  // Moves the queued browser events into the machine; true when there were any.
  bool TakeEvents();
  // Presents when the picture has changed and the last present is at least a frame ago.
  void PresentIfDue();
  // How long a waiting program gives control to the browser.
  int WaitLimitMs(double now) const;
  // Hands control to the browser for up to ms milliseconds; input ends the wait at once.
  void YieldToBrowser(int ms);
  void MovePointer(double u, double v);
  void SaveScreenshot();

  double startMs_ = 0;
  double lastPresentCheckMs_ = -1e9;
  double lastYieldMs_ = 0;
  ShownState presented_;
  bool presentWanted_ = true;
  bool hostCursorHidden_ = false;
  WaitDetector waitDetector_;
  int heldButtons_ = 0;     // the browser's buttons down now
  int pressedButtons_ = 0;  // pressed since the last mouse reading
  std::vector<uint8_t> rgba_;
};
