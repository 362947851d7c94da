// The web page's keys: the browser's key names to DOS key codes as the window gives them, and the
// mouse buttons to the driver's bits. Characters never come this way (they arrive as text).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/web/dom_keys.h"

namespace {

TEST(WebKeysTest, NamedKeysGiveTheirDosCodes) {
  struct Case {
    std::string key, code;
    std::vector<uint8_t> codes;
  };
  const Case cases[] = {
      {"Enter", "Enter", {13}},          {"Enter", "NumpadEnter", {13}},  {"Escape", "Escape", {27}},
      {"Backspace", "Backspace", {8}},   {"Tab", "Tab", {9}},             {"ArrowUp", "ArrowUp", {0, 72}},
      {"ArrowDown", "ArrowDown", {0, 80}}, {"ArrowLeft", "ArrowLeft", {0, 75}}, {"ArrowRight", "ArrowRight", {0, 77}},
      {"Home", "Home", {0, 71}},         {"End", "End", {0, 79}},         {"PageUp", "PageUp", {0, 73}},
      {"PageDown", "PageDown", {0, 81}}, {"Insert", "Insert", {0, 82}},   {"Delete", "Delete", {0, 83}},
      {"F1", "F1", {0, 59}},             {"F10", "F10", {0, 68}},
      // The keypad with Num Lock off: the browser names the key by what it does.
      {"ArrowUp", "Numpad8", {0, 72}},   {"Delete", "NumpadDecimal", {0, 83}},
      // A key the browser cannot name is taken by its place.
      {"Unidentified", "ArrowLeft", {0, 75}}, {"Unidentified", "NumpadEnter", {13}},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyCodesForDomKey(c.key, c.code), c.codes) << c.key << " " << c.code;
}

TEST(WebKeysTest, CharactersModifiersAndKeysBeyondF10GiveNoCode) {
  // Characters (dead keys and their compositions too) come as typed text, not as key codes.
  for (const char* key : {"a", "ä", "^", "Dead", "Shift", "AltGraph", "F11", "F12", "PrintScreen", "Clear"}) {
    EXPECT_TRUE(KeyCodesForDomKey(key, "KeyA").empty()) << key;
  }
  EXPECT_TRUE(KeyCodesForDomKey("Unidentified", "KeyQ").empty());
}

TEST(WebKeysTest, MouseButtonsAsDriverBits) {
  EXPECT_EQ(MouseButtonBitForDom(0), 1);
  EXPECT_EQ(MouseButtonBitForDom(2), 2);
  EXPECT_EQ(MouseButtonBitForDom(1), 4);
  EXPECT_EQ(MouseButtonBitForDom(3), 0);
}

}  // namespace
