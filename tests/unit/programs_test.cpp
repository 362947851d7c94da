// The machine's own programs: the built-in command interpreter, the pocket calculator and its
// exchange file, the screen-print driver on the print key.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "dialogs/number_input.h"
#include "expr/calculation.h"
#include "platform/command.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/print_screen.h"
#include "platform/text_screen.h"
#include "programs/command_interpreter.h"
#include "programs/pocket_calculator.h"
#include "scratch_folder.h"
#include "snapshots.h"
#include "test_backend.h"

namespace fs = std::filesystem;

namespace {

// Gives one "name=contents" entry per item below the folder, so comparing two listings shows a
// file that was added, removed, renamed or rewritten. Links and folders get empty contents; the
// link test comes first because is_regular_file follows a link to its target. Only the last part
// of the path is kept, so equal names with equal contents in two subfolders would fall together
// into one entry.
std::set<std::string> FolderListing(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    names.insert(entry.path().filename().string() + "=" +
                 (entry.is_symlink() || !entry.is_regular_file() ? "" : FileText(entry.path())));
  }
  return names;
}

// Runs in a folder of its own, the built-in interpreter installed and COMSPEC unset.
class MachineProgramsTest : public ::testing::Test {
 protected:
  // The machine is reset before the backend and the programs are installed, and the scratch folder
  // is entered last, so relative names such as "rechner.hlp" in the tests land in that folder.
  void SetUp() override {
    ResetMachine();
    InstallBackend(&backend_);
    InstallMachinePrograms();
    const char* comspec = std::getenv("COMSPEC");
    // Copied into a string before unsetenv, because the pointer from getenv need not stay valid
    // once the environment changes.
    if (comspec) savedComspec_ = comspec;
    unsetenv("COMSPEC");
    scratch_.emplace("programs", ScratchFolder::Entered::Yes);
    folder_ = scratch_->path();
  }
  void TearDown() override {
    // Destroying the scratch folder first makes the old current folder current again before the
    // files are deleted.
    scratch_.reset();
    if (!savedComspec_.empty()) setenv("COMSPEC", savedComspec_.c_str(), 1);
    InstallBuiltInInterpreter(nullptr);
    InstallBackend(nullptr);
  }
  // Queues the keys before the program under test starts, so it finds its whole input waiting. In
  // the tests "\r" is Enter, which ends a calculation, and "\x1b" is Escape, which leaves the
  // calculator.
  static void Type(const std::string& keys) {
    for (char c : keys) TheMachine().keys.push_back(static_cast<uint8_t>(c));
  }
  // The unnamed stream creates the file, or cuts an existing one to zero bytes, and closes it at
  // the end of the statement.
  static void MakeExchangeFile() { std::ofstream("rechner.hlp", std::ios::binary); }
  // The first record of the exchange file: its length byte and text, "" for an empty file.
  static std::string ExchangeRecord() {
    const std::string bytes = FileText("rechner.hlp");
    if (bytes.empty()) return "";
    // A record has a fixed size of 39 bytes: one length byte and room for 38 characters. For "42"
    // the first byte is 2, so substr(1, 2) takes the text and leaves out the padding. The length
    // is read as unsigned so that a high byte can't turn negative.
    EXPECT_EQ(bytes.size(), 39u);
    return bytes.substr(1, static_cast<unsigned char>(bytes[0]));
  }

  // The machine holds a plain pointer to this member, which is why TearDown uninstalls it before
  // the fixture is destroyed.
  TypedKeysOnly backend_;
  std::string savedComspec_;
  std::optional<ScratchFolder> scratch_;
  fs::path folder_;
};

