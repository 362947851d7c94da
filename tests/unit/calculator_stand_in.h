// The test command interpreter in COMSPEC, whose calculator writes $CALCULATOR_RESULT into the
// exchange file, and a scratch folder of the test's own as the current one; both undone at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "scratch_folder.h"

class CalculatorStandIn {
 public:
  // testData: the tests folder ($KURVINO_TEST_DATA); result: what the calculator writes, or
  // nullptr for a calculator that writes nothing.
  CalculatorStandIn(const std::string& folderName, const char* testData, const char* result)
      : folder_(folderName, ScratchFolder::Entered::Yes) {
    setenv("COMSPEC", (std::filesystem::path(testData) / "fixtures/entry/comspec").c_str(), 1);
    if (result != nullptr) {
      setenv("CALCULATOR_RESULT", result, 1);
    } else {
      unsetenv("CALCULATOR_RESULT");
    }
  }
  ~CalculatorStandIn() {
    unsetenv("COMSPEC");
    unsetenv("CALCULATOR_RESULT");
  }
  CalculatorStandIn(const CalculatorStandIn&) = delete;
  CalculatorStandIn& operator=(const CalculatorStandIn&) = delete;

 private:
  ScratchFolder folder_;
};
