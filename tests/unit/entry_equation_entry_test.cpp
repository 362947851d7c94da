// What the equation entry stores: the rows of the equation set, and their place in a saved file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "entry/equation_entry.h"
#include "test_backend.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "dialogs/dialog_kit.h"
#include "shell/equation_file.h"
#include "state/program_state.h"

namespace fs = std::filesystem;

namespace {

using TermRows = std::vector<std::pair<double, int>>;

// Each test types a whole session in advance and then reads what it left in the global `state`.
// The machine, the pending input line and `state` are shared by the whole process, so SetUp resets
// them all before a test runs.
class EquationEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMachine();
    DiscardInputLine();
    InstallBackend(&backend_);
    state = ProgramState{};
    ResetDefaults();
    MainWindow();
  }
  // The backend is a member of the fixture and dies with it, so the pointer to it must not stay
  // installed.
  void TearDown() override { InstallBackend(nullptr); }

  // Runs the dialog to its end on queued keys, with '\r' closing a line. A script that is too
  // short ends in the backend's MachineStop, and one that is too long fails the check for leftover
  // keys, so each script also fixes how many questions are asked.
  void Enter(const std::string& keys) {
    for (char c : keys) TheMachine().keys.push_back(static_cast<uint8_t>(c));
    EnterEquations();
    EXPECT_TRUE(TheMachine().keys.empty()) << "keys left over";
  }
  static int Beeps() {
    const auto& log = TheMachine().toneLog;
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [](const ToneEvent& e) { return e.kind == ToneEvent::kBeep; }));
  }
  // Rows (coefficient, exponent) of an equation up to and including the first row 0, 0.
  static TermRows Rows(int equation) {
    TermRows rows;
    for (int term = 1; term <= kTermCount; ++term) {
      rows.emplace_back(state.equations.coefficients[term][equation],
                        state.equations.exponents[term][equation]);
      // The closing 0, 0 is part of the result, so an expected list ends with it. A constant such
      // as 5, 0 does not stop the loop, because both halves must be zero.
      if (rows.back() == std::pair<double, int>(0.0, 0)) break;
    }
    return rows;
  }
  TypedKeysOnly backend_;
};