TEST_F(MachineProgramsTest, TheInterpreterKnowsTheTwoCommandLinesInAnySpelling) {
  struct Case {
    const char* line;
    int exitCode;
    bool calculator;      // the calculator ran (it answered 7*6 into the exchange file)
    bool driverLoaded;
    const char* message;  // on the text screen, "" for none
  };
  const Case cases[] = {
      {"rechner.exe", 0, true, false, ""},
      {"RECHNER.EXE", 0, true, false, ""},
      {"  lh c:\\tools\\Rechner  ", 0, true, false, ""},
      {"lh C:\\dos\\graphics deskjet /r", 0, false, true, ""},
      {"GRAPHICS.COM DeskJet /R", 0, false, true, ""},
      {"c:/dos/graphics.exe deskjet /r", 0, false, true, ""},
      {"", 0, false, false, ""},
      {"dir", 1, false, false, "Befehl oder Dateiname nicht gefunden"},
      {"rechner2.exe", 1, false, false, "Befehl oder Dateiname nicht gefunden"},
      {"lh", 0, false, false, ""},
      {"graphics laserjet", 1, false, false, "Ung\x81ltiger Parameter"},
      {"graphics deskjet", 1, false, false, "Ung\x81ltiger Parameter"},
      {"rechner.exe /x", 1, false, false, "Ung\x81ltiger Parameter"},
  };
  for (const Case& c : cases) {
    // Clears the print driver that an earlier "graphics deskjet /r" case loaded, which would
    // otherwise show up in the next case. The installed interpreter survives the reset, since the
    // commands still start.
    ResetMachine();
    // Empties the record of the case before, so an old "42" can't pass for a fresh answer.
    MakeExchangeFile();
    Type("7*6\r\x1b");
    // The window's top left cell is column 3 of screen row 10, where the message is looked for
    // below. The cursor row is counted within the window: 1 when nothing was written, 2 after a
    // message and its line end.
    SetWindow(3, 10, 60, 12);
    const CommandResult result = RunCommand(c.line);
    // An unknown command or a bad parameter still counts as a successful start; the refusal shows
    // only in the exit code.
    EXPECT_EQ(result.startError, 0) << c.line;
    EXPECT_EQ(result.exitCode, c.exitCode) << c.line;
    EXPECT_EQ(ExchangeRecord(), c.calculator ? "42" : "") << c.line;
    EXPECT_EQ(TheMachine().printScreenDriver != nullptr, c.driverLoaded) << c.line;
    // The comparison below reads one cell more than the message, so a longer text would be
    // noticed, and for an empty message that first cell must be blank.
    const std::string message = c.message;
    // DOS style: at the cursor, then a line end.
    EXPECT_EQ(TextAt(TheMachine(), 10, 3, message.size() + 1), message + " ") << c.line;
    EXPECT_EQ(CursorRow(), message.empty() ? 1 : 2) << c.line;
  }
}

TEST_F(MachineProgramsTest, ComspecWhenSetTheBuiltInInterpreterOtherwise) {
  setenv("COMSPEC", (folder_ / "no-such-interpreter").c_str(), 1);
  // A COMSPEC that names a missing program fails with 2, file not found; the built-in interpreter
  // does not step in for it.
  EXPECT_EQ(RunCommand("dir").startError, 2);
  setenv("COMSPEC", "", 1);  // set to nothing names no program
  EXPECT_EQ(RunCommand("dir").startError, 0);
  unsetenv("COMSPEC");
  const CommandResult result = RunCommand("dir");
  EXPECT_EQ(result.startError, 0);
  EXPECT_EQ(result.exitCode, 1);
  InstallBuiltInInterpreter(nullptr);
  // With COMSPEC unset and no built-in interpreter there is nothing to run the line, which gives
  // the same start error.
  EXPECT_EQ(RunCommand("dir").startError, 2);
}

TEST_F(MachineProgramsTest, TheCalculatorPutsTheScreenBackExactly) {
  // Window, colours and cursor shape are all given unusual values, so a calculator that merely
  // went back to defaults would be caught.
  SetWindow(5, 4, 40, 9);
  SetTextColour(14);
  SetBackground(2);
  ClearWindow();
  WriteText("under the calculator");
  SetCursorShape(kCursorHidden);
  // This has to be a copy: the calculator draws on the same screen object, and a reference would
  // compare it with itself.
  const TextScreen before = TheMachine().text;
  // One calculation succeeds and one fails, so both kinds of output have been on the screen before
  // Escape.
  Type("1+1\r2/0\r\x1b");
  RunPocketCalculator();
  const TextScreen& after = TheMachine().text;
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      const TextCell &a = before.At(column, row), &b = after.At(column, row);
      ASSERT_TRUE(a.character == b.character && a.foreground == b.foreground &&
                  a.background == b.background && a.blink == b.blink)
          << "cell " << column << ", " << row;
    }
  }
  EXPECT_EQ(after.windowLeft, 5);
  EXPECT_EQ(after.windowBottom, 9);
  EXPECT_EQ(after.cursorX, before.cursorX);
  EXPECT_EQ(after.cursorY, before.cursorY);
  EXPECT_EQ(after.cursorShape, kCursorHidden);
  EXPECT_EQ(after.textColour, 14);
  EXPECT_EQ(after.background, 2);
}

