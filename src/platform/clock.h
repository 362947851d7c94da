// The DOS clock and date.
#pragma once

void ReadClock(int& hour, int& minute, int& second, int& hundredths);
// weekday 0 Sunday .. 6 Saturday
void ReadDate(int& year, int& month, int& day, int& weekday);
