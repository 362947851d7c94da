#include "platform/png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/whole_file.h"

namespace {

// The picture's rows as PNG bytes: a 4-bit palette image of the sixteen VGA colours when every
// pixel is one of them (two pixels a byte, the left one in the high half), which takes about a
// quarter of the time to compress and is smaller, else 8-bit RGB (a screenshot of the text screen
// blends lines, an icon blends pixels).
struct PngRows {
  bool palette = false;
  int rowBytes = 0;
  std::vector<png_byte> bytes;
};

bool PaletteRows(const Picture& picture, PngRows& rows) {
  rows.palette = true;
  rows.rowBytes = (picture.width + 1) / 2;
  rows.bytes.assign(static_cast<size_t>(rows.rowBytes) * picture.height, 0);
  uint32_t lastColour = kPalette[0];
  int lastIndex = 0;  // long runs of one colour find it here at once
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t colour = picture.pixels[static_cast<size_t>(y) * picture.width + x];
      if (colour != lastColour) {
        int index = 0;
        while (index < 16 && kPalette[index] != colour) ++index;
        if (index == 16) return false;
        lastColour = colour;
        lastIndex = index;
      }
      png_byte& pair = rows.bytes[static_cast<size_t>(y) * rows.rowBytes + x / 2];
      pair |= static_cast<png_byte>(x % 2 ? lastIndex : lastIndex << 4);
    }
  }
  return true;
}

void RgbRows(const Picture& picture, PngRows& rows) {
  rows.palette = false;
  rows.rowBytes = picture.width * 3;
  rows.bytes.clear();
  rows.bytes.reserve(picture.pixels.size() * 3);
  for (uint32_t rgb : picture.pixels) {
    rows.bytes.push_back(static_cast<png_byte>(rgb >> 16));
    rows.bytes.push_back(static_cast<png_byte>(rgb >> 8));
    rows.bytes.push_back(static_cast<png_byte>(rgb));
  }
}

// libpng reports errors by longjmp, so nothing here may own resources with destructors.
bool WriteRows(FILE* file, const Picture& picture, bool palette, png_bytepp rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, picture.width, picture.height, palette ? 4 : 8,
               palette ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[16];
  for (int i = 0; i < 16; ++i) {
    colours[i] = {static_cast<png_byte>(kPalette[i] >> 16), static_cast<png_byte>(kPalette[i] >> 8),
                  static_cast<png_byte>(kPalette[i])};
  }
  if (palette) png_set_PLTE(png, info, colours, 16);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePngFile(const std::string& path, const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) {
    return false;
  }
  PngRows png;
  if (!PaletteRows(picture, png)) RgbRows(picture, png);
  std::vector<png_bytep> rows(picture.height);
  for (int y = 0; y < picture.height; ++y) {
    rows[y] = &png.bytes[static_cast<size_t>(y) * png.rowBytes];
  }

  return ReplaceFile(path, NewFilePermissions(),
                     [&](std::FILE* file) {
                       return WriteRows(file, picture, png.palette, rows.data());
                     });
}
