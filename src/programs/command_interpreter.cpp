/*
 * Matches a DOS command line against two built-in programs and runs the one named. The line is cut
 * into lower-case words, a leading "lh" is dropped and the first word is reduced to a bare name;
 * the arguments must then match exactly, or Refuse() prints a message and supplies the exit code
 * 1.
 */
#include "programs/command_interpreter.h"

#include <cctype>
#include <sstream>
#include <vector>

#include "platform/command.h"
#include "platform/text_screen.h"
#include "programs/pocket_calculator.h"
#include "programs/screen_print_driver.h"

namespace {

std::vector<std::string> LowerCaseWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  for (std::string word; stream >> word;) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    words.push_back(word);
  }
  return words;
}

// "c:\dos\graphics.com" names the program "graphics".
std::string ProgramName(const std::string& word) {
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole word is
  // kept.
  std::string name = word.substr(word.find_last_of("\\/:") + 1);
  for (const char* extension : {".exe", ".com"}) {
    // The length test keeps a word that is only ".exe" from becoming empty.
    if (name.size() > 4 && name.ends_with(extension)) name.resize(name.size() - 4);
  }
  return name;
}

int Refuse(const char* message) {
  WriteText(message);
  WriteLineEnd();
  return 1;
}

}  // namespace

int RunBuiltInCommand(const std::string& line) {
  std::vector<std::string> words = LowerCaseWords(line);
  if (!words.empty() && words.front() == "lh") words.erase(words.begin());
  // An empty line or a lone "lh" does nothing and succeeds.
  if (words.empty()) return 0;
  const std::string program = ProgramName(words.front());
  const std::vector<std::string> arguments(words.begin() + 1, words.end());
  if (program == "rechner") {
    if (!arguments.empty()) return Refuse("Ung\x81ltiger Parameter");
    RunPocketCalculator();
    return 0;
  }
  if (program == "graphics") {
    if (arguments != std::vector<std::string>{"deskjet", "/r"}) return Refuse("Ung\x81ltiger Parameter");
    LoadScreenPrintDriver();
    return 0;
  }
  return Refuse("Befehl oder Dateiname nicht gefunden");
}

void InstallMachinePrograms() { InstallBuiltInInterpreter(&RunBuiltInCommand); }
