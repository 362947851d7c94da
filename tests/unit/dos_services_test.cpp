// Tones, the random generator and the command interpreter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "platform/command.h"
#include "platform/machine.h"
#include "platform/random.h"
#include "platform/speaker.h"

namespace {

TEST(Speaker, TonesOf18HzOrLessAreIgnoredAndTheToneGoesOn) {
  ResetMachine();
  StartTone(440);
  StartTone(18);
  StartTone(0);
  EXPECT_EQ(TheMachine().toneHz, 440);
  StopTone();
  EXPECT_EQ(TheMachine().toneHz, 0);
  // The two entries are the 440 Hz tone and the stop; the ignored calls leave no trace in the log.
  ASSERT_EQ(TheMachine().toneLog.size(), 2u);
  EXPECT_EQ(TheMachine().toneLog[1].kind, ToneEvent::kOff);
}

TEST(Random, TheSameNumbersInEveryRunAndAlwaysInRange) {
  ResetMachine();
  std::set<int> seen;
  int first[5];
  for (int& n : first) n = RandomBelow(1000);
  // With 10000 draws from six values, a missing value means a faulty range, not bad luck.
  for (int i = 0; i < 10000; ++i) {
    const int n = RandomBelow(6);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 6);
    seen.insert(n);
  }
  EXPECT_EQ(seen.size(), 6u);
  // An empty range gives 0.
  EXPECT_EQ(RandomBelow(0), 0);
  // The reset restarts the sequence, so the first five numbers return despite the thousands drawn
  // in between.
  ResetMachine();
  for (int n : first) EXPECT_EQ(RandomBelow(1000), n);
}

class CommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* saved = std::getenv("COMSPEC");
    hadComspec_ = saved != nullptr;
    // Copied, because later setenv and unsetenv calls can invalidate the pointer from getenv. The
    // separate flag tells an unset variable from an empty one.
    if (saved) saved_ = saved;
  }
  void TearDown() override {
    if (hadComspec_) {
      setenv("COMSPEC", saved_.c_str(), 1);
    } else {
      unsetenv("COMSPEC");
    }
  }
  bool hadComspec_ = false;
  std::string saved_;
};

TEST_F(CommandTest, NoInterpreterIsAStartError) {
  unsetenv("COMSPEC");
  EXPECT_NE(RunCommand("rechner.exe").startError, 0);
  setenv("COMSPEC", "/nonexistent/command.com", 1);
  EXPECT_NE(RunCommand("rechner.exe").startError, 0);
}

TEST_F(CommandTest, TheInterpreterGetsSlashCAndTheLineAsOneArgumentAndReturnsItsExitCode) {
  const std::string interpreter = ::testing::TempDir() + "kurvino_test_interpreter";
  const std::string record = ::testing::TempDir() + "kurvino_test_arguments";
  {
    // The inner block closes the script before it is run; the text would otherwise still sit in
    // the stream's buffer.
    std::ofstream script(interpreter);
    // The script records its argument count and first two arguments, then exits with 3, a code
    // that cannot be mistaken for plain success.
    script << "#!/bin/sh\nprintf '%s|%s|%s' \"$#\" \"$1\" \"$2\" > '" << record << "'\nexit 3\n";
  }
  ASSERT_EQ(std::system(("chmod +x '" + interpreter + "'").c_str()), 0);
  setenv("COMSPEC", interpreter.c_str(), 1);
  // The semicolon and blanks would split the line if a shell parsed it. A count of 2 proves it
  // arrived whole, and the script only prints it.
  const CommandResult result = RunCommand("rechner.exe; rm -rf x");
  EXPECT_EQ(result.startError, 0);
  EXPECT_EQ(result.exitCode, 3);
  std::ifstream in(record);
  std::string arguments;
  std::getline(in, arguments);
  EXPECT_EQ(arguments, "2|/C|rechner.exe; rm -rf x");
}

}  // namespace
