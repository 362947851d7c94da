#include "platform/sdl/input_translation.h"

namespace {

struct ExtendedKey {
  SDL_Keycode key;
  uint8_t scanCode;
};

constexpr ExtendedKey kExtendedKeys[] = {
    {SDLK_UP, 72},   {SDLK_DOWN, 80},     {SDLK_LEFT, 75},     {SDLK_RIGHT, 77},   {SDLK_HOME, 71},
    {SDLK_END, 79},  {SDLK_PAGEUP, 73},   {SDLK_PAGEDOWN, 81}, {SDLK_INSERT, 82},  {SDLK_DELETE, 83},
    {SDLK_F1, 59},   {SDLK_F2, 60},       {SDLK_F3, 61},       {SDLK_F4, 62},      {SDLK_F5, 63},
    {SDLK_F6, 64},   {SDLK_F7, 65},       {SDLK_F8, 66},       {SDLK_F9, 67},      {SDLK_F10, 68},
};

// With Num Lock off the keypad is the cursor block; with it on its digits arrive as text.
constexpr ExtendedKey kKeypadKeys[] = {
    {SDLK_KP_8, 72}, {SDLK_KP_2, 80}, {SDLK_KP_4, 75}, {SDLK_KP_6, 77},      {SDLK_KP_7, 71},
    {SDLK_KP_1, 79}, {SDLK_KP_9, 73}, {SDLK_KP_3, 81}, {SDLK_KP_0, 82},      {SDLK_KP_PERIOD, 83},
};

}  // namespace

std::vector<uint8_t> KeyCodesForKeyDown(SDL_Keycode key, uint16_t modifiers) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return {13};
    case SDLK_ESCAPE: return {27};
    case SDLK_BACKSPACE: return {8};
    case SDLK_TAB: return {9};
    default: break;
  }
  for (const ExtendedKey& extended : kExtendedKeys) {
    if (extended.key == key) return {0, extended.scanCode};
  }
  if (!(modifiers & KMOD_NUM)) {
    for (const ExtendedKey& extended : kKeypadKeys) {
      if (extended.key == key) return {0, extended.scanCode};
    }
  }
  return {};
}

int MouseButtonBit(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}
