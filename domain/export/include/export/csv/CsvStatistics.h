#pragma once

#include "export/pdf/PdfFormatting.h"

#include <QString>
#include <QStringList>

#include <optional>

// Layer and annotation statistics as comma-separated text: every number between double quotes
// with five decimals and the user's decimal separator; lengths and areas in the user's units
// (the measurement system of the moment, read for every value and unit text).
namespace exportCsv {

struct CsvNumberFormat {
    QString columnSeparator = QStringLiteral(",");
    QString decimalSeparator = QStringLiteral(".");
    int precision = 5;
};

using Value = std::optional<double>;

QString quoted(const QString& text);
// Empty for an absent value (or one not known, NaN), else the quoted fixed-point text with the decimal separator.
QString number(Value value, const CsvNumberFormat& format);
QString length(Value metres, const CsvNumberFormat& format);
QString area(Value squareMetres, const CsvNumberFormat& format);

// The row of "layer-statistics.csv" for a layer's statistics record: index values in the index
// columns, heights in the height columns, absent values as empty fields.
QString layerStatisticsHeader(const CsvNumberFormat& format);
QString layerStatisticsLine(const exportHelpers::LayerStatisticsRecord& record, const CsvNumberFormat& format);

// The row of a layer's annotation statistics file for an annotation's record (the surface-model
// record on a DSM layer, the index record on any other).
QString annotationStatisticsHeader(bool dsmLayer, const CsvNumberFormat& format);
QString annotationStatisticsLine(const exportHelpers::AnnotationStatisticsRecord& record, bool dsmLayer,
                                 const CsvNumberFormat& format);

// The lines, each followed by a newline, written whole or not at all.
bool writeCsvFile(const QString& path, const QStringList& lines);

} // namespace exportCsv
