// The loop the window and the web page share: when a poll presents, how long a waiting program
// gives the processor away, and what a mouse reading shows of a short click. Each table is a run
// of polls on one loop, row after row, on a host whose clock the rows set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host_loop.h"
#include "platform/machine.h"
#include "platform/text_screen.h"

namespace {

constexpr int kNoWait = -1;

class FakeHost final : public HostSide {
 public:
  uint64_t SteadyMs() override { return nowMs; }
  uint64_t WallMs() override { return nowMs + wallOffsetMs; }
  bool TakeInput() override {
    const bool any = inputQueued;
    inputQueued = false;
    return any;
  }
  bool WaitForInput(int limitMs) override {
    waitedMs = limitMs;
    if (!inputQueued && waitsRunOut) nowMs += limitMs;
    return TakeInput();
  }
  void BusyTurn(uint64_t) override { ++busyTurns; }
  void Pause(int ms) override {
    pauses.push_back(ms);
    nowMs += ms;
  }
  void HideHostCursor(bool hidden) override { hostCursorHidden = hidden; }
  void Present(const ShownState&, bool whole) override {
    ++presents;
    lastWhole = whole;
  }

  uint64_t nowMs = 0;
  uint64_t wallOffsetMs = 0;
  bool inputQueued = false;
  bool waitsRunOut = false;  // a wait without input lasts its limit
  int waitedMs = kNoWait;
  int busyTurns = 0;
  int presents = 0;
  bool lastWhole = false;
  bool hostCursorHidden = false;
  std::vector<int> pauses;
};

struct PollRow {
  const char* what;
  uint64_t atMs;
  bool draws = false;  // the program changed the picture before this poll
  bool input = false;  // input is queued, or comes during the wait
  bool presents = false;
  int waitMs = kNoWait;  // the limit of the wait, or no wait
};

// Runs the rows on one loop; a failure names the row.
void RunPolls(HostLoopRules rules, const std::vector<PollRow>& rows, FakeHost& host) {
  HostLoop loop(host, rules);
  for (const PollRow& row : rows) {
    host.nowMs = row.atMs;
    if (row.draws) NoteScreenChange();
    host.inputQueued = row.input;
    host.waitedMs = kNoWait;
    const int presentsBefore = host.presents;
    loop.Poll(PollKind::Keyboard);
    EXPECT_EQ(host.presents - presentsBefore, row.presents ? 1 : 0) << row.what;
    EXPECT_EQ(host.waitedMs, row.waitMs) << row.what;
  }
}

class HostLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMachine();
    TheMachine().text.cursorShape = kCursorHidden;  // nothing blinks
  }
};

constexpr HostLoopRules kWindowRules{.quietBeforeWaitMs = 1, .presentIsBusy = true};
constexpr HostLoopRules kPageRules{.quietBeforeWaitMs = 8, .presentIsBusy = false};

TEST_F(HostLoopTest, TheWindowsWaitEndsAtTheNextChangeOfThePictureAndGrowsWithTheQuiet) {
  FakeHost host;
  RunPolls(kWindowRules, {
      {"the first poll shows the picture", 1000, true, false, true, kNoWait},
      {"quiet for 1 ms: the shortest wait", 1001, false, false, false, 2},
      {"the wait grows with the quiet", 1013, false, false, false, 13},
      {"up to just after the next second", 1800, false, false, false, 201},
      {"the clock's second drawn and shown", 2001, true, false, true, kNoWait},
      {"input ends a wait", 2005, false, true, false, 4},
      {"drawn, a frame after the last present not yet passed", 2006, true, false, false, kNoWait},
      {"waiting with that present due: the wait ends when it is", 2015, false, false, false, 2},
      {"the present is due", 2017, false, false, true, kNoWait},
      {"a long quiet waits a second at most", 4000, false, false, false, 1000},
  }, host);
  EXPECT_FALSE(host.lastWhole);
  EXPECT_TRUE(host.hostCursorHidden);  // a mouse driver is installed: its pointer stands in
}

TEST_F(HostLoopTest, TheWindowsWaitEndsAtTheTurnOfTheBlinkWhereSomethingBlinks) {
  TheMachine().text.cursorShape = kCursorShown;
  FakeHost host;
  host.wallOffsetMs = 500;  // the clock's second turns at 1500, 2500, ...
  RunPolls(kWindowRules, {
      {"shown", 1000, true, false, true, kNoWait},
      {"the blink turns at 1250", 1200, false, false, false, 50},
      {"the turn shown", 1250, false, false, true, kNoWait},
      {"the next turn at 1500, before the second at 1501", 1400, false, false, false, 100},
  }, host);
}

