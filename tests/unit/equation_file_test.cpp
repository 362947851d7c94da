// The equation file: the byte layout of its record, the copies between record and equation set,
// and writing and reading the file in a drive folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "test_backend.h"
#include "platform/backend.h"
#include "platform/dos_files.h"
#include "platform/machine.h"
#include "shell/equation_file.h"

namespace fs = std::filesystem;

namespace {

// Assembles the value byte by byte, so the result does not depend on the byte order of the host.
// The cast comes before the shift because a byte would otherwise be promoted to int, too narrow
// for the shift by 56 that the eighth byte needs.
uint64_t LittleEndianAt(const EquationFileRecord& record, size_t offset, int bytes) {
  uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(record[offset + i]) << (8 * i);
  return value;
}

// Term and equation count from 1, and the five equations of one term are neighbours. Term 100 of
// equation 5 is element 99 * 5 + 4 = 499, at byte 3992.
double CoefficientAt(const EquationFileRecord& record, int term, int equation) {
  return std::bit_cast<double>(
      LittleEndianAt(record, ((term - 1) * 5 + (equation - 1)) * 8, 8));
}

// The exponents follow the 4000 bytes of coefficients in the same order. The cast to int16_t
// brings the sign back: -300 is stored as 65236.
int ExponentAt(const EquationFileRecord& record, int term, int equation) {
  return static_cast<int16_t>(
      LittleEndianAt(record, 4000 + ((term - 1) * 5 + (equation - 1)) * 2, 2));
}

// Fills the first and last cells of the table and two direct neighbours with different values, so
// a swapped index or a wrong stride shows. Equation 5 holds terms although the count is 2, which
// makes the tests cover cells beyond the equations in use.
EquationSet KnownSet() {
  EquationSet set;
  set.coefficients[1][1] = 3.0;
  set.exponents[1][1] = 2;
  set.coefficients[2][1] = -1.0;
  set.exponents[2][1] = 1;
  set.coefficients[1][2] = 0.25;
  set.exponents[9][5] = -300;
  set.coefficients[100][5] = -1.5e300;
  set.exponents[100][5] = 15;
  set.equationCount = 2;
  set.kind = kPolynomials;
  set.expressionText = "A*X";
  return set;
}

TEST(EquationFileRecordLayout, OffsetsOfAKnownSet) {
  EquationFileRecord record{};
  StoreEquationSet(KnownSet(), record);
  // 3.0 as an IEEE double, little-endian.
  const uint8_t three[8] = {0, 0, 0, 0, 0, 0, 0x08, 0x40};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(record[i], three[i]) << i;
  EXPECT_EQ(record[4000], 2);
  EXPECT_EQ(record[4001], 0);
  EXPECT_EQ(CoefficientAt(record, 2, 1), -1.0);  // the next term of equation 1 is 5 values on
  // Repeats the check above with an offset worked out by hand, so that an error in CoefficientAt
  // cannot hide the same error in the record.
  EXPECT_EQ(LittleEndianAt(record, 40, 8), std::bit_cast<uint64_t>(-1.0));
  EXPECT_EQ(CoefficientAt(record, 1, 2), 0.25);  // the equation index runs fastest
  EXPECT_EQ(LittleEndianAt(record, 8, 8), std::bit_cast<uint64_t>(0.25));
  EXPECT_EQ(ExponentAt(record, 9, 5), -300);
  EXPECT_EQ(CoefficientAt(record, 100, 5), -1.5e300);
  EXPECT_EQ(ExponentAt(record, 100, 5), 15);
  // The highest byte of a little-endian double comes last, here at 3999, directly before the first
  // exponent.
  EXPECT_EQ(record[3992 + 7], std::bit_cast<uint64_t>(-1.5e300) >> 56);  // the last value
  EXPECT_EQ(record[4998], 15);
  EXPECT_EQ(LittleEndianAt(record, 5000, 2), 2u);
  EXPECT_EQ(record[5002], 'g');
  // The text is stored with its length in front, and its characters start at 5004. The zero behind
  // them is only what the cleared record held before.
  EXPECT_EQ(record[5003], 3);
  EXPECT_EQ(std::string(record.begin() + 5004, record.begin() + 5007), "A*X");
  EXPECT_EQ(record[5007], 0);
}

TEST(EquationFileRecordLayout, StoreThenRestoreGivesTheSetBack) {
  EquationFileRecord record{};
  const EquationSet set = KnownSet();
  StoreEquationSet(set, record);
  EquationSet restored;
  RestoreEquationSet(record, restored);
  // Compares the full table and not just the two equations in use, because cells beyond the count
  // must survive as well.
  for (int term = 1; term <= kTermCount; ++term) {
    for (int equation = 1; equation <= kEquationCount; ++equation) {
      EXPECT_EQ(restored.coefficients[term][equation], set.coefficients[term][equation]);
      EXPECT_EQ(restored.exponents[term][equation], set.exponents[term][equation]);
    }
  }
  EXPECT_EQ(restored.equationCount, 2);
  EXPECT_EQ(restored.kind, kPolynomials);
  EXPECT_EQ(restored.expressionText, "A*X");

  // And a record comes back byte for byte, whatever it held behind the text.
  record[5100] = 0x55;
  // Starting from a copy makes the comparison strict: the store must write the same bytes for the
  // set and leave byte 5100 alone, which lies behind the three characters of the text.
  EquationFileRecord again = record;
  StoreEquationSet(restored, again);
  EXPECT_EQ(again, record);
}

TEST(EquationFileRecordLayout, OnlyTheTextInUseIsStored) {
  EquationFileRecord record{};
  EquationSet set;
  set.kind = kGeneralFunction;
  set.expressionText = "SIN(X)*A+B";
  StoreEquationSet(set, record);
  // The shorter text sets the length to 1 and overwrites one character, so the S of SIN becomes X
  // and the other nine stay from the first store.
  set.expressionText = "X";
  StoreEquationSet(set, record);
  EXPECT_EQ(record[5003], 1);
  EXPECT_EQ(std::string(record.begin() + 5004, record.begin() + 5014), "XIN(X)*A+B");
}

// A count is brought into the range 0 to 5, so 32767 becomes 5 and -32768 becomes 0. A kind letter
// that is unknown or in upper case gives kNoFunction, and so does 'a' without a text, since a
// general function needs its expression.
TEST(EquationFileRecordLayout, AnyRecordRestoresToASetTheProgramCanUse) {
  struct Case {
    int16_t count;
    uint8_t kind;
    const char* text;
    int16_t expectedCount;
    FunctionKind expectedKind;
  };
  const Case cases[] = {
      {5, 'g', "", 5, kPolynomials},    {6, 'g', "", 5, kPolynomials},
      {-1, 'g', "", 0, kPolynomials},   {32767, 'b', "", 5, kRationalFunction},
      {-32768, 's', "", 0, kStandardFunction},
      {1, 'q', "X", 1, kNoFunction},    {1, 'G', "X", 1, kNoFunction},
      {1, 255, "X", 1, kNoFunction},    {1, 'a', "", 1, kNoFunction},
      {1, 'a', "X", 1, kGeneralFunction}, {0, 0, "", 0, kNoFunction},
  };
  for (const Case& c : cases) {
    EquationFileRecord record{};
    record[5000] = static_cast<uint8_t>(c.count);
    // Going through uint16_t keeps the shift free of the sign: -1 gives the bytes 255 and 255.
    record[5001] = static_cast<uint8_t>(static_cast<uint16_t>(c.count) >> 8);
    record[5002] = c.kind;
    record[5003] = static_cast<uint8_t>(std::string(c.text).size());
    std::copy(c.text, c.text + record[5003], record.begin() + 5004);
    EquationSet set;
    RestoreEquationSet(record, set);
    EXPECT_EQ(set.equationCount, c.expectedCount) << c.count << " " << int(c.kind);
    EXPECT_EQ(set.kind, c.expectedKind) << c.count << " " << int(c.kind);
  }
}

TEST(EquationFileName, DriveAndRootFileCutToTwentyCharacters) {
  EXPECT_EQ(EquationFileName("a:"), "a:\\graph1.grp");
  EXPECT_EQ(EquationFileName("c:"), "c:\\graph1.grp");
  // The folder has 13 characters and the file part 11, together 24, of which the last four are cut
  // off.
  EXPECT_EQ(EquationFileName("c:\\abcdefghij").size(), 20u);
}

// Counts the beeps, so that a test can show the file functions make none.
class QuietBackend final : public TestBackend {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// Runs with drive folders of its own under a fresh temporary folder.
class EquationFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMachine();
    InstallBackend(&backend_);
    folder_ = fs::temp_directory_path() / ("kurvino-equation-file-" + std::to_string(::getpid()));
    // A run that was broken off may have left a folder under the same process number.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The drive folders are named here but not created, because some tests depend on their absence
    // and the first write has to make them.
    setenv("KURVINO_DRIVE_A", (folder_ / "a").c_str(), 1);
    setenv("KURVINO_DRIVE_C", (folder_ / "c").c_str(), 1);
  }
  void TearDown() override {
    fs::remove_all(folder_);
    unsetenv("KURVINO_DRIVE_A");
    unsetenv("KURVINO_DRIVE_C");
  }

