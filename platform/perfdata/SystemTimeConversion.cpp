/*
 * Converts between calendar records and counts of 100-ns units since 1601-01-01. Both directions
 * work on day counts relative to 1970-01-01 using era-based civil-date arithmetic, and shift them
 * by the constant day distance from 1601 to 1970. Days then scale by ticks per day, and the time
 * of day by ticks per millisecond. Encoding rejects out-of-range fields. Decoding clamps negative
 * counts to the start date and years past the record's bound to that bound.
 */
#include "platform/perfdata/SystemTimeConversion.h"

namespace zelvo::platform {
namespace {

constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr int64_t kTicksPerDay = 86'400'000 * kTicksPerMillisecond;
constexpr int64_t kLastYear = 30827;  // the calendar record's upper bound

constexpr bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr uint16_t kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

uint16_t DaysInMonth(int64_t year, uint16_t month) {
  return static_cast<uint16_t>(kDaysInMonth[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0));
}

// Days from 1970-01-01 to a civil date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Counts the year from March, so a leap day falls at the year's end and the month formula below
  // needs no leap case.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

const int64_t kDaysFrom1601To1970 = -DaysFromCivil(1601, 1, 1);

}  // namespace

bool SystemTimeToFileTime(const SYSTEMTIME& t, int64_t& fileTime) {
  // The month is checked before DaysInMonth reads the month table, so the table is never indexed
  // with 0 or 13.
  if (t.wYear < 1601 || t.wYear > kLastYear || t.wMonth < 1 || t.wMonth > 12 || t.wDay < 1 ||
      t.wDay > DaysInMonth(t.wYear, t.wMonth) || t.wHour > 23 || t.wMinute > 59 || t.wSecond > 59 ||
      t.wMilliseconds > 999)
    return false;
  const int64_t days = DaysFromCivil(t.wYear, t.wMonth, t.wDay) + kDaysFrom1601To1970;
  const int64_t ms = ((int64_t{t.wHour} * 60 + t.wMinute) * 60 + t.wSecond) * 1000 + t.wMilliseconds;
  // 1601-01-01 00:00:00.001 gives 0 days and 1 ms, so a count of 10000.
  fileTime = days * kTicksPerDay + ms * kTicksPerMillisecond;
  return true;
}

SYSTEMTIME FileTimeToSystemTime(int64_t fileTime) {
  if (fileTime < 0) fileTime = 0;
  const int64_t days = fileTime / kTicksPerDay - kDaysFrom1601To1970;
  int64_t ms = (fileTime % kTicksPerDay) / kTicksPerMillisecond;
  // Civil date from days since 1970-01-01.
  const int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The year of the 400-year era, 0 to 399, with the leap days of the era removed before dividing
  // by 365.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = yoe + era * 400 + (m <= 2);
  SYSTEMTIME t{};
  // Years past the bound are clamped; month and day keep the decoded values.
  t.wYear = static_cast<uint16_t>(y > kLastYear ? kLastYear : y);
  t.wMonth = static_cast<uint16_t>(m);
  t.wDay = static_cast<uint16_t>(d);
  // The remainder can be negative, hence the added 7: day 0 gives (0 + 7 + 4) % 7 = 4.
  t.wDayOfWeek = static_cast<uint16_t>((days % 7 + 7 + 4) % 7);  // 1970-01-01 was a Thursday
  t.wMilliseconds = static_cast<uint16_t>(ms % 1000);
  ms /= 1000;
  t.wSecond = static_cast<uint16_t>(ms % 60);
  ms /= 60;
  t.wMinute = static_cast<uint16_t>(ms % 60);
  t.wHour = static_cast<uint16_t>(ms / 60);
  return t;
}

}  // namespace zelvo::platform
