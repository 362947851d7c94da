// The main menu: header, item list, unit length, current equations and clock; waits until the
// user chooses a command by key or by a click on an item.
#pragma once

// Returns in `menuKey` one of 27 (Esc), 'E', 'G', 'I', 'L', 'O', 'S', 'Z'.
void MainMenu(char& menuKey, bool drawItemsEnabled);