TEST_F(EquationEntryTest, TypicalRoadStoresThreeRowsAndTheFileHoldsThem) {
  state.equations.coefficients[4][3] = 7.0;  // an old equation goes at once
  // The terms are 3, 2 then -1, 1 then 5, 0. The exponent 0 ends the equation without a further
  // question, and 'n' declines another one.
  Enter("g3\r2\r-1\r1\r5\r0\rn");
  EXPECT_EQ(state.equations.kind, kPolynomials);
  EXPECT_EQ(state.equations.equationCount, 1);
  EXPECT_TRUE(state.equationsShown);
  EXPECT_EQ(Rows(1), (TermRows{{3, 2}, {-1, 1}, {5, 0}, {0, 0}}));
  EXPECT_EQ(state.equations.coefficients[4][3], 0.0);

  // Saved as the save command does it, the file holds the rows of equation 1 in term order.
  const fs::path drive = fs::temp_directory_path() / ("kurvino-entry-" + std::to_string(::getpid()));
  fs::create_directories(drive);
  setenv("KURVINO_DRIVE_A", drive.c_str(), 1);
  StoreEquationSet(state.equations, state.fileRecord);
  WriteEquationFile(state.fileRecord, EquationFileName("a:"));
  std::ifstream file(drive / "graph1.grp", std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
  // The bytes are in memory by now. Cleaning up before the ASSERT matters because a failed ASSERT
  // leaves the test at once.
  fs::remove_all(drive);
  unsetenv("KURVINO_DRIVE_A");
  // 500 coefficients of 8 bytes, 500 exponents of 2, a count of 2, the kind letter, and a text of
  // one length byte and 255 characters: 4000 + 1000 + 2 + 1 + 256.
  ASSERT_EQ(bytes.size(), 5259u);
  const double expectedCoefficients[] = {3, -1, 5};
  const int16_t expectedExponents[] = {2, 1, 0};
  for (int term = 1; term <= 3; ++term) {
    // The five equations of a term lie side by side, so term 2 of equation 1 is element 5: its
    // coefficient is at byte 40, its exponent at 4010.
    const size_t element = (term - 1) * 5;  // equation 1
    double coefficient = 0;
    int16_t exponent = 0;
    std::memcpy(&coefficient, bytes.data() + element * 8, 8);
    std::memcpy(&exponent, bytes.data() + 4000 + element * 2, 2);
    EXPECT_EQ(coefficient, expectedCoefficients[term - 1]) << term;
    EXPECT_EQ(exponent, expectedExponents[term - 1]) << term;
  }
  EXPECT_EQ(bytes[5000], 1);
  EXPECT_EQ(bytes[5002], 'g');
}

TEST_F(EquationEntryTest, RefusedTermsBeepPauseAndAreAskedAgain) {
  // The refused entries are x as a coefficient and 16, -1 and 2.5 as exponents. Only the refused
  // field is asked again, so the 2 typed before them keeps its place.
  Enter("g" "x\r" "2\r" "16\r" "-1\r" "2.5\r" "15\r" "1\r" "0\r" "n");
  EXPECT_EQ(Rows(1), (TermRows{{2, 15}, {1, 0}, {0, 0}}));
  EXPECT_EQ(Beeps(), 4);
  EXPECT_EQ(backend_.sleptMs, 4000);
}

// Several numbers on one line serve the following fields; what is left at the end is dropped.
TEST_F(EquationEntryTest, NumbersOnOneLineFillTheNextFields) {
  Enter("g" "4 3 2 0 9\r" "n");
  EXPECT_EQ(Rows(1), (TermRows{{4, 3}, {2, 0}, {0, 0}}));
  // If the 9 were still pending, ReadReal would return it instead of the newly typed 7.
  for (char c : std::string("7\r")) TheMachine().keys.push_back(static_cast<uint8_t>(c));
  double next = 0.0;
  EXPECT_TRUE(ReadReal(next));
  EXPECT_EQ(next, 7.0);
}

TEST_F(EquationEntryTest, NineTermsEndThePolynomial) {
  // No zero is typed: after the ninth exponent the next key already answers the question about
  // another equation.
  Enter("g" "1\r1\r" "2\r2\r" "3\r3\r" "4\r4\r" "5\r5\r" "6\r6\r" "7\r7\r" "8\r8\r" "9\r9\r" "n");
  EXPECT_EQ(state.equations.coefficients[9][1], 9.0);
  EXPECT_EQ(state.equations.exponents[9][1], 9);
  EXPECT_EQ(state.equations.coefficients[10][1], 0.0);
}

TEST_F(EquationEntryTest, RationalFunctionFillsTwoEquations) {
  // A coefficient of 0 ends the first equation, an exponent of 0 the second. No 'n' follows, as no
  // further equation is offered.
  Enter("b" "1\r2\r0\r" "2\r1\r1\r0\r");
  EXPECT_EQ(state.equations.kind, kRationalFunction);
  EXPECT_EQ(state.equations.equationCount, 2);
  EXPECT_EQ(Rows(1), (TermRows{{1, 2}, {0, 0}}));
  EXPECT_EQ(Rows(2), (TermRows{{2, 1}, {1, 0}, {0, 0}}));
}

TEST_F(EquationEntryTest, FivePolynomialsAtMost) {
  // Each 'j' asks for another polynomial; after the fifth the question is not put, so the script
  // ends without an 'n'.
  Enter("g" "1\r0\r" "j" "2\r0\r" "j" "3\r0\r" "j" "4\r0\r" "j" "5\r0\r");
  EXPECT_EQ(state.equations.equationCount, 5);
  for (int equation = 1; equation <= 5; ++equation) {
    EXPECT_EQ(Rows(equation), (TermRows{{equation, 0}, {0, 0}})) << equation;
  }
}

// Parameter values stay from one entry to the next; only the letters in use are asked.
TEST_F(EquationEntryTest, GeneralFunctionAsksTheParametersInUse) {
  state.parameters.values['C' - 'A'] = 4.0;
  // The values are asked in alphabetical order, not in text order: 2 goes to B and -.5 to K,
  // although K comes first in the text.
  Enter("a" "sin(k*x)+b\r" "2\r" "-.5\r");
  EXPECT_EQ(state.equations.kind, kGeneralFunction);
  EXPECT_EQ(state.equations.expressionText, "SIN(K*X)+B");
  EXPECT_EQ(state.parameters.values['B' - 'A'], 2.0);
  EXPECT_EQ(state.parameters.values['K' - 'A'], -0.5);
  EXPECT_EQ(state.parameters.values['C' - 'A'], 4.0);
  EXPECT_TRUE(state.parameters.used['K' - 'A']);
  EXPECT_FALSE(state.parameters.used['S' - 'A']);
}

}  // namespace
