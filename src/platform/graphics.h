// The graphics library of the emulated PC: one 640 x 480 page of sixteen colours, the origin at
// the top left and y growing downwards. Every operation clips at the screen's edge: coordinates
// far outside the screen draw nothing there and are never a fault.
//
// Colours are palette numbers 0..15; higher bits are ignored, as the sixteen-colour screen has
// no more planes.
#pragma once

#include <string_view>

// Fill patterns of SetFillStyle, each 8 x 8 pixels fixed to the screen. Pattern pixels that are
// not set take the background, black. Any other number fills solid.
constexpr int kEmptyFill = 0;           // background only
constexpr int kSolidFill = 1;           // the fill colour only
constexpr int kLineFill = 2;            // horizontal lines
constexpr int kLightSlashFill = 3;      // thin slashes, rising to the right
constexpr int kSlashFill = 4;           // thick slashes
constexpr int kBackslashFill = 5;       // thick back-slashes
constexpr int kLightBackslashFill = 6;  // thin back-slashes, falling to the right
constexpr int kHatchFill = 7;           // square grid
constexpr int kCrossHatchFill = 8;      // diagonal grid
constexpr int kInterleaveFill = 9;      // interleaved lines
constexpr int kWideDotFill = 10;        // sparse dots
constexpr int kCloseDotFill = 11;       // dense dots

// Fonts of SetTextStyle; any other number selects the 8 x 8 bitmap font at size 1.
constexpr int kDefaultFont = 0;  // 8 x 8 bitmap
constexpr int kSmallFont = 2;
constexpr int kGothicFont = 4;
constexpr int kScriptFont = 7;  // triplex script
constexpr int kHorizontalText = 0;
constexpr int kVerticalText = 1;  // turned 90 degrees counter-clockwise, read from the bottom up

// Justification of SetTextJustify about the point of OutTextXY, in screen directions for both
// text directions: horizontal left, centre, right; vertical bottom, centre, top.
constexpr int kLeftText = 0;
constexpr int kCentreText = 1;
constexpr int kRightText = 2;
constexpr int kBottomText = 0;
constexpr int kTopText = 2;

// Modes of PutImage.
constexpr int kCopyPut = 0;
constexpr int kXorPut = 1;  // putting the same image twice restores the screen
constexpr int kOrPut = 2;
constexpr int kAndPut = 3;
constexpr int kNotPut = 4;  // the image inverted

// Shows the cleared graphics screen and resets the drawing state: colour 15, solid fill in 15,
// the 8 x 8 font horizontal at size 1, justification left and top, current position (0, 0).
void StartGraphics();
// Back to the text mode, with a cleared text screen.
void CloseGraph();

int GetMaxX();  // 639
int GetMaxY();  // 479

// The colour of lines, outlines and texts.
void SetColor(int colour);
void SetFillStyle(int pattern, int colour);

// One-pixel lines in the current colour, both end points included. Line leaves the current
// position alone; LineTo draws from it and moves it.
void Line(int x1, int y1, int x2, int y2);
void MoveTo(int x, int y);
void LineTo(int x, int y);
// The outline of a rectangle, both corners included.
void Rectangle(int x1, int y1, int x2, int y2);
// A rectangle filled in the fill style, both corners included, no outline.
void Bar(int x1, int y1, int x2, int y2);
// Fills the region around (x, y) up to pixels of the border colour in the fill style. The
// region is 4-connected, so a diagonal line closes it. Nothing when (x, y) is a border pixel.
void FloodFill(int x, int y, int border);

void PutPixel(int x, int y, int colour);
// 0 outside the screen.
int GetPixel(int x, int y);

// Font 2, 4 or 7 (any other number: the 8 x 8 font at size 1), direction 0 or 1, size 1 to 20.
void SetTextStyle(int font, int direction, int size);
void SetTextJustify(int horizontal, int vertical);
// Draws a code-page-437 text in the current colour and records it in the machine's drawn-text
// log.
void OutTextXY(int x, int y, std::string_view text);
// The length of a text along its line and the height of its capitals in the current text
// style, in pixels: what justification places.
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);

// A rectangle of the screen saved into a buffer of ImageSize bytes that the caller allocates.
// The corners may come in any order; pixels outside the screen are saved as 0.
unsigned ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, void* buffer);
// Puts a saved image with its top left corner at (x, y), combined by the mode.
void PutImage(int x, int y, const void* buffer, int mode);
