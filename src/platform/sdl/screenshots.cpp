/*
 * Chooses a folder and a free file name, lets a writer fill that path and reports the outcome on
 * stderr. SaveScreenshot and PressPrintKey both go through WriteNewFile, which gets its path from
 * NewScreenshotPath; that in turn asks ScreenshotFolder and creates the folder. An empty string
 * means failure along this chain. The folder is worked out anew on each call, so a changed setting
 * counts at once.
 */
#include "platform/sdl/screenshots.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <sstream>

#include "platform/machine.h"
#include "platform/png_file.h"
#include "platform/print_screen.h"
#include "platform/whole_file.h"

namespace {

// An unset variable and an empty one look the same to the callers, which test empty() to go on to
// the next source.
std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The value of XDG_PICTURES_DIR in a user-dirs.dirs file: a line XDG_PICTURES_DIR="$HOME/…" or
// XDG_PICTURES_DIR="/…", the last one counting as when a shell reads the file. Empty when none.
std::string PicturesDirFromFile(const std::string& file, const std::string& home) {
  std::string content;
  ReadWholeFile(file, content);
  std::istringstream in(content);
  std::string line, found;
  const std::string key = "XDG_PICTURES_DIR=\"";
  while (std::getline(in, line)) {
    // The size test keeps the key's own opening quote from passing as the closing one, as in a
    // line that ends right after it.
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    // With home "/home/a", "$HOME/Bilder" becomes "/home/a/Bilder"; a value that is still relative
    // afterwards leaves the earlier find in place.
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    if (!value.empty() && value[0] == '/') found = value;
  }
  return found;
}

bool MakeFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // create_directories returns false for a folder that already exists, so the answer comes from
  // looking at the folder itself.
  return std::filesystem::is_directory(folder, error);
}

// Writes a new file of the folder with `write` and tells on stderr where it went, or that it failed.
bool WriteNewFile(const char* extension, const char* what,
                  const std::function<bool(const std::string&)>& write) {
  const std::string path = NewScreenshotPath(extension);
  if (path.empty()) {
    std::fprintf(stderr, "kurvino: cannot make the folder %s for the %s\n", ScreenshotFolder().c_str(), what);
    return false;
  }
  RemoveStalePrintTemporaries(ScreenshotFolder());
  if (!write(path)) {
    std::fprintf(stderr, "kurvino: cannot write %s\n", path.c_str());
    return false;
  }
  std::fprintf(stderr, "kurvino: %s saved as %s\n", what, path.c_str());
  return true;
}

}  // namespace

std::string ScreenshotFolder() {
  const std::string home = EnvironmentValue("HOME");
  std::string configHome = EnvironmentValue("XDG_CONFIG_HOME");
  if (configHome.empty()) configHome = home + "/.config";
  std::string pictures = PicturesDirFromFile(configHome + "/user-dirs.dirs", home);
  if (pictures.empty()) pictures = EnvironmentValue("XDG_PICTURES_DIR");
  if (pictures.empty() || pictures[0] != '/') {
    if (home.empty()) return {};
    pictures = home + "/Pictures";
  }
  return pictures + "/Kurvino";
}

std::string NewScreenshotPath(const std::string& extension) {
  const std::string folder = ScreenshotFolder();
  if (folder.empty() || !MakeFolder(folder)) return {};
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = folder + "/kurvino-" + stamp;
  std::string path = base + "." + extension;
  struct stat info {};
  // A successful stat means the name is taken: after base.png come base-2.png, base-3.png and so
  // on.
  for (int number = 2; stat(path.c_str(), &info) == 0; ++number) {
    path = base + "-" + std::to_string(number) + "." + extension;
  }
  return path;
}

bool SaveScreenshot(const Machine& machine) {
  return WriteNewFile("png", "screenshot", [&](const std::string& path) {
    // Named so that it lives until the picture is taken; an unnamed temporary would end at its own
    // semicolon.
    const PictureWithoutOverlay alone;
    return WritePngFile(path, ScreenshotPicture(machine));
  });
}

bool PressPrintKey(const Machine& machine) {
  if (!PrintKeyGoesToDriver()) return SaveScreenshot(machine);
  return WriteNewFile("pdf", "printout", PrintGraphicsScreen);
}
