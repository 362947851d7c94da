/*
 * Copies fields of the backend's wall clock into the caller's variables.
 */
#include "platform/clock.h"

#include "platform/backend.h"
#include "platform/machine.h"

void ReadClock(int& hour, int& minute, int& second, int& hundredths) {
  const WallClock now = TheBackend().Now();
  hour = now.hour;
  minute = now.minute;
  second = now.second;
  hundredths = now.hundredths;
}

void ReadDate(int& year, int& month, int& day, int& weekday) {
  // A separate reading from ReadClock's: around midnight, date and time can disagree.
  const WallClock now = TheBackend().Now();
  year = now.year;
  month = now.month;
  day = now.day;
  weekday = now.weekday;
}
