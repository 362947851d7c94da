// The printout in the web page, where no cairo is: the page (kurvino-page.js) makes the same page
// with pdf-lib, or shows it in the browser's print view, whichever the user asked for; `path`'s
// file name is the name the PDF is downloaded under.
#include <emscripten.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "programs/pdf_printout.h"

namespace {

// clang-format off
EM_JS(int, web_printout, (const uint8_t* rgb, int width, int height, double pixelsPerCentimetre,
                          const char* printedAt, const char* name), {
  return Kurvino.printout(HEAPU8.slice(rgb, rgb + width * height * 3), width, height, pixelsPerCentimetre,
                          UTF8ToString(printedAt), UTF8ToString(name)) ? 1 : 0;
});
// clang-format on

}  // namespace

bool WritePdfPrintout(const std::string& path, const Picture& picture, double pixelsPerCentimetre,
                      const std::string& printedAt) {
  if (!Printable(picture, pixelsPerCentimetre)) return false;
  std::vector<uint8_t> rgb;
  rgb.reserve(picture.pixels.size() * 3);
  for (const uint32_t pixel : picture.pixels) {
    rgb.push_back(static_cast<uint8_t>(pixel >> 16));
    rgb.push_back(static_cast<uint8_t>(pixel >> 8));
    rgb.push_back(static_cast<uint8_t>(pixel));
  }
  const std::string name = std::filesystem::path(path).filename().string();
  return web_printout(rgb.data(), picture.width, picture.height, pixelsPerCentimetre, printedAt.c_str(),
                      name.c_str()) != 0;
}
