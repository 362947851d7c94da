// Whole files: read at once, or written so that nothing half-written ever stands under its name.
// Every descriptor is opened close-on-exec, so that no program the machine starts inherits one.
//
// A write's bytes go to a new temporary file ".NAME.XXXXXX" beside the target (the six characters of
// mkstemp), are forced to the disk, and the temporary is renamed over the target; the folder is
// forced to the disk after the rename. An interrupted write leaves the old file (or none) under the
// name and at most the temporary beside it, which the next write of the same name removes. A
// symbolic link under the name is replaced, never written through.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// The whole content of the file at `path`; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& content);

// The permissions a new file gets: 0666 less the umask.
unsigned NewFilePermissions();

// Writes the file at `path` through `write`, which puts the whole content into the open stream
// and says whether it managed; the file gets `permissions`. Temporaries of `path` that earlier,
// killed writes left behind are removed first. False, with the old file untouched and no temporary
// left, when anything failed.
bool ReplaceFile(const std::string& path, unsigned permissions,
                 const std::function<bool(std::FILE*)>& write);

// Removes from `folder` the temporaries ".NAME.XXXXXX" that killed writes left behind, for every
// NAME that `belongs` accepts. A temporary that a write still running holds is kept.
void RemoveStaleTemporaries(const std::string& folder,
                            const std::function<bool(std::string_view name)>& belongs);
