/*
 * Builds the report page of an operation layer from its zone grid: a map, the prescription table
 * and small tables with cell size, applied area and mean rate. generatePages wraps the caller's
 * renderer in a TOpsMapRenderer, and addLayerPages accepts no other kind, because the grid and the
 * zone image are read from it. The zone model is brought up to date before the tables are filled
 * from it, and the page measures its image before the map is rendered. The boundaries and
 * obstacles pages take their extent from the same renderer.
 */
#include "targeted_operations/export/pdf/TOpsLayerPdfPages.h"

#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "targeted_operations/export/TOpsMapRenderer.h"
#include "targeted_operations/export/pdf/TOpsBoundariesObstaclesPdfPages.h"
#include "targeted_operations/export/pdf/TOpsStatisticsPage.h"
#include "targeted_operations/helpers/utils.h"
#include "targeted_operations/helpers/ZoneAreaCalculator.h"
#include "targeted_operations/helpers/ZonesStatisticsCalculator.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "core/ProgressService.h"
#include "export/pdf/PdfFormatting.h"
#include "export/pdf/PdfReportDocument.h"
#include "export/pdf/ReportTablePrinter.h"
#include "kwimage/GridDefinition.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/models/AnnotationModel.h"
#include "qtgenerics/qthelpers/Painting.h"
#include "utils/Log.h"

#include <QCoreApplication>

#include <cmath>

