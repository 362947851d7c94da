// The menu commands as the dispatcher carries them out: what saving and loading put into the file
// and the equation set, and the sounds of the options and the no-equation message.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "test_backend.h"
#include "platform/backend.h"
#include "platform/machine.h"
#include "platform/unsaved_work.h"
#include "shell/equation_file.h"
#include "shell/menu_dispatch.h"
#include "shell/options.h"
#include "shell/run_program.h"
#include "state/program_state.h"

namespace fs = std::filesystem;

namespace {

// Hands the program the typed keys; a dialog still asking after they are gone ends the run.
class TypedKeysBackend final : public TestBackend {
 public:
  void Poll(PollKind kind) override {
    if (kind == PollKind::Keyboard && ++emptyPolls_ > 100000) throw MachineStop{99};
  }

 private:
  int emptyPolls_ = 0;
};

class MenuCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMachine();
    InstallBackend(&backend_);
    state = ProgramState{};
    ResetDefaults();
    state.mouse.functionCode = 3;
    folder_ = fs::temp_directory_path() / ("kurvino-menu-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "a");
    setenv("KURVINO_DRIVE_A", (folder_ / "a").c_str(), 1);
    setenv("KURVINO_DRIVE_C", (folder_ / "c").c_str(), 1);
    unsetenv("COMSPEC");
  }
  void TearDown() override { fs::remove_all(folder_); }

  static void Type(const std::string& keys) {
    for (char c : keys) TheMachine().keys.push_back(static_cast<uint8_t>(c));
  }
  static void Command(char key, const std::string& keys = "") {
    Type(keys);
    char menuKey = key;
    DispatchMenuCommand(menuKey);
    EXPECT_TRUE(TheMachine().keys.empty()) << "keys left after '" << key << "'";
  }
  std::vector<uint8_t> SavedFile() const {
    std::ifstream file(folder_ / "a/graph1.grp", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  static int Count(ToneEvent::Kind kind) {
    int count = 0;
    for (const ToneEvent& event : TheMachine().toneLog) count += event.kind == kind;
    return count;
  }
  static std::vector<int> Tones() {
    std::vector<int> tones;
    for (const ToneEvent& event : TheMachine().toneLog) {
      if (event.kind == ToneEvent::kTone) tones.push_back(event.frequencyHz);
    }
    return tones;
  }

  TypedKeysBackend backend_;
  fs::path folder_;
};

TEST_F(MenuCommandTest, SavingWritesOneRecordAtTheFileOffsets) {
  state.equations.coefficients[1][1] = 3.0;
  state.equations.exponents[1][1] = 2;
  state.equations.equationCount = 1;
  state.equations.kind = kPolynomials;
  Command('S', "j");
  Command('S', "\r");  // Enter saves as well
  const std::vector<uint8_t> bytes = SavedFile();
  ASSERT_EQ(bytes.size(), 5259u);
  const std::vector<uint8_t> three = {0, 0, 0, 0, 0, 0, 0x08, 0x40};
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8), three);
  EXPECT_EQ(bytes[4000], 2);
  EXPECT_EQ(bytes[5000], 1);
  EXPECT_EQ(bytes[5002], 'g');
  EXPECT_EQ(bytes[5003], 0);

  // 'N' and Esc save nothing.
  state.equations.exponents[1][1] = 7;
  Command('S', "n");
  Command('S', "\x1b");
  EXPECT_EQ(SavedFile()[4000], 2);
}

TEST_F(MenuCommandTest, AStandardFunctionIsNeverSaved) {
  state.equations.kind = kStandardFunction;
  state.standardFunction = 1;
  Command('S', "j\r");  // 'j' does not answer this message
  EXPECT_FALSE(fs::exists(folder_ / "a/graph1.grp"));
}

TEST_F(MenuCommandTest, DeletingOldEquationsWritesAnEmptySet) {
  state.equations.coefficients[1][1] = 3.0;
  state.equations.kind = kPolynomials;
  state.equations.equationCount = 1;
  Command('S', "j");
  ASSERT_NE(SavedFile(), std::vector<uint8_t>(5259));

  state.equations = EquationSet{};
  Command('S', "\r\x1bJ");  // only 'J' or 'N' answer the question
  EXPECT_EQ(SavedFile(), std::vector<uint8_t>(5259));
}

TEST_F(MenuCommandTest, LoadingAGeneralFunctionMarksItsParametersAndKeepsTheirValues) {
  const char* testData = std::getenv("KURVINO_TEST_DATA");
  if (testData == nullptr) GTEST_SKIP() << "KURVINO_TEST_DATA names the tests folder";
  fs::copy_file(fs::path(testData) / "fixtures/menu/general_sin.grp", folder_ / "a/graph1.grp");
  state.parameters.values[0] = 2.5;
  state.parameters.used[1] = true;  // B is not in the text
  state.allInOnePicture = true;
  Command('L');
  EXPECT_EQ(state.equations.kind, kGeneralFunction);
  EXPECT_EQ(state.equations.expressionText, "SIN(X)*A");
  EXPECT_TRUE(state.parameters.used[0]);
  EXPECT_FALSE(state.parameters.used[1]);
  EXPECT_FALSE(state.parameters.used['X' - 'A']);
  EXPECT_EQ(state.parameters.values[0], 2.5);
  EXPECT_TRUE(state.equationsShown);
  EXPECT_TRUE(state.drawItemsEnabled);
  EXPECT_FALSE(state.allInOnePicture);
}

