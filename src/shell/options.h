// The options: the drive of the equation file, the colour of the first graph, a standard function
// as the current function, and the pocket calculator. Nothing of it is stored on disk.
#pragma once

// Draws the options and carries out choices until the user leaves with Enter (or the calculator
// has run).
void OptionsDialog();
// Waits for one choice of the options and carries it out; dialogKey is 13 when the options close.
void OptionsStep();
// Lets the user step through the five standard functions; sets standardFunction.
void ChooseStandardFunction();

// The message box "keine Gleichung geladen!", closed by Enter or its OK button.
void NoEquationMessage();
