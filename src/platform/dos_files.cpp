#include "platform/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/whole_file.h"
#include "platform/machine.h"

namespace {

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The folder that stands for drive `letter` ('a' or 'c'), or empty when there is none.
std::string DriveFolder(char letter) {
  std::string folder = EnvironmentValue(letter == 'a' ? "KURVINO_DRIVE_A" : "KURVINO_DRIVE_C");
  if (!folder.empty()) return folder;
  std::string dataHome = EnvironmentValue("XDG_DATA_HOME");
  if (dataHome.empty() || dataHome[0] != '/') {
    const std::string home = EnvironmentValue("HOME");
    if (home.empty()) return {};
    dataHome = home + "/.local/share";
  }
  return dataHome + "/kurvino/" + letter;
}

// A part of a DOS path between backslashes: printable ASCII without the characters DOS keeps for
// itself, and neither "." nor "..", so that no part can lead out of the drive folder.
bool IsPlainNamePart(std::string_view part) {
  if (part.empty() || part == "." || part == "..") return false;
  for (char c : part) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 33 || code > 126 || std::strchr("\"*/:<>?|", c) != nullptr) return false;
  }
  return true;
}

// The entry of `folder` whose name equals `part` without regard to case; the lower-case `part`
// when there is none yet.
std::string EntryName(const std::string& folder, std::string_view part) {
  std::string wanted(part);
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      if (strcasecmp(entry->d_name, wanted.c_str()) == 0) {
        wanted = entry->d_name;
        closedir(dir);
        return wanted;
      }
    }
    closedir(dir);
  }
  for (char& c : wanted) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return wanted;
}

std::string DriveFolderOf(const std::string& dosName) {
  if (dosName.size() < 2 || dosName[1] != ':') return {};
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(dosName[0])));
  if (letter != 'a' && letter != 'c') return {};
  return DriveFolder(letter);
}

// Creates `folder` and the folders above it as needed.
bool MakeFolders(const std::string& folder) {
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string prefix = folder.substr(0, slash);
    if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Root can open any file for writing, so the read-only mark is read from the permission bits.
bool IsMarkedReadOnly(const struct stat& info) { return (info.st_mode & 0222) == 0; }

size_t ReadUpTo(int fd, uint8_t* buffer, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t got = read(fd, buffer + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}

}  // namespace

std::string HostPathOfDosName(const std::string& dosName) {
  std::string path = DriveFolderOf(dosName);
  if (path.empty()) return {};
  std::string_view rest = std::string_view(dosName).substr(2);
  if (!rest.empty() && rest.front() == '\\') rest.remove_prefix(1);  // the root is the drive folder
  if (rest.empty()) return {};
  for (;;) {
    const size_t backslash = rest.find('\\');
    const std::string_view part = rest.substr(0, backslash);
    if (!IsPlainNamePart(part)) return {};
    path += '/';
    path += EntryName(path.substr(0, path.size() - 1), part);
    if (backslash == std::string_view::npos) return path;
    rest.remove_prefix(backslash + 1);
  }
}

bool ReadDosFileForUpdate(const std::string& dosName, uint8_t* buffer, size_t size) {
  const std::string path = HostPathOfDosName(dosName);
  if (path.empty()) return false;
  // Non-blocking, so that a pipe or device under the name cannot hold the program up.
  const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && !IsMarkedReadOnly(info);
  std::vector<uint8_t> contents(size);
  ok = ok && ReadUpTo(fd, contents.data(), size) == size;
  close(fd);
  if (ok) std::memcpy(buffer, contents.data(), size);
  return ok;
}

bool WriteDosFile(const std::string& dosName, const uint8_t* data, size_t size) {
  const std::string driveFolder = DriveFolderOf(dosName);
  if (driveFolder.empty() || !MakeFolders(driveFolder)) return false;
  const std::string path = HostPathOfDosName(dosName);
  if (path.empty()) return false;

  unsigned permissions = NewFilePermissions();
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode) || IsMarkedReadOnly(existing) || access(path.c_str(), W_OK) != 0)
      return false;
    permissions = existing.st_mode & 07777;
  }
  const bool written = ReplaceFile(path, permissions, [&](std::FILE* file) {
    return std::fwrite(data, 1, size, file) == size;
  });
  if (written) TheBackend().NoteFileWritten();
  return written;
}