TEST_F(MachineProgramsTest, TheCalculatorWritesTheLastResultOnlyIntoARealExchangeFile) {
  // Without an exchange file nothing is made; a failed last calculation leaves the file empty.
  std::ofstream("other.txt") << "mine";
  // Taken after other.txt is made, so the comparison covers its contents as well as the absence of
  // a new exchange file.
  const std::set<std::string> untouched = FolderListing(folder_);
  Type("2*3\r\x1b");
  RunPocketCalculator();
  EXPECT_EQ(FolderListing(folder_), untouched);
  std::ofstream("rechner.hlp") << "an old text";
  Type("2*3\r1/0\r\x1b");
  // The 6 of the first calculation must not remain: 1/0 came last, so both it and the old text are
  // gone.
  RunPocketCalculator();
  EXPECT_EQ(FileText("rechner.hlp"), "");
  Type("\x1b");
  RunPocketCalculator();
  EXPECT_EQ(FileText("rechner.hlp"), "");
  // The result of the last calculation, Backspace and a decimal comma taken.
  Type("1/0\r2,5*4x\b\r\x1b");
  // The x is deleted by Backspace before Enter and the comma is read as a decimal point, so 2.5*4
  // gives 10 although the calculation before it failed.
  RunPocketCalculator();
  EXPECT_EQ(ExchangeRecord(), "10");
  // A link in place of the exchange file is not followed.
  fs::remove("rechner.hlp");
  fs::create_symlink(folder_ / "other.txt", "rechner.hlp");
  Type("7\r\x1b");
  RunPocketCalculator();
  EXPECT_EQ(FileText("other.txt"), "mine");
}

TEST(PocketCalculator, ResultsShowTenSignificantDigitsAndComeBackExactly) {
  struct Case {
    double value;
    const char* shown;
  };
  const Case cases[] = {
      {10, "10"},         {2.5, "2.5"},          {1.0 / 3, "0.3333333333"},
      {-0.1, "-0.1"},     {0.1 + 0.2, "0.3"},    {1e20, "1E+20"},
      {1.5e-7, "1.5E-7"}, {123456789012.0, "1.23456789E+11"},
      {2.0 / 3, "0.6666666667"}, {-1e-300, "-1E-300"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CalculatorDisplayText(c.value), c.shown) << c.value;
    const std::string exchanged = CalculatorExchangeText(c.value);
    EXPECT_LE(exchanged.size(), 38u) << exchanged;
    // Compared for exact equality, so the exchange text needs enough digits to give back the same
    // double. For 1/3 the ten digits on display would not do.
    EXPECT_EQ(NumberTextValue(exchanged), c.value) << exchanged;
  }
  // The largest double, the smallest one above zero and the negative of the smallest normal one:
  // long exponents, and a sign, that must still fit into 38 characters.
  for (double value : {1.7976931348623157e308, 4.9e-324, -2.2250738585072014e-308}) {
    const std::string exchanged = CalculatorExchangeText(value);
    EXPECT_LE(exchanged.size(), 38u) << exchanged;
    EXPECT_EQ(NumberTextValue(exchanged), value) << exchanged;
  }
}