  static EquationFileRecord Sample() {
    EquationFileRecord record{};
    StoreEquationSet(KnownSet(), record);
    return record;
  }

  // A file that cannot be opened gives an empty vector, which no comparison with a full record
  // accepts.
  static std::vector<uint8_t> FileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  fs::path folder_;
  QuietBackend backend_;
};

TEST_F(EquationFileTest, SavingTwiceLeavesOneRecordAndNoTemporaryFile) {
  const EquationFileRecord record = Sample();
  WriteEquationFile(record, "a:\\graph1.grp");
  WriteEquationFile(record, "a:\\graph1.grp");
  const std::vector<uint8_t> bytes = FileBytes(folder_ / "a/graph1.grp");
  // One record's length after two saves shows that the second replaced the first and was not
  // appended.
  EXPECT_EQ(bytes, std::vector<uint8_t>(record.begin(), record.end()));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "a"), fs::directory_iterator()), 1);
  EXPECT_EQ(backend_.beeps, 0);
  EXPECT_FALSE(fs::exists(folder_ / "c"));  // a drive folder appears when first written
}

// A save killed before its rename leaves its temporary file; the next save of the same file
// removes it, and leaves alone what only looks alike or belongs to another file.
TEST_F(EquationFileTest, ASaveRemovesTheTemporaryFilesOfAKilledSave) {
  const EquationFileRecord record = Sample();
  ASSERT_TRUE(WriteEquationFile(record, "a:\\graph1.grp"));
  const fs::path drive = folder_ / "a";
  // Only the first two have the full pattern: a dot, the file's name, another dot and six
  // characters. The others have eight characters at the end, another file's name, or no leading
  // dot.
  for (const char* name : {".graph1.grp.Ab12Xy", ".graph1.grp.zzzzzz", ".graph1.grp.toolong7",
                           ".other.grp.Ab12Xy", "graph1.grp.Ab12Xy"}) {
    std::ofstream(drive / name) << "half a record";
  }
  ASSERT_TRUE(WriteEquationFile(record, "a:\\graph1.grp"));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(drive)) left.push_back(entry.path().filename());
  // A directory is listed in no particular order, so the names are sorted before they are
  // compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".graph1.grp.toolong7", ".other.grp.Ab12Xy",
                                            "graph1.grp", "graph1.grp.Ab12Xy"}));
  EXPECT_EQ(FileBytes(drive / "graph1.grp"), std::vector<uint8_t>(record.begin(), record.end()));
}

