// Whatever is typed or clicked, the program neither crashes nor hangs: random scripts of keys,
// texts, clicks, held buttons and waits, from fixed seeds, run from the start of the program.
// A crash or a sanitizer report ends the test binary; a hang runs into the test's time limit.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/command.h"
#include "programs/command_interpreter.h"
#include "script_parser.h"
#include "script_runner.h"
#include "shell/run_program.h"
#include "state/program_state.h"

namespace {

std::string RandomScript(unsigned seed) {
  std::mt19937 random(seed);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  static const char* const kNamedKeys[] = {"enter", "esc",  "tab",  "backspace", "space",
                                           "up",    "down", "left", "right",     "home",
                                           "end",   "f1",   "del"};
  static const std::string kLetters = "gGbBaAjJnNzZeEiIlLsSoOtTfFwWxX0123456789.-+*/^()";
  static const std::string kTyped = "0123456789.-x+*^()ASINCO";
  std::string script = "key enter\n";
  const int lines = 20 + below(280);
  for (int i = 0; i < lines; ++i) {
    const int choice = below(100);
    if (choice < 45) {
      script += std::string("key ") + kLetters[below(static_cast<int>(kLetters.size()))] + "\n";
    } else if (choice < 60) {
      script += std::string("key ") + kNamedKeys[below(13)] + "\n";
    } else if (choice < 75) {
      script += "type ";
      for (int k = 1 + below(12); k > 0; --k) script += kTyped[below(static_cast<int>(kTyped.size()))];
      script += "\n";
    } else if (choice < 90) {
      static const char* const kButtons[] = {"left", "left", "right", "both"};
      script += std::string("click ") + kButtons[below(4)] + " " + std::to_string(below(640)) + " " +
                std::to_string(below(480)) + "\n";
    } else if (choice < 95) {
      script += std::string("hold ") + (below(2) ? "left " : "right ") + std::to_string(1 + below(50)) + "\n";
    } else {
      script += "wait " + std::to_string(1 + below(3000)) + "\n";
    }
  }
  return script;
}

TEST(Soak, RandomInputNeverCrashesOrHangsTheProgram) {
  const std::string drives = ::testing::TempDir() + "kurvino_soak";
  setenv("KURVINO_DRIVE_A", (drives + "/a").c_str(), 1);
  setenv("KURVINO_DRIVE_C", (drives + "/c").c_str(), 1);
  // The machine's own interpreter, so that 't' reaches the pocket calculator.
  unsetenv("COMSPEC");
  InstallMachinePrograms();
  for (unsigned seed = 1; seed <= 60; ++seed) {
    ParsedScript script = ParseScript(RandomScript(seed));
    ASSERT_TRUE(script.errors.empty()) << script.errors.front();
    state = ProgramState{};
    ScriptRunner runner(std::move(script), "soak-" + std::to_string(seed), ::testing::TempDir());
    const int status = runner.Run(RunProgram);
    EXPECT_TRUE(status == 0 || status == 1) << "seed " << seed;
  }
  InstallBuiltInInterpreter(nullptr);
}

}  // namespace
