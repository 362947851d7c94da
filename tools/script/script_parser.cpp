/*
 * Turns the text of a script into a list of checked lines, so that a malformed script is refused
 * before the program starts. ParseScript goes through the text and hands each line that is neither
 * blank nor a comment to ParseLine, which splits it, picks the branch of its command and fills the
 * fields that command uses. Texts and single keys are turned from UTF-8 into code page 437 here,
 * so the runner types and compares plain bytes. ParseLine returns its error as a message, empty
 * for success, and ParseScript collects the messages with their line numbers.
 */
#include "script_parser.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include "platform/codepage437.h"
#include "platform/key_codes.h"

namespace {

// Day of the week (0 Sunday) of a Gregorian date.
int Weekday(int year, int month, int day) {
  // One entry a month: the shift of the weekday that the months before it add up to when the year
  // is taken to start in March. 1996-03-05 gives 1996 + 499 - 19 + 4 + 2 + 5 = 2487, and 2487 % 7
  // = 2, a Tuesday.
  static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count to the year before, so that a leap day shifts only the dates after
  // it: 2000-01-01 is reckoned with 1999 and gives 2484 % 7 = 6, a Saturday.
  if (month < 3) year -= 1;
  return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

// Takes a word only if the whole of it is a number. std::stoi throws when there are no digits or
// the number does not fit an int, and it stops at the first other character, so "12x" uses 2 of 3
// characters and is refused.
bool ParseInt(const std::string& word, int& value) {
  if (word.empty()) return false;
  size_t used = 0;
  try {
    value = std::stoi(word, &used);
  } catch (...) {
    return false;
  }
  return used == word.size();
}

// Decodes UTF-8 into code page 437; nullopt when a character has no code-page-437 byte.
std::optional<std::string> Utf8ToCp437(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    char32_t code = 0;
    int length = 1;
    // The high bits of the lead byte tell the length, and its low bits are the top of the code.
    // For the bytes C3 A9 the lead leaves 0x03, which shifted by 6 and joined with 0x29 gives
    // 0xE9.
    if (lead < 0x80) {
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      code = lead & 0x1F;
      length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
      code = lead & 0x0F;
      length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
      code = lead & 0x07;
      length = 4;
    } else {
      return std::nullopt;
    }
    if (i + length > utf8.size()) return std::nullopt;
    for (int k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3F);
    }
    i += length;
    const int byte = code < 0x80 ? static_cast<int>(code) : UnicodeToCp437(code);
    if (byte < 0) return std::nullopt;
    out.push_back(static_cast<char>(byte));
  }
  return out;
}

const std::map<std::string, std::vector<uint8_t>>& NamedKeys() {
  // Built once and returned by reference, which lets a caller compare find() of one call with
  // end() of another. An extended key takes two bytes, which the runner puts into the machine's
  // keys together.
  static const std::map<std::string, std::vector<uint8_t>> keys = {
      {"enter", {kKeyEnter}},
      {"esc", {kKeyEsc}},
      {"tab", {kKeyTab}},
      {"backspace", {kKeyBackspace}},
      {"space", {' '}},
      {"up", {kExtendedKey, kScanUp}},
      {"down", {kExtendedKey, kScanDown}},
      {"left", {kExtendedKey, kScanLeft}},
      {"right", {kExtendedKey, kScanRight}},
      {"home", {kExtendedKey, kScanHome}},
      {"end", {kExtendedKey, kScanEnd}},
      {"pgup", {kExtendedKey, kScanPageUp}},
      {"pgdn", {kExtendedKey, kScanPageDown}},
      {"ins", {kExtendedKey, kScanInsert}},
      {"del", {kExtendedKey, kScanDelete}},
      {"f1", {kExtendedKey, kScanF1}},
      {"f2", {kExtendedKey, kScanF2}},
      {"f3", {kExtendedKey, kScanF3}},
      {"f4", {kExtendedKey, kScanF4}},
      {"f5", {kExtendedKey, kScanF5}},
      {"f6", {kExtendedKey, kScanF6}},
      {"f7", {kExtendedKey, kScanF7}},
      {"f8", {kExtendedKey, kScanF8}},
      {"f9", {kExtendedKey, kScanF9}},
      {"f10", {kExtendedKey, kScanF10}},
  };
  return keys;
}

