#include "export/csv/CsvStatistics.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSaveFile>

namespace exportCsv {

namespace {

constexpr double metresPerFoot = 0.3048;
constexpr double squareMetresPerAcre = 4046.8564224;

QString unitSuffix(const char* metric, const char* imperial, const CsvNumberFormat& format)
{
    const QString unit = QCoreApplication::translate("MeasurementSystemHelper", format.imperial ? imperial : metric);
    return unit.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(unit);
}
QString lengthUnit(const CsvNumberFormat& format)
{
    return unitSuffix("m", "ft", format);
}
QString areaUnit(const CsvNumberFormat& format)
{
    return unitSuffix("ha", "ac", format);
}

QString joined(const QStringList& fields, const CsvNumberFormat& format)
{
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
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString quotedUnlessEmpty(const QString& text)
{
    return text.isEmpty() ? QString() : quoted(text);
}

QString number(Value value, const CsvNumberFormat& format)
{
    if (!value)
        return {};
    QString text = QLocale::c().toString(*value, 'f', format.precision);
    text.replace(QLatin1Char('.'), format.decimalSeparator);
    return quoted(text);
}

QString length(Value metres, const CsvNumberFormat& format)
{
    if (metres && format.imperial)
        metres = *metres / metresPerFoot;
    return number(metres, format);
}

QString area(Value squareMetres, const CsvNumberFormat& format)
{
    if (squareMetres)
        squareMetres = *squareMetres / (format.imperial ? squareMetresPerAcre : 10000.0);
    return number(squareMetres, format);
}

QString layerStatisticsHeader(const CsvNumberFormat& format)
{
    const QString l = lengthUnit(format), a = areaUnit(format);
    return joined(quotedAll({"Name", "Type", "Area" + a, "Area (visible)" + a, "Min", "Max", "Min (visible)",
                             "Max (visible)", "Mean index value", "Index value SD", "Mean height" + l, "Height SD" + l,
                             "Mean index value (visible)", "Index value (visible) SD", "Mean height (visible)" + l,
                             "Height (visible) SD" + l}),
                  format);
}

QString layerStatisticsLine(const LayerRow& row, const CsvNumberFormat& format)
{
    const Value none;
    const bool index = !row.dsm;
    return joined({quotedUnlessEmpty(row.name), quotedUnlessEmpty(row.type), area(row.area, format),
                   area(row.areaVisible, format), number(row.min, format), number(row.max, format),
                   number(row.userMin, format), number(row.userMax, format),
                   number(index ? row.mean : none, format), number(index ? row.standardDeviation : none, format),
                   length(row.dsm ? row.mean : none, format), length(row.dsm ? row.standardDeviation : none, format),
                   number(index ? row.meanVisible : none, format),
                   number(index ? row.standardDeviationVisible : none, format),
                   length(row.dsm ? row.meanVisible : none, format),
                   length(row.dsm ? row.standardDeviationVisible : none, format)},
                  format);
}

QString annotationStatisticsHeader(bool dsmLayer, const CsvNumberFormat& format)
{
    const QString a = areaUnit(format);
    if (dsmLayer) {
        const QString l = lengthUnit(format);
        return joined(quotedAll({"Name", "Type", "Mean height" + l, "Height SD" + l, "Mean height (visible)" + l,
                                 "Height (visible) SD" + l, "Area" + a}),
                      format);
    }
    return joined(quotedAll({"Name", "Type", "Mean index value", "Index value SD", "Mean index value (visible)",
                             "Index value (visible) SD", "Area" + a}),
                  format);
}

QString annotationStatisticsLine(const AnnotationRow& row, bool dsmLayer, const CsvNumberFormat& format)
{
    const auto value = [&](Value v) { return dsmLayer ? length(v, format) : number(v, format); };
    return joined({quotedUnlessEmpty(row.name), quotedUnlessEmpty(row.type), value(row.mean),
                   value(row.standardDeviation), value(row.meanVisible), value(row.standardDeviationVisible),
                   area(row.area, format)},
                  format);
}

bool writeCsvFile(const QString& path, const QStringList& lines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    for (const QString& line : lines)
        file.write((line + QLatin1Char('\n')).toUtf8());
    return file.commit();
}

} // namespace exportCsv
