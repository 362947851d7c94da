// When the window takes a program for waiting, and how long it has waited: what decides whether
// an idle program costs the processor nothing and a busy one runs at full speed.
#include <gtest/gtest.h>

#include "platform/wait_detector.h"

namespace {

TEST(WaitDetector, AKeyboardPollWaitsOnceThePictureHasRestedAMoment) {
  WaitDetector detector(2);
  EXPECT_FALSE(detector.Waiting(PollKind::Keyboard, 1, 1000));  // just drawn
  EXPECT_FALSE(detector.Waiting(PollKind::Keyboard, 1, 1001));
  EXPECT_TRUE(detector.Waiting(PollKind::Keyboard, 1, 1002));
  detector.NotePresent(1010);
  EXPECT_FALSE(detector.Waiting(PollKind::Keyboard, 1, 1011));
  EXPECT_TRUE(detector.Waiting(PollKind::Keyboard, 1, 1012));
  EXPECT_EQ(detector.QuietMs(1300), 290u);  // a wait may grow with the quiet
  EXPECT_FALSE(detector.Waiting(PollKind::Keyboard, 2, 1300));  // the clock's second drawn
  EXPECT_EQ(detector.QuietMs(1300), 0u);
}

TEST(WaitDetector, AMouseOnlyLoopWaitsAfterALongRunOfReadings) {
  WaitDetector detector(2);
  detector.Waiting(PollKind::Keyboard, 1, 0);
  int readings = 0;
  while (!detector.Waiting(PollKind::Mouse, 1, 100)) ASSERT_LT(++readings, 1000);
  EXPECT_EQ(readings, 49);
  detector.NoteInput();  // the pointer moved: busy again
  EXPECT_FALSE(detector.Waiting(PollKind::Mouse, 1, 101));
}

// The dissolving title pauses 20 ms after each run of polls: busy while it dissolves, waiting
// once nothing has changed for a second, its waits then growing with the time since.
TEST(WaitDetector, ALoopThatPausesByItselfWaitsOnlyOnceItsPictureStandsStill) {
  WaitDetector detector(2);
  uint64_t now = 0, version = 1;
  for (int pause = 0; pause < 20; ++pause, now += 21) {
    detector.NotePause(now);
    EXPECT_FALSE(detector.Waiting(PollKind::Keyboard, ++version, now + 1)) << pause;
    // A run of polls that changes nothing, slower than usual, goes on at full speed after a pause.
    EXPECT_FALSE(detector.Waiting(PollKind::Keyboard, version, now + 15)) << pause;
  }
  const uint64_t lastChange = now - 20;
  for (; now < lastChange + 1000; now += 21) {
    detector.NotePause(now);
    ASSERT_FALSE(detector.Waiting(PollKind::Keyboard, version, now + 1)) << now - lastChange;
  }
  now = lastChange + 1500;
  detector.NotePause(now);
  EXPECT_TRUE(detector.Waiting(PollKind::Keyboard, version, now + 1));
  EXPECT_EQ(detector.QuietMs(now + 1), 501u);
}

}  // namespace
