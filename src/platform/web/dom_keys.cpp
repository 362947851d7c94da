/*
 * Looks a browser key up by name in one table and gives its DOS bytes, or none when the name is
 * not listed. Mouse buttons go through a separate switch.
 */
#include "platform/web/dom_keys.h"

#include "platform/key_codes.h"

namespace {

struct NamedKey {
  std::string_view name;
  uint8_t scanCode;  // 0 for the keys that give a plain code
  uint8_t plainCode;
};

// Named as KeyboardEvent.key names them; the navigation block's codes carry the same names.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", 0, kKeyEnter},       {"Escape", 0, kKeyEsc},         {"Backspace", 0, kKeyBackspace},
    {"Tab", 0, kKeyTab},           {"ArrowUp", kScanUp, 0},        {"ArrowDown", kScanDown, 0},
    {"ArrowLeft", kScanLeft, 0},   {"ArrowRight", kScanRight, 0},  {"Home", kScanHome, 0},
    {"End", kScanEnd, 0},          {"PageUp", kScanPageUp, 0},     {"PageDown", kScanPageDown, 0},
    {"Insert", kScanInsert, 0},    {"Delete", kScanDelete, 0},     {"F1", kScanF1, 0},
    {"F2", kScanF2, 0},            {"F3", kScanF3, 0},             {"F4", kScanF4, 0},
    {"F5", kScanF5, 0},            {"F6", kScanF6, 0},             {"F7", kScanF7, 0},
    {"F8", kScanF8, 0},            {"F9", kScanF9, 0},             {"F10", kScanF10, 0},
};

std::vector<uint8_t> CodesForName(std::string_view name) {
  // Only the physical code has this name; the table lists the key once, as "Enter".
  if (name == "NumpadEnter") name = "Enter";
  for (const NamedKey& key : kNamedKeys) {
    // A nonzero scan code makes two bytes, prefix first: "ArrowUp" gives kExtendedKey, kScanUp,
    // while "Tab" gives kKeyTab alone.
    if (key.name == name) return key.scanCode ? std::vector<uint8_t>{kExtendedKey, key.scanCode} : std::vector<uint8_t>{key.plainCode};
  }
  return {};
}

}  // namespace

std::vector<uint8_t> KeyCodesForDomKey(std::string_view key, std::string_view code) {
  // The physical code is a fallback for unnamed keys only. A named key missing from the table,
  // such as "a", stays empty.
  if (key == "Unidentified" || key.empty()) return CodesForName(code);
  return CodesForName(key);
}

int MouseButtonBitForDom(int domButton) {
  switch (domButton) {
    case 0: return 1;
    // The browser numbers middle before right, the driver's bits run the other way, so shifting 1
    // by domButton would swap them.
    case 1: return 4;
    case 2: return 2;
    default: return 0;
  }
}
