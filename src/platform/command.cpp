/*
 * Carries out one command line and reports separately whether an interpreter started and what exit
 * code it gave. RunCommand reads COMSPEC on each call, then either spawns that program and waits
 * for it, or calls the function stored by InstallBuiltInInterpreter.
 */
#include "platform/command.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {

constexpr int kFileNotFound = 2;

BuiltInInterpreter builtInInterpreter = nullptr;

CommandResult RunHostInterpreter(const std::string& interpreter, const std::string& line) {
  std::string program = interpreter;
  std::string option = "/C";
  std::string argument = line;
  // The argument array needs writable, null-terminated strings, hence the local copies.
  std::vector<char*> argv = {program.data(), option.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    return {kFileNotFound, 0};
  }
  int status = 0;
  // A signal can interrupt the wait; EINTR waits again, so the child is still reaped.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return {kFileNotFound, 0};
  }
  if (WIFEXITED(status)) return {0, WEXITSTATUS(status)};
  return {0, 1};  // ended by a signal: not a normal end
}

}  // namespace

void InstallBuiltInInterpreter(BuiltInInterpreter interpreter) { builtInInterpreter = interpreter; }

CommandResult RunCommand(const std::string& line) {
  const char* interpreter = std::getenv("COMSPEC");
  if (interpreter != nullptr && *interpreter != '\0') return RunHostInterpreter(interpreter, line);
  if (builtInInterpreter == nullptr) return {kFileNotFound, 0};
  return {0, builtInInterpreter(line)};
}
