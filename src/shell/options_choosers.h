// The small choosers of the options. A chooser shows its choice blinking and steps to the next one
// on the blank or the right button; Enter or the left button takes it. The choosers do not wait
// for a button's release, so a right button held down steps at every poll.
#pragma once

enum class ChooserInput { Next, Accept };

// Waits for the blank, Enter, or the left or right button alone; other keys are passed over.
ChooserInput WaitForChooserInput();

// The drive of the equation file, starting at "a:" every time; sets drive.
void ChooseDrive();
// The colour of the first graph, starting at 1 every time and stepping 1..15; sets
// firstGraphColour as it steps.
void ChooseFirstColour();
