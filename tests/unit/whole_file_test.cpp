// Whole files written through a temporary that is renamed over the target, and the temporaries
// of killed writes removed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/machine.h"
#include "platform/print_screen.h"
#include "platform/whole_file.h"
#include "scratch_folder.h"
#include "script_parser.h"
#include "script_runner.h"
#include "shell/run_program.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

class WholeFileTest : public ::testing::Test {
 protected:
  ScratchFolder scratch_{"whole-file", ScratchFolder::Entered::No};
  const fs::path& folder_ = scratch_.path();
};

TEST_F(WholeFileTest, AWriteReplacesALinkAndTheTemporariesOfItsName) {
  std::ofstream(folder_ / "victim") << "data";
  fs::create_symlink(folder_ / "victim", folder_ / "out.txt");
  std::ofstream(folder_ / ".out.txt.Ab12Cd") << "killed";
  std::ofstream(folder_ / ".other.txt.Ab12Cd") << "another file's";
  const auto write = [](std::FILE* file) { return std::fputs("new", file) >= 0; };
  ASSERT_TRUE(ReplaceFile((folder_ / "out.txt").string(), 0644, write));
  EXPECT_EQ(FileText(folder_ / "out.txt"), "new");
  EXPECT_FALSE(fs::is_symlink(folder_ / "out.txt"));
  EXPECT_EQ(FileText(folder_ / "victim"), "data");
  EXPECT_EQ(Names(folder_), (std::set<std::string>{".other.txt.Ab12Cd", "out.txt", "victim"}));
  // A write that fails leaves the old file and no temporary.
  EXPECT_FALSE(ReplaceFile((folder_ / "out.txt").string(), 0644, [](std::FILE*) { return false; }));
  EXPECT_EQ(FileText(folder_ / "out.txt"), "new");
  EXPECT_EQ(Names(folder_).size(), 3u);
}

// Only the print key's temporaries go, and only those that no running write holds.
TEST_F(WholeFileTest, ThePrintKeyRemovesTheTemporariesOfKilledPrintsOnly) {
  const std::set<std::string> kept = {
      "kurvino-20260101-120000.pdf", ".kurvino-20260101-120000.pdf", ".kurvino-1.pdf.12345",
      ".graph1.grp.Ab12Cd", ".notes.pdf.Ab12Cd", ".kurvino-20260101-120000.txt.Ab12Cd",
      ".kurvino-held.pdf.Ab12Cd"};
  for (const std::string& name : kept) std::ofstream(folder_ / name) << "x";
  for (const char* name : {".kurvino-20260101-120000.pdf.Ab12Cd", ".kurvino-20260101-120000-2.pdf.zzzzzz",
                           ".kurvino-20260101-120001.png.A1b2C3"}) {
    std::ofstream(folder_ / name) << "half";
  }
  fs::create_directory(folder_ / ".kurvino-folder.pdf.Ab12Cd");
  const int held = open((folder_ / ".kurvino-held.pdf.Ab12Cd").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);  // as a print still being written holds it

  RemoveStalePrintTemporaries(folder_.string());
  close(held);
  std::set<std::string> expected = kept;
  expected.insert(".kurvino-folder.pdf.Ab12Cd");
  EXPECT_EQ(Names(folder_), expected);
}

// The print key of kurvino-script makes its output folder, as the snapshots do.
TEST_F(WholeFileTest, ThePrintKeyOfAScriptMakesItsFolder) {
  ParsedScript script = ParseScript("key enter\nkey print\n");
  ASSERT_TRUE(script.errors.empty());
  const fs::path out = folder_ / "not" / "yet";
  ScriptRunner runner(std::move(script), "print.kvs", out.string());
  EXPECT_EQ(runner.Run(RunProgram), 0);
  EXPECT_EQ(Names(out), (std::set<std::string>{"kurvino-19960305-090507.png"}));
}

}  // namespace
