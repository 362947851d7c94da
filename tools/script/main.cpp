// kurvino-script [--out DIR] SCRIPT: runs Kurvino on the headless machine, driven by SCRIPT.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "script_parser.h"
#include "script_runner.h"

namespace {

int Usage() {
  std::cerr << "usage: kurvino-script [--out DIR] SCRIPT\n"
               "Runs Kurvino headless, driven by SCRIPT (see docs/script-language.md).\n"
               "Exit status: 0 all lines ran and every expect held, 1 an expect failed or the\n"
               "program ended with input left, 2 a malformed script or usage.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir = ".";
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--out" && i + 1 < argc) {
      outDir = argv[++i];
    } else if (argument == "--help" || argument == "-h") {
      Usage();
      return 0;
    } else if (scriptPath.empty() && !argument.empty() && argument[0] != '-') {
      scriptPath = argument;
    } else {
      return Usage();
    }
  }
  if (scriptPath.empty()) return Usage();

  std::ifstream file(scriptPath, std::ios::binary);
  if (!file) {
    std::cerr << "kurvino-script: cannot read " << scriptPath << "\n";
    return 2;
  }
  std::stringstream content;
  content << file.rdbuf();
  ParsedScript script = ParseScript(content.str());
  if (!script.errors.empty()) {
    for (const std::string& error : script.errors) std::cerr << scriptPath << ": " << error << "\n";
    return 2;
  }
  ScriptRunner runner(std::move(script), scriptPath, outDir);
  return runner.Run();
}
