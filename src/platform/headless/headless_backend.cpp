/*
 * Runs the program on virtual time and works out from its polls when it waits for input. Scripted
 * presses and waits leave a count and a deadline that later polls use up, while drawing resets the
 * settling counters. Once a poll finds the program settled, the listener is called and can script
 * the next input. The clock is the start date plus the elapsed milliseconds.
 */
#include "platform/headless/headless_backend.h"

#include "platform/machine.h"

namespace {

// Counts days from 1970-01-01. The year is taken to begin in March, so a leap day falls at its
// end: 1970-01-01 becomes day 306 of year 1969, giving 135080 + 4 * 146097 - 719468 = 0.
int64_t DaysFromCivil(int year, int month, int day) {
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = year - static_cast<int>(era * 400);
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int dayOfEra = static_cast<int>(days - era * 146097);
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int monthIndex = (5 * dayOfYear + 2) / 153;
  day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  // Index 0 is March, so 10 and 11 are January and February of the following year.
  month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  year = static_cast<int>(yearOfEra + era * 400) + (month <= 2);
}

}  // namespace

void HeadlessBackend::PressButtons(int buttons, int polls) {
  buttons_ = buttons;
  buttonPolls_ = polls;
  keyboardPollsWithInputPending_ = 0;
}

void HeadlessBackend::WaitFor(int ms) { waitUntilMs_ = elapsedMs_ + ms; }

void HeadlessBackend::Poll(PollKind kind) {
  if (kind == PollKind::Mouse) {
    MouseDriver& mouse = TheMachine().mouse;
    if (buttonPolls_ > 0) {
      mouse.buttons = buttons_;
      --buttonPolls_;
      keyboardPollsWithInputPending_ = 0;
      // After the last pressed reading, keyboard polls do not count towards settling until a mouse
      // reading shows the release.
      awaitingRelease_ = buttonPolls_ == 0;
      Unsettle();
      return;
    }
    mouse.buttons = 0;
    awaitingRelease_ = false;
    if (++mousePollsWithoutDrawing_ < kMouseOnlyWaitPolls) return;
  } else {
    mousePollsWithoutDrawing_ = 0;
    // Each keyboard query during a scripted wait lets one millisecond pass.
    if (waitUntilMs_ >= 0 && elapsedMs_ < waitUntilMs_) ++elapsedMs_;
    // With no pause in between, a 3 ms wait ends on the third keyboard poll, which then goes on to
    // the settling count.
    if (waitUntilMs_ >= 0) {
      if (elapsedMs_ < waitUntilMs_) return;
      waitUntilMs_ = -1;
    }
    if (InputPending() || awaitingRelease_) {
      if (++keyboardPollsWithInputPending_ < kUnreadInputPolls) return;
      buttonPolls_ = 0;  // never read: dropped
      awaitingRelease_ = false;
    }
    // The program has settled once it asks the keyboard twice with nothing drawn in between.
    if (++keyboardPollsSinceChange_ < 2) return;
  }
  // Cleared before the listener runs, so the next wait point needs a full count again.
  Unsettle();
  if (listener_) listener_->OnWaitPoint();
}

WallClock HeadlessBackend::Now() {
  const int64_t startSeconds =
      DaysFromCivil(start_.year, start_.month, start_.day) * 86400 + start_.hour * 3600 +
      start_.minute * 60 + start_.second;
  const int64_t seconds = startSeconds + elapsedMs_ / 1000;
  WallClock now;
  const int64_t days = seconds / 86400;
  const int64_t secondOfDay = seconds % 86400;
  CivilFromDays(days, now.year, now.month, now.day);
  now.weekday = static_cast<int>((days + 4) % 7);  // 1970-01-01 was a Thursday
  now.hour = static_cast<int>(secondOfDay / 3600);
  now.minute = static_cast<int>(secondOfDay / 60 % 60);
  now.second = static_cast<int>(secondOfDay % 60);
  now.hundredths = static_cast<int>(elapsedMs_ % 1000 / 10);
  return now;
}
