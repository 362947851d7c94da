// The red message box of the main menu: a text, an OK button and the alert tone, ended by Enter or
// a click on OK; any other key is answered by the error tone.
#pragma once

// `text` stands in the box's second row, beginning with a blank; at most 26 characters.
void ShowMessageBox(const char* text);