TEST_F(MenuCommandTest, LoadingWithTheFileGoneBringsBackTheSetLastSaved) {
  Command('L');  // no file at the first start: an empty set
  EXPECT_EQ(state.equations.kind, kNoFunction);
  EXPECT_TRUE(state.drawItemsEnabled);

  state.equations.coefficients[2][3] = -4.5;
  state.equations.coefficients[1][1] = 1.0;
  state.equations.kind = kPolynomials;
  state.equations.equationCount = 3;
  Command('S', "j");
  fs::remove(folder_ / "a/graph1.grp");
  state.equations = EquationSet{};
  Command('L');
  EXPECT_EQ(state.equations.coefficients[2][3], -4.5);
  EXPECT_EQ(state.equations.equationCount, 3);
  EXPECT_EQ(state.equations.kind, kPolynomials);
}

// Closing the window asks first exactly while the equations differ from the last save or load.
TEST_F(MenuCommandTest, UnsavedWorkIsTheDifferenceFromTheLastSaveOrLoad) {
  EXPECT_FALSE(EquationsUnsaved());  // the empty set at the start
  Command('L');                      // no file: still the empty set
  EXPECT_FALSE(EquationsUnsaved());

  state.equations.kind = kGeneralFunction;
  state.equations.expressionText = "X+1";
  EXPECT_TRUE(EquationsUnsaved());
  Command('S', "n");
  EXPECT_TRUE(EquationsUnsaved());
  Command('S', "j");
  EXPECT_FALSE(EquationsUnsaved());

  state.equations.expressionText = "X";  // shorter: the saved text's last bytes must not matter
  EXPECT_TRUE(EquationsUnsaved());
  state.drive = "b:";  // no such drive: the save fails
  Command('S', "j\r");
  EXPECT_TRUE(EquationsUnsaved());
  state.drive = "a:";
  Command('L');  // the file of the save before
  EXPECT_EQ(state.equations.expressionText, "X+1");
  EXPECT_FALSE(EquationsUnsaved());

  state.equations.expressionText = "X";
  EXPECT_TRUE(EquationsUnsaved());
  state.equations.expressionText = "X+1";  // typed again as it was
  EXPECT_FALSE(EquationsUnsaved());
}

// What the backend asks before it closes the window: nothing is unsaved before the program runs;
// once it runs, its equations' difference from the last save or load.
TEST_F(MenuCommandTest, TheRunningProgramAnswersTheBackendsUnsavedWorkQuestion) {
  state.equations.kind = kGeneralFunction;
  state.equations.expressionText = "X+1";
  EXPECT_FALSE(WorkIsUnsaved());

  TypedKeysOnly backend;  // the run stops at the title screen's first look at the keyboard
  InstallBackend(&backend);
  EXPECT_THROW(RunProgram(), MachineStop);
  InstallBackend(&backend_);
  EXPECT_TRUE(WorkIsUnsaved());
  state.equations = EquationSet{};  // as at the start, nothing saved or loaded since
  EXPECT_FALSE(WorkIsUnsaved());
}

TEST_F(MenuCommandTest, ADrawingWithNothingToDrawShowsTheMessageWithItsTones) {
  state.drawItemsEnabled = true;
  Command('Z', "x\r");
  EXPECT_FALSE(state.drawItemsEnabled);
  const std::vector<int> tones = Tones();
  const std::vector<int> alert = {4050, 3600, 3150, 2700, 2250, 1800, 1350, 900, 450};
  ASSERT_GE(tones.size(), alert.size() + 1);
  EXPECT_EQ(std::vector<int>(tones.begin(), tones.begin() + 9), alert);
  EXPECT_EQ(tones[9], 6000);  // 'x' is refused with the error tone
  EXPECT_EQ(tones.size(), 9u + 51u);
}

TEST_F(MenuCommandTest, TheCalculatorBeepsOnceWhenItDoesNotStartAndTwiceOnAnError) {
  Command('O', "T");
  EXPECT_EQ(Count(ToneEvent::kBeep), 1);
  EXPECT_EQ(state.dialogKey, 13);

  const char* testData = std::getenv("KURVINO_TEST_DATA");
  if (testData == nullptr) GTEST_SKIP() << "KURVINO_TEST_DATA names the tests folder";
  // The test interpreter ends with exit code 4 when it finds no exchange file.
  setenv("COMSPEC", (fs::path(testData) / "fixtures/entry/comspec").c_str(), 1);
  Command('O', "t");
  EXPECT_EQ(Count(ToneEvent::kBeep), 3);
  unsetenv("COMSPEC");
}

TEST_F(MenuCommandTest, OptionsSetDriveColourAndStandardFunction) {
  Command('O', "L \rF   \rS  \r\r");
  EXPECT_EQ(state.drive, "c:");
  EXPECT_EQ(state.firstGraphColour, 4);
  EXPECT_EQ(state.standardFunction, 3);
  EXPECT_EQ(state.equations.kind, kStandardFunction);
  EXPECT_TRUE(state.drawItemsEnabled);
  EXPECT_TRUE(state.equationsShown);
  Command('O', "L\rF\r\r");
  EXPECT_EQ(state.drive, "a:");
  EXPECT_EQ(state.firstGraphColour, 1);
}

}  // namespace
