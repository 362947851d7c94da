// The title screen: which keys leave it, and how it dissolves; the exit screen's squares.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/machine.h"
#include "state/program_state.h"
#include "shell/title_screens.h"

namespace {

using Pixels = std::array<uint8_t, kGraphicsWidth * kGraphicsHeight>;

// Virtual time from 09:05:07 that passes by the program's pauses and by one millisecond a keyboard
// query; keys arrive at set times. When every key is delivered and the program still asks after
// `giveUpMs`, the run stops, as a script that has run out.
class TimedKeysBackend final : public Backend {
 public:
  // Keys must be in ascending order of time: only the next one is looked at, so a late key holds
  // back those behind it.
  TimedKeysBackend(std::vector<std::pair<int64_t, uint8_t>> keys, int64_t giveUpMs)
      : keys_(std::move(keys)), giveUpMs_(giveUpMs) {}

  void Poll(PollKind kind) override {
    if (kind != PollKind::Keyboard) return;
    // Time has to pass here as well, or a loop that polls without pausing would never reach the
    // next key's time.
    ++elapsedMs_;
    // Taken once, at the first keyboard query, as the reference for what the dissolving changes
    // later.
    if (!firstPicture_) firstPicture_ = TheMachine().graphics.pixels;
    if (next_ < keys_.size() && keys_[next_].first <= elapsedMs_) {
      // The picture is copied before the key is queued, so it cannot show the program's reaction
      // to that key.
      pictureAtKey_.push_back(TheMachine().graphics.pixels);
      TheMachine().keys.push_back(keys_[next_++].second);
    } else if (next_ == keys_.size() && elapsedMs_ > giveUpMs_) {
      // Reached only after the last key is delivered, so a key set later than the limit still
      // arrives. Run() turns the exception into false.
      throw MachineStop{};
    }
  }
  void Sleep(int ms) override {
    elapsedMs_ += ms;
    // Overwritten at each pause, so what remains is the picture at the program's last pause, even
    // if the screen mode changes afterwards.
    lastPicture_ = TheMachine().graphics.pixels;
    ++pauses_;
  }
  WallClock Now() override {
    WallClock now;
    // After 25000 ms this is 32707 + 25 = 32732 seconds, which splits into 09:05:32.
    const int64_t seconds = 9 * 3600 + 5 * 60 + 7 + elapsedMs_ / 1000;
    now.hour = static_cast<int>(seconds / 3600);
    now.minute = static_cast<int>(seconds / 60 % 60);
    now.second = static_cast<int>(seconds % 60);
    return now;
  }
  int64_t ElapsedMs() override { return elapsedMs_; }
  void SetTone(int) override {}
  void Beep() override {}

  // These stay empty when the program never polls the keyboard or never pauses, so tests check
  // them before reading.
  std::optional<Pixels> firstPicture_, lastPicture_;
  std::vector<Pixels> pictureAtKey_;
  int pauses_ = 0;
  int64_t elapsedMs_ = 0;

 private:
  std::vector<std::pair<int64_t, uint8_t>> keys_;
  size_t next_ = 0;
  int64_t giveUpMs_;
};

class TitleScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMachine();
    state = ProgramState{};
    ResetDefaults();
  }
  void TearDown() override {
    // Run() uninstalls the backend itself, but an exception other than MachineStop would skip that
    // and leave a pointer to a destroyed local.
    InstallBackend(nullptr);
    ResetMachine();
  }

  // Runs the title screen with these keys; false when it did not return.
  bool Run(TimedKeysBackend& backend) {
    InstallBackend(&backend);
    bool returned = true;
    try {
      ShowTitleScreen();
    } catch (const MachineStop&) {
      returned = false;
    }
    InstallBackend(nullptr);
    return returned;
  }
};

TEST_F(TitleScreenTest, EnterWithinTenSecondsLeavesAnUntouchedPicture) {
  TimedKeysBackend backend({{9000, 13}}, 60000);
  ASSERT_TRUE(Run(backend));
  EXPECT_EQ(TheMachine().mode, ScreenMode::Text);
  ASSERT_TRUE(backend.firstPicture_);
  ASSERT_EQ(backend.pictureAtKey_.size(), 1u);
  EXPECT_EQ(backend.pictureAtKey_[0], *backend.firstPicture_);
}

