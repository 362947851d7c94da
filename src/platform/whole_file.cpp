#include "platform/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <vector>

namespace {

constexpr size_t kTemporarySuffixLength = 6;  // "XXXXXX" of mkstemp

// The NAME of a temporary ".NAME.XXXXXX", or empty when `entry` is no such name.
std::string_view TemporaryOf(std::string_view entry) {
  if (entry.size() < kTemporarySuffixLength + 3 || entry.front() != '.') return {};
  const size_t dot = entry.size() - kTemporarySuffixLength - 1;
  if (entry[dot] != '.') return {};
  for (char c : entry.substr(dot + 1)) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return {};
  }
  return entry.substr(1, dot - 1);
}

// Removes the temporary when it is a regular file that no running write holds: a write holds the
// lock on its temporary from its creation to the rename, and a killed one has let go of it.
void RemoveIfAbandoned(const std::string& path) {
  struct stat entry {};
  if (lstat(path.c_str(), &entry) != 0 || !S_ISREG(entry.st_mode)) return;  // no pipe or device opened
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0) {
    unlink(path.c_str());
  }
  close(fd);
}

// Forces the folder's entries to the disk, so that a rename survives a power loss. Some file
// systems refuse this for folders; the rename has happened either way.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& content) {
  std::FILE* file = std::fopen(path.c_str(), "rbe");  // "e": close-on-exec
  if (file == nullptr) return false;
  content.clear();
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) content.append(buffer, got);
  const bool read = std::ferror(file) == 0;
  std::fclose(file);
  return read;
}

unsigned NewFilePermissions() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

void RemoveStaleTemporaries(const std::string& folder,
                            const std::function<bool(std::string_view name)>& belongs) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> stale;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = TemporaryOf(entry->d_name);
    if (!name.empty() && belongs(name)) stale.emplace_back(entry->d_name);
  }
  closedir(dir);
  for (const std::string& entry : stale) RemoveIfAbandoned(folder + "/" + entry);
}

bool ReplaceFile(const std::string& path, unsigned permissions,
                 const std::function<bool(std::FILE*)>& write) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return false;
  RemoveStaleTemporaries(folder, [&](std::string_view other) { return other == name; });

  std::string temporary = folder + "/." + name + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return false;
  flock(fd, LOCK_EX | LOCK_NB);  // held until the rename: see RemoveIfAbandoned
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    close(fd);
    unlink(temporary.c_str());
    return false;
  }
  // The data reach the disk before the rename, so that a power loss leaves the old file or the
  // new one, never an empty one. The rename comes before the close, while the lock is held.
  bool ok = write(file) && std::fflush(file) == 0 && fchmod(fd, permissions) == 0 && fsync(fd) == 0;
  ok = ok && rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) unlink(temporary.c_str());
  std::fclose(file);  // flushed and forced to the disk already: nothing can be lost here
  if (ok) SyncFolder(folder);
  return ok;
}
