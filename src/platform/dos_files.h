// Files named the DOS way ("a:\graph1.grp") on the host.
//
// Each drive is a folder: "a:" is $KURVINO_DRIVE_A, "c:" is $KURVINO_DRIVE_C, by default the folders
// a and c under $XDG_DATA_HOME/kurvino (~/.local/share/kurvino). A drive folder is created the first
// time a file is written to it. Names are matched without regard to case, as DOS does; a name never
// reaches outside its drive folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The host path of a DOS file name, or the empty string when the name is not one this machine
// has: an unknown drive, no drive at all, an empty part, "." or "..", or a character DOS forbids.
std::string HostPathOfDosName(const std::string& dosName);

// Reads the first `size` bytes of an existing file into `buffer`, opening it for reading and
// writing as the program always does, so a read-only file is refused (whoever runs the program).
// False, with `buffer` untouched, when the file cannot be opened that way, is no regular file or is
// shorter than `size`.
bool ReadDosFileForUpdate(const std::string& dosName, uint8_t* buffer, size_t size);

// Replaces the file with exactly `size` bytes of `data`. The bytes go to a temporary file beside
// the target, forced to the disk and then renamed over it, and the folder is forced after it, so a
// failed or interrupted save leaves the old file whole. Temporary files that an earlier, killed
// save of the same name left behind (".NAME.XXXXXX") are removed first. False when the file
// cannot be written (also when the existing file is read-only).
bool WriteDosFile(const std::string& dosName, const uint8_t* data, size_t size);
