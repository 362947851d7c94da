/*
 * Prints a picture as a one-page PDF through cairo. WritePdfPrintout tests the picture and the
 * library before it calls ReplaceFile, so a refusal there never touches the target. WritePage then
 * copies the pixels into a cairo image and paints it, scaled and centred, on a PDF surface whose
 * bytes reach the file through WriteToFile.
 */
#include "programs/pdf_printout.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/whole_file.h"
#include "programs/cairo_library.h"

namespace {

// PDF lengths are in points of 1/72 inch, so the page is about 841.9 by 595.3 points.
constexpr double kPointsPerCentimetre = 72.0 / 2.54;
constexpr double kPageWidthPoints = 29.7 * kPointsPerCentimetre;
constexpr double kPageHeightPoints = 21.0 * kPointsPerCentimetre;

// The picture as a cairo image; nullptr when cairo has no memory for it.
cairo_surface_t* ImageOf(const CairoLibrary& cairo, const Picture& picture) {
  cairo_surface_t* image = cairo.image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
  // On failure cairo returns a surface in an error state, not a null pointer, so the status has to
  // be asked.
  if (cairo.surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo.surface_destroy(image);
    return nullptr;
  }
  cairo.surface_flush(image);
  unsigned char* data = cairo.image_surface_get_data(image);
  const int stride = cairo.image_surface_get_stride(image);
  for (int y = 0; y < picture.height; ++y) {
    // The stride counts bytes and may exceed width * 4, so the row is found before the cast to
    // 32-bit pixels.
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < picture.width; ++x) row[x] = picture.pixels[static_cast<size_t>(y) * picture.width + x];
  }
  cairo.surface_mark_dirty(image);
  return image;
}

cairo_status_t WriteToFile(void* file, const unsigned char* data, unsigned int length) {
  const bool written = std::fwrite(data, 1, length, static_cast<std::FILE*>(file)) == length;
  // The error stays in the surface's status, where WritePage finds it after finishing the page.
  return written ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

bool WritePage(const CairoLibrary& cairo, std::FILE* file, const Picture& picture, double pixelsPerCentimetre,
               const std::string& printedAt) {
  cairo_surface_t* image = ImageOf(cairo, picture);
  if (image == nullptr) return false;
  cairo_surface_t* page =
      cairo.pdf_surface_create_for_stream(&WriteToFile, file, kPageWidthPoints, kPageHeightPoints);
  // A surface that could not be made: stop here (cairo 1.16 loses memory drawing on such a one).
  if (cairo.surface_status(page) != CAIRO_STATUS_SUCCESS) {
    cairo.surface_destroy(page);
    cairo.surface_destroy(image);
    return false;
  }
  cairo.pdf_surface_set_metadata(page, CAIRO_PDF_METADATA_TITLE, "Kurvino");
  cairo.pdf_surface_set_metadata(page, CAIRO_PDF_METADATA_CREATOR, "Kurvino");
  cairo.pdf_surface_set_metadata(page, CAIRO_PDF_METADATA_CREATE_DATE, printedAt.c_str());
  cairo_t* cr = cairo.create(page);
  // Points per pixel: at 40 pixels per centimetre about 0.709, so 640 pixels become 16 cm and
  // leave 6.85 cm on either side.
  const double scale = kPointsPerCentimetre / pixelsPerCentimetre;
  // The shift comes before the scaling because it is measured in points; afterwards the unit is
  // one pixel.
  cairo.translate(cr, (kPageWidthPoints - picture.width * scale) / 2,
                  (kPageHeightPoints - picture.height * scale) / 2);
  cairo.scale(cr, scale, scale);
  cairo.set_source_surface(cr, image, 0, 0);
  // The filter belongs to the source pattern, so it is set after the source is chosen.
  cairo.pattern_set_filter(cairo.get_source(cr), CAIRO_FILTER_NEAREST);
  cairo.paint(cr);
  cairo.show_page(cr);
  const bool drawn = cairo.status(cr) == CAIRO_STATUS_SUCCESS;
  cairo.destroy(cr);
  // Finishing writes out the rest of the document, so a full disk may show only in the status read
  // after it.
  cairo.surface_finish(page);
  const bool written = cairo.surface_status(page) == CAIRO_STATUS_SUCCESS;
  cairo.surface_destroy(page);
  cairo.surface_destroy(image);
  return drawn && written;
}

}  // namespace

bool WritePdfPrintout(const std::string& path, const Picture& picture, double pixelsPerCentimetre,
                      const std::string& printedAt) {
  if (!Printable(picture, pixelsPerCentimetre)) return false;
  const CairoLibrary* cairo = Cairo();
  if (cairo == nullptr) return false;
  return ReplaceFile(path, NewFilePermissions(), [&](std::FILE* file) {
    return WritePage(*cairo, file, picture, pixelsPerCentimetre, printedAt);
  });
}
