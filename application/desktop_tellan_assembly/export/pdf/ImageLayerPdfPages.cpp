/*
 * Builds the report page of one image layer: a map, a legend where there is a colour map, and up
 * to four tables, added to the document as one section. pageInfo() settles the titles and the
 * kinds of pages wanted; addLayerPages() then gathers the tables, lays out the page and renders
 * the map to the size that layout gives. The table builders read statistics that must already be
 * computed, since nothing here requests them or waits for them. A table that does not apply to the
 * layer is a null pointer, and is passed to the page as such.
 */
#include "ImageLayerPdfPages.h"

#include "core/DisplayTexts.h"
#include "core/ProgressService.h"
#include "export/MapRenderer.h"
#include "export/pdf/PdfFormatting.h"
#include "export/pdf/PdfReportDocument.h"
#include "export/pdf/ReportImageLayerSection.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/GeoTiffImage.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/models/AsyncStatistics.h"
#include "kwproject/models/FalseColorCompositeModel.h"
#include "kwproject/models/ImageLayer.h"
#include "localization/TrHelpers.h"
#include "utils/Log.h"

#include <QCoreApplication>

#include <cmath>

namespace exportLayersPdf {

using corv::reporting::ReportTableModel;
using TablePointer = QSharedPointer<ReportTableModel>;

namespace {

// The label is looked up at run time in a shared context, so the text passed must match an entry
// there exactly. Without a match Qt returns the text itself, and the label appears untranslated.
QString valueLabel(const char* text)
{
    return QCoreApplication::translate("commonStrings::ValueLabels", text);
}

QString withColon(const QString& label)
{
    return label + QStringLiteral(":");
}

// An empty result covers three cases: no layer, no statistics object, and statistics that hold no
// area. Callers that must tell them apart check layerAsyncStatistics() first, as areaText() and
// layerDetailsTable() do.
std::optional<double> statisticsArea(const ImageLayer* layer)
{
    const LayerAsyncStatistics* statistics = layer ? layer->layerAsyncStatistics() : nullptr;
    return statistics ? statistics->result().area : std::nullopt;
}

void addRow(const TablePointer& table, const QString& label, const QString& value)
{
    table->addRow({label, value});
}

} // namespace

ImageLayerPdfPages::ImageLayerPdfPages(QObject* layer, AbstractAnnotationsPdfPages* annotationPages,
                                       AbstractVadudOravurovPdfPages* vadudOravurovPages)
    : LayerPdfPages(layer, annotationPages, vadudOravurovPages)
{
}

// The cast gives null both when the stored pointer is empty and when it points to another kind of
// object, so methods that read from the layer test the result first.
ImageLayer* ImageLayerPdfPages::imageLayer() const
{
    return qobject_cast<ImageLayer*>(layerPointer.data());
}

AbstractLayer* ImageLayerPdfPages::layer() const
{
    return imageLayer();
}

void ImageLayerPdfPages::logExportFailed() const
{
    CORV_LOG(corv::log::Error) << "Export: Exporting of image layer to PDF failed";
}

void ImageLayerPdfPages::logCannotExtractLayer() const
{
    CORV_LOG(corv::log::Error) << "Export: Cannot extract ImageLayer.";
}

// Annotation and VadudOravurov pages need both the option ticked and something on the layer to
// show, so a ticked option on a layer without items still yields false. The basemap flag follows
// the option alone. With no layer the titles keep their defaults and both page flags are off.
LayerPdfPages::PageInfo ImageLayerPdfPages::pageInfo(const LayerPdfPagesOptions& options) const
{
    PageInfo info;
    ImageLayer* image = imageLayer();
    if (image) {
        info.title = image->displayName();
        info.subtitle = helpers::layerTypeDisplayName(image->imageLayerType());
    }
    info.basemap = options.includeBasemap;
    info.annotations = options.includeAnnotations && image && image->hasLayerItems();
    info.vadudOravurov = options.includeVadudOravurov && image && image->hasVadudOravurov();
    return info;
}

QString ImageLayerPdfPages::acquisitionTimeText() const
{
    return LayerPdfPages::acquisitionTimeText();
}

QString ImageLayerPdfPages::areaText() const
{
    ImageLayer* image = imageLayer();
    if (!image || !image->layerAsyncStatistics()) {
        return LayerPdfPages::areaText();
    }
    // A statistics object that computed no area shows "-" rather than failing the report.
    const std::optional<double> area = statisticsArea(image);
    return area ? pdf::formatArea(*area) : QStringLiteral("-");
}

// The layer must not be null: unlike the other table builders, this one reads from it without a
// test, and addLayerPages() has checked it by then. Rows depend on the data present, so the table
// holds from two to five.
TablePointer ImageLayerPdfPages::layerDetailsTable(ImageLayer* layer, const QString& acquisition,
                                                   const QString& centre)
{
    auto table = TablePointer::create(QCoreApplication::translate("ImageLayerPdfPages", "Layer details"));
    addRow(table, valueLabel("Acquisition time"), acquisition);
    addRow(table, QCoreApplication::translate("ImageLayerPdfPages", "Center"), centre);
    const MeasurementSystemHelper* units = MeasurementSystemHelper::instance();
    // No statistics object means no area row at all, while an object without an area gives a row
    // with a dash.
    if (layer->layerAsyncStatistics()) {
        const std::optional<double> area = statisticsArea(layer);
        addRow(table, valueLabel("Area"), area ? QStringLiteral("~") + units->areaToString(*area, 3, true)
                                               : QStringLiteral("-"));
    }
    const std::shared_ptr<GeoTiffImage> tiff = layer->geoTiffImage();
    if (tiff) {
        addRow(table, valueLabel("GSD"), units->gsdToString(tiff->pixelSizeInMeters(), 3));
        const auto& bands = tiff->bandInfos();
        // Three bands named Red, Green and NIR give the count 3, the separator from spaceTr(),
        // then (Red, Green, NIR). An empty band list leaves the row out.
        if (!bands.empty()) {
            addRow(table, QCoreApplication::translate("ImageLayerPdfPages", "Bands"),
                   QString::number(bands.size()) + trHelpers::spaceTr() + QStringLiteral("(") +
                       helpers::bandNames(bands).join(QStringLiteral(", ")) + QStringLiteral(")"));
        }
    }
    return table;
}

TablePointer ImageLayerPdfPages::visualizationTable(ImageLayer* layer)
{
    // The cast accepts null, so a layer without a composite model and one with a model of another
    // type both end in a null table, as does a composite with no channels.
    auto* model = layer ? qobject_cast<FalseColorCompositeModel*>(layer->falseColorCompositeModel()) : nullptr;
    if (!model || layer->falseColorComposite().channels.empty()) {
        return {};
    }
    const int type = static_cast<int>(layer->colorCompositeType());
    auto table = TablePointer::create(QCoreApplication::translate("ImageLayerPdfPages", "Visualization"));
    addRow(table, withColon(QCoreApplication::translate("commonStrings::CompositeLabels", "Color band display scheme")),
           model->compositeName(type));
    const QStringList bands = model->displayedBandNames(type);
    // Colours are matched to bands by position, and the size test also guards the three index
    // accesses. With any other number of bands the table holds just the scheme name.
    if (bands.size() == 3) {
        addRow(table, QStringLiteral("Red:"), bands[0]);
        addRow(table, QStringLiteral("Green:"), bands[1]);
        addRow(table, QStringLiteral("Blue:"), bands[2]);
    }
    return table;
}

TablePointer ImageLayerPdfPages::visualizationSettingsTable(ImageLayer* layer)
{
    // Orthomosaics get no table here even when they carry colour map data; for the other types the
    // colour map is required, since the rows are read from it.
    if (!layer || layer->imageLayerType() == application::ImageLayerType::ORTHOMOSAIC || !layer->colorMapData()) {
        return {};
    }
    const ColorMapData* colorMap = layer->colorMapData();
    const pdf::Formatter formatter(QLocale(), 3);
    auto table = TablePointer::create(QCoreApplication::translate("ImageLayerPdfPages", "Visualization settings"));
    if (layer->imageLayerType() == application::ImageLayerType::INDEX) {
        addRow(table, withColon(QCoreApplication::translate("ImageLayerPdfPages", "Histogram equalization")),
               colorMap->equalizationMode() == application::ColorMapEqualizationMode::ENABLED
                   ? QCoreApplication::translate("ImageLayerPdfPages", "On")
                   : QCoreApplication::translate("ImageLayerPdfPages", "Off"));
    }
    addRow(table, withColon(QCoreApplication::translate("ImageLayerPdfPages", "Selected minimum value")),
           formatter.valueText(colorMap->userSetMinValue()));
    addRow(table, withColon(QCoreApplication::translate("ImageLayerPdfPages", "Selected maximum value")),
           formatter.valueText(colorMap->userSetMaxValue()));
    addRow(table, withColon(QCoreApplication::translate("ImageLayerPdfPages", "Values out of range")),
           colorMap->outOfBoundsMode() == application::ColorMapOutOfBoundsMode::SOLID
               ? QCoreApplication::translate("ImageLayerPdfPages", "Solid")
               : QCoreApplication::translate("ImageLayerPdfPages", "Transparent"));
    return table;
}

// The whole-layer statistics must exist and be finished, because result() is read without waiting;
// PdfReportGenerator::computeStatistics() does the waiting before pages are made. DSM layers get
// four height rows after the area, index layers four index rows, and the remaining types the area
// alone.
TablePointer ImageLayerPdfPages::statisticsTable(ImageLayer* layer)
{
    if (!layer || layer->imageLayerType() == application::ImageLayerType::ORTHOMOSAIC ||
        !layer->layerAsyncStatistics()) {
        return {};
    }
    const bool dsm = layer->imageLayerType() == application::ImageLayerType::DSM;
    const bool index = layer->imageLayerType() == application::ImageLayerType::INDEX;
    const application::Measurement whole = layer->layerAsyncStatistics()->result();
    // Statistics of the visible part may be absent. A default Measurement then takes their place,
    // so the visible rows are still written and the table keeps its shape.
    const application::Measurement visible =
        layer->layerAsyncStatisticsVisible() ? layer->layerAsyncStatisticsVisible()->result() : application::Measurement{};
    const pdf::Formatter formatter(QLocale(), 5);
    auto table = TablePointer::create(QCoreApplication::translate("ImageLayerPdfPages", "Statistics"));
    addRow(table, withColon(QCoreApplication::translate("ImageLayerPdfPages", "Layer area")),
           whole.area ? MeasurementSystemHelper::instance()->areaToString(*whole.area, 3, true) : QStringLiteral("-"));
    if (dsm) {
        addRow(table, withColon(valueLabel("Mean height")), formatter.lengthWithUnitText(whole.mean));
        addRow(table, withColon(QCoreApplication::translate("ImageLayerPdfPages", "Height SD")),
               formatter.lengthWithUnitText(whole.stddev));
        addRow(table, withColon(QCoreApplication::translate("ImageLayerPdfPages", "Mean height (visible)")),
               formatter.lengthWithUnitText(visible.mean));
        addRow(table, withColon(QCoreApplication::translate("ImageLayerPdfPages", "Height SD (visible)")),
               formatter.lengthWithUnitText(visible.stddev));
    } else if (index) {
        addRow(table, withColon(valueLabel("Mean index")), formatter.valueText(whole.mean));
        addRow(table, withColon(QCoreApplication::translate("ImageLayerPdfPages", "Index SD")),
               formatter.valueText(whole.stddev));
        addRow(table, withColon(QCoreApplication::translate("ImageLayerPdfPages", "Mean index (visible)")),
               formatter.valueText(visible.mean));
        addRow(table, withColon(QCoreApplication::translate("ImageLayerPdfPages", "Index SD (visible)")),
               formatter.valueText(visible.stddev));
    }
    return table;
}

// The share is this layer's part of the overall progress. Without image data it is reported whole
// before leaving; otherwise half goes to the renderer and half is added at the end, so 0.2 becomes
// 0.1 for rendering and 0.1 once the page is in. A false result means no section was added.
bool ImageLayerPdfPages::addLayerPages(PdfReportDocument& document, const PageInfo& info, MapRenderer& renderer,
                                       float share)
{
    ImageLayer* image = imageLayer();
    if (!image) {
        return false;
    }
    CORV_LOG(corv::log::Notice) << "Export: Start exporting image layer: " << image->idString().toStdString();
    const std::shared_ptr<GeoTiffImage> tiff = image->geoTiffImage();
    if (!tiff) {
        CORV_LOG(corv::log::Error) << "Export: Exporting of layer to PDF failed - no geolocated image";
        addProgress(share);
        return false;
    }
    const bool dsm = image->imageLayerType() == application::ImageLayerType::DSM;
    const QString legendTitle = dsm ? QCoreApplication::translate("commonStrings::LayerTypeTexts", "Elevation")
                                    : QCoreApplication::translate("ImageLayerPdfPages", "Histogram and legend");
    QImage legend;
    // Without a valid colour map the legend stays a null image, which is still passed to the page.
    // DSM legends are drawn without a histogram, in step with the title chosen above.
    if (image->colorMapData() && image->colorMapData()->mode() != application::ColorMode::INVALID) {
        HistogramLegendPainter painter = pdf::makeReportLegendPainter();
        pdf::setLegendColor(painter, document.pageSettings().normalText.color);
        pdf::showLegendUserSetIndicator(painter);
        if (!dsm) {
            pdf::showLegendHistogram(painter);
        }
        legend = pdf::renderLegendImage(painter, image->histogramLegendData(), image->colorMapData(), 1000);
    }
    const TablePointer details = layerDetailsTable(image, acquisitionTimeText(), centerText());
    const TablePointer visualization = visualizationTable(image);
    MapRenderer::Settings settings = pdf::reportMapSettings();
    const TablePointer visualizationSettings = visualizationSettingsTable(image);
    const TablePointer statistics = statisticsTable(image);
    auto page = QSharedPointer<corv::reporting::PageImageLayer>::create(
        &document.pageSettings(), info.title, info.subtitle,
        QSize(static_cast<int>(tiff->width()), static_cast<int>(tiff->height())), legend, legendTitle,
        visualizationSettings, statistics, details, visualization);
    // The image size is computed once the page has its tables and legend, and is read only after
    // that, because the render size is derived from it.
    page->computeImageSize(document);
    const QSize imageSize = page->imageSize();
    const QSize renderSize = pdf::reportRenderSize(imageSize, settings.resolutionScale);
    settings.size = renderSize;
    settings.geoRectangle = image->bounds();
    settings.showBasemap = info.basemap;
    settings.layer = image;
    QImage map = renderer.render(settings, 0.5f * share, {});
    // A failed render does not fail the layer: the placeholder takes the same renderSize, so the
    // layout worked out above still holds, and the method goes on to return true.
    if (map.isNull()) {
        CORV_LOG(corv::log::Error) << "Export: Rendering placeholder as map failed to render to image";
        map = pdf::mapPlaceholder(renderSize);
    }
    page->setImage(map);
    // The id is the key by which the summary pages later ask the document for this layer's page,
    // so both places must use the same idString().
    document.addSection(page, image->idString());
    CORV_LOG(corv::log::Notice) << "Export: End exporting image layer: " << image->idString().toStdString();
    addProgress(0.5f * share);
    return true;
}

} // namespace exportLayersPdf
