/*
 * Runs the program under a script: at each wait of the program the headless backend calls
 * OnWaitPoint, which answers with the next input. Between inputs Check works through snapshots and
 * expectations against the machine's state. A failed check or the end of the script leaves the
 * program by throwing ScriptFinished. The position in the script, next_, is shared by OnWaitPoint,
 * Deliver and the closing loop of Run, and failures are recorded by Fail in failed_, from which
 * Run takes its result.
 */
#include "script_runner.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "platform/codepage437.h"
#include "platform/whole_file.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/png_file.h"
#include "platform/print_screen.h"
#include "platform/render.h"
#include "snapshots.h"

namespace {

// Unwinds the program when the script is over (all lines ran, or an expectation failed).
struct ScriptFinished {};

std::string Quoted(const std::string& cp437) {
  std::string text = "\"";  // appended in place: a sum of strings draws g++ -O3's false -Wrestrict
  text += Cp437ToUtf8(cp437);
  return text + "\"";
}

}  // namespace

ScriptRunner::ScriptRunner(ParsedScript script, std::string scriptName, std::string outDir)
    : script_(std::move(script)), scriptName_(std::move(scriptName)), outDir_(std::move(outDir)) {}

int ScriptRunner::Run(int (*program)()) {
  WallClock start;  // 1996-03-05 09:05:07, a Tuesday
  bool mouse = true;
  // Only the settings ahead of the first input are taken here, because the program needs them from
  // its start. next_ stays put, so these lines come up again at the first wait and Check lets them
  // through. With several clock lines the last one counts.
  for (const ScriptLine& line : script_.lines) {
    if (IsInputLine(line.kind)) break;
    if (line.kind == LineKind::NoMouse) mouse = false;
    if (line.kind == LineKind::Clock) start = line.clock;
  }

  ResetMachine();
  TheMachine().mouse.installed = mouse;
  HeadlessBackend backend(start);
  backend.SetListener(this);
  backend_ = &backend;
  InstallBackend(&backend);

  try {
    // There are three ways out: the program returns, it stops with MachineStop, or the script ends
    // it with ScriptFinished. The last leaves programEnded_ false, so the loop below is skipped.
    exitCode_ = program();
    programEnded_ = true;
  } catch (const ScriptFinished&) {
  } catch (const MachineStop& stop) {
    exitCode_ = stop.exitCode;
    programEnded_ = true;
  }

  // After the end of the program only snapshots and expectations may follow.
  for (; programEnded_ && !failed_ && next_ < script_.lines.size(); ++next_) {
    const ScriptLine& line = script_.lines[next_];
    if (IsInputLine(line.kind)) {
      // Fail sets failed_, which ends the loop. The result of Check can be dropped below for the
      // same reason, as Fail has been called before it returns false.
      Fail(line, "the program has ended (exit code " + std::to_string(exitCode_) +
                     ") while input lines were left");
    } else {
      Check(line);
    }
  }

  // The backend is a local of this method, so both pointers to it are cleared before it goes.
  InstallBackend(nullptr);
  backend_ = nullptr;
  return failed_ ? 1 : 0;
}

// Works off checks until it meets an input line, delivers that and returns. So the program reacts
// to one input before the next is sent, and the checks after an input see its result.
void ScriptRunner::OnWaitPoint() {
  while (next_ < script_.lines.size()) {
    const ScriptLine& line = script_.lines[next_];
    if (IsInputLine(line.kind)) {
      Deliver(line);
      return;
    }
    ++next_;
    if (!Check(line)) throw ScriptFinished{};
  }
  // The program is still waiting but nothing is left to send. If nothing has failed this is
  // success, and Run returns 0.
  throw ScriptFinished{};
}