// The page waits only after 8 ms of quiet, and its presents do not count as work, so a blinking
// cursor does not shorten its waits.
TEST_F(HostLoopTest, ThePagesWaitKeepsGrowingOverItsPresents) {
  TheMachine().text.cursorShape = kCursorShown;
  FakeHost host;
  host.wallOffsetMs = 500;
  RunPolls(kPageRules, {
      {"shown", 1000, true, false, true, kNoWait},
      {"quiet for 7 ms: busy", 1007, false, false, false, kNoWait},
      {"quiet for 8 ms: waiting", 1008, false, false, false, 8},
      {"the turn shown, and still waiting", 1250, false, false, true, 250},
      {"quiet since the drawing, not since the present", 1260, false, false, false, 240},
  }, host);
  FakeHost window;
  window.wallOffsetMs = 500;
  RunPolls(kWindowRules, {
      {"shown", 1000, true, false, true, kNoWait},
      {"the turn shown", 1250, false, false, true, kNoWait},
      {"in the window quiet since the present", 1260, false, false, false, 10},
  }, window);
}

// A waiting program that draws the clock's second right after a long wait shows it and waits on to
// the next second: it wakes once a second. A change that input started, that follows a short wait,
// or that took the program a while after its wait is work, and the quiet starts anew.
TEST_F(HostLoopTest, AWaitingProgramWakesOnceASecondForTheClock) {
  FakeHost host;
  host.waitsRunOut = true;
  RunPolls(kPageRules, {
      {"shown", 1000, true, false, true, kNoWait},
      {"quiet for 8 ms: waiting", 1008, false, false, false, 8},
      {"waiting up to just after the second", 1800, false, false, false, 201},
      {"the clock's second drawn at once: shown, and on to the next", 2001, true, false, true, 1000},
      {"the next second likewise", 3001, true, false, true, 1000},
      {"input comes", 3500, false, true, false, 501},
      {"drawn for that input: busy", 3510, true, false, true, kNoWait},
      {"quiet for 8 ms: waiting", 3518, false, false, false, 8},
      {"drawn right after that short wait: busy", 3526, true, false, true, kNoWait},
      {"waiting up to just after the second", 3800, false, false, false, 201},
      {"drawn 5 ms after that long wait: busy", 4006, true, false, true, kNoWait},
      {"quiet for 8 ms: waiting", 4014, false, false, false, 8},
  }, host);
  FakeHost window;
  window.waitsRunOut = true;
  RunPolls(kWindowRules, {
      {"shown", 1000, true, false, true, kNoWait},
      {"waiting up to just after the second", 1800, false, false, false, 201},
      {"the second shown; the present is work, the second no change", 2001, true, false, true, 2},
      {"waiting up to just after the second", 2800, false, false, false, 201},
      {"the rest unchanged for a second: shown, and on to the next", 3001, true, false, true, 1000},
  }, window);
}

TEST_F(HostLoopTest, ABusyProgramGivesTheHostATurnAtEveryPollThatDoesNotWait) {
  FakeHost host;
  RunPolls(kPageRules, {
      {"drawn", 1000, true, false, true, kNoWait},
      {"drawn again", 1004, true, false, false, kNoWait},
      {"waiting, no input", 1020, false, false, true, 16},
      {"waiting, input came", 1030, false, true, false, 26},
  }, host);
  EXPECT_EQ(host.busyTurns, 3);
}

// A pause of the program's own takes input and presents at least once a frame, and the polls right
// after it are not waiting: a loop that pauses by itself keeps its pace.
TEST_F(HostLoopTest, APauseOfTheProgramsOwnPresentsOnTheWay) {
  FakeHost host;
  HostLoop loop(host, kWindowRules);
  host.nowMs = 1000;
  NoteScreenChange();
  loop.Sleep(40);
  EXPECT_EQ(host.pauses, (std::vector<int>{16, 16, 8}));
  EXPECT_EQ(host.presents, 1);
  EXPECT_TRUE(host.lastWhole);  // the first present shows all of it
  loop.Sleep(-5);  // nothing to wait for
  EXPECT_EQ(host.pauses.size(), 3u);
  host.nowMs += 10;
  loop.Poll(PollKind::Keyboard);
  EXPECT_EQ(host.waitedMs, kNoWait);
  host.nowMs += 20;
  loop.Poll(PollKind::Keyboard);
  EXPECT_NE(host.waitedMs, kNoWait);
}

// A click shorter than the gap between two mouse readings shows in the next one, and only there;
// keyboard polls in between leave it for the mouse reading.
TEST(ButtonLatch, AShortClickShowsInOneMouseReading) {
  struct Step {
    const char* what;
    int press = 0, release = 0;  // button bits, pressed then released before the reading
    PollKind kind;
    int shows;
  };
  const Step steps[] = {
      {"nothing", 0, 0, PollKind::Mouse, 0},
      {"left clicked between readings", 1, 1, PollKind::Keyboard, 1},
      {"still there for the mouse reading", 0, 0, PollKind::Mouse, 1},
      {"gone after it", 0, 0, PollKind::Mouse, 0},
      {"right held down", 2, 0, PollKind::Mouse, 2},
      {"still down", 0, 0, PollKind::Mouse, 2},
      {"left clicked while right is down", 1, 1, PollKind::Mouse, 3},
      {"right released", 0, 2, PollKind::Mouse, 0},
  };
  ButtonLatch latch;
  for (const Step& step : steps) {
    if (step.press) latch.Press(step.press);
    if (step.release) latch.Release(step.release);
    EXPECT_EQ(latch.Read(step.kind), step.shows) << step.what;
  }
}

}  // namespace
