/*
 * Builds the header and value lines of two CSV tables, for layers and for annotations, and writes
 * finished lines to a file. Each header method pairs with a line method by position alone: the
 * same columns in the same order, with an unknown value left as an empty field so that later
 * columns don't shift. A header and its lines need the same CsvNumberFormat, because it also holds
 * the column separator.
 */
#include "export/csv/CsvStatistics.h"

#include <QLocale>
#include <QSaveFile>

#include <cmath>

namespace exportCsv {

using exportHelpers::quotedIfNotEmpty;

namespace {

// " [unit]" after a header, nothing when the unit text is empty.
QString unitSuffix(const QString& unit)
{
    return unit.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(unit);
}
QString lengthUnit()
{
    return unitSuffix(exportHelpers::lengthUnitText());
}
QString areaUnit()
{
    return unitSuffix(exportHelpers::areaUnitText());
}

exportHelpers::ValueTextFormatter textFormatter(const CsvNumberFormat& format)
{
    // Only the first character of the separator counts, and an empty text falls back to a point
    // because front() needs at least one character.
    const QChar decimal = format.decimalSeparator.isEmpty() ? QLatin1Char('.') : format.decimalSeparator.front();
    return exportHelpers::ValueTextFormatter(decimal, format.columnSeparator, format.precision);
}

// An absent value, or one not known (a colour range not known yet is NaN), is an empty field,
// not the text "nan".
bool known(Value value)
{
    return value && !std::isnan(*value);
}

QString joined(const QStringList& fields, const CsvNumberFormat& format)
{
    // Nothing is escaped here, so a field that may contain the separator must arrive quoted.
    return fields.join(format.columnSeparator);
}

QStringList quotedAll(const QStringList& texts)
{
    QStringList out;
    for (const QString& t : texts)
        out << quoted(t);
    return out;
}

} // namespace

// A double quote inside a field is doubled, so that a name such as 'Say "hi", there' reads back as
// one field in any CSV reader.
QString quoted(const QString& text)
{
    QString inner = text;
    // Doubling comes before the outer quotes are added, otherwise those would be doubled too.
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString number(Value value, const CsvNumberFormat& format)
{
    if (!known(value))
        return {};
    // The C locale gives a point and no digit grouping whatever the user's language: 1234.5 at
    // precision 2 becomes 1234.50 before withSeparator sees it. The quotes keep a decimal comma
    // from splitting the field when the columns are also separated by commas.
    return quoted(textFormatter(format).withSeparator(QLocale::c().toString(*value, 'f', format.precision)));
}

// The measurement system is read for every value, so a change during an export shows at once.
QString length(Value metres, const CsvNumberFormat& format)
{
    return known(metres) ? quoted(textFormatter(format).lengthText(*metres)) : QString();
}

QString area(Value squareMetres, const CsvNumberFormat& format)
{
    return known(squareMetres) ? quoted(textFormatter(format).areaText(*squareMetres)) : QString();
}

QString layerStatisticsHeader(const CsvNumberFormat& format)
{
    const QString l = lengthUnit(), a = areaUnit();
    return joined(quotedAll({"Name", "Type", "Area" + a, "Area (visible)" + a, "Min", "Max", "Min (visible)",
                             "Max (visible)", "Mean index value", "Index value SD", "Mean height" + l, "Height SD" + l,
                             "Mean index value (visible)", "Index value (visible) SD", "Mean height (visible)" + l,
                             "Height (visible) SD" + l}),
                  format);
}

QString layerStatisticsLine(const exportHelpers::LayerStatisticsRecord& record, const CsvNumberFormat& format)
{
    // Min and Max take the legend range, while their visible counterparts take the colour map
    // range.
    return joined({quotedIfNotEmpty(record.layerName), quotedIfNotEmpty(record.typeText), area(record.area, format),
                   area(record.visibleArea, format), number(record.legendRangeMinimum, format),
                   number(record.legendRangeMaximum, format), number(record.colorMapMinimum, format),
                   number(record.colorMapMaximum, format), number(record.indexMean, format),
                   number(record.indexStandardDeviation, format), length(record.dsmMean, format),
                   length(record.dsmStandardDeviation, format), number(record.visibleIndexMean, format),
                   number(record.visibleIndexStandardDeviation, format), length(record.visibleDsmMean, format),
                   length(record.visibleDsmStandardDeviation, format)},
                  format);
}

QString annotationStatisticsHeader(bool dsmLayer, const CsvNumberFormat& format)
{
    const QString a = areaUnit();
    if (dsmLayer) {
        const QString l = lengthUnit();
        return joined(quotedAll({"Name", "Type", "Mean height" + l, "Height SD" + l, "Mean height (visible)" + l,
                                 "Height (visible) SD" + l, "Area" + a}),
                      format);
    }
    return joined(quotedAll({"Name", "Type", "Mean index value", "Index value SD", "Mean index value (visible)",
                             "Index value (visible) SD", "Area" + a}),
                  format);
}

QString annotationStatisticsLine(const exportHelpers::AnnotationStatisticsRecord& record, bool dsmLayer,
                                 const CsvNumberFormat& format)
{
    // dsmLayer must match the value given to annotationStatisticsHeader: it chooses between
    // lengths, whose unit the header names, and plain numbers. Both layouts have seven columns, so
    // a mismatch would not show in the column count.
    const auto value = [&](exportCsv::Value v) { return dsmLayer ? length(v, format) : number(v, format); };
    return joined({quotedIfNotEmpty(record.annotationName), quotedIfNotEmpty(record.typeText), value(record.mean),
                   value(record.standardDeviation), value(record.visibleMean), value(record.visibleStandardDeviation),
                   area(record.size, format)},
                  format);
}

bool writeCsvFile(const QString& path, const QStringList& lines)
{
    // QSaveFile replaces the target only in commit(), so a failed export leaves an existing file
    // as it was. A failed write also makes commit() return false, so the writes below need no
    // check of their own.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    for (const QString& line : lines)
        file.write((line + QLatin1Char('\n')).toUtf8());
    return file.commit();
}

} // namespace exportCsv
