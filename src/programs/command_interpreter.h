// The machine's own command interpreter, which RunCommand uses when COMSPEC is not set. It knows
// the two command lines the program sends: "rechner.exe" (the pocket calculator) and
// "lh C:\dos\graphics deskjet /r" (the screen-print driver).
#pragma once

#include <string>

// Carries out one command line and returns its exit code. Upper and lower case are alike; a
// leading "lh" (load high) and the folder in front of the program's name are passed over, and
// ".exe" or ".com" may follow the name. Any other line writes a short German message at the
// cursor of the text screen, as DOS does, and gives the exit code 1.
int RunBuiltInCommand(const std::string& line);

// Makes it the machine's interpreter (main() calls it at start-up).
void InstallMachinePrograms();
