#include "platform/png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/whole_file.h"

namespace {

// libpng reports errors by longjmp, so nothing here may own resources with destructors.
bool WriteRows(FILE* file, const Picture& picture, png_bytepp rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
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
  std::vector<png_byte> bytes;
  bytes.reserve(picture.pixels.size() * 3);
  for (uint32_t rgb : picture.pixels) {
    bytes.push_back(static_cast<png_byte>(rgb >> 16));
    bytes.push_back(static_cast<png_byte>(rgb >> 8));
    bytes.push_back(static_cast<png_byte>(rgb));
  }
  std::vector<png_bytep> rows(picture.height);
  for (int y = 0; y < picture.height; ++y) rows[y] = &bytes[static_cast<size_t>(y) * picture.width * 3];

  return ReplaceFile(path, NewFilePermissions(),
                     [&](std::FILE* file) { return WriteRows(file, picture, rows.data()); });
}
