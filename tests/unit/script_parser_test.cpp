// The script language: what kurvino-script accepts and refuses before it runs anything.
#include <gtest/gtest.h>

#include "script_parser.h"

namespace {

// Comment and blank lines are skipped in the result, so the twelve source lines give ten entries
// and index 0 is the clock line.
TEST(ScriptParser, KeysTextsAndExpectations) {
  const ParsedScript script = ParseScript(
      "# comment\n"
      "\n"
      "clock 1996-12-24 23:59:50\n"
      "key enter\n"
      "key up\n"
      "key ä\n"
      "type a b\n"
      "click both 8 88\n"
      "hold right 3\n"
      "expect text 6 3 Gleichung(en)  ein\n"
      "expect gtext -1\n"
      "wheel -2\n");
  // Both checks are ASSERTs because the indexing below would run past the end of a shorter vector.
  ASSERT_TRUE(script.errors.empty()) << script.errors[0];
  ASSERT_EQ(script.lines.size(), 10u);
  EXPECT_EQ(script.lines[0].clock.weekday, 2);  // a Tuesday
  EXPECT_EQ(script.lines[1].keys, std::vector<uint8_t>({13}));
  EXPECT_EQ(script.lines[2].keys, std::vector<uint8_t>({0, 72}));
  // The two UTF-8 bytes of the letter become one code page byte, because a key is stored as
  // single-byte codes.
  EXPECT_EQ(script.lines[3].keys, std::vector<uint8_t>({0x84}));
  EXPECT_EQ(script.lines[4].keys, std::vector<uint8_t>({'a', ' ', 'b'}));
  EXPECT_EQ(script.lines[5].c, 3);
  EXPECT_EQ(script.lines[6].d, 3);
  EXPECT_EQ(script.lines[7].text, "Gleichung(en)  ein");
  EXPECT_EQ(script.lines[7].number, 10);
  EXPECT_EQ(script.lines[8].text, "-1");
  EXPECT_EQ(script.lines[9].kind, LineKind::Wheel);
  EXPECT_EQ(script.lines[9].d, -2);
  EXPECT_TRUE(IsInputLine(LineKind::Wheel));
}

TEST(ScriptParser, MalformedLinesAreNamed) {
  // Several entries sit just past a limit: row 26 of 25, pixel column 640 where the last is 639,
  // and wheel 0 although -2 is accepted above.
  const char* bad[] = {
      "key nothing",          "key",                "type",
      "mouse 1",              "click middle 1 1",   "hold both 3",
      "wait -5",              "snap screen x",      "expect text 26 1 x",
      "expect colour 1 1 1",  "expect pixel 640 0 1", "expect mode colour",
      "expect exit",          "clock 1996-13-01 00:00:00", "frobnicate",
      "wheel 0",              "wheel",              "wheel up",           "wheel 1 2",
      "wheel 40000",
      // Snapshots stay inside the output folder.
      "snap text /tmp/menu.txt", "snap png ../menu.png", "snap attrs shots/../../menu.txt",
      // A snapshot names a file, not a folder.
      "snap text .", "snap text a/", "snap png shots/.", "snap gtext shots/..",
  };
  for (const char* line : bad) {
    const ParsedScript script = ParseScript(std::string(line) + "\n");
    // Each line is a script of its own, so exactly one error also shows that one mistake is not
    // reported twice.
    ASSERT_EQ(script.errors.size(), 1u) << line;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(script.errors[0].rfind("line 1: ", 0), 0u) << script.errors[0];
  }
}

TEST(ScriptParser, MachineSettingsOnlyBeforeTheFirstInput) {
  const ParsedScript script = ParseScript("key enter\nnomouse\nclock 2000-01-01 00:00:00\n");
  ASSERT_EQ(script.errors.size(), 2u);
  EXPECT_NE(script.errors[0].find("line 2"), std::string::npos);
}

}  // namespace
