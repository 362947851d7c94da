// kurvino: the plotter in a window.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/run_program.h"

namespace {

constexpr const char* kUsage =
    "usage: kurvino [--scale N] [--fullscreen] [--mute]\n"
    "  --scale N     window of N times 640 x 480 (default 2, smaller if the display is)\n"
    "  --fullscreen  start in full screen (Alt+Enter switches)\n"
    "  --mute        no sound\n"
    "The Print key saves the screen as kurvino-YYYYMMDD-HHMMSS.png in the current folder.\n";

// Reads the options; false (with a message) when they are malformed.
bool ParseOptions(int argc, char** argv, WindowOptions& options, bool& help) {
  // Parsing goes on after --help, so a malformed option behind it still ends the program with code
  // 2. A --scale without a value fails the test for a next argument and is reported as unknown.
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") {
      help = true;
    } else if (option == "--fullscreen") {
      options.fullScreen = true;
    } else if (option == "--mute") {
      options.mute = true;
    } else if (option == "--scale" && i + 1 < argc) {
      char* end = nullptr;
      options.scale = std::strtod(argv[++i], &end);
      // "2x" leaves the end pointer at the x and is refused. The range is tested in negated form
      // so that NaN, which fails both comparisons, is refused too.
      if (*end != '\0' || !(options.scale >= 0.5 && options.scale <= 8)) {
        std::fprintf(stderr, "kurvino: --scale wants a number from 0.5 to 8\n");
        return false;
      }
    } else {
      std::fprintf(stderr, "kurvino: unknown option %s\n%s", option.c_str(), kUsage);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  WindowOptions options;
  bool help = false;
  if (!ParseOptions(argc, argv, options, help)) return 2;
  if (help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  try {
    // Made inside the outer try, so an exception from its construction ends in the message and
    // exit code 1.
    SdlBackend backend(options);
    InstallBackend(&backend);
    int exitCode = 0;
    try {
      exitCode = RunProgram();
    } catch (const MachineStop& stop) {
      // A stop is an ordinary end of the run: its code is kept and the way out below is shared.
      exitCode = stop.exitCode;
    }
    // Taken out while the backend still exists, so no pointer to a destroyed object stays
    // installed.
    InstallBackend(nullptr);
    return exitCode;
  } catch (const std::exception& error) {
    // Unwinding has already destroyed the backend here, so the pointer must be cleared.
    InstallBackend(nullptr);
    std::fprintf(stderr, "kurvino: %s\n", error.what());
    return 1;
  }
}
