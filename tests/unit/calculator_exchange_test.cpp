// The calculator's exchange file is created, read and removed only as a regular file of the
// program's own: whatever else has its name is left as it was, and nothing blocks.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "dialogs/calculator.h"
#include "platform/machine.h"
#include "calculator_stand_in.h"
#include "test_backend.h"

namespace fs = std::filesystem;

namespace {

int Beeps() {
  int beeps = 0;
  for (const ToneEvent& event : TheMachine().toneLog) beeps += event.kind == ToneEvent::kBeep;
  return beeps;
}

// In a folder of its own, with the test command interpreter, whose calculator writes the result
// 3.25 through whatever "rechner.hlp" it finds, as a careless calculator would.
class ExchangeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMachine();
    InstallBackend(&backend_);
    const char* testData = std::getenv("KURVINO_TEST_DATA");
    if (testData == nullptr) GTEST_SKIP() << "KURVINO_TEST_DATA names the tests folder";
    calculator_.emplace("exchange", testData, "3.25");
  }
  void TearDown() override {
    InstallBackend(nullptr);
    calculator_.reset();
  }

  TestBackend backend_;
  std::optional<CalculatorStandIn> calculator_;
};

TEST_F(ExchangeFileTest, AnythingButARegularFileOfOursIsLeftAloneAndNothingWaits) {
  struct Case {
    const char* what;
    std::function<bool()> make;  // false: this machine cannot make it (a device node without root)
    fs::file_type type;          // what "rechner.hlp" still is afterwards
  };
  const Case cases[] = {
      {"a link to a file", [] { fs::create_symlink("victim", "rechner.hlp"); return true; },
       fs::file_type::symlink},
      {"a link to nowhere", [] { fs::create_symlink("missing", "rechner.hlp"); return true; },
       fs::file_type::symlink},
      {"a pipe", [] { return mkfifo("rechner.hlp", 0644) == 0; }, fs::file_type::fifo},
      {"an empty folder", [] { return fs::create_directory("rechner.hlp"); },
       fs::file_type::directory},
      {"a device node", [] { return mknod("rechner.hlp", S_IFCHR | 0666, makedev(1, 3)) == 0; },
       fs::file_type::character},
  };
  for (const Case& c : cases) {
    fs::remove_all("rechner.hlp");
    std::ofstream("victim", std::ios::binary) << "data";
    if (!c.make()) continue;
    const int beepsBefore = Beeps();
    EXPECT_EQ(RunCalculator(), "") << c.what;
    EXPECT_EQ(Beeps(), beepsBefore + 1) << c.what << ": one beep says that no calculator ran";
    EXPECT_EQ(fs::symlink_status("rechner.hlp").type(), c.type) << c.what;
    EXPECT_EQ(FileText("victim"), "data") << c.what;
    EXPECT_FALSE(fs::exists("missing")) << c.what;
  }
}

// A regular file under the name is one an earlier, killed run left: it is replaced by a new one,
// so neither its old record nor a file it shares its data with (a hard link) is touched.
TEST_F(ExchangeFileTest, AFileLeftByAKilledRunIsReplacedNotReadNorWrittenThrough) {
  std::ofstream("victim", std::ios::binary) << std::string("\x01" "9", 2) << std::string(37, '\0');
  const std::string victim = FileText("victim");
  fs::create_hard_link("victim", "rechner.hlp");
  EXPECT_EQ(RunCalculator(), "3.25");
  EXPECT_FALSE(fs::exists("rechner.hlp"));
  EXPECT_EQ(FileText("victim"), victim);
  EXPECT_EQ(Beeps(), 0);

  unsetenv("CALCULATOR_RESULT");  // a calculator that writes nothing
  fs::copy_file("victim", "rechner.hlp");
  EXPECT_EQ(RunCalculator(), "");
  EXPECT_FALSE(fs::exists("rechner.hlp"));
}

}  // namespace
