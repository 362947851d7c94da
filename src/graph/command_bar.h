// The live parts of the frame: the looks of the command bar, the help line, the pointer position
// and the print cut lines.
#pragma once

#include <string>

// Redraws the bar symbols in the active look (while the graph screen waits) or the quiet look
// (while it draws); nothing without the frame.
void SetCommandBarLook(bool active);

// The help line for the button under the pointer at (x, y), in place of another button's help;
// cleared elsewhere. A status message stays until the pointer moves.
void ShowCommandHelp(int x, int y);

// A message of a command in the status bar's middle (white), where the help line goes; it stays
// until the next command or until the pointer moves over the frame. Nothing without the frame.
void ShowStatusMessage(const std::string& text);

// Clears the status bar's middle, message or help line.
void ClearStatusMessage();

// The world coordinates of the pointer, "[x|y]" with two decimals, redrawn only when they changed
// from shownX/shownY; nothing without the frame.
void ShowPointerPosition(std::string& shownX, std::string& shownY);

// Moves one print cut line by a pixel for the scan code of an arrow key (kScanUp, kScanDown,
// kScanLeft, kScanRight) and paints it white; other codes do nothing. Leaves the mouse pointer shown or
// hidden as it was.
void MoveCutLine(char code);

// Hide the mouse pointer when the world x (or y) to be drawn lies within 30 pixels of the
// pointer's column (or row). They only hide, at most once until ShowMouseAfterCurveStep, however
// many parts of one step draw near the pointer (the curve and the integral's dots).
void HideMouseNearX(double x);
void HideMouseNearY(double y);

// Shows the pointer at the start of each step of the sweep.
void ShowMouseAfterCurveStep();
