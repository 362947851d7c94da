// The window's screenshots: where they go and the shape they have.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "platform/machine.h"
#include "platform/render.h"
#include "platform/sdl/screenshots.h"

namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test runs in a process of its own, and ctest runs them side by side.
    home_ = fs::temp_directory_path() / ("kurvino-screenshots-home-" + std::to_string(getpid()));
    fs::remove_all(home_);
    fs::create_directories(home_ / ".config");
    Keep("HOME");
    Keep("XDG_CONFIG_HOME");
    Keep("XDG_PICTURES_DIR");
    setenv("HOME", home_.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_PICTURES_DIR");
    ResetMachine();
  }
  void TearDown() override {
    for (const auto& [name, value] : kept_) {
      if (value.has_value()) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    fs::remove_all(home_);
    ResetMachine();
  }
  void Keep(const char* name) {
    const char* value = std::getenv(name);
    kept_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }

  fs::path home_;
  std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

// The file xdg-user-dir reads wins over the environment, which wins over ~/Pictures.
TEST_F(ScreenshotTest, GoToTheDesktopsPicturesFolder) {
  EXPECT_EQ(ScreenshotFolder(), (home_ / "Pictures/Kurvino").string());
  setenv("XDG_PICTURES_DIR", "/srv/shots", 1);
  EXPECT_EQ(ScreenshotFolder(), "/srv/shots/Kurvino");
  std::ofstream(home_ / ".config/user-dirs.dirs")
      << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
      << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(ScreenshotFolder(), (home_ / "Bilder/Kurvino").string());
  setenv("XDG_CONFIG_HOME", (home_ / "elsewhere").c_str(), 1);  // no file there
  EXPECT_EQ(ScreenshotFolder(), "/srv/shots/Kurvino");
}

TEST_F(ScreenshotTest, APathIsNewEvenWithinOneSecondAndItsFolderIsMade) {
  const std::string first = NewScreenshotPath("png");
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(fs::is_directory(home_ / "Pictures/Kurvino"));
  EXPECT_EQ(fs::path(first).parent_path(), home_ / "Pictures/Kurvino");
  EXPECT_TRUE(fs::path(first).filename().string().starts_with("kurvino-"));
  std::ofstream(first) << "taken";
  const std::string second = NewScreenshotPath("png");
  EXPECT_NE(second, first);
  EXPECT_EQ(fs::path(second).extension(), ".png");
  fs::remove_all(home_ / "Pictures");
  std::ofstream(home_ / "Pictures") << "a file where the folder should be";
  EXPECT_EQ(NewScreenshotPath("png"), "");
}

// Text mode is 640 x 400 in memory but 4:3 on the screen; the shot has the shape the window shows.
TEST_F(ScreenshotTest, ATextModeShotHasTheWindowsShape) {
  Machine& m = TheMachine();
  for (TextCell& cell : m.text.cells) cell = TextCell{' ', 7, 1, false};
  for (int column = 1; column <= 80; ++column) m.text.At(column, 25).background = 4;
  const Picture shot = ScreenshotPicture(m);
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 480);
  EXPECT_EQ(shot.pixels[0], kPalette[1]);
  EXPECT_EQ(shot.pixels[static_cast<size_t>(479) * 640 + 639], kPalette[4]);
  // Row 25 fills the bottom 16 lines of 400, so the bottom 19.2 lines of 480.
  EXPECT_EQ(shot.pixels[static_cast<size_t>(462) * 640], kPalette[4]);
  EXPECT_EQ(shot.pixels[static_cast<size_t>(459) * 640], kPalette[1]);

  SetScreenMode(ScreenMode::Graphics);
  m.graphics.pixels[static_cast<size_t>(479) * 640] = 14;
  const Picture graphics = ScreenshotPicture(m);
  ASSERT_EQ(graphics.height, 480);
  EXPECT_EQ(graphics.pixels[static_cast<size_t>(479) * 640], kPalette[14]);
}

}  // namespace