// The result is a mask: 1 for left, 2 for right and their sum 3 for both; -1 marks an unknown
// name.
int ButtonsNamed(const std::string& name) {
  if (name == "left") return 1;
  if (name == "right") return 2;
  if (name == "both") return 3;
  return -1;
}

struct LineReader {
  std::string command;
  std::vector<std::string> words;  // after the command
  std::string rest;                // everything after the command and one blank
};

LineReader Split(const std::string& line) {
  // Only a blank ends the command, while the words may be parted by other white space too. Without
  // a blank substr takes the whole line and rest stays empty. "type  a b" with two blanks gives
  // the rest " a b" and the words "a" and "b".
  LineReader reader;
  const size_t space = line.find(' ');
  reader.command = line.substr(0, space);
  if (space != std::string::npos) reader.rest = line.substr(space + 1);
  std::istringstream stream(reader.rest);
  for (std::string word; stream >> word;) reader.words.push_back(word);
  return reader;
}

// Fills `line` from its text; returns an error message or an empty string.
std::string ParseLine(const std::string& source, ScriptLine& line) {
  const LineReader r = Split(source);
  const auto& w = r.words;
  auto numbers = [&](size_t from, size_t count, std::initializer_list<int*> targets) -> bool {
    // Requires an exact count, so surplus words are refused as well as missing ones. Targets are
    // filled as they are read, so a refused line may be half filled; ParseScript drops such a
    // line.
    if (w.size() != from + count) return false;
    size_t index = from;
    for (int* target : targets) {
      if (!ParseInt(w[index++], *target)) return false;
    }
    return true;
  };

  if (r.command == "nomouse") {
    line.kind = LineKind::NoMouse;
    return w.empty() ? "" : "nomouse takes nothing after it";
  }
  if (r.command == "clock") {
    line.kind = LineKind::Clock;
    WallClock& c = line.clock;
    if (w.size() != 2 || std::sscanf(w[0].c_str(), "%d-%d-%d", &c.year, &c.month, &c.day) != 3 ||
        std::sscanf(w[1].c_str(), "%d:%d:%d", &c.hour, &c.minute, &c.second) != 3 ||
        c.year < 1980 || c.year > 2099 || c.month < 1 || c.month > 12 || c.day < 1 ||
        c.day > 31 || c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 ||
        c.second < 0 || c.second > 59) {
      return "clock wants YYYY-MM-DD HH:MM:SS";
    }
    c.hundredths = 0;
    c.weekday = Weekday(c.year, c.month, c.day);
    return "";
  }
  if (r.command == "key") {
    line.kind = LineKind::Key;
    if (w.size() != 1) return "key wants one key name";
    if (w[0] == "print") {
      line.kind = LineKind::PrintKey;
      return "";
    }
    const auto named = NamedKeys().find(w[0]);
    if (named != NamedKeys().end()) {
      line.keys = named->second;
      return "";
    }
    const auto character = Utf8ToCp437(w[0]);
    // The length is counted after the conversion: a character may take several bytes in the script
    // but is one key.
    if (!character || character->size() != 1) return "unknown key '" + w[0] + "'";
    line.keys = {static_cast<uint8_t>((*character)[0])};
    return "";
  }
  if (r.command == "type") {
    line.kind = LineKind::Type;
    // Taken from rest and not from the words, which would lose runs of blanks.
    // ScriptRunner::Deliver relies on the refusal of an empty text, as it reads a key before it
    // compares its position with the size.
    const auto text = Utf8ToCp437(r.rest);
    if (!text || text->empty()) return "type wants a text of code-page-437 characters";
    line.keys.assign(text->begin(), text->end());
    return "";
  }
  if (r.command == "mouse") {
    line.kind = LineKind::Mouse;
    return numbers(0, 2, {&line.a, &line.b}) ? "" : "mouse wants X Y";
  }
  if (r.command == "click" || r.command == "hold") {
    const bool click = r.command == "click";
    line.kind = click ? LineKind::Click : LineKind::Hold;
    line.c = w.empty() ? -1 : ButtonsNamed(w[0]);
    if (line.c < 0 || (!click && line.c == 3)) {
      return click ? "click wants left, right or both" : "hold wants left or right";
    }
    if (click) return numbers(1, 2, {&line.a, &line.b}) ? "" : "click wants a button and X Y";
    if (!numbers(1, 1, {&line.d}) || line.d < 0) return "hold wants a button and a count";
    return "";
  }
  if (r.command == "wheel") {
    line.kind = LineKind::Wheel;
    return numbers(0, 1, {&line.d}) && line.d != 0 && line.d >= -32768 && line.d <= 32767
               ? ""
               : "wheel wants a count of steps other than 0 (negative away from the user)";
  }
  if (r.command == "wait") {
    line.kind = LineKind::Wait;
    return numbers(0, 1, {&line.d}) && line.d >= 0 ? "" : "wait wants milliseconds";
  }
  if (r.command == "snap") {
    static const std::map<std::string, LineKind> kinds = {
        {"text", LineKind::SnapText},     {"attrs", LineKind::SnapAttrs},
        {"png", LineKind::SnapPng},       {"pixels", LineKind::SnapPixels},
        {"gtext", LineKind::SnapGtext},   {"tones", LineKind::SnapTones}};
    if (w.size() != 2 || !kinds.count(w[0])) {
      return "snap wants text, attrs, png, pixels, gtext or tones and a file name";
    }
    // A script writes only below its output folder, whatever it names.
    const std::filesystem::path name = std::filesystem::path(w[1]).lexically_normal();
    // Normalising leaves a ".." that climbs out at the front, so the first part is enough to look
    // at: "a/../../b" becomes "../b" and is refused, while "a/../b" becomes "b". The word is never
    // empty, so the path has a first part.
    if (name.is_absolute() || *name.begin() == "..") {
      return "snap file " + w[1] + " lies outside the output folder; name it relative to --out";
    }
    const std::filesystem::path file = name.filename();
    if (file.empty() || file == "." || file == "..") {
      return "snap file " + w[1] + " names a folder, not a file";
    }
    line.kind = kinds.at(w[0]);
    line.text = w[1];
    return "";
  }
  if (r.command == "expect") {
    const std::string what = w.empty() ? "" : w[0];
    // The text of `expect text` and `expect gtext` is the rest of the line after one blank.
    auto restAfter = [&](int fields) -> std::string {
      // Skips as many blanks as there are fields before the text and keeps what follows as it is.
      // In "expect text 3 10 Hello world" rest is "text 3 10 Hello world", and after its third
      // blank starts "Hello world". With too few blanks the result is empty, which the callers
      // refuse.
      size_t position = 0;
      for (int i = 0; i < fields; ++i) {
        position = r.rest.find(' ', position);
        if (position == std::string::npos) return "";
        ++position;
      }
      return r.rest.substr(position);
    };
    if (what == "mode") {
      line.kind = LineKind::ExpectMode;
      if (w.size() != 2 || (w[1] != "text" && w[1] != "graphics")) {
        return "expect mode wants text or graphics";
      }
      line.text = w[1];
      return "";
    }
    if (what == "text") {
      line.kind = LineKind::ExpectText;
      // Here a is the row and b the column, both from 1, while a pixel line holds x in a and y in
      // b, both from 0.
      if (w.size() < 3 || !ParseInt(w[1], line.a) || !ParseInt(w[2], line.b) || line.a < 1 ||
          line.a > 25 || line.b < 1 || line.b > 80) {
        return "expect text wants ROW (1..25) COL (1..80) TEXT";
      }
      const auto text = Utf8ToCp437(restAfter(3));
      if (!text || text->empty()) return "expect text wants a code-page-437 text";
      line.text = *text;
      return "";
    }
    if (what == "colour") {
      line.kind = LineKind::ExpectColour;
      if (!numbers(1, 4, {&line.a, &line.b, &line.c, &line.d}) || line.a < 1 || line.a > 25 ||
          line.b < 1 || line.b > 80) {
        return "expect colour wants ROW COL FG BG";
      }
      return "";
    }
    if (what == "pixel") {
      line.kind = LineKind::ExpectPixel;
      if (!numbers(1, 3, {&line.a, &line.b, &line.c}) || line.a < 0 || line.a > 639 ||
          line.b < 0 || line.b > 479) {
        return "expect pixel wants X (0..639) Y (0..479) C";
      }
      return "";
    }
    if (what == "gtext") {
      line.kind = LineKind::ExpectGtext;
      const auto text = Utf8ToCp437(restAfter(1));
      if (!text || text->empty()) return "expect gtext wants a code-page-437 text";
      line.text = *text;
      return "";
    }
    if (what == "tone") {
      line.kind = LineKind::ExpectTone;
      return numbers(1, 1, {&line.a}) && line.a > 0 ? "" : "expect tone wants a frequency in Hz";
    }
    if (what == "beeps") {
      line.kind = LineKind::ExpectBeeps;
      return numbers(1, 1, {&line.a}) && line.a >= 0 ? "" : "expect beeps wants a count";
    }
    if (what == "exit") {
      line.kind = LineKind::ExpectExit;
      return numbers(1, 1, {&line.a}) ? "" : "expect exit wants a code";
    }
    return "expect wants mode, text, colour, pixel, gtext, tone, beeps or exit";
  }
  return "unknown command '" + r.command + "'";
}

}  // namespace

