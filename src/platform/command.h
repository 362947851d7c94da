// The command interpreter named by the environment variable COMSPEC.
#pragma once

#include <string>

struct CommandResult {
  int startError = 0;  // 0 when the interpreter started
  int exitCode = 0;    // its exit code when it started
};

// Runs COMSPEC with the arguments "/C" and `line` and waits until it ends. The line is handed over
// as one argument and never goes through a host shell. COMSPEC unset or not startable: a start
// error (2, file not found).
CommandResult RunCommand(const std::string& line);
