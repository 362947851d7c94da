#include "platform/web/dom_keys.h"

namespace {

struct NamedKey {
  std::string_view name;
  uint8_t scanCode;  // 0 for the keys that give a plain code
  uint8_t plainCode;
};

// Named as KeyboardEvent.key names them; the navigation block's codes carry the same names.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", 0, 13},    {"Escape", 0, 27},   {"Backspace", 0, 8},  {"Tab", 0, 9},
    {"ArrowUp", 72, 0},  {"ArrowDown", 80, 0}, {"ArrowLeft", 75, 0}, {"ArrowRight", 77, 0},
    {"Home", 71, 0},     {"End", 79, 0},       {"PageUp", 73, 0},    {"PageDown", 81, 0},
    {"Insert", 82, 0},   {"Delete", 83, 0},    {"F1", 59, 0},        {"F2", 60, 0},
    {"F3", 61, 0},       {"F4", 62, 0},        {"F5", 63, 0},        {"F6", 64, 0},
    {"F7", 65, 0},       {"F8", 66, 0},        {"F9", 67, 0},        {"F10", 68, 0},
};

std::vector<uint8_t> CodesForName(std::string_view name) {
  if (name == "NumpadEnter") name = "Enter";
  for (const NamedKey& key : kNamedKeys) {
    if (key.name == name) return key.scanCode ? std::vector<uint8_t>{0, key.scanCode} : std::vector<uint8_t>{key.plainCode};
  }
  return {};
}

}  // namespace

std::vector<uint8_t> KeyCodesForDomKey(std::string_view key, std::string_view code) {
  if (key == "Unidentified" || key.empty()) return CodesForName(code);
  return CodesForName(key);
}

int MouseButtonBitForDom(int domButton) {
  switch (domButton) {
    case 0: return 1;
    case 1: return 4;
    case 2: return 2;
    default: return 0;
  }
}
