// The VGA console fonts in code page 437 order, made at build time from Debian's console fonts
// (Uni2-VGA16, Uni2-VGA8) by tools/fontgen/console_font.cpp. One byte a scan line, bit 7 the
// leftmost pixel.
#pragma once

#include <cstdint>

// The text screen's font: 8 x 16 cells.
extern const uint8_t kConsoleFont8x16[256][16];
// The 8 x 8 font, as the graphics library's bitmap font uses it.
extern const uint8_t kConsoleFont8x8[256][8];
