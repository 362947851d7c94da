// cairo, opened when the first PDF is written rather than at start-up: the library and the two
// dozen it pulls in would cost every start of the program a few milliseconds in the dynamic
// loader, and most runs never print. Only the functions the printout uses are looked up.
#pragma once

#include <cairo-pdf.h>
#include <cairo.h>

struct CairoLibrary {
  decltype(&cairo_image_surface_create) image_surface_create;
  decltype(&cairo_image_surface_get_data) image_surface_get_data;
  decltype(&cairo_image_surface_get_stride) image_surface_get_stride;
  decltype(&cairo_surface_status) surface_status;
  decltype(&cairo_surface_flush) surface_flush;
  decltype(&cairo_surface_mark_dirty) surface_mark_dirty;
  decltype(&cairo_surface_finish) surface_finish;
  decltype(&cairo_surface_destroy) surface_destroy;
  decltype(&cairo_pdf_surface_create_for_stream) pdf_surface_create_for_stream;
  decltype(&cairo_pdf_surface_set_metadata) pdf_surface_set_metadata;
  decltype(&cairo_create) create;
  decltype(&cairo_translate) translate;
  decltype(&cairo_scale) scale;
  decltype(&cairo_set_source_surface) set_source_surface;
  decltype(&cairo_get_source) get_source;
  decltype(&cairo_pattern_set_filter) pattern_set_filter;
  decltype(&cairo_paint) paint;
  decltype(&cairo_show_page) show_page;
  decltype(&cairo_status) status;
  decltype(&cairo_destroy) destroy;
};

// The library's functions, opened at the first call and kept for the rest of the run; nullptr
// when the library or one of its functions cannot be found (then no PDF can be written).
const CairoLibrary* Cairo();