TEST_F(TitleScreenTest, DissolvingChangesOnlyBlueAndWhitePixelsInsideTheBorder) {
  // Enter comes well after the ten seconds in which the picture stays untouched, so the dissolving
  // has had time to change pixels.
  TimedKeysBackend backend({{25000, 13}}, 60000);
  ASSERT_TRUE(Run(backend));
  const Pixels& before = *backend.firstPicture_;
  // at() throws if the key was never delivered, where plain indexing would be undefined.
  const Pixels& after = backend.pictureAtKey_.at(0);
  int toBlack = 0, toGreen = 0;
  for (int y = 0; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) {
      const int i = y * kGraphicsWidth + x;
      if (before[i] == after[i]) continue;
      // Both limits are inclusive, which leaves an area of 580 x 422 pixels that may change.
      ASSERT_TRUE(29 <= x && x <= 608 && 29 <= y && y <= 450) << x << "," << y;
      if (before[i] == 1 && after[i] == 0) {
        ++toBlack;
      } else if (before[i] == 15 && after[i] == 2) {
        ++toGreen;
      } else {
        ADD_FAILURE() << x << "," << y << ": " << int(before[i]) << " became " << int(after[i]);
      }
    }
  }
  // Without lower bounds the test would also pass if nothing dissolved at all.
  EXPECT_GT(toBlack, 100);
  EXPECT_GT(toGreen, 10);
}

// Once another key has been typed, Enter counts only directly after "X": an "a" between them
// cancels it, while an Enter before the "X" does no harm.
TEST_F(TitleScreenTest, OnlyUpperCaseXThenEnterLeavesAfterAnotherKey) {
  struct Case {
    std::vector<std::pair<int64_t, uint8_t>> keys;
    bool leaves;
  } cases[] = {
      {{{1000, 'a'}, {2000, 13}}, false},
      {{{1000, 'a'}, {2000, 'x'}, {3000, 13}}, false},
      {{{1000, 'a'}, {2000, 'X'}, {3000, 'a'}, {4000, 13}}, false},
      {{{1000, 'a'}, {2000, 'X'}, {3000, 13}}, true},
      {{{1000, 'a'}, {2000, 13}, {3000, 'X'}, {4000, 13}}, true},
      {{{1000, 0}, {1001, 72}, {2000, 'X'}, {3000, 13}}, true},  // an extended key
  };
  for (const Case& c : cases) {
    // The fixture prepares the machine once per test, so each further case has to reset it itself.
    SetUp();
    TimedKeysBackend backend(c.keys, 40000);
    // The loop variable refers into the array, so the pointer difference is the index of the case.
    EXPECT_EQ(Run(backend), c.leaves) << "case " << (&c - cases);
    // Keys that do not leave the screen must still be consumed, not left in the queue.
    EXPECT_TRUE(TheMachine().keys.empty());
  }
}

TEST(ExitScreen, BlacksOutEverySquareOnceWhateverTheRandomNumbers) {
  for (uint32_t seed : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
    ResetMachine();
    // With no keys and a limit of 0, the first keyboard query would throw, so the exit screen must
    // finish without asking for a key.
    TimedKeysBackend backend({}, 0);
    InstallBackend(&backend);
    // The seed is set after the reset, so that the reset cannot replace it.
    TheMachine().randomSeed = seed;
    ShowExitScreen();
    InstallBackend(nullptr);
    EXPECT_EQ(TheMachine().mode, ScreenMode::Text);
    // One pause after each square; all 768 black means each was blacked out exactly once.
    EXPECT_EQ(backend.pauses_, 768) << seed;
    ASSERT_TRUE(backend.lastPicture_);
    // The mode is already back to text here, so the check uses the picture saved at the last
    // pause.
    const Pixels& picture = *backend.lastPicture_;
    int notBlack = 0;
    for (int i = 0; i < kGraphicsWidth * kGraphicsHeight; ++i) notBlack += picture[i] != 0;
    EXPECT_EQ(notBlack, 0) << seed;
  }
  // This test has no fixture, so it cleans up the global machine itself.
  ResetMachine();
}

}  // namespace
