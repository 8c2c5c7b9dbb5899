/*
 * Turns measurements, layers and annotations into the texts, records and pictures that reports and
 * statistics files print. The pdf part writes numbers in the reader's locale and units, with "-"
 * for an absent value, and prepares map sizes and legend images. The exportHelpers part reads
 * layer and annotation statistics into plain records, waiting for calculations that are still
 * running, and writes numbers with a caller-chosen decimal separator. Both take their units from
 * the shared MeasurementSystemHelper, so a change of measurement system shows in the next text
 * made.
 */
#include "export/pdf/PdfFormatting.h"
#include "ImageLayerTypeText.h"
#include "export/csv/CsvStatistics.h"

#include "kwimage/ColorMapData.h"
#include "kwimage/HistogramLegendData.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AsyncStatistics.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "localization/TrHelpers.h"
#include "style/Fonts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPainter>

#include <cmath>

namespace pdf {

// Takes metres and converts them to the user's length unit before rounding, so the precision
// applies to the number that is printed. The unit itself is added by lengthWithUnitText.
QString Formatter::lengthText(double metres) const
{
    return locale.toString(MeasurementSystemHelper::instance()->lengthToLocalUnits(metres), 'f', precision);
}

QString Formatter::lengthWithUnitText(std::optional<double> metres) const
{
    if (!metres) {
        return QStringLiteral("-");
    }
    return lengthText(*metres) + trHelpers::spaceTr() + MeasurementSystemHelper::instance()->lengthUnitText();
}

// For values without a unit, such as index values. A present value ends with spaceTr() where a
// length would go on to its unit; an absent one is just "-".
QString Formatter::valueText(std::optional<double> value) const
{
    if (!value) {
        return QStringLiteral("-");
    }
    return locale.toString(*value, 'f', precision) + trHelpers::spaceTr();
}

// The mean decides: without it the result is "-" even if a deviation is present, and without a
// deviation the bracket is left out. At precision 2, in metres, a mean of 1.234 and a deviation of
// 0.1 read "1.23 m (SD: 0.10 m)".
QString Formatter::lengthWithDeviationText(const StatisticsValue& value) const
{
    if (!value.mean) {
        return QStringLiteral("-");
    }
    QString text = lengthWithUnitText(value.mean);
    if (value.standardDeviation) {
        text += QStringLiteral(" (") + QCoreApplication::translate("pdf::Formatter", "SD") + QStringLiteral(": ") +
                lengthWithUnitText(value.standardDeviation) + QStringLiteral(")");
    }
    return text;
}

QString Formatter::valueWithDeviationText(const StatisticsValue& value) const
{
    if (!value.mean) {
        return QStringLiteral("-");
    }
    QString text = valueText(value.mean);
    if (value.standardDeviation) {
        text += QStringLiteral(" (") + QCoreApplication::translate("pdf::Formatter", "SD") + QStringLiteral(": ") +
                valueText(value.standardDeviation) + QStringLiteral(")");
    }
    return text;
}

QString formatArea(double squareMetres)
{
    return MeasurementSystemHelper::instance()->areaToString(squareMetres, 3, true);
}

// A null layer gives a default-constructed, invalid coordinate. It still goes through formatCoord
// and gets the suffix, so the caller need not check for null.
QString formatCenter(const AbstractLayer* layer)
{
    const QGeoCoordinate centre = layer ? layer->bounds().center() : QGeoCoordinate();
    return MeasurementSystemHelper::instance()->formatCoord(centre) + QStringLiteral(" (WGS84)");
}

QString currentDateTimeText()
{
    return QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

MapRenderer::Settings reportMapSettings()
{
    MapRenderer::Settings settings;
    settings.backgroundColor = QColor(Qt::lightGray);
    settings.margins = QMargins(20, 20, 20, 20);
    settings.resolutionScale = static_cast<float>(kReportMapScale);
    settings.scaleBarWidth = 200;
    settings.scaleBarBoxWidth = 20;
    settings.borderScale = 2.3f;
    settings.symbolScale = 2.0f;
    return settings;
}

// Scales each side and halves it, rounding after both steps. With a scale of 2.5 a side of 101
// becomes 252.5, then 253, then 126.5 and finally 127, whereas rounding once would give 126. Code
// that compares sizes has to round the same way or it will be off by a pixel.
QSize reportRenderSize(const QSize& imageSize, double scale)
{
    const auto half = [scale](int value) { return static_cast<int>(std::lround(std::lround(value * scale) / 2.0)); };
    return {half(imageSize.width()), half(imageSize.height())};
}

// Each side is raised to at least 1, since a QImage with an empty size is null and cannot be
// filled or painted: 640 x 0 becomes 640 x 1.
QImage mapPlaceholder(const QSize& size)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

// The histogram and the user-set indicator start switched off. Callers that want them use
// showLegendHistogram and showLegendUserSetIndicator before renderLegendImage, which draws with
// the painter's state as it then stands.
HistogramLegendPainter makeReportLegendPainter()
{
    HistogramLegendPainter painter;
    painter.padding = 10;
    painter.backgroundColor = QColor(Qt::transparent);
    painter.backgroundRadius = 0;
    QFont font;
    font.setFamilies(style::Fonts::regularFamilies());
    font.setPixelSize(35);
    font.setWeight(static_cast<QFont::Weight>(500));
    font.setCapitalization(QFont::MixedCase);
    painter.legendFont = font;
    painter.showHistogram = false;
    painter.showUserSetIndicator = false;
    return painter;
}

void setLegendColor(HistogramLegendPainter& painter, const QColor& color)
{
    painter.legendColor = color;
}

void showLegendHistogram(HistogramLegendPainter& painter)
{
    painter.showHistogram = true;
}

void showLegendUserSetIndicator(HistogramLegendPainter& painter)
{
    painter.showUserSetIndicator = true;
}

// The order matters: the data is set and the histogram and colour table are updated first, because
// the image height is then asked from the painter. The fill is needed since a new QImage holds
// undefined pixels, and painting is ended before the image is returned. The painter keeps the data
// it was given, so a reused one must be given new data, as happens here on each call.
QImage renderLegendImage(HistogramLegendPainter& painter, HistogramLegendData* legendData,
                         ColorMapData* colorMapData, int width)
{
    painter.setHistogramLegendData(legendData);
    painter.setColorMapData(colorMapData);
    painter.updateHistogram();
    painter.updateColorTable();
    QImage image(width, painter.legendHeight(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter onImage(&image);
    painter.paint(&onImage, width, {});
    onImage.end();
    return image;
}

} // namespace pdf

namespace exportHelpers {

namespace {

const ImageLayer* asImageLayer(const AbstractLayer* layer)
{
    return qobject_cast<const ImageLayer*>(layer);
}

// A missing annotation or one without geometry counts as INVALID, so callers can switch on the
// type without checking for null.
application::GeometryType geometryTypeOf(const AnnotationItem* annotation)
{
    return annotation && annotation->geometry() ? annotation->geometry()->type() : application::GeometryType::INVALID;
}

// Shared by the DSM and index variants, which differ only in the layer check they pass in. Type,
// name and area size are filled for any annotation, while mean and deviation need a layer of the
// right kind and an eligible annotation; otherwise they stay as the record was constructed. The
// call blocks until both calculations, if present, have finished.
AnnotationStatisticsRecord annotationStatisticsRecord(AnnotationItem* annotation, bool layerOfTheKind)
{
    AnnotationStatisticsRecord record;
    if (!annotation)
        return record;
    record.typeText = annotationTypeText(annotation);
    record.annotationName = annotation->displayName();
    const application::GeometryType type = geometryTypeOf(annotation);
    // These two types can only come from an existing geometry, so geometry() needs no further null
    // check here.
    if (type == application::GeometryType::POLYGON || type == application::GeometryType::MULTIPOLYGON)
        record.size = annotation->geometry()->sizeInMetric();
    if (!layerOfTheKind || !annotation->isEligibleForStatistics())
        return record;
    if (AbstractAsyncStatistics* visible = annotation->annotationAsyncStatisticsVisible()) {
        visible->waitForResult();
        record.visibleStandardDeviation = visible->result().stddev;
        record.visibleMean = visible->result().mean;
    }
    if (AbstractAsyncStatistics* statistics = annotation->annotationAsyncStatistics()) {
        statistics->waitForResult();
        record.standardDeviation = statistics->result().stddev;
        record.mean = statistics->result().mean;
    }
    return record;
}

} // namespace

QString ValueTextFormatter::areaText(double squareMetres) const
{
    return withSeparator(
        QLocale::c().toString(MeasurementSystemHelper::squareMetersToLocalAreaUnits(squareMetres), 'f', precision));
}

QString ValueTextFormatter::lengthText(double metres) const
{
    return withSeparator(
        QLocale::c().toString(MeasurementSystemHelper::instance()->lengthToLocalUnits(metres), 'f', precision));
}

// The C locale writes a point as decimal sign and no group separators, so the decimal sign is the
// only thing replaced: with precision 2 and a comma as separator, 1234.5 becomes "1234,50".
QString ValueTextFormatter::withSeparator(const QString& text) const
{
    QString out = text;
    return out.replace(QLocale::c().decimalPoint(), separator);
}

QString areaUnitText()
{
    return MeasurementSystemHelper::instance()->areaUnitText();
}

QString lengthUnitText()
{
    return MeasurementSystemHelper::instance()->lengthUnitText();
}

QString imageLayerTypeText(application::ImageLayerType type)
{
    switch (type) {
    case application::ImageLayerType::ORTHOMOSAIC:
        return QStringLiteral("Orthomosaic");
    case application::ImageLayerType::INDEX:
        return QStringLiteral("Index");
    case application::ImageLayerType::DSM:
        return QStringLiteral("DSM");
    default:
        return QStringLiteral("Empty");
    }
}

// Polygons and multipolygons reach the default, and so do a null annotation and one without
// geometry: all of them read "Area".
QString annotationTypeText(const AnnotationItem* annotation)
{
    switch (geometryTypeOf(annotation)) {
    case application::GeometryType::POINT:
        return QStringLiteral("Point");
    case application::GeometryType::LINE:
        return QStringLiteral("Line");
    case application::GeometryType::MULTIPOINT:
        return QStringLiteral("Points");
    default:
        return QStringLiteral("Area");
    }
}

AnnotationStatisticsRecord dsmAnnotationStatisticsRecord(const AbstractLayer* layer, AnnotationItem* annotation)
{
    return annotationStatisticsRecord(annotation, isDsmLayer(layer));
}

AnnotationStatisticsRecord indexAnnotationStatisticsRecord(const AbstractLayer* layer, AnnotationItem* annotation)
{
    return annotationStatisticsRecord(annotation, isIndexLayer(layer));
}

// False for null and for layers that are not an ImageLayer, because the cast then yields null.
bool isDsmLayer(const AbstractLayer* layer)
{
    const ImageLayer* image = asImageLayer(layer);
    return image && image->imageLayerType() == application::ImageLayerType::DSM;
}

bool isIndexLayer(const AbstractLayer* layer)
{
    const ImageLayer* image = asImageLayer(layer);
    return image && image->imageLayerType() == application::ImageLayerType::INDEX;
}

// Keeps an empty text empty instead of passing it to the quoting, so a missing name stays an empty
// field.
QString quotedIfNotEmpty(const QString& text)
{
    return text.isEmpty() ? QString() : exportCsv::quoted(text);
}

// Collects all that the statistics outputs need about one layer. Mean and deviation go to the DSM
// or the index fields according to the layer type; for other types they are left out, while the
// areas, colour range and names are still read. It waits for both calculations, so the calling
// thread blocks until they are done.
LayerStatisticsRecord layerStatisticsRecord(ImageLayer* layer)
{
    LayerStatisticsRecord record;
    // No layer: the record of an empty layer, where reading one would dereference null.
    if (!layer) {
        record.typeText = QStringLiteral("Empty");
        return record;
    }
    const bool dsm = isDsmLayer(layer);
    const bool index = isIndexLayer(layer);
    if (LayerAsyncStatistics* visible = layer->layerAsyncStatisticsVisible()) {
        visible->waitForResult();
        const application::Measurement& m = visible->result();
        if (dsm) {
            record.visibleDsmStandardDeviation = m.stddev;
            record.visibleDsmMean = m.mean;
        } else if (index) {
            record.visibleIndexStandardDeviation = m.stddev;
            record.visibleIndexMean = m.mean;
        }
        // Absent rather than a throw: a layer whose visible-area statistics were never computed
        // (not yet shown on the map) has no area, and the throw would fail the user's whole
        // report or statistics export with nothing written; the missing area prints as "-".
        record.visibleArea = m.area;
    }
    if (LayerAsyncStatistics* statistics = layer->layerAsyncStatistics()) {
        statistics->waitForResult();
        const application::Measurement& m = statistics->result();
        if (dsm) {
            record.dsmStandardDeviation = m.stddev;
            record.dsmMean = m.mean;
        } else if (index) {
            record.indexStandardDeviation = m.stddev;
            record.indexMean = m.mean;
        }
        record.area = m.area; // absent rather than a throw, as the visible area
    }
    // A layer without colour-map data has no user-set range to give: reading one would
    // dereference null, so both values stay absent and print as no value.
    if (ColorMapData* colorMap = layer->colorMapData()) {
        record.colorMapMaximum = colorMap->userSetMaxValue();
        record.colorMapMinimum = colorMap->userSetMinValue();
    }
    if (HistogramLegendData* legend = layer->histogramLegendData()) {
        // A local range object is used, so no legend painter is needed to find the limits. Both
        // data sources are set before updateHistogram, which works out the minimum and maximum
        // read below; the colour map may be null here.
        HistogramLegendProperties range;
        range.setHistogramLegendData(legend);
        range.setColorMapData(layer->colorMapData());
        range.updateHistogram();
        // A legend that sampled nothing holds the empty-range sentinels (minimum above maximum):
        // written out they would put huge meaningless numbers into the report and the CSV as the
        // layer's range, so the range stays absent and prints as no value.
        if (range.histogram.minimum <= range.histogram.maximum) {
            record.legendRangeMaximum = range.histogram.maximum;
            record.legendRangeMinimum = range.histogram.minimum;
        }
    }
    record.typeText = imageLayerTypeText(layer->imageLayerType());
    record.layerName = layer->displayName();
    return record;
}

} // namespace exportHelpers