TEST_F(EquationFileTest, ReadingGivesTheSavedRecordAndIgnoresBytesBeyondIt) {
  const EquationFileRecord record = Sample();
  WriteEquationFile(record, "c:\\graph1.grp");
  std::ofstream(folder_ / "c/graph1.grp", std::ios::app) << "trailing";
  EquationFileRecord read{};
  ReadEquationFile(read, "c:\\graph1.grp");
  EXPECT_EQ(read, record);
}

TEST_F(EquationFileTest, MissingShortOrReadOnlyFilesLeaveTheRecordAsItWas) {
  EquationFileRecord kept{};
  // The mark tells an untouched record from one that was cleared on failure.
  kept[17] = 42;
  EquationFileRecord read = kept;
  ReadEquationFile(read, "a:\\graph1.grp");  // no drive folder at all yet
  EXPECT_EQ(read, kept);

  const EquationFileRecord record = Sample();
  WriteEquationFile(record, "a:\\graph1.grp");
  const fs::path path = folder_ / "a/graph1.grp";
  // One byte short is the closest miss: a loader that copied what it could get would overwrite the
  // mark.
  fs::resize_file(path, kEquationFileRecordSize - 1);
  ReadEquationFile(read, "a:\\graph1.grp");
  EXPECT_EQ(read, kept);

  WriteEquationFile(record, "a:\\graph1.grp");
  ::chmod(path.c_str(), 0444);  // also refused when the tests run as root
  ReadEquationFile(read, "a:\\graph1.grp");
  EXPECT_EQ(read, kept);
  ::chmod(path.c_str(), 0644);
  // Reading succeeds once the mode is restored, so the refusal before it was due to the permission
  // and not to the contents.
  ReadEquationFile(read, "a:\\graph1.grp");
  EXPECT_EQ(read, record);
}