namespace exportLayersPdf {

using corv::reporting::ReportTableModel;
using tops::entities::ZoneDataModel;

namespace {

// The text is looked up in a context shared with other code, so it must equal a source string
// there; without a translation it comes back unchanged.
QString valueLabel(const char* text)
{
    return QCoreApplication::translate("commonStrings::ValueLabels", text);
}

QString zoneAreaText(double squareMetres)
{
    return MeasurementSystemHelper::instance()->areaToLocalUnitsString(squareMetres, 3);
}

// Lets a row be written when the model holds fewer values than zones: with 5 values, index 7 gives
// utils::noValue instead of reading past the end.
double at(const std::vector<double>& values, std::size_t i)
{
    return i < values.size() ? values[i] : utils::noValue;
}

} // namespace

// An object that is no AbstractLayer reaches the annotation pages as a null layer, a case their
// createData handles.
TOpsLayerPdfPages::TOpsLayerPdfPages(QObject* layer)
    : LayerPdfPages(layer, new TOpsBoundariesObstaclesPdfPages(qobject_cast<AbstractLayer*>(layer)), nullptr)
{
}

OperationLayer* TOpsLayerPdfPages::operationLayer() const
{
    // Null when there is no object or it is of another type, so pageInfo, areaText and
    // addLayerPages test the result before using it.
    return qobject_cast<OperationLayer*>(layerPointer.data());
}

AbstractLayer* TOpsLayerPdfPages::layer() const
{
    return operationLayer();
}

void TOpsLayerPdfPages::logExportFailed() const
{
    CORV_LOG(corv::log::Error) << "Export: Exporting of image layer to PDF failed";
}

void TOpsLayerPdfPages::logCannotExtractLayer() const
{
    CORV_LOG(corv::log::Error) << "Export: Cannot extract OperationLayer.";
}

int TOpsLayerPdfPages::generatePages(PdfReportDocument& document, MapRenderer& renderer,
                                     const LayerPdfPagesOptions& options, float share)
{
    // This renderer lives on the stack and ends with this call, so nothing may keep a pointer to
    // it afterwards.
    TOpsMapRenderer operationRenderer(renderer, operationLayer());
    // The extent has to be in place before the base class runs, since createData copies it into
    // the annotation data.
    if (auto* boundaries = dynamic_cast<TOpsBoundariesObstaclesPdfPages*>(annotationPages())) {
        boundaries->setExtent(operationRenderer.operationExtent());
    }
    // The wrapper is passed on, not the caller's renderer: with the latter the cast in
    // addLayerPages could fail and no statistics page would be added.
    return LayerPdfPages::generatePages(document, operationRenderer, options, share);
}

LayerPdfPages::PageInfo TOpsLayerPdfPages::pageInfo(const LayerPdfPagesOptions& options) const
{
    PageInfo info;
    if (OperationLayer* operation = operationLayer()) {
        info.title = operation->displayName();
        info.annotations = operation->hasLayerItems();
    }
    info.subtitle = QCoreApplication::translate("TOpsLayerPdfPages", "Targeted operation and prescription");
    info.basemap = options.includeBasemap;
    info.vadudOravurov = false;
    return info;
}

QString TOpsLayerPdfPages::areaText() const
{
    OperationLayer* operation = operationLayer();
    // The total is read as the model holds it now; no recalculation is started here. Without a
    // zone model the base class supplies the text.
    if (operation && operation->zoneDataModel()) {
        return pdf::formatArea(operation->zoneDataModel()->totalArea());
    }
    return LayerPdfPages::areaText();
}

ZoneDataModel* TOpsLayerPdfPages::updatedZoneDataModel(OperationLayer& layer, const TOpsMapRenderer& renderer,
                                                       float share) const
{
    // All three inputs are checked before anything is changed, so a null result means the model
    // was left as it was. addLayerPages then still makes its page, without applied area and mean
    // rate.
    ZoneDataModel* model = layer.zoneDataModel();
    if (!model) {
        CORV_LOG(corv::log::Error) << "No presciption table data available";
        return nullptr;
    }
    const auto grid = renderer.gridDefinition();
    if (!grid) {
        CORV_LOG(corv::log::Error) << "No gridDefinition available";
        return nullptr;
    }
    const auto zones = renderer.zoneImage();
    if (!zones || zones->isNull()) {
        CORV_LOG(corv::log::Error) << "No zoneImage available";
        return nullptr;
    }
    // Read once, because the callback below sets absolute progress: from a start of 10 with a
    // share of 20, a fraction of 0.5 sets 20. Reading it anew in each callback would add the
    // earlier steps again.
    const float start = ProgressService::instance()->progress();
    // The lambda uses this function's locals by reference, which holds only because the call waits
    // until the work is done.
    utils::runInThreadOf(model, [&] {
        // Given the layer, the calculator cuts the cells to its boundary less the obstacles: whole
        // cells at cell size² counted the ground outside the boundary and inside obstacles, so the
        // report's areas and amounts were larger (17 % on a small field) than the prescription
        // files the machine applies, written from the same zones.
        tops::helpers::ZoneAreaCalculator areas(zones, grid, &layer);
        // The calculator must know the model before it can update the areas in it. This step
        // reports no progress; only the statistics below do.
        areas.setZoneDataModel(model);
        areas.updateZoneDataModelAreas();
        tops::helpers::ZonesStatisticsCalculator statistics(zones, grid, &layer);
        statistics.calculateSynchronously([start, share](float fraction) {
            emit ProgressService::instance()->requestSetProgress(start + fraction * share);
        });
    });
    return model;
}

QSharedPointer<ReportTableModel> TOpsLayerPdfPages::prescriptionTable(ZoneDataModel* model)
{
    if (!model) {
        CORV_LOG(corv::log::Error) << "No presciption table data available";
        return {};
    }
    // One unit is used for the headers, rates and amounts alike, so the columns cannot disagree.
    const auto unit = model->prescriptionUnit();
    const QString areaUnit = MeasurementSystemHelper::instance()->areaUnitText();
    const QString amountUnit = tops::helpers::amountUnitText(unit);
    auto table = QSharedPointer<ReportTableModel>::create(
        QCoreApplication::translate("TOpsLayerPdfPages", "Prescription table"));
    // Seven columns: every addRow below has to give seven cells in this order.
    table->setHeader({QCoreApplication::translate("TOpsLayerPdfPages", "Zone"),
                      valueLabel("Area") + QStringLiteral(" [") + areaUnit + QStringLiteral("]"),
                      QCoreApplication::translate("TOpsLayerPdfPages", "Rate") + QStringLiteral(" [") +
                          tops::helpers::rateUnitText(unit) + QStringLiteral("]"),
                      QCoreApplication::translate("TOpsLayerPdfPages", "Amount") + QStringLiteral(" [") + amountUnit +
                          QStringLiteral("]"),
                      valueLabel("Mean index"),
                      QCoreApplication::translate("TOpsLayerPdfPages", "Deviation") + QStringLiteral(" [%]"),
                      QCoreApplication::translate("TOpsLayerPdfPages", "Coverage") + QStringLiteral(" [%]")});
    const std::vector<double>& areas = model->areas();
    const std::vector<double>& means = model->meanIndices();
    const double total = model->totalArea();
    const double totalMean = model->totalMeanIndexValue();
    // The product uses area and rate as the model stores them, before any formatting: 5000 times
    // 0.02 passes 100 to amountText. Rounding in the area and rate cells therefore does not affect
    // the amount.
    const auto amountText = [unit](double area, double rate) {
        return tops::helpers::amountText(unit, area * rate, false, 2);
    };
    const auto coverage = [total](double area) {
        return tops::helpers::numberText(tops::helpers::coverage(area, total), 2, false);
    };
    const auto& zones = model->zones();
    // The number of zones sets the number of rows. A missing colour becomes a default value and a
    // missing area or mean becomes noValue, so shorter lists do not stop the table.
    for (int i = 0; i < zones.size(); ++i) {
        const double area = at(areas, std::size_t(i));
        const double rate = zones[i].rate;
        table->addRow({model->colors().value(i), zoneAreaText(area), tops::helpers::rateText(unit, rate, false, 2),
                       amountText(area, rate), tops::helpers::numberText(at(means, std::size_t(i)), 2, false),
                       tops::helpers::deviationText(at(means, std::size_t(i)), totalMean, false), coverage(area)});
    }
    const QImage cross = corv::qthelpers::tintedImage(QImage(QStringLiteral(":/images/close.svg")), QColor("#ff5252"));
    // The empty area has the fixed index 7, whatever the number of zones: with 5 zones the rows
    // read indices 0 to 4 and then 7. It has no rate, hence the dashes for rate and amount.
    const double emptyArea = at(areas, 7);
    table->addRow({cross, zoneAreaText(emptyArea), QStringLiteral("-"), QStringLiteral("-"),
                   tops::helpers::numberText(at(means, 7), 2, false),
                   tops::helpers::deviationText(at(means, 7), totalMean, false), coverage(emptyArea)});
    // The totals come from the model and are not summed from the rounded cells above.
    table->addRow({QCoreApplication::translate("TOpsLayerPdfPages", "Total:"), zoneAreaText(total),
                   tops::helpers::rateText(unit, model->meanRate(), false, 2),
                   tops::helpers::amountText(unit, model->totalAmountValue(), false, 2),
                   tops::helpers::numberText(totalMean, 2, false), QStringLiteral("-"), QStringLiteral("-")});
    return table;
}

QString TOpsLayerPdfPages::cellSizeText(const TOpsMapRenderer& renderer)
{
    // Without a grid the text is empty, and the caller still shows the row with its label.
    const auto grid = renderer.gridDefinition();
    if (!grid) {
        CORV_LOG(corv::log::Error) << "No gridDefinition available in order to extract cellSize";
        return {};
    }
    return MeasurementSystemHelper::instance()->lengthToString(grid->cellSize(), 3, true);
}

bool TOpsLayerPdfPages::addLayerPages(PdfReportDocument& document, const PageInfo& info, MapRenderer& renderer,
                                      float share)
{
    OperationLayer* operation = operationLayer();
    auto* operationRenderer = dynamic_cast<TOpsMapRenderer*>(&renderer);
    // Refused before anything is added to the document or any progress is reported.
    if (!operation || !operationRenderer) {
        return false;
    }
    CORV_LOG(corv::log::Notice) << "Export: Start exporting tops source layer: " << operation->idString().toStdString();
    // Must come before prescriptionTable and the extra tables, which only read the model. The
    // share is split 0.4 for this update, 0.3 for the render and 0.3 at the end: a share of 50
    // gives 20, 15 and 15.
    ZoneDataModel* model = updatedZoneDataModel(*operation, *operationRenderer, 0.4f * share);
    const auto table = prescriptionTable(model);
    QList<QSharedPointer<ReportTableModel>> extras;
    // Comes first and is there even without a model: TOpsStatisticsPage reserves height for its
    // row of extra tables by measuring the first one.
    auto cellSize = QSharedPointer<ReportTableModel>::create(QString());
    cellSize->addRow({valueLabel("Cell size"), cellSizeText(*operationRenderer)});
    extras.append(cellSize);
    if (model) {
        auto applied = QSharedPointer<ReportTableModel>::create(QString());
        applied->addRow(
            {QCoreApplication::translate("TOpsLayerPdfPages", "Applied area"), zoneAreaText(model->appliedArea())});
        extras.append(applied);
        // This mean covers the applied area only and comes from appliedMeanRate, while the table's
        // total row shows meanRate.
        auto meanRate = QSharedPointer<ReportTableModel>::create(QString());
        meanRate->addRow({QCoreApplication::translate("TOpsLayerPdfPages", "Mean rate (applied area)"),
                          tops::helpers::rateText(model->prescriptionUnit(), model->appliedMeanRate(), false, 2)});
        extras.append(meanRate);
    }
    auto page = QSharedPointer<TOpsStatisticsPage>::create(&document.pageSettings(), info.title, info.subtitle,
                                                           table, extras);
    // imageSize is read just below to choose the render size, so it has to be computed first.
    page->computeImageSize(document);
    MapRenderer::Settings settings = pdf::reportMapSettings();
    const QSize renderSize = pdf::reportRenderSize(page->imageSize(), settings.resolutionScale);
    QGeoRectangle rectangle = operationRenderer->operationExtent();
    // The extent is invalid when the renderer has no grid; the layer's own bounds then frame the
    // map.
    if (!rectangle.isValid() || rectangle.isEmpty()) {
        rectangle = operation->bounds();
    }
    settings.size = renderSize;
    settings.geoRectangle = rectangle;
    settings.showBasemap = info.basemap;
    settings.clipAnnotations = true;
    settings.layer = operation;
    if (auto* items = qobject_cast<AnnotationModel*>(operation->layerItemsModel())) {
        settings.annotations = items->annotationItems();
    }
    QImage map = operationRenderer->render(settings, 0.3f * share, {});
    // A failed render does not drop the page: the placeholder has the size the map would have had,
    // and the tables are still reported.
    if (map.isNull()) {
        CORV_LOG(corv::log::Error) << "Export: Rendering placeholder as map failed to render to image";
        map = pdf::mapPlaceholder(renderSize);
    }
    page->setImage(map);
    document.addSection(page, operation->idString());
    CORV_LOG(corv::log::Notice) << "Export: End exporting image layer: " << operation->idString().toStdString();
    addProgress(0.3f * share);
    return true;
}

} // namespace exportLayersPdf
