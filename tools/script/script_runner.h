// Runs the program on the headless machine, driven by the lines of a script.
//
// Input lines are handed over one at a time (a `type` line one key at a time), each when the
// program next waits for input; snapshots and expectations are taken at such a wait, after
// everything before them was delivered and handled.
#pragma once

#include <filesystem>
#include <string>

#include "platform/headless/headless_backend.h"
#include "script_parser.h"

class ScriptRunner final : public WaitPointListener {
 public:
  ScriptRunner(ParsedScript script, std::string scriptName, std::string outDir);

  // Runs the program (RunProgram, handed in by the entry) from its start; 0 when every line ran and
  // every expectation held, 1 otherwise (the reason is on stderr).
  int Run(int (*program)());

  void OnWaitPoint() override;

 private:
  // Carries out a snapshot or an expectation; false (with a message) when it failed.
  bool Check(const ScriptLine& line);
  void Deliver(const ScriptLine& line);
  // As in the window, the key never reaches the program: the hooked screen-print driver writes a
  // PDF, or the shown screen is saved as a PNG, into the output folder under the machine's time.
  void PressPrintKey(const ScriptLine& line);
  void Fail(const ScriptLine& line, const std::string& why);
  // Where a snapshot goes: a relative name under the output folder, its folders made.
  std::filesystem::path OutputPath(const ScriptLine& line);
  bool WriteOutput(const ScriptLine& line, const std::string& content);

  ParsedScript script_;
  std::string scriptName_;
  std::string outDir_;
  HeadlessBackend* backend_ = nullptr;
  size_t next_ = 0;       // the next line to carry out
  size_t typedKeys_ = 0;  // keys of the current `type` line already delivered
  size_t tonesBeforeInput_ = 0;  // the length of the tone log when the last input line came
  bool failed_ = false;
  bool programEnded_ = false;
  int exitCode_ = 0;
};
