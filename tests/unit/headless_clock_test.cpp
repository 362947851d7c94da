// The virtual clock of the headless machine runs on from the scripted start, across midnight.
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"

TEST(HeadlessClock, VirtualTimeRunsAcrossMidnightAndTheYear) {
  WallClock start;
  start.year = 1996;
  start.month = 12;
  start.day = 31;
  start.hour = 23;
  start.minute = 59;
  start.second = 58;
  HeadlessBackend backend(start);
  backend.Sleep(2500);
  const WallClock now = backend.Now();
  EXPECT_EQ(now.year, 1997);
  EXPECT_EQ(now.month, 1);
  EXPECT_EQ(now.day, 1);
  EXPECT_EQ(now.weekday, 3);  // a Wednesday
  EXPECT_EQ(now.hour, 0);
  EXPECT_EQ(now.minute, 0);
  EXPECT_EQ(now.second, 0);
  EXPECT_EQ(now.hundredths, 50);
}
