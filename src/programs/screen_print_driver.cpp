#include "programs/screen_print_driver.h"

#include <cstdio>

#include "platform/clock.h"
#include "platform/print_screen.h"
#ifdef KURVINO_PDF_PRINTOUT
#include "programs/pdf_printout.h"
#endif

namespace {

// The machine's date and time, "YYYY-MM-DDTHH:MM:SS".
[[maybe_unused]] std::string TimeNow() {
  int year = 0, month = 0, day = 0, weekday = 0, hour = 0, minute = 0, second = 0, hundredths = 0;
  ReadDate(year, month, day, weekday);
  ReadClock(hour, minute, second, hundredths);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
  return text;
}

}  // namespace

void LoadScreenPrintDriver() { HookPrintScreen(&PrintShownScreen); }

std::string PrintShownScreen(ScreenMode shown, const Picture& screen, const std::string& fileStem) {
  if (shown == ScreenMode::Text) return SaveScreenPicture(screen, fileStem);
#ifdef KURVINO_PDF_PRINTOUT
  const std::string path = fileStem + ".pdf";
  return WritePdfPrintout(path, screen, kPrintPixelsPerCentimetre, TimeNow()) ? path : "";
#else
  // A build without cairo has no PDF printout; the picture is saved as on the text screen.
  return SaveScreenPicture(screen, fileStem);
#endif
}
