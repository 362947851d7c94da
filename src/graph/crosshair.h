// The crosshair of the graph screen: its two bars, and the record of whether one is drawn on the
// picture and where. It is drawn by exclusive or, so erasing it is drawing it once more at the same
// place; drawing it where none is, or erasing it twice, would leave a copy on the picture. Every
// caller therefore goes through DrawCrosshair and EraseCrosshair, which keep the record.
#pragma once

// Saves 21 pixels of the x-axis and of the y-axis as the crosshair's bars, once a run, right after
// the axes of the first picture are drawn on the dark background.
void CaptureCrosshair();

// Draws the crosshair at (x, y), erasing the one drawn elsewhere first.
void DrawCrosshair(int x, int y);

// Erases the crosshair where one is drawn; nothing when none is.
void EraseCrosshair();

// A new picture has been drawn over everything: no crosshair is on it.
void ForgetCrosshair();

// The hook of the machine's prints and screenshots: false takes the crosshair off the picture,
// true puts it back where it was.
void ShowCrosshairOverlay(bool shown);

// Draws or erases the crosshair at (x, y) by exclusive or, without the record (a test's probe);
// nothing before the first picture of the run has saved its bars.
void ToggleCrosshair(int x, int y);
