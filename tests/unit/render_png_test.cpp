/*
 * Writes small pictures with WritePngFile and reads them back through libpng, so that the writer
 * is judged by an independent decoder. Each test works in a folder named after itself, which also
 * lets it count what the writer leaves behind. Besides the pixels, the tests look at the raw
 * header for the palette form and at what becomes of an older file when writing succeeds or fails.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>

#include "platform/png_file.h"

namespace {

class PngFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("kurvino-png-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an aborted earlier run may have left, which would upset the count of files.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // On a read error the picture comes back without pixels, so the comparison in the test fails.
  // The format is set before the buffer is sized because PNG_IMAGE_SIZE depends on it; the bytes
  // 12, 34, 56 (hex) are then packed into 0x123456.
  static Picture ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return picture;
    picture.width = image.width;
    picture.height = image.height;
    for (size_t i = 0; i < bytes.size(); i += 3) picture.pixels.push_back(bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2]);
    return picture;
  }

  std::filesystem::path folder_;
};

Picture Sample() {
  // Distinct values in every channel, so that a swapped channel or a shifted row shows.
  Picture picture{3, 2, {0x123456, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0xA0B0C0}};
  return picture;
}

TEST_F(PngFileTest, RoundTripKeepsEveryPixel) {
  const std::string path = (folder_ / "shot.png").string();
  ASSERT_TRUE(WritePngFile(path, Sample()));
  const Picture back = ReadPng(path);
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, Sample().pixels);
}

// A picture of palette colours only, three pixels wide so that a row ends in half a byte: a 4-bit
// palette PNG (bit depth 4, colour type 3 in the header) of the same pixels.
TEST_F(PngFileTest, PaletteColoursGiveAFourBitPalettePngOfTheSamePixels) {
  const Picture picture{3, 2, {kPalette[1], kPalette[14], kPalette[0], kPalette[15], kPalette[12], kPalette[6]}};
  const std::string path = (folder_ / "shot.png").string();
  ASSERT_TRUE(WritePngFile(path, picture));
  EXPECT_EQ(ReadPng(path).pixels, picture.pixels);
  std::ifstream in(path, std::ios::binary);
  // The 8-byte signature, the chunk's length and type and the two 4-byte dimensions take 24 bytes,
  // which puts the bit depth at index 24 and the colour type at 25.
  char header[26] = {};
  in.read(header, sizeof header);
  EXPECT_EQ(header[24], 4) << "bit depth";
  EXPECT_EQ(header[25], 3) << "colour type";
}

TEST_F(PngFileTest, ReplacesAnOldFileAndLeavesNoTemporaryFile) {
  const std::string path = (folder_ / "shot.png").string();
  std::ofstream(path) << "old contents";
  ASSERT_TRUE(WritePngFile(path, Sample()));
  EXPECT_EQ(ReadPng(path).pixels, Sample().pixels);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), std::filesystem::directory_iterator()), 1);
}

TEST_F(PngFileTest, FailureIsReportedAndTheOldFileStays) {
  EXPECT_FALSE(WritePngFile((folder_ / "missing" / "shot.png").string(), Sample()));
  const std::string path = (folder_ / "shot.png").string();
  std::ofstream(path) << "old contents";
  Picture broken = Sample();
  // Five pixels for a 3 by 2 picture: the writer must notice the mismatch before it touches the
  // old file.
  broken.pixels.pop_back();
  EXPECT_FALSE(WritePngFile(path, broken));
  std::ifstream in(path);
  std::string contents;
  std::getline(in, contents);
  EXPECT_EQ(contents, "old contents");
}

}  // namespace
