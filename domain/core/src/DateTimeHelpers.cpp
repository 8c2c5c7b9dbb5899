#include "core/DateTimeHelpers.h"

#include "localization/TrHelpers.h"

#include "utils/Log.h"

#include <QCoreApplication>

namespace helpers::datetime {
namespace {

QString tr(const char* text, int n = -1) { return QCoreApplication::translate("helpers::datetime", text, nullptr, n); }

QString shortDateFormat() { return QLocale().dateFormat(QLocale::ShortFormat); }

QDateTime shifted(std::int64_t seconds, float duration, const QTimeZone& zone, float factor)
{
    const int shift = static_cast<int>(duration * factor);
    return QDateTime::fromSecsSinceEpoch(seconds, zone).addSecs(shift);
}

// "hh:mm:ss" with every hour shown: read as a time of day, a capture of a day or more showed no duration.
QString clockText(qint64 milliseconds)
{
    const qint64 totalSeconds = milliseconds / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(totalSeconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((totalSeconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(totalSeconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QTimeZone timeZone(std::int32_t kind)
{
    if (kind == 1)
        return QTimeZone::utc();
    if (kind != 0)
        CORV_LOG(corv::log::Warning) << "DateTimeHelpers: We do not get further information about the time zone, "
                                        "defaulting to QTimeZone::LocalTime.";
    return QTimeZone::systemTimeZone();
}

QDateTime acquisitionStartTime(std::int64_t seconds, float duration, std::int32_t kind)
{
    return shifted(seconds, duration, timeZone(kind), -0.5f);
}

QDateTime acquisitionEndTime(std::int64_t seconds, float duration, std::int32_t kind)
{
    return shifted(seconds, duration, timeZone(kind), 0.5f);
}

QString acquisitionTimeText(std::int64_t seconds, float duration)
{
    if (seconds < 1)
        return tr("Information not available");
    const QString start = localDateTimeText(shifted(seconds, duration, QTimeZone::systemTimeZone(), -0.5f));
    if (duration > 0)
        return start + QLatin1Char('\n') + tr("Duration") + QStringLiteral(": ") +
               clockText(static_cast<qint64>(static_cast<int>(duration * 1000)));
    return start;
}

IsoText acquisitionStartIsoText(std::int64_t seconds, float duration)
{
    if (seconds <= 0)
        return {};
    const QDateTime start = shifted(seconds, duration, QTimeZone::systemTimeZone(), -0.5f);
    const QDateTime fixed(start.date(), start.time(), QTimeZone(start.offsetFromUtc()));
    return {fixed.toString(Qt::ISODate), true};
}

QString durationText(float seconds)
{
    // Plain int counts: the translation tools see the plural forms only with a simple argument.
    const qint64 whole = static_cast<qint64>(seconds);
    if (seconds < 60) {
        const int secondCount = static_cast<int>(whole);
        return QCoreApplication::translate("helpers::datetime", "%n sec(s)", "", secondCount);
    }
    // All hours, not the hour of the day: with the hour of the day a processing time of 25 hours
    // left reads "1 hour(s)" and one of exactly a day reads nothing at all, a wrong time shown.
    const int hours = static_cast<int>(whole / 3600);
    const int minutes = static_cast<int>((whole / 60) % 60);
    QString text;
    if (hours > 0)
        text = QCoreApplication::translate("helpers::datetime", "%n hour(s)", "", hours);
    if (minutes > 0) {
        if (!text.isEmpty())
            text += trHelpers::spaceTr();
        text += QCoreApplication::translate("helpers::datetime", "%n min(s)", "", minutes);
    }
    return text;
}

QString toIsoText(const QDateTime& dateTime) { return dateTime.toString(Qt::ISODate); }

void replaceTimestampSeparators(QString& text, const QString& separator)
{
    for (const char* old : {"-", "T", ":"}) {
        const QString o = QString::fromLatin1(old);
        if (o != separator && text.contains(o))
            text.replace(o, separator);
    }
}

QString localDateTimeText(const QDateTime& dateTime)
{
    const QLocale locale;
    return locale.toString(dateTime, locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') +
                                         locale.timeFormat(QLocale::LongFormat));
}

QString shortDateLongTimeText(const QDateTime& dateTime)
{
    const QLocale locale = QLocale::system();
    const QDateTime local = dateTime.toLocalTime();
    return locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(local.time(), QLocale::LongFormat);
}

QString toLocalShortDateTime(const QDateTime& dateTime) { return QLocale().toString(dateTime, QLocale::ShortFormat); }

QString longTimeText(const QTime& time) { return QLocale().toString(time, QLocale::LongFormat); }

QString longDateText(const QDate& date, const QLocale& locale) { return locale.toString(date, QLocale::LongFormat); }

QString fullYearShortDateText(const QDate& date)
{
    QString format = shortDateFormat();
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return QLocale().toString(date, format);
}

QString dayMonthText(const QDate& date)
{
    const QString separator = formatTokenText(dateSeparator());
    const QList<FormatToken> tokens = dateOrder() == DAY_BEFORE_MONTH
                                          ? QList<FormatToken>{DAY_TWO_DIGITS, SLASH, MONTH_TWO_DIGITS}
                                          : QList<FormatToken>{MONTH_TWO_DIGITS, SLASH, DAY_TWO_DIGITS};
    QString format = formatTokenText(tokens[0]) + separator + formatTokenText(tokens[2]);
    return QLocale().toString(date, format);
}

QList<FormatToken> monthYearFormat()
{
    if (dateOrder() == YEAR_BEFORE_MONTH)
        return {YEAR_FOUR_DIGITS, SPACE, MONTH_LONG_NAME};
    return {MONTH_LONG_NAME, SPACE, YEAR_FOUR_DIGITS};
}

QString monthYearText(const QDate& date) { return QLocale().toString(date, formatFromTokens(monthYearFormat())); }

QDate parseMonthYear(const QString& text) { return QLocale().toDate(text, formatFromTokens(monthYearFormat())); }

QString calendarMonthYearText(const QString& month, const QString& year)
{
    if (year.size() != 4)
        return {};
    const QLocale locale;
    if (dateOrder() == YEAR_BEFORE_MONTH) {
        const QDate date = locale.toDate(QStringLiteral("%1 %2").arg(year, month),
                                         formatFromTokens({YEAR_FOUR_DIGITS, SPACE, MONTH}));
        return locale.toString(date, formatFromTokens({YEAR_FOUR_DIGITS, SPACE, MONTH_LONG_NAME}));
    }
    const QDate date =
        locale.toDate(QStringLiteral("%1 %2").arg(month, year), formatFromTokens({MONTH, SPACE, YEAR_FOUR_DIGITS}));
    return locale.toString(date, formatFromTokens({MONTH_LONG_NAME, SPACE, YEAR_FOUR_DIGITS}));
}

QString monthRangeText(const QDate& first, const QDate& last)
{
    const int order = dateOrder();
    QString full;
    QString shortFormat;
    if (order == DAY_BEFORE_MONTH || order == MONTH_BEFORE_DAY) {
        full = formatFromTokens({MONTH_SHORT_NAME, SPACE, YEAR_FOUR_DIGITS});
        shortFormat = formatFromTokens({MONTH_SHORT_NAME, SLASH});
    } else if (order == YEAR_BEFORE_MONTH) {
        full = formatFromTokens({YEAR_FOUR_DIGITS, SPACE, MONTH_SHORT_NAME});
        shortFormat = formatFromTokens({SLASH, MONTH_SHORT_NAME});
    }
    const QLocale locale;
    if (first.year() == last.year()) {
        if (first.month() == last.month())
            return locale.toString(first, full);
        if (order == YEAR_BEFORE_MONTH)
            return locale.toString(first, full) + locale.toString(last, shortFormat);
        return locale.toString(first, shortFormat) + locale.toString(last, full);
    }
    return locale.toString(first, full) + QLatin1Char('/') + locale.toString(last, full);
}

int dateOrder()
{
    const QString format = shortDateFormat();
    const int y = format.indexOf(QLatin1Char('y'));
    const int m = format.indexOf(QLatin1Char('M'));
    const int d = format.indexOf(QLatin1Char('d'));
    if (y < m)
        return YEAR_BEFORE_MONTH;
    if (d >= m)
        return MONTH_BEFORE_DAY;
    return DAY_BEFORE_MONTH;
}

FormatToken dateSeparator()
{
    const QString format = shortDateFormat();
    for (FormatToken token : {SLASH, DOT_SPACE, SPACE, DOT})
        if (format.contains(formatTokenText(token)))
            return token;
    return DOT;
}

void replaceDateSeparator(QString& text, FormatToken separator)
{
    const FormatToken current = dateSeparator();
    text.replace(formatTokenText(current), formatTokenText(separator));
    if (current == DOT_SPACE && separator != DOT_SPACE && !text.isEmpty())
        text.chop(1);
}

QString formatTokenText(FormatToken token)
{
    static const char* const texts[] = {"/", ". ", " ", ".", "dd", "d", "MMMM", "MMM", "MM", "M", "yyyy", "yy"};
    const int index = static_cast<int>(token);
    return index >= 0 && index < 12 ? QString::fromLatin1(texts[index]) : QString();
}

QString formatFromTokens(const QList<FormatToken>& tokens)
{
    QString format;
    for (FormatToken token : tokens)
        format += formatTokenText(token);
    return format;
}

} // namespace helpers::datetime
