// kurvino in a web page: the drives in the browser's storage, the machine's own programs and the
// web backend installed, the program run. The page (index.html, kurvino-page.js) starts it once
// the drives are read.
#include <emscripten.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/machine.h"
#include "platform/web/web_backend.h"
#include "programs/command_interpreter.h"
#include "shell/run_program.h"

// clang-format off
EM_JS(void, web_program_ended, (int exitCode), { Kurvino.programEnded(exitCode); });
// clang-format on

int main() {
  // Emscripten's file system starts with the mask 0777, which would give every saved file no
  // write permission at all: the program would then take its own equation files for read-only.
  umask(022);
  // The page mounts the browser's storage at these folders before the program starts.
  setenv("KURVINO_DRIVE_A", "/kurvino/a", 1);
  setenv("KURVINO_DRIVE_C", "/kurvino/c", 1);
  // The program runs in drive c:'s folder, as from C: on the PC: the calculator's exchange file
  // lies there, in the current folder, as in the window.
  chdir("/kurvino/c");
  InstallMachinePrograms();
  WebBackend backend;
  InstallBackend(&backend);
  const int exitCode = RunProgram();
  InstallBackend(nullptr);
  web_program_ended(exitCode);
  return exitCode;
}
