/*
 * Connects the print key with a driver and an overlay hook, both kept in the machine and null when
 * unset. PrintKeyGoesToDriver tests driver and mode; PrintGraphicsScreen repeats only the driver
 * test, so a caller asks the former first.
 */
#include "platform/print_screen.h"

#include <cstdio>
#include <filesystem>

#include "platform/whole_file.h"
#include "platform/render.h"

void SetPictureOverlay(void (*overlay)(bool shown)) { TheMachine().pictureOverlay = overlay; }

PictureWithoutOverlay::PictureWithoutOverlay() {
  if (TheMachine().pictureOverlay != nullptr) TheMachine().pictureOverlay(false);
}

// Puts the overlay back without counting, so two of these must not be nested.
PictureWithoutOverlay::~PictureWithoutOverlay() {
  if (TheMachine().pictureOverlay != nullptr) TheMachine().pictureOverlay(true);
}

void HookPrintScreen(ScreenPrintDriver driver) { TheMachine().printScreenDriver = driver; }

bool PrintKeyGoesToDriver() {
  const Machine& m = TheMachine();
  return m.printScreenDriver != nullptr && m.mode == ScreenMode::Graphics;
}

bool PrintGraphicsScreen(const std::string& path) {
  const Machine& m = TheMachine();
  if (m.printScreenDriver == nullptr) return false;
  // Must come before RenderScreen, or the overlay would be in the print; it lives until the driver
  // returns or throws.
  const PictureWithoutOverlay alone;
  return m.printScreenDriver(RenderScreen(m, true), path);
}

std::string PrintFileStem(const std::string& folder, const WallClock& time) {
  char name[40];
  std::snprintf(name, sizeof name, "kurvino-%04d%02d%02d-%02d%02d%02d", time.year, time.month,
                time.day, time.hour, time.minute, time.second);
  return (std::filesystem::path(folder) / name).string();
}

void RemoveStalePrintTemporaries(const std::string& folder) {
  RemoveStaleTemporaries(folder, [](std::string_view name) {
    return name.starts_with("kurvino-") && (name.ends_with(".pdf") || name.ends_with(".png"));
  });
}