void ScriptRunner::Deliver(const ScriptLine& line) {
  Machine& machine = TheMachine();
  // Texts and tones count afresh from each delivery, which is what "since the last input" means in
  // the messages of Check. The texts are cleared, while the tone log is kept and its length
  // remembered. For a type line this happens at each of its keys.
  machine.drawnTexts.clear();
  tonesBeforeInput_ = machine.toneLog.size();
  switch (line.kind) {
    case LineKind::Key:
      machine.keys.insert(machine.keys.end(), line.keys.begin(), line.keys.end());
      break;
    case LineKind::PrintKey:
      PressPrintKey(line);
      break;
    case LineKind::Type:
      // Hands over one byte a wait. "type abc" takes three waits: the first two return early with
      // next_ still on this line, and the third sets typedKeys_ back to 0 for the next type line
      // and moves on.
      machine.keys.push_back(line.keys[typedKeys_++]);
      if (typedKeys_ < line.keys.size()) return;  // the rest at the next waits
      typedKeys_ = 0;
      break;
    case LineKind::Mouse:
    case LineKind::Click: {
      MouseState registers;
      registers.functionCode = 4;
      registers.x = static_cast<int16_t>(line.a);
      registers.y = static_cast<int16_t>(line.b);
      MouseCall(registers);
      // The pointer has been moved first, so the press happens at X Y. A hold line has no position
      // and presses where the pointer already is.
      if (line.kind == LineKind::Click) backend_->PressButtons(line.c, 1);
      break;
    }
    case LineKind::Wheel:
      TheMachine().mouse.wheel += line.d;
      break;
    case LineKind::Hold:
      backend_->PressButtons(line.c, line.d);
      break;
    case LineKind::Wait:
      backend_->WaitFor(line.d);
      break;
    default:
      break;
  }
  ++next_;
}

void ScriptRunner::PressPrintKey(const ScriptLine& line) {
  std::error_code error;
  std::filesystem::create_directories(outDir_, error);  // as the snapshots do
  RemoveStalePrintTemporaries(outDir_);
  const std::string stem = PrintFileStem(outDir_, backend_->Now());
  const std::string path = stem + (PrintKeyGoesToDriver() ? ".pdf" : ".png");
  const bool written = PrintKeyGoesToDriver() ? PrintGraphicsScreen(path) : [&] {
    const PictureWithoutOverlay alone;
    return WritePngFile(path, RenderScreen(TheMachine(), true));
  }();
  if (!written) Fail(line, "the print key could not write " + path);
}

// Reports and marks the run as failed but stops nothing itself; OnWaitPoint throws when Check
// returns false.
void ScriptRunner::Fail(const ScriptLine& line, const std::string& why) {
  std::cerr << scriptName_ << ":" << line.number << ": " << line.source << "\n  " << why << "\n";
  failed_ = true;
}

// The parser has refused names outside the output folder, so folders are made only below it. The
// name is read as the script spells it ("a/../b" is "b"), and a folder on the way that is a link
// is not followed, so nothing lands outside the output folder: the line fails, the path is empty.
std::filesystem::path ScriptRunner::OutputPath(const ScriptLine& line) {
  const std::filesystem::path name = std::filesystem::path(line.text).lexically_normal();
  std::filesystem::path path = outDir_;
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // Folders are made and tested one level at a time, so a parent has passed the test before
  // anything is made inside it. An error of creation needs no test of its own: an existing folder
  // is fine, and a missing one is found by the status check.
  for (const std::filesystem::path& folder : name.parent_path()) {
    path /= folder;
    std::filesystem::create_directory(path, error);
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, error))) {
      Fail(line, "cannot write " + line.text + ": " + path.string() + " is no folder of its own");
      return {};
    }
  }
  return path / name.filename();
}

bool ScriptRunner::WriteOutput(const ScriptLine& line, const std::string& content) {
  const std::filesystem::path path = OutputPath(line);
  if (path.empty()) return false;
  const bool written = ReplaceFile(path.string(), NewFilePermissions(), [&](std::FILE* file) {
    return std::fwrite(content.data(), 1, content.size(), file) == content.size();
  });
  if (!written) Fail(line, "cannot write " + path.string());
  return written;
}

