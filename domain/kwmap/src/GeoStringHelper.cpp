/*
 * Recognises and parses coordinate pairs typed as text, latitude first, either as degrees, minutes
 * and seconds or as decimal degrees. The two patterns are built once on first use and shared by
 * the checks. parseDegreesMinutesSeconds() matches the pattern itself, while parseDecimalDegrees()
 * only splits at the comma, so isDecimalDegrees() should be asked first.
 */
#include "kwmap/GeoStringHelper.h"

#include "utils/Log.h"

#include <QRegularExpression>
#include <QStringList>

namespace GeoStringHelper {

namespace {

// The capture groups are read by number. Latitude uses 2 for the sign prefix, 3 to 6 for degrees,
// minutes, seconds and fraction, and 7 for the suffix; longitude uses 10, 11 to 14 and 15
// likewise. Adding or removing a group shifts these numbers in parseDegreesMinutesSeconds().
const QRegularExpression& degreesMinutesSecondsPattern()
{
    static const QRegularExpression pattern(QString::fromUtf8(
        R"(^(([\+\-NnSs])?([0-8]?\d|90)[°˚º^~*\s\-_]+([0-5]?\d|\d)['′\s\-_]+([0-5]?\d|\d)([.]\d*)?["¨˝\s\-_]*([\+\-NnSs])?)([\s\-_:|,;\/\\]+)(([\+\-EeWw])?([0]?\d?\d|1[0-7]\d|180)[°˚º^~*\s\-_]+([0-5]\d|\d)['′\s\-_]+([0-5]?\d|\d)([.]\d*)?["¨˝\s_]*([\+\-EeWw])?[\s]*)$)"));
    return pattern;
}

// Limits the ranges as well as the form: "90.0, 180" matches, "90.5, 10" does not. The comma is
// required.
const QRegularExpression& decimalDegreesPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^[+-]?(([1-8]?[0-9])(\.[0-9]*)?|90(\.0*)?)(\s+)?,(\s+)?[+-]?((([1-9]?[0-9]|1[0-7][0-9])(\.[0-9]*)?)|180(\.0*)?)$)"));
    return pattern;
}

// Trimming matters for the part after a comma, such as " 13.4". Text that is no number counts as
// 0.
double number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok); // QString::toDouble is locale-independent
    return ok ? value : 0.0;
}

// +1 or -1 from the optional prefix and suffix; a conflict counts as positive and is logged.
double sign(const QString& prefix, const QString& suffix, const QRegularExpression& negative, const char* suffixText,
            const char* prefixText)
{
    if (prefix.isEmpty() && suffix.isEmpty())
        return 1.0;
    if (!prefix.isEmpty() && !suffix.isEmpty() && prefix != suffix) {
        CORV_LOG(corv::log::Debug) << suffixText << suffix.toStdString() << prefixText << prefix.toStdString()
                                   << "]\n";
        return 1.0;
    }
    const QString given = prefix.isEmpty() ? suffix : prefix;
    return negative.match(given).hasMatch() ? -1.0 : 1.0;
}

// Seconds and fraction are joined as text before conversion: 52, 31, "12" and ".5" give 52 + 31/60
// + 12.5/3600, about 52.52014. The result carries no sign.
double angle(const QRegularExpressionMatch& match, int degrees, int minutes, int seconds, int fraction)
{
    return number(match.captured(degrees)) + number(match.captured(minutes)) / 60.0 +
           number(match.captured(seconds) + match.captured(fraction)) / 3600.0;
}

} // namespace

bool isDegreesMinutesSeconds(const QString& text)
{
    return degreesMinutesSecondsPattern().match(text).hasMatch();
}

bool isDecimalDegrees(const QString& text)
{
    return decimalDegreesPattern().match(text).hasMatch();
}

QGeoCoordinate parseDegreesMinutesSeconds(const QString& text)
{
    const QRegularExpressionMatch match = degreesMinutesSecondsPattern().match(text);
    if (!match.hasMatch())
        return {};
    static const QRegularExpression south(QStringLiteral("^[\\-Ss]$"));
    static const QRegularExpression west(QStringLiteral("^[\\-Ww]$"));
    // The sign multiplies the finished angle, so it also holds with zero degrees: 0 degrees 30
    // minutes south gives -0.5.
    const double latitude =
        angle(match, 3, 4, 5, 6) * sign(match.captured(2), match.captured(7), south, "latitudeSignSuffix [",
                                         "] differs from latitudeSignPrefix [");
    const double longitude =
        angle(match, 11, 12, 13, 14) * sign(match.captured(10), match.captured(15), west, "longitudeSignSuffix [",
                                          "] differs from longitudeSignPrefix [");
    CORV_LOG(corv::log::Debug) << "latitude " << latitude << ", longitude " << longitude << "\n";
    // The pattern still lets 90 degrees 30 minutes through; QGeoCoordinate turns such an
    // out-of-range 90.5 into an invalid coordinate.
    return QGeoCoordinate(latitude, longitude);
}

QGeoCoordinate parseDecimalDegrees(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 2) {
        CORV_LOG(corv::log::Warning) << "GeoStringHelper: cannot get latitude and longitude value from GPS search string!";
        return {};
    }
    return QGeoCoordinate(number(parts.at(0)), number(parts.at(1)));
}

} // namespace GeoStringHelper
