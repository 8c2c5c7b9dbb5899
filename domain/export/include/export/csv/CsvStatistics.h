#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Layer and annotation statistics as comma-separated text: every number between double quotes
// with five decimals and the user's decimal separator; lengths and areas in the user's units.
namespace exportCsv {

struct CsvNumberFormat {
    QString columnSeparator = QStringLiteral(",");
    QString decimalSeparator = QStringLiteral(".");
    int precision = 5;
    bool imperial = false; // feet and acres instead of metres and hectares
};

using Value = std::optional<double>;

QString quoted(const QString& text);
QString quotedUnlessEmpty(const QString& text);
// Empty for an absent value, else the quoted fixed-point text with the decimal separator.
QString number(Value value, const CsvNumberFormat& format);
QString length(Value metres, const CsvNumberFormat& format);
QString area(Value squareMetres, const CsvNumberFormat& format);

// One row of "layer-statistics.csv"; absent values are written as empty fields.
struct LayerRow {
    QString name;
    QString type; // "Orthomosaic", "Index", "DSM" or "Empty"
    bool dsm = false;
    Value area = {}, areaVisible = {};
    Value min = {}, max = {}, userMin = {}, userMax = {};
    Value mean = {}, standardDeviation = {}, meanVisible = {}, standardDeviationVisible = {};
};
QString layerStatisticsHeader(const CsvNumberFormat& format);
QString layerStatisticsLine(const LayerRow& row, const CsvNumberFormat& format);

// One row of a layer's annotation statistics file.
struct AnnotationRow {
    QString name;
    QString type; // "Point", "Points" or "Area"
    Value mean, standardDeviation, meanVisible, standardDeviationVisible;
    Value area; // square metres, polygons only
};
QString annotationStatisticsHeader(bool dsmLayer, const CsvNumberFormat& format);
QString annotationStatisticsLine(const AnnotationRow& row, bool dsmLayer, const CsvNumberFormat& format);

// The lines, each followed by a newline, written whole or not at all.
bool writeCsvFile(const QString& path, const QStringList& lines);

} // namespace exportCsv