TEST(Calculation, NumbersPiOperatorsAndFunctionsWithoutVariablesReadAsAWhole) {
  struct Case {
    const char* text;
    double value;
    EvalStatus status;
  };
  const Case cases[] = {
      {"2.5*4", 10, kEvalSuccess},          {"(1+2)*3", 9, kEvalSuccess},
      {"2^10", 1024, kEvalSuccess},         {"-2^2", -4, kEvalSuccess},
      {"pi", 3.141592653589793, kEvalSuccess}, {"sqrt(16) + abs(-3)", 7, kEvalSuccess},
      {"Fac(5)", 120, kEvalSuccess},        {"1.5E3", 1500, kEvalSuccess},
      {"(1+2", 3, kEvalSuccess},            {"x", 0, kEvalBadForm},
      {"2*A", 0, kEvalBadForm},             {"2X", 0, kEvalBadForm},
      {"3)", 0, kEvalBadForm},              {"2E", 0, kEvalBadForm},
      {"", 0, kEvalBadForm},                {"SIN", 0, kEvalBadForm},
      {"1/0", 0, kEvalDivisionByZero},      {"sqrt(-1)", 0, kEvalNegativeRoot},
      {"ln(0)", 0, kEvalLogarithmDomain},   {"10^100", 0, kEvalTooLarge},
      {"arcsin(2)", 0, kEvalArcsinDomain},  {"0^0", 0, kEvalPowerUndefined},
  };
  // The table fixes some less obvious rules: -2^2 is -4 because the power binds before the sign,
  // and a missing closing bracket is accepted while a surplus one is not. A failed calculation
  // must also leave the value at 0.
  for (const Case& c : cases) {
    const EvalResult result = EvaluateCalculation(c.text);
    EXPECT_EQ(result.status, c.status) << c.text;
    EXPECT_DOUBLE_EQ(result.value, c.value) << c.text;
  }
}

// Distinct colours in stripes, a diagonal and the four corners, so that a mix-up of colours,
// rows or columns shows.
void DrawTestPicture() {
  // Sixteen bars of 40 pixels fill the width of 640, colour 15 covering columns 600 to 639. They
  // end at row 239, so the diagonal runs below them, and the corners are set last because the line
  // starts in one of them.
  StartGraphics();
  for (int colour = 0; colour < 16; ++colour) {
    SetFillStyle(1, colour);
    Bar(colour * 40, 0, colour * 40 + 39, 239);
  }
  SetColor(14);
  Line(0, 479, 639, 240);
  PutPixel(0, 0, 12);
  PutPixel(639, 0, 10);
  PutPixel(0, 479, 9);
  PutPixel(639, 479, 13);
}

TEST_F(MachineProgramsTest, TheDriverTakesThePrintKeyOnTheGraphicsScreenAndPrintsAPdf) {
  const char* testData = std::getenv("KURVINO_TEST_DATA");
  if (testData == nullptr) GTEST_SKIP() << "KURVINO_TEST_DATA names the tests folder";
  DrawTestPicture();
  EXPECT_FALSE(PrintKeyGoesToDriver());
  // Without the driver, printing must refuse and must not even create the file.
  EXPECT_FALSE(PrintGraphicsScreen("none.pdf"));
  EXPECT_FALSE(fs::exists("none.pdf"));

  ASSERT_EQ(RunCommand("lh C:\\dos\\graphics deskjet /r").exitCode, 0);
  EXPECT_TRUE(PrintKeyGoesToDriver());
  ASSERT_TRUE(PrintGraphicsScreen("printed.pdf"));
  // The unnamed stream is closed at the end of the statement, so the external check reads a
  // complete file.
  std::ofstream("screen.pixels", std::ios::binary) << PixelsSnapshot(TheMachine());
  const std::string check = std::string(testData) + "/check-print-pdf printed.pdf screen.pixels";
  EXPECT_EQ(std::system(check.c_str()), 0);
  // The check sees a wrong pixel.
  PutPixel(320, 100, 3);
  std::ofstream("screen.pixels", std::ios::binary) << PixelsSnapshot(TheMachine());
  EXPECT_NE(std::system((check + " 2>/dev/null").c_str()), 0);
  // A file that cannot be written fails and leaves nothing behind.
  EXPECT_FALSE(PrintGraphicsScreen((fs::path("no-such-folder") / "x.pdf").string()));

  // The driver prints the graphics screen only; the text screen is saved as a picture.
  SetScreenMode(ScreenMode::Text);
  EXPECT_FALSE(PrintKeyGoesToDriver());
  // A new run starts without the driver.
  SetScreenMode(ScreenMode::Graphics);
  ResetMachine();
  EXPECT_FALSE(PrintKeyGoesToDriver());
}

TEST(PrintFileStem, FolderAndTimeStamp) {
  WallClock time;
  time.year = 2026, time.month = 1, time.day = 9, time.hour = 7, time.minute = 5, time.second = 3;
  // One-digit parts are filled up to two digits, 7:05:03 becoming 070503, so names sort by time.
  EXPECT_EQ(PrintFileStem("out", time), "out/kurvino-20260109-070503");
}

}  // namespace
