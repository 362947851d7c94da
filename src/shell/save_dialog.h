// The dialog of the save command: it refuses a standard function, asks before an empty set is
// written over the file, and otherwise asks whether to save.
#pragma once

void SaveDialog();
