/*
 * Loads cairo with dlopen and fills one static table of function pointers, typed by cairo's own
 * headers. The first call of Cairo() runs Open(), which looks up each entry through Find(); later
 * calls return the same answer. The table is handed out complete or not at all, so callers test
 * one pointer.
 */
#include "programs/cairo_library.h"

#include <dlfcn.h>

namespace {

// The soname of cairo's ABI; the package names the library among its dependencies by hand, since
// a library opened at run time is not seen when they are read off the linked ones.
constexpr const char* kCairoSoname = "libcairo.so.2";

template <class Function>
bool Find(void* library, const char* name, Function& function) {
  // The cast takes its type from the table's field, so the compiler cannot notice a name paired
  // with the wrong field.
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

const CairoLibrary* Open() {
  // RTLD_NOW binds undefined functions here, so a broken installation fails now and not in the
  // middle of a page.
  void* library = dlopen(kCairoSoname, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  static CairoLibrary cairo;
  const bool found =
      Find(library, "cairo_image_surface_create", cairo.image_surface_create) &&
      Find(library, "cairo_image_surface_get_data", cairo.image_surface_get_data) &&
      Find(library, "cairo_image_surface_get_stride", cairo.image_surface_get_stride) &&
      Find(library, "cairo_surface_status", cairo.surface_status) &&
      Find(library, "cairo_surface_flush", cairo.surface_flush) &&
      Find(library, "cairo_surface_mark_dirty", cairo.surface_mark_dirty) &&
      Find(library, "cairo_surface_finish", cairo.surface_finish) &&
      Find(library, "cairo_surface_destroy", cairo.surface_destroy) &&
      Find(library, "cairo_pdf_surface_create_for_stream", cairo.pdf_surface_create_for_stream) &&
      Find(library, "cairo_pdf_surface_set_metadata", cairo.pdf_surface_set_metadata) &&
      Find(library, "cairo_create", cairo.create) && Find(library, "cairo_translate", cairo.translate) &&
      Find(library, "cairo_scale", cairo.scale) &&
      Find(library, "cairo_set_source_surface", cairo.set_source_surface) &&
      Find(library, "cairo_get_source", cairo.get_source) &&
      Find(library, "cairo_pattern_set_filter", cairo.pattern_set_filter) &&
      Find(library, "cairo_paint", cairo.paint) && Find(library, "cairo_show_page", cairo.show_page) &&
      Find(library, "cairo_status", cairo.status) && Find(library, "cairo_destroy", cairo.destroy);
  if (!found) {
    // The pointers already stored are stale after this; returning nullptr keeps them from being
    // called.
    dlclose(library);
    return nullptr;
  }
  return &cairo;
}

}  // namespace

const CairoLibrary* Cairo() {
  // A failure is remembered too: the same run makes no second attempt.
  static const CairoLibrary* const cairo = Open();
  return cairo;
}
