// The program's entry: start-up, the main loop of menu and dispatcher, and the exit.
#pragma once

// Runs the program until the user confirms quitting; returns the exit code (0).
int RunProgram();

// Tells the user when no mouse driver answers, and switches the pointer on.
void CheckMouse();
