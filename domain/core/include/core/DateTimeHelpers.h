#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTime>
#include <QTimeZone>

#include <cstdint>

// Capture times, durations, dates and months as the user's locale writes them. A capture time is
// the middle of the capture in whole seconds since the epoch; start and end lie half the
// duration before and after it. Stateless; the default locale is used unless one is passed.
namespace helpers::datetime {

enum FormatToken : std::int32_t {
    SLASH = 0,
    DOT_SPACE = 1,
    SPACE = 2,
    DOT = 3,
    DAY_TWO_DIGITS = 4,
    DAY = 5,
    MONTH_LONG_NAME = 6,
    MONTH_SHORT_NAME = 7,
    MONTH_TWO_DIGITS = 8,
    MONTH = 9,
    YEAR_FOUR_DIGITS = 10,
    YEAR_TWO_DIGITS = 11,
};

// Keys of a capture's start and end in a map of capture dates (the image information's keys).
enum Range : int { START = 0, END = 2 };

enum DateOrder : int { DAY_BEFORE_MONTH = 0, MONTH_BEFORE_DAY = 1, YEAR_BEFORE_MONTH = 2 };

struct IsoText {
    QString text;
    bool valid = false;
};

// Time-zone kind: 0 local time, 1 UTC; anything else is logged and taken as local time.
QTimeZone timeZone(std::int32_t kind);
QDateTime acquisitionStartTime(std::int64_t seconds, float duration, std::int32_t kind);
QDateTime acquisitionEndTime(std::int64_t seconds, float duration, std::int32_t kind);
QString acquisitionTimeText(std::int64_t seconds, float duration);
IsoText acquisitionStartIsoText(std::int64_t seconds, float duration);
// Remaining time for the progress bar: seconds below a minute, else hours (all of them, also
// beyond a day) and minutes.
QString durationText(float seconds);
QString toIsoText(const QDateTime& dateTime);
void replaceTimestampSeparators(QString& text, const QString& separator);
QString localDateTimeText(const QDateTime& dateTime);
// The date-time in local time, written with the system locale's short date format, one space and
// its long time format (the upload summaries' acquisition time).
QString shortDateLongTimeText(const QDateTime& dateTime);
QString toLocalShortDateTime(const QDateTime& dateTime);
QString longTimeText(const QTime& time);
QString longDateText(const QDate& date, const QLocale& locale);
QString fullYearShortDateText(const QDate& date);
QString dayMonthText(const QDate& date);
QList<FormatToken> monthYearFormat();
QString monthYearText(const QDate& date);
QDate parseMonthYear(const QString& text);
QString calendarMonthYearText(const QString& month, const QString& year);
QString monthRangeText(const QDate& first, const QDate& last);
int dateOrder();
FormatToken dateSeparator();
void replaceDateSeparator(QString& text, FormatToken separator);
QString formatTokenText(FormatToken token);
QString formatFromTokens(const QList<FormatToken>& tokens);

// Spellings some modules use.
inline QString toDisplayDate(const QDate& date) { return fullYearShortDateText(date); }
inline QString toDisplayDateTime(const QDateTime& dateTime) { return localDateTimeText(dateTime); }
inline QString toDisplayTime(const QTime& time) { return longTimeText(time); }
inline QString formatCalendarMonthYear(const QString& month, const QString& year) { return calendarMonthYearText(month, year); }
inline QDate monthYearFromText(const QString& text) { return parseMonthYear(text); }

} // namespace helpers::datetime
