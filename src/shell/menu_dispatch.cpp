#include "shell/menu_dispatch.h"

#include "shell/program_state.h"

void DispatchMenuCommand(char& menuKey) {
  switch (menuKey) {
    case 27:
      QuitDialog(state.quitConfirmed);
      if (!state.quitConfirmed) menuKey = 0;
      break;
    default:
      // The other commands are not built yet: back to the menu.
      break;
  }
}
