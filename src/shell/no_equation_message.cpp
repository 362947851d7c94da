/*
 * Reports through the shared message box that no equation is loaded.
 */
#include "shell/message_box.h"
#include "shell/options.h"

void NoEquationMessage() { ShowMessageBox(" keine Gleichung geladen!"); }
