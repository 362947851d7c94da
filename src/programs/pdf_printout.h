// The printout of the screen-print driver: a PDF file of one A4 landscape page, written with cairo
// (pdf_printout.cpp), or in the web page by the page itself (pdf_printout_page.cpp).
#pragma once

#include <string>

#include "platform/render.h"

// Writes the picture centred on one A4 landscape page (297 x 210 mm) at `pixelsPerCentimetre`,
// each pixel a sharp square in its colour (never smoothed between pixels). The file is written
// through ReplaceFile (whole_file.h): forced to the disk under a temporary name and renamed
// over the target. `printedAt` ("YYYY-MM-DDTHH:MM:SS", the
// machine's time) is the document's date, so that the same run gives the same file. False when
// it could not be written.
bool WritePdfPrintout(const std::string& path, const Picture& picture, double pixelsPerCentimetre,
                      const std::string& printedAt);

// Whether the picture and the scale make a printout: a picture with pixels, all of them there.
inline bool Printable(const Picture& picture, double pixelsPerCentimetre) {
  return picture.width > 0 && picture.height > 0 && pixelsPerCentimetre > 0 &&
         picture.pixels.size() == static_cast<size_t>(picture.width) * picture.height;
}
