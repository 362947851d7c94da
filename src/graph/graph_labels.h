// The command "B": labels placed on the graph screen with the mouse.
#pragma once

// Writes the function text of a general expression at the top left, then lets the labels f(x) ..
// f''''(x) hang at the pointer one after the other: a left click fixes one, a right click ends.
// Without a mouse driver only the function text is written.
void LabelGraphs();
