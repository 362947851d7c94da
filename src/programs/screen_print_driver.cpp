/*
 * Hooks a routine into the print key that writes the graphics screen handed to it as a PDF page,
 * stamped with the machine's date and time at the moment of printing.
 */
#include "programs/screen_print_driver.h"

#include <cstdio>

#include "platform/clock.h"
#include "platform/print_screen.h"
#include "programs/pdf_printout.h"

namespace {

// The machine's date and time, "YYYY-MM-DDTHH:MM:SS".
std::string TimeNow() {
  int year = 0, month = 0, day = 0, weekday = 0, hour = 0, minute = 0, second = 0, hundredths = 0;
  ReadDate(year, month, day, weekday);
  ReadClock(hour, minute, second, hundredths);
  char text[32];
  // The usual result has 19 characters, so 32 leave room for it and the closing zero.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
  return text;
}

}  // namespace

void LoadScreenPrintDriver() { HookPrintScreen(&PrintGraphicsPage); }

bool PrintGraphicsPage(const Picture& screen, const std::string& path) {
  return WritePdfPrintout(path, screen, kPrintPixelsPerCentimetre, TimeNow());
}
