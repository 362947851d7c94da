// The exchange file of an outside program: a file in the current folder that this program creates
// empty, the outside program fills, and this program reads and removes again.
//
// It is handled only as a regular file of the program's own: never opened through a symbolic link,
// never waited on (a pipe or device of its name is not read), and only the file this program
// created, or the one it read the result from, is ever removed. Anything else of the name is
// left as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct ExchangeFile {
  std::string name;
  // The file created, then the one read: removing takes only this file away.
  bool known = false;
  uint64_t device = 0;
  uint64_t inode = 0;
};

// Creates `file.name` as a new, empty regular file. A regular file of this user under the name,
// left by an earlier run that was killed, is removed first, so that its bytes are never read as a
// new result. False, with nothing changed, when something else has the name (a link, a pipe, a
// device, a folder, another user's file) or the file cannot be made.
bool CreateExchangeFile(ExchangeFile& file);

// The first `size` bytes of the regular file now under the name; empty when it holds fewer, when
// there is none, or when the name is anything but a regular file.
std::string ReadExchangeFile(ExchangeFile& file, size_t size);

// Removes the name when it still is the file created or read; otherwise leaves it alone.
void RemoveExchangeFile(const ExchangeFile& file);