// The runner returns to the program after such a line and handles the others without leaving its
// wait point. A new input command has to be listed here, or it would go to ScriptRunner::Check,
// which lets kinds it does not know pass.
bool IsInputLine(LineKind kind) {
  switch (kind) {
    case LineKind::Key:
    case LineKind::PrintKey:
    case LineKind::Type:
    case LineKind::Mouse:
    case LineKind::Click:
    case LineKind::Hold:
    case LineKind::Wheel:
    case LineKind::Wait:
      return true;
    default:
      return false;
  }
}

ParsedScript ParseScript(const std::string& content) {
  ParsedScript script;
  std::istringstream stream(content);
  bool inputSeen = false;
  int number = 0;
  for (std::string source; std::getline(stream, source);) {
    ++number;
    // std::getline leaves the '\r' of a DOS line end in place, where it would become part of a
    // typed or expected text.
    if (!source.empty() && source.back() == '\r') source.pop_back();
    if (source.empty() || source[0] == '#') continue;
    if (source.find_first_not_of(" \t") == std::string::npos) continue;
    ScriptLine line;
    line.number = number;
    line.source = source;
    const std::string error = ParseLine(source, line);
    if (!error.empty()) {
      // Goes on after an error so that one run reports them all. A refused line is not stored and
      // does not count as input.
      script.errors.push_back("line " + std::to_string(number) + ": " + error);
      continue;
    }
    // ScriptRunner::Run picks up both settings before the program starts and stops looking at the
    // first input line, so a later one would have no effect.
    if ((line.kind == LineKind::NoMouse || line.kind == LineKind::Clock) && inputSeen) {
      script.errors.push_back("line " + std::to_string(number) + ": " + Split(source).command +
                              " only before the first input line");
      continue;
    }
    if (IsInputLine(line.kind)) inputSeen = true;
    script.lines.push_back(line);
  }
  return script;
}
