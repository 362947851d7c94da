/*
 * Translates SDL keys and buttons by fixed lookups without any state. A key is tried against the
 * single-code keys, then the extended table, then, with Num Lock off, the keypad table; the first
 * match decides, and an empty result means the press has no code of its own here.
 */
#include "platform/sdl/input_translation.h"

#include "platform/key_codes.h"

namespace {

struct ExtendedKey {
  SDL_Keycode key;
  uint8_t scanCode;
};

// F11 and F12 are not listed, so they give no codes.
constexpr ExtendedKey kExtendedKeys[] = {
    {SDLK_UP, kScanUp},         {SDLK_DOWN, kScanDown},     {SDLK_LEFT, kScanLeft},     {SDLK_RIGHT, kScanRight},
    {SDLK_HOME, kScanHome},     {SDLK_END, kScanEnd},       {SDLK_PAGEUP, kScanPageUp}, {SDLK_PAGEDOWN, kScanPageDown},
    {SDLK_INSERT, kScanInsert}, {SDLK_DELETE, kScanDelete}, {SDLK_F1, kScanF1},         {SDLK_F2, kScanF2},
    {SDLK_F3, kScanF3},         {SDLK_F4, kScanF4},         {SDLK_F5, kScanF5},         {SDLK_F6, kScanF6},
    {SDLK_F7, kScanF7},         {SDLK_F8, kScanF8},         {SDLK_F9, kScanF9},         {SDLK_F10, kScanF10},
};

// With Num Lock off the keypad is the cursor block; with it on its digits arrive as text.
constexpr ExtendedKey kKeypadKeys[] = {
    {SDLK_KP_8, kScanUp},     {SDLK_KP_2, kScanDown},         {SDLK_KP_4, kScanLeft},   {SDLK_KP_6, kScanRight},
    {SDLK_KP_7, kScanHome},   {SDLK_KP_1, kScanEnd},          {SDLK_KP_9, kScanPageUp}, {SDLK_KP_3, kScanPageDown},
    {SDLK_KP_0, kScanInsert}, {SDLK_KP_PERIOD, kScanDelete},
};

}  // namespace

// Num Lock is the only modifier looked at: Shift+F1 gives the same codes as F1.
std::vector<uint8_t> KeyCodesForKeyDown(SDL_Keycode key, uint16_t modifiers) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return {kKeyEnter};
    case SDLK_ESCAPE: return {kKeyEsc};
    case SDLK_BACKSPACE: return {kKeyBackspace};
    case SDLK_TAB: return {kKeyTab};
    default: break;
  }
  for (const ExtendedKey& extended : kExtendedKeys) {
    if (extended.key == key) return {kExtendedKey, extended.scanCode};
  }
  // With Num Lock on, keypad 8 must give nothing here, or it would count both as Up and as the
  // digit that arrives as text.
  if (!(modifiers & KMOD_NUM)) {
    for (const ExtendedKey& extended : kKeypadKeys) {
      if (extended.key == key) return {kExtendedKey, extended.scanCode};
    }
  }
  return {};
}

// SDL numbers the middle button 2 and the right one 3, so a plain shift by the number would swap
// their bits.
int MouseButtonBit(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}
