// Whether the program holds work that ending the run would lose. The program names its question
// once; a backend asks it before it ends the run at the user's request (closing the window).
#pragma once

// Names the function that tells whether work is unsaved; nullptr names none.
void SetUnsavedWorkQuery(bool (*unsavedWork)());

// What the named function says; false while none is named.
bool WorkIsUnsaved();
