/*
 * Draws the main menu over the whole text screen and polls mouse and keyboard until a command is
 * chosen. The list of shown items is built once per call from the kind of the equation set and the
 * caller's flag, and both the drawing and the click test use it, so their rows agree. A click
 * reaches only a shown item, but a key is checked against a fixed set, so 'Z' and 'I' can be
 * returned while their items are hidden. The command itself is left to the caller.
 */
#include "shell/main_menu.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "entry/current_equation.h"
#include "platform/clock.h"
#include "platform/colours.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/text_screen.h"
#include "dialogs/dialog_kit.h"
#include "state/program_state.h"

namespace {

struct MenuItem {
  const char* before;  // dim
  const char* letter;  // bright: the key that chooses the item
  const char* after;   // dim
  char key;
  int clickBoundX;  // a click chooses the item when 0 < x < clickBoundX
};

// Texts in code page 437 ("\x84" is ä).
const MenuItem kEnter{"Gleichung(en) ein", "g", "eben", 'G', 193};
const MenuItem kLoad{"Gleichung(en) ", "l", "aden", 'L', 169};
const MenuItem kSave{"Gleichung(en) ", "s", "peichern", 'S', 202};
const MenuItem kDraw{"Graph(en) ", "z", "eichnen", 'Z', 161};
const MenuItem kUnitLength{"neue L\x84ngen", "e", "inheit", 'E', 161};
const MenuItem kIntegrals{"", "I", "ntegrale berechnen", 'I', 170};
const MenuItem kOptions{"", "O", "ptionen", 'O', 85};
const MenuItem kQuit{"Programm beenden (", "Esc", ")", kKeyEsc, 193};

// The array has no closing zero, so a key of 0 is not found in it.
constexpr const char kMenuKeys[] = {kKeyEsc, 'E', 'G', 'I', 'L', 'O', 'S', 'Z'};

bool IsMenuKey(char key) {
  return std::memchr(kMenuKeys, key, sizeof kMenuKeys) != nullptr;
}

bool KindIsDrawable(FunctionKind kind) {
  return kind == kGeneralFunction || kind == kRationalFunction || kind == kPolynomials ||
         kind == kStandardFunction;
}

// Six items are there in every case. Drawing comes in for a drawable kind, integrals only for a
// general function, which then shows all eight. Since the later items move down when one is added,
// a click has to be judged by this same list.
std::vector<MenuItem> ShownItems(bool drawItemsEnabled) {
  const FunctionKind kind = state.equations.kind;
  const bool drawable = drawItemsEnabled && KindIsDrawable(kind);
  std::vector<MenuItem> items = {kEnter, kLoad, kSave};
  if (drawable) items.push_back(kDraw);
  items.push_back(kUnitLength);
  if (drawable && kind == kGeneralFunction) items.push_back(kIntegrals);
  items.push_back(kOptions);
  items.push_back(kQuit);
  return items;
}

// Keeps the leading zero that WriteInteger alone would not be asked for: 7 becomes "07". Only the
// last two digits are written.
void WriteTwoDigits(int value) {
  WriteInteger(value / 10 % 10);
  WriteInteger(value % 10);
}

void DrawMenu(const std::vector<MenuItem>& items) {
  HideMousePointer();
  SetWindow(1, 1, 80, 25);
  SetBackground(kWhite);
  ClearWindow();
  SetTextColour(kBlack);
  WriteText("Kurvino", 48);
  int year = 0, month = 0, day = 0, weekday = 0;
  ReadDate(year, month, day, weekday);
  MoveCursor(69, 1);
  WriteTwoDigits(day);
  WriteChar('.');
  WriteTwoDigits(month);
  WriteChar('.');
  WriteInteger(year);

  SetWindow(1, 2, 80, 24);
  SetTextColour(kCyan);
  SetBackground(kBlue);
  ClearWindow();
  SetWindow(3, 3, 78, 23);

  BrightText();
  WriteText(" Bitte w\x84hlen Sie :");
  WriteLineEnd();
  for (int i = 0; i < 20; ++i) WriteChar(kSingleHorizontal);
  WriteLineEnd();
  WriteLineEnd();
  // The heading, the rule and an empty line take screen rows 3 to 5, so the first item stands in
  // row 6 and the next ones in 8, 10 and so on. ClickedItem counts on this spacing.
  for (size_t i = 0; i < items.size(); ++i) {
    DimText();
    WriteText(items[i].before);
    BrightText();
    WriteText(items[i].letter);
    DimText();
    WriteText(items[i].after);
    WriteLineEnd();
    if (i + 1 < items.size()) WriteLineEnd();
  }

  MoveCursor(43, 4);
  WriteText("aktuelle L\x84ngeneinheit : ");
  WriteInteger(state.unitLength);
  MoveCursor(43, 5);
  WriteText("(1cm = 29.5)");

  if (state.equationsShown && KindIsDrawable(state.equations.kind)) ShowCurrentEquation();

  SetWindow(1, 25, 9, 25);
  SetBackground(kRed);
  SetTextColour(kLightCyan);
  ShowClock();
  ShowMousePointer();
}

// The item whose line was clicked, or 0: items stand in every second row from row 6.
char ClickedItem(const std::vector<MenuItem>& items, int x, int y) {
  for (size_t i = 0; i < items.size(); ++i) {
    const int row = 6 + 2 * static_cast<int>(i);
    // Mouse positions count 8 units to a text row, from 0: row 6 is y = 40, row 8 is y = 56. The
    // test is for equality, so it relies on y being a multiple of 8.
    if (y == 8 * (row - 1) && x > 0 && x < items[i].clickBoundX) return items[i].key;
  }
  return 0;
}

}  // namespace

void MainMenu(char& menuKey, bool drawItemsEnabled) {
  const std::vector<MenuItem> items = ShownItems(drawItemsEnabled);
  DrawMenu(items);
  menuKey = kNoKey;
  MouseState& mouse = state.mouse;
  while (!IsMenuKey(menuKey)) {
    do {
      MouseCall(mouse);
      ShowClock();
    } while (!KeyWaiting() && mouse.buttons != 1);
    if (mouse.buttons == 1) {
      // The release is awaited first, so that the same press does not carry over into the screen
      // the command opens.
      WaitRelease(mouse);
      const char clicked = ClickedItem(items, mouse.x, mouse.y);
      // A click beside the items leaves menuKey as it was, and the loop waits on without a tone.
      if (clicked != 0) menuKey = clicked;
    } else if (KeyWaiting()) {
      // Letters are accepted in either case, since the key set holds capitals only.
      menuKey = static_cast<char>(std::toupper(ReadKeyCode()));
      if (!IsMenuKey(menuKey)) ErrorTone();
    }
  }
  MainWindow();
}
