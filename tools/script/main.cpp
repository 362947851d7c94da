// kurvino-script [--out DIR] SCRIPT: runs Kurvino on the headless machine, driven by SCRIPT.
#include <iostream>
#include <string>

#include "kurvino_version.h"
#include "platform/whole_file.h"
#include "programs/command_interpreter.h"
#include "script_parser.h"
#include "script_runner.h"
#include "shell/run_program.h"

namespace {

constexpr const char* kUsage =
    "Usage: kurvino-script [--out DIR] SCRIPT\n"
    "Runs Kurvino from its start on a headless machine, driven by the lines of SCRIPT: keys,\n"
    "clicks, waits, snapshots and expectations (see kurvino-script(1) and the script language\n"
    "in docs/script-language.md). It never opens a window.\n"
    "\n"
    "  --out DIR   write snapshots with a relative name under DIR (default: the current folder)\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n"
    "  --          ends the options: the next argument is SCRIPT, even if it starts with '-'\n"
    "\n"
    "Exit status: 0 all lines ran and every expect held, 1 an expect failed or the program ended\n"
    "with input left, 2 a malformed script or usage.\n";

// A malformed command line: one line naming --help, and the exit status 2.
int UsageError(const std::string& message) {
  std::cerr << "kurvino-script: " << message << " (see kurvino-script --help)\n";
  return 2;
}

}  // namespace

// Arguments are read from left to right, and --help or --version ends the run at once, before
// later arguments are looked at. Status 2 covers what goes wrong before the program starts; after
// that the status is what ScriptRunner::Run returns, 0 or 1.
int main(int argc, char** argv) {
  std::string outDir = ".";
  std::string scriptPath;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // A lone "-" counts as an option and is refused as unknown. After "--" a name such as
    // "-demo.txt" comes through here as the script.
    if (optionsEnded || argument.empty() || argument[0] != '-') {
      if (!scriptPath.empty()) return UsageError("takes one script, not also '" + argument + "'");
      scriptPath = argument;
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (argument == "--version") {
      std::cout << "kurvino-script " << kKurvinoVersion << "\n";
      return 0;
    } else if (argument == "--out" || argument.starts_with("--out=")) {
      if (argument != "--out") {
        // Skips the six characters of "--out=", so "--out=shots" gives "shots".
        outDir = argument.substr(6);
      } else if (i + 1 < argc) {
        // Takes the next argument whatever it looks like, even one that starts with '-', and moves
        // i past it so that it is not read again as the script.
        outDir = argv[++i];
      } else {
        return UsageError("--out needs a folder");
      }
      if (outDir.empty()) return UsageError("--out needs a folder");
    } else {
      return UsageError("unknown option '" + argument + "'");
    }
  }
  // An empty argument given as the script ends here too, since an empty scriptPath means that none
  // has been named.
  if (scriptPath.empty()) return UsageError("no script given");

  // Read whole and closed before the program runs: the programs it starts see none of it.
  std::string content;
  if (!ReadWholeFile(scriptPath, content)) {
    std::cerr << "kurvino-script: cannot read " << scriptPath << "\n";
    return 2;
  }
  ParsedScript script = ParseScript(content);
  // The errors of the whole script are printed together and nothing is started, so a typo in the
  // last line cannot leave a script half run with some snapshots written.
  if (!script.errors.empty()) {
    for (const std::string& error : script.errors) std::cerr << scriptPath << ": " << error << "\n";
    return 2;
  }
  InstallMachinePrograms();
  ScriptRunner runner(std::move(script), scriptPath, outDir);
  return runner.Run(RunProgram);
}
