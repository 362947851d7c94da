/*
 * The question lives in the shared machine; a null pointer answers false without a call.
 */
#include "platform/unsaved_work.h"

#include "platform/machine.h"

void SetUnsavedWorkQuery(bool (*unsavedWork)()) { TheMachine().unsavedWork = unsavedWork; }

bool WorkIsUnsaved() {
  bool (*const unsavedWork)() = TheMachine().unsavedWork;
  return unsavedWork != nullptr && unsavedWork();
}
