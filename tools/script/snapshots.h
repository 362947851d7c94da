// The files that `snap` lines write, made from the machine's state.
#pragma once

#include <string>

#include "platform/machine.h"

// 25 lines of 80 characters, code page 437 shown as UTF-8.
std::string TextSnapshot(const Machine& machine);
// 25 lines of 80 blank-separated cells FG/BG, with * appended for a blinking cell.
std::string AttrsSnapshot(const Machine& machine);
// One drawn text a line: x y colour font direction size hjust vjust TEXT.
std::string GtextSnapshot(const Machine& machine);
// One speaker event a line: t_ms tone HZ, t_ms off, t_ms beep.
std::string TonesSnapshot(const Machine& machine);
// 640 x 480 bytes, one colour index a byte, row by row.
std::string PixelsSnapshot(const Machine& machine);

// The text screen from (column, row), `length` cells long, as code page 437.
std::string TextAt(const Machine& machine, int row, int column, size_t length);
