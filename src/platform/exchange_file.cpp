/*
 * Creates, reads and removes a file that another program fills in between, and tells it apart by
 * identity rather than by name alone. Creating and reading both store the device and inode of the
 * opened file in the caller's ExchangeFile. Removing compares the name's present device and inode
 * with them, so it has to come last.
 */
#include "platform/exchange_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Never through a link, never blocking on a pipe, never taking a terminal as the controlling one.
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

void Remember(ExchangeFile& file, const struct stat& info) {
  file.known = true;
  file.device = info.st_dev;
  file.inode = info.st_ino;
}

bool IsRemembered(const ExchangeFile& file, const struct stat& info) {
  return file.known && file.device == info.st_dev && file.inode == info.st_ino;
}

}  // namespace

bool CreateExchangeFile(ExchangeFile& file) {
  // Cleared first, so that after a failed creation RemoveExchangeFile deletes nothing.
  file.known = false;
  struct stat existing {};
  if (lstat(file.name.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode) || existing.st_uid != geteuid()) return false;
    if (unlink(file.name.c_str()) != 0) return false;
  } else if (errno != ENOENT) {
    return false;
  }
  // O_EXCL: the file is a new one of this call, whatever appeared under the name meanwhile.
  const int fd = open(file.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | kOpenFlags, 0666);
  if (fd < 0) return false;
  struct stat info {};
  const bool made = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  close(fd);
  if (made) Remember(file, info);
  return made;
}

std::string ReadExchangeFile(ExchangeFile& file, size_t size) {
  const int fd = open(file.name.c_str(), O_RDONLY | kOpenFlags);
  if (fd < 0) return {};
  std::string bytes;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    // The other program may have replaced the file instead of writing into it, so the identity is
    // taken afresh, even when the read then falls short.
    Remember(file, info);
    bytes.resize(size);
    size_t done = 0;
    while (done < size) {
      const ssize_t got = read(fd, bytes.data() + done, size - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<size_t>(got);
    }
    // No partial result: 3 bytes where 4 were asked for give an empty string.
    if (done < size) bytes.clear();
  }
  close(fd);
  return bytes;
}

void RemoveExchangeFile(const ExchangeFile& file) {
  struct stat info {};
  if (lstat(file.name.c_str(), &info) == 0 && S_ISREG(info.st_mode) && IsRemembered(file, info)) {
    unlink(file.name.c_str());
  }
}
