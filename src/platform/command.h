// The command interpreter of the machine: the host's program named by COMSPEC, or the machine's
// own interpreter when COMSPEC is not set.
#pragma once

#include <string>

struct CommandResult {
  int startError = 0;  // 0 when the interpreter started
  int exitCode = 0;    // its exit code when it started
};

// The machine's own command interpreter: carries out one command line on the machine and returns
// its exit code. It lies above the platform (it runs programs of the machine, such as the pocket
// calculator), so main() installs it at start-up; until then there is none.
using BuiltInInterpreter = int (*)(const std::string& line);
void InstallBuiltInInterpreter(BuiltInInterpreter interpreter);

// Runs the command line and waits until it ends. With COMSPEC set (and not empty), that host
// program is started with the arguments "/C" and `line`, the line handed over as one argument and
// never through a host shell; a COMSPEC that cannot be started is a start error (2, file not
// found), as on DOS. Without COMSPEC the built-in interpreter carries the line out; it always
// starts. Without COMSPEC and with no built-in interpreter installed: a start error.
CommandResult RunCommand(const std::string& line);
