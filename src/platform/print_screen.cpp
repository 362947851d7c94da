#include "platform/print_screen.h"

#include <cstdio>
#include <filesystem>

#include "platform/png_file.h"

void HookPrintScreen(ScreenPrintDriver driver) { TheMachine().printScreenDriver = driver; }

std::string PrintScreen(const std::string& fileStem) {
  const Machine& m = TheMachine();
  const Picture screen = RenderScreen(m, true);
  if (m.printScreenDriver != nullptr) return m.printScreenDriver(m.mode, screen, fileStem);
  return SaveScreenPicture(screen, fileStem);
}

std::string SaveScreenPicture(const Picture& screen, const std::string& fileStem) {
  const std::string path = fileStem + ".png";
  return WritePngFile(path, screen) ? path : "";
}

std::string PrintFileStem(const std::string& folder, const WallClock& time) {
  char name[40];
  std::snprintf(name, sizeof name, "kurvino-%04d%02d%02d-%02d%02d%02d", time.year, time.month,
                time.day, time.hour, time.minute, time.second);
  return (std::filesystem::path(folder) / name).string();
}
