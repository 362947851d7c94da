#include "programs/pdf_printout.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace {

constexpr double kPointsPerCentimetre = 72.0 / 2.54;
constexpr double kPageWidthPoints = 29.7 * kPointsPerCentimetre;
constexpr double kPageHeightPoints = 21.0 * kPointsPerCentimetre;

// The picture as a cairo image; nullptr when cairo has no memory for it.
cairo_surface_t* ImageOf(const Picture& picture) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return nullptr;
  }
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < picture.width; ++x) row[x] = picture.pixels[static_cast<size_t>(y) * picture.width + x];
  }
  cairo_surface_mark_dirty(image);
  return image;
}

bool WritePage(const std::string& path, const Picture& picture, double pixelsPerCentimetre,
               const std::string& printedAt) {
  cairo_surface_t* image = ImageOf(picture);
  if (image == nullptr) return false;
  cairo_surface_t* page = cairo_pdf_surface_create(path.c_str(), kPageWidthPoints, kPageHeightPoints);
  // A file that cannot be opened: stop here (cairo 1.16 loses memory drawing on such a surface).
  if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(page);
    cairo_surface_destroy(image);
    return false;
  }
  cairo_pdf_surface_set_metadata(page, CAIRO_PDF_METADATA_TITLE, "Kurvino");
  cairo_pdf_surface_set_metadata(page, CAIRO_PDF_METADATA_CREATOR, "Kurvino");
  cairo_pdf_surface_set_metadata(page, CAIRO_PDF_METADATA_CREATE_DATE, printedAt.c_str());
  cairo_t* cr = cairo_create(page);
  const double scale = kPointsPerCentimetre / pixelsPerCentimetre;
  cairo_translate(cr, (kPageWidthPoints - picture.width * scale) / 2,
                  (kPageHeightPoints - picture.height * scale) / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_show_page(cr);
  const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_finish(page);
  const bool written = cairo_surface_status(page) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(page);
  cairo_surface_destroy(image);
  return drawn && written;
}

}  // namespace

bool WritePdfPrintout(const std::string& path, const Picture& picture, double pixelsPerCentimetre,
                      const std::string& printedAt) {
  if (picture.width <= 0 || picture.height <= 0 || pixelsPerCentimetre <= 0 ||
      picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) {
    return false;
  }
  const std::string temporaryPath = path + ".tmp";
  std::error_code error;
  if (WritePage(temporaryPath, picture, pixelsPerCentimetre, printedAt)) {
    std::filesystem::rename(temporaryPath, path, error);
    if (!error) return true;
  }
  std::filesystem::remove(temporaryPath, error);
  return false;
}