// Returns true when the line holds or its file was written. Before each false, Fail has been
// called here, in OutputPath or in WriteOutput. A new kind must keep to that, since the result of
// Run depends on failed_ alone.
bool ScriptRunner::Check(const ScriptLine& line) {
  const Machine& machine = TheMachine();
  const bool graphics = machine.mode == ScreenMode::Graphics;
  switch (line.kind) {
    case LineKind::NoMouse:
    case LineKind::Clock:
      return true;
    case LineKind::SnapText:
      return WriteOutput(line, TextSnapshot(machine));
    case LineKind::SnapAttrs:
      return WriteOutput(line, AttrsSnapshot(machine));
    case LineKind::SnapGtext:
      return WriteOutput(line, GtextSnapshot(machine));
    case LineKind::SnapTones:
      return WriteOutput(line, TonesSnapshot(machine));
    case LineKind::SnapPixels:
      if (!graphics) {
        Fail(line, "snap pixels needs the graphics screen, found the text screen");
        return false;
      }
      return WriteOutput(line, PixelsSnapshot(machine));
    case LineKind::SnapPng: {
      const std::filesystem::path path = OutputPath(line);
      if (path.empty()) return false;
      if (!WritePngFile(path.string(), RenderScreen(machine, true))) {
        Fail(line, "cannot write " + path.string());
        return false;
      }
      return true;
    }
    case LineKind::ExpectMode: {
      const std::string found = graphics ? "graphics" : "text";
      // Once the program has ended neither screen is accepted, whatever machine.mode still says.
      if (programEnded_) {
        Fail(line, "expected the " + line.text + " screen, but the program has ended");
        return false;
      }
      if (found != line.text) {
        Fail(line, "expected the " + line.text + " screen, found the " + found + " screen");
        return false;
      }
      return true;
    }
    case LineKind::ExpectText: {
      const std::string found = TextAt(machine, line.a, line.b, line.text.size());
      if (graphics) {
        Fail(line, "expected " + Quoted(line.text) + " on the text screen, found the graphics screen");
        return false;
      }
      if (found != line.text) {
        Fail(line, "expected " + Quoted(line.text) + "\n  found    " + Quoted(found) +
                       "\n  row " + std::to_string(line.a) + " reads " +
                       Quoted(TextAt(machine, line.a, 1, kTextColumns)));
        return false;
      }
      return true;
    }
    case LineKind::ExpectColour: {
      // At takes the column before the row, the reverse of the order in the script.
      const TextCell& cell = machine.text.At(line.b, line.a);
      if (graphics || cell.foreground != line.c || cell.background != line.d) {
        Fail(line, "expected colours " + std::to_string(line.c) + "/" + std::to_string(line.d) +
                       ", found " +
                       (graphics ? std::string("the graphics screen")
                                 : std::to_string(cell.foreground) + "/" +
                                       std::to_string(cell.background)));
        return false;
      }
      return true;
    }
    case LineKind::ExpectPixel: {
      if (!graphics) {
        Fail(line, "expected a pixel of the graphics screen, found the text screen");
        return false;
      }
      const int found = machine.graphics.At(line.a, line.b);
      if (found != line.c) {
        Fail(line, "expected colour " + std::to_string(line.c) + ", found " + std::to_string(found));
        return false;
      }
      return true;
    }
    case LineKind::ExpectGtext: {
      // One drawn text has to match as a whole: "Hel" is not found in a drawn "Hello", nor is
      // "Hello" found if it was drawn in two parts.
      for (const DrawnText& t : machine.drawnTexts) {
        if (t.text == line.text) return true;
      }
      std::string drawn;
      for (const DrawnText& t : machine.drawnTexts) drawn += "\n    " + Quoted(t.text);
      Fail(line, "expected a drawn text " + Quoted(line.text) + "; drawn since the last input:" +
                     (drawn.empty() ? std::string(" none") : drawn));
      return false;
    }
    case LineKind::ExpectTone:
    case LineKind::ExpectBeeps: {
      int beeps = 0;
      std::string tones;
      // Starts at the length the log had when the last input was delivered. A wanted tone ends the
      // search at once, but beeps are counted to the end because their number must be exact;
      // "expect beeps 0" thus demands that none sounded.
      for (size_t i = tonesBeforeInput_; i < machine.toneLog.size(); ++i) {
        const ToneEvent& event = machine.toneLog[i];
        if (event.kind == ToneEvent::kBeep) ++beeps;
        if (event.kind != ToneEvent::kTone) continue;
        if (line.kind == LineKind::ExpectTone && event.frequencyHz == line.a) return true;
        tones += ' ';
        tones += std::to_string(event.frequencyHz);
      }
      if (line.kind == LineKind::ExpectBeeps && beeps == line.a) return true;
      if (line.kind == LineKind::ExpectTone) {
        Fail(line, "expected a tone of " + std::to_string(line.a) +
                       " Hz since the last input; sounded:" + (tones.empty() ? " none" : tones));
      } else {
        Fail(line, "expected " + std::to_string(line.a) + " beeps since the last input, found " +
                       std::to_string(beeps));
      }
      return false;
    }
    case LineKind::ExpectExit:
      // This line can hold only in the closing loop of Run, since OnWaitPoint checks lines while
      // the program is still running.
      if (!programEnded_) {
        Fail(line, "expected exit code " + std::to_string(line.a) + ", but the program is still running");
        return false;
      }
      if (exitCode_ != line.a) {
        Fail(line, "expected exit code " + std::to_string(line.a) + ", found " + std::to_string(exitCode_));
        return false;
      }
      return true;
    default:
      return true;
  }
}
