// kurvino: the plotter in a window.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "kurvino_version.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"
#include "programs/command_interpreter.h"
#include "shell/run_program.h"

namespace {

// The range 0.5 to 8 is repeated in ReadScale and in two messages of ParseOptions; all must change
// together.
constexpr const char* kUsage =
    "Usage: kurvino [--scale N] [--fullscreen] [--mute]\n"
    "Kurvino, the function plotter for school mathematics, in a window.\n"
    "\n"
    "  --scale N     window of N times 640 x 480, N from 0.5 to 8 (default 2, smaller if the\n"
    "                display is)\n"
    "  --fullscreen  start in full screen (Alt+Enter switches)\n"
    "  --mute        no sound\n"
    "  --help        show this help and exit\n"
    "  --version     show the version and exit\n"
    "\n"
    "Print or F12 saves the screen as kurvino-YYYYMMDD-HHMMSS.png in the folder Kurvino of the\n"
    "desktop's pictures folder (~/Pictures); after the graph screen's print preparation (D) it\n"
    "prints the graph screen there as kurvino-YYYYMMDD-HHMMSS.pdf.\n"
    "See the manual page kurvino(1) and the user guide.\n";

// A malformed command line: one line naming --help, and the exit status 2.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "kurvino: %s (see kurvino --help)\n", message.c_str());
  return 2;
}

// The window's scale from the text after --scale; false when it is no number from 0.5 to 8.
bool ReadScale(const std::string& text, double& scale) {
  char* end = nullptr;
  scale = std::strtod(text.c_str(), &end);
  // The whole text must be used up, so 2x is refused; the range also refuses infinity, and nan
  // because comparisons with it are false. scale is overwritten even when the result is false.
  return !text.empty() && *end == '\0' && scale >= 0.5 && scale <= 8;
}

// Reads the options; -1 when the program should run, otherwise the exit status after help, the
// version or a usage error.
int ParseOptions(int argc, char** argv, WindowOptions& options) {
  // Options take effect from left to right: a later --scale replaces an earlier one, and --help
  // ends the reading before later arguments are looked at.
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (option == "--version") {
      std::printf("kurvino %s\n", kKurvinoVersion);
      return 0;
    } else if (option == "--fullscreen") {
      options.fullScreen = true;
    } else if (option == "--mute") {
      options.mute = true;
    } else if (option == "--scale" || option.starts_with("--scale=")) {
      std::string number;
      if (option != "--scale") {
        // 8 is the length of --scale=, so --scale=3 leaves 3 and --scale= leaves an empty text,
        // which ReadScale refuses.
        number = option.substr(8);
      } else if (i + 1 < argc) {
        // Takes the next argument whatever it is: --scale --mute fails on the text --mute instead
        // of muting.
        number = argv[++i];
      } else {
        return UsageError("--scale needs a number from 0.5 to 8");
      }
      if (!ReadScale(number, options.scale)) {
        return UsageError("--scale wants a number from 0.5 to 8, not '" + number + "'");
      }
    } else if (option.starts_with("-")) {
      return UsageError("unknown option '" + option + "'");
    } else {
      return UsageError("takes no arguments, not '" + option + "'");
    }
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  WindowOptions options;
  if (const int status = ParseOptions(argc, argv, options); status >= 0) return status;
  InstallMachinePrograms();
  try {
    SdlBackend backend(options);
    InstallBackend(&backend);
    int exitCode = 0;
    try {
      exitCode = RunProgram();
    } catch (const MachineStop& stop) {
      // MachineStop carries its own exit status; caught in here, while backend still exists, it
      // leaves by the same path as a normal return.
      exitCode = stop.exitCode;
    }
    // Uninstalled before the return destroys backend, so that the machine does not keep a pointer
    // to a dead object.
    InstallBackend(nullptr);
    return exitCode;
  } catch (const std::exception& error) {
    // Reached also when the SdlBackend constructor throws; unwinding has destroyed any backend by
    // now, so its pointer is cleared first.
    InstallBackend(nullptr);
    std::fprintf(stderr, "kurvino: %s\n", error.what());
    return 1;
  }
}