// A pipe under the name must not hold the program up, neither when loading nor when saving.
TEST_F(EquationFileTest, AFolderOrAPipeUnderTheNameIsNeitherReadNorReplaced) {
  fs::create_directories(folder_ / "a/graph1.grp");
  fs::create_directories(folder_ / "c");
  // Opening a pipe for reading normally waits for a writer, so a loader that did not guard against
  // it would hang here and not merely fail.
  ASSERT_EQ(::mkfifo((folder_ / "c/graph1.grp").c_str(), 0666), 0);
  EquationFileRecord kept{};
  kept[5002] = 'g';
  for (const char* name : {"a:\\graph1.grp", "c:\\graph1.grp"}) {
    EquationFileRecord read = kept;
    ReadEquationFile(read, name);
    EXPECT_EQ(read, kept) << name;
  }
  EXPECT_FALSE(WriteEquationFile(Sample(), "a:\\graph1.grp"));
  EXPECT_FALSE(WriteEquationFile(Sample(), "c:\\graph1.grp"));
  EXPECT_TRUE(fs::is_directory(folder_ / "a/graph1.grp"));
  EXPECT_TRUE(fs::is_fifo(folder_ / "c/graph1.grp"));
}

TEST_F(EquationFileTest, AFailedSaveSaysSoAndLeavesTheOldFileWhole) {
  const EquationFileRecord record = Sample();
  EXPECT_TRUE(WriteEquationFile(record, "a:\\graph1.grp"));
  const fs::path path = folder_ / "a/graph1.grp";
  ::chmod(path.c_str(), 0444);
  // The refused record is all zeros, unlike the saved one, so even a partial write would show in
  // the comparison below.
  EXPECT_FALSE(WriteEquationFile(EquationFileRecord{}, "a:\\graph1.grp"));
  ::chmod(path.c_str(), 0644);
  EXPECT_EQ(FileBytes(path), std::vector<uint8_t>(record.begin(), record.end()));

  EXPECT_FALSE(WriteEquationFile(record, "b:\\graph1.grp"));  // no such drive
  EXPECT_EQ(backend_.beeps, 0);  // the save dialog tells the user, not the file layer
}

TEST_F(EquationFileTest, AFileCopiedFromADosDiskIsFoundWhateverItsCase) {
  const EquationFileRecord record = Sample();
  fs::create_directories(folder_ / "a");
  {
    // The inner block closes the stream, which puts the bytes on disk before they are read back.
    std::ofstream file(folder_ / "a/GRAPH1.GRP", std::ios::binary);
    file.write(reinterpret_cast<const char*>(record.data()), record.size());
  }
  EquationFileRecord read{};
  ReadEquationFile(read, "A:\\graph1.grp");
  EXPECT_EQ(read, record);
  // Saving under the lower-case name has to reach the existing upper-case file, which therefore
  // holds the zeros afterwards.
  WriteEquationFile(EquationFileRecord{}, "a:\\graph1.grp");
  EXPECT_EQ(FileBytes(folder_ / "a/GRAPH1.GRP"), std::vector<uint8_t>(kEquationFileRecordSize));
}

TEST_F(EquationFileTest, NamesStayInsideTheirDriveFolder) {
  // Covers climbing out with either slash, empty or dot components, a missing drive or name, an
  // unassigned drive, subfolders, blanks and control characters. The refusal is an empty path.
  const char* refused[] = {
      "a:\\..\\graph1.grp", "a:..\\x", "a:\\sub\\..\\..\\x", "a:\\.", "a:\\", "a:", "b:\\x",
      "graph1.grp",         "a:\\x/../../y", "a:\\x\\",   "a:\\\\x", "a:\\x y", "a:\\x\x01",
  };
  for (const char* name : refused) EXPECT_EQ(HostPathOfDosName(name), "") << name;
  EXPECT_EQ(HostPathOfDosName("a:\\graph1.grp"), (folder_ / "a/graph1.grp").string());
  // A name without a backslash after the drive is accepted, and with no such file on disk the host
  // name comes out in lower case.
  EXPECT_EQ(HostPathOfDosName("C:GRAPH1.GRP"), (folder_ / "c/graph1.grp").string());
}

TEST_F(EquationFileTest, DrivesDefaultToTheUsersDataFolder) {
  unsetenv("KURVINO_DRIVE_A");
  const char* oldDataHome = std::getenv("XDG_DATA_HOME");
  // The value is copied because the setenv below may invalidate the pointer from getenv.
  // Afterwards the pointer only tells whether the variable was set at all, so that an unset one is
  // not restored as empty.
  const std::string saved = oldDataHome ? oldDataHome : "";
  setenv("XDG_DATA_HOME", folder_.c_str(), 1);
  WriteEquationFile(Sample(), "a:\\graph1.grp");
  EXPECT_TRUE(fs::exists(folder_ / "kurvino/a/graph1.grp"));
  if (oldDataHome) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
}

}  // namespace
