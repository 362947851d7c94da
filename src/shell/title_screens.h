// The title picture that opens the program and the exit picture that closes it.
#pragma once

// Waits for Enter on the title picture, dissolving it slowly after ten to twenty seconds.
void ShowTitleScreen();
// Blacks out the title picture square by square; returns in text mode.
void ShowExitScreen();
