#pragma once

#include "common/enums/ApplicationEnums.h"
#include "export/HistogramLegendItem.h"
#include "export/MapRenderer.h"

#include <QColor>
#include <QImage>
#include <QLocale>
#include <QString>

#include <optional>

class AbstractLayer;
class AnnotationItem;
class ColorMapData;
class HistogramLegendData;
class ImageLayer;

namespace pdf {

// Statistics values handed to the deviation texts.
struct StatisticsValue {
    std::optional<double> standardDeviation;
    std::optional<double> mean;
};

// Number texts of the reports: the formatter's locale, fixed notation with `precision` decimals,
// lengths in the user's unit; an absent value is "-".
class Formatter {
public:
    Formatter(const QLocale& locale, int precision) : locale(locale), precision(precision) {}

    QString lengthText(double metres) const;
    QString lengthWithUnitText(std::optional<double> metres) const;
    QString valueText(std::optional<double> value) const;
    QString lengthWithDeviationText(const StatisticsValue& value) const;
    QString valueWithDeviationText(const StatisticsValue& value) const;

private:
    QLocale locale;
    int precision;
};

// The area in the user's unit with 3 decimals and the unit.
QString formatArea(double squareMetres);
// The centre of the layer's bounds followed by " (WGS84)".
QString formatCenter(const AbstractLayer* layer);
QString currentDateTimeText();
// What every report map starts from: light grey background, 20-point margins, double scale.
MapRenderer::Settings reportMapSettings();
// The scale factor of report maps (the render size is the page's image size times half of it).
constexpr double kReportMapScale = 2.0;
// The size a report map is rendered in for an image area of `imageSize` pixels: times the
// settings' scale, then halved, each step rounded half away from zero.
QSize reportRenderSize(const QSize& imageSize, double scale);
// The grey picture that stands in for a map that could not be rendered.
QImage mapPlaceholder(const QSize& size);

// The legend painter with report values: no background, inner margin 10, 35-pixel regular font.
HistogramLegendPainter makeReportLegendPainter();
void setLegendColor(HistogramLegendPainter& painter, const QColor& color);
void showLegendHistogram(HistogramLegendPainter& painter);
void showLegendUserSetIndicator(HistogramLegendPainter& painter);
// The legend over `width` pixels on a transparent image of the legend's own height.
QImage renderLegendImage(HistogramLegendPainter& painter, HistogramLegendData* legendData,
                         ColorMapData* colorMapData, int width);

} // namespace pdf

namespace exportHelpers {

using OptionalValue = std::optional<double>;

// What the statistics exports write of an image layer.
struct LayerStatisticsRecord {
    OptionalValue visibleDsmStandardDeviation, visibleDsmMean;
    OptionalValue visibleIndexStandardDeviation, visibleIndexMean;
    OptionalValue dsmStandardDeviation, dsmMean;
    OptionalValue indexStandardDeviation, indexMean;
    OptionalValue colorMapMaximum, colorMapMinimum;
    OptionalValue legendRangeMaximum, legendRangeMinimum;
    OptionalValue visibleArea;
    OptionalValue area;
    QString typeText;
    QString layerName;
};

// What the statistics exports write of an annotation. The statistics are present only for
// annotations that get statistics on a layer of the record's kind; the size only for areas.
struct AnnotationStatisticsRecord {
    OptionalValue size;
    OptionalValue visibleStandardDeviation, visibleMean;
    OptionalValue standardDeviation, mean;
    QString typeText;
    QString annotationName;
};

// Number texts of the statistics files: the C locale's fixed notation with `precision`
// decimals, its decimal point replaced by `separator`; areas and lengths in the user's unit.
class ValueTextFormatter {
public:
    ValueTextFormatter(QChar separator, const QString& extraText, int precision)
        : separator(separator), extraText(extraText), precision(precision)
    {
    }

    QString areaText(double squareMetres) const;
    QString lengthText(double metres) const;
    QString withSeparator(const QString& text) const;

    QString separator;
    QString extraText;
    int precision;
};

// The user's area unit ("ha" or "ac") and length unit ("m" or "ft"), translated.
QString areaUnitText();
QString lengthUnitText();

bool isDsmLayer(const AbstractLayer* layer);
bool isIndexLayer(const AbstractLayer* layer);
QString quotedIfNotEmpty(const QString& text);
// "Point", "Line", "Points" or "Area", by the annotation's geometry.
QString annotationTypeText(const AnnotationItem* annotation);
// Waits for running statistics computations of the layer first; an area that was never computed
// stays absent.
LayerStatisticsRecord layerStatisticsRecord(ImageLayer* layer);
// The annotation's record for a surface-model layer and for an index layer: the statistics only
// when the layer is of that kind, each after its running computation.
AnnotationStatisticsRecord dsmAnnotationStatisticsRecord(const AbstractLayer* layer, AnnotationItem* annotation);
AnnotationStatisticsRecord indexAnnotationStatisticsRecord(const AbstractLayer* layer, AnnotationItem* annotation);

} // namespace exportHelpers
