// Loads arbitrary bytes as an equation file record and shows the result in the main menu, then
// lets the save dialog decide on it: whatever a file holds, no crash, no hang, no sanitizer report.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "expr/parameter_scan.h"
#include "platform/backend.h"
#include "platform/key_codes.h"
#include "platform/machine.h"
#include "shell/equation_file.h"
#include "shell/main_menu.h"
#include "state/program_state.h"
#include "shell/save_dialog.h"

namespace {

// A machine without a person: the keys are queued before each dialog, and a dialog that asks for
// more than it was given is a hang.
class QueuedKeysBackend final : public Backend {
 public:
  void Poll(PollKind kind) override {
    if (kind == PollKind::Keyboard) __builtin_trap();
  }
  void Sleep(int) override {}
  WallClock Now() override { return {}; }
  int64_t ElapsedMs() override { return 0; }
  void SetTone(int) override {}
  void Beep() override {}
};

// Short inputs are laid into the record from the count on, where the fields that steer the
// program lie; what is left over goes to the values at the start.
EquationFileRecord RecordOf(const uint8_t* data, size_t size) {
  EquationFileRecord record{};
  if (size >= record.size()) {
    std::copy_n(data, record.size(), record.begin());
    return record;
  }
  const size_t tail = std::min(size, record.size() - kEquationCountOffset);
  std::copy_n(data, tail, record.begin() + kEquationCountOffset);
  std::copy_n(data + tail, size - tail, record.begin());
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QueuedKeysBackend backend;
  ResetMachine();
  InstallBackend(&backend);
  state = ProgramState{};
  ResetDefaults();
  state.mouse.functionCode = 3;
  state.standardFunction = size > 0 ? data[0] % 6 : 0;

  state.fileRecord = RecordOf(data, size);
  state.equationsShown = true;
  state.drawItemsEnabled = true;
  RestoreEquationSet(state.fileRecord, state.equations);
  ScanParameters(state.equations.expressionText, state.parameters.used);

  TheMachine().keys.push_back(kKeyEsc);
  MainMenu(state.menuKey, state.drawItemsEnabled);

  // 'N' answers both questions and Enter closes the message about a standard function.
  TheMachine().keys.push_back('n');
  TheMachine().keys.push_back(kKeyEnter);
  SaveDialog();
  return 0;
}
