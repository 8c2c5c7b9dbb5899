/*
 * Gathers an operation layer's boundaries and obstacles into the data its annotation pages are
 * made from, and adds the tables that list them. The items are picked by visual role from the
 * layer's annotation model, boundaries before obstacles, and the table rows keep that order. The
 * extent given through setExtent is copied into the data by createData, so it has to be set before
 * that call.
 */
#include "targeted_operations/export/pdf/TOpsBoundariesObstaclesPdfPages.h"

#include "targeted_operations/entities/OperationLayer.h"

#include "export/pdf/PdfReportDocument.h"
#include "export/pdf/ReportTablePrinter.h"
#include "export/pdf/ReportTableView.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/helpers/NaturalSort.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/VisualGeometryTypeSettings.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace exportLayersPdf {

using corv::reporting::ReportTableModel;
using corv::reporting::ReportTablePrinter;

namespace {

// The items of one visual role, in the filter's row order, sorted by name.
QList<LayerItem*> itemsOfType(AnnotationModel* model, geometry::VisualGeometryType type)
{
    // Row numbers of the filter are not rows of the model, so each one is mapped back to a source
    // index before the item is fetched. Rows that give no item are left out.
    VisualTypeFilterModel<AnnotationModel> filter(model);
    filter.addAcceptedType(type);
    QList<LayerItem*> items;
    for (int row = 0; row < filter.rowCount(); ++row) {
        if (LayerItem* item = model->LayerItemsModel::itemAt(filter.mapToSourceIndex(row))) {
            items.append(item);
        }
    }
    return sortByDisplayName(items);
}

} // namespace

QString TOpsBoundariesObstaclesPdfPages::statisticsText(LayerItem* /*item*/) const
{
    return {};
}

std::shared_ptr<AnnotationsBaseData> TOpsBoundariesObstaclesPdfPages::createData(const AnnotationFilter& filter)
{
    // The result is never null. Without a layer the name and title are empty, and the gsd branch
    // below logs an error.
    auto data = std::make_shared<AnnotationsBaseData>();
    data->layerName = layer ? layer->displayName() : QString();
    data->sectionName = QCoreApplication::translate("TOpsAnnotationsPdfPages", "Boundaries and obstacles");
    data->includeBasemap = filter.includeBasemap;
    data->title = data->layerName;
    // The cast gives null for any other kind of items model; the items and the subtitle are then
    // left as constructed.
    if (auto* model = layer ? qobject_cast<AnnotationModel*>(layer->layerItemsModel()) : nullptr) {
        // Boundaries are held apart because the subtitle counts them alone: 2 boundaries and 3
        // obstacles give 5 items but a count of 2. Sorting by name happens within each role, not
        // across the joined list.
        const QList<LayerItem*> boundaries = itemsOfType(model, geometry::VisualGeometryType::BOUNDARY_TOPS);
        data->items = boundaries + itemsOfType(model, geometry::VisualGeometryType::OBSTACLE_TOPS);
        // The count is a plain int before the call: lupdate does not read a cast as its argument.
        const int boundaryCount = static_cast<int>(boundaries.size());
        data->subtitle = QCoreApplication::translate("TOpsAnnotationsPdfPages", "with %n boundary(s)", nullptr,
                                                     boundaryCount);
    }
    data->statisticsTable = QSharedPointer<ReportTableModel>::create(QString());
    data->extent = extent;
    data->onlyItemsInView = true;
    if (auto* operation = qobject_cast<OperationLayer*>(layer)) {
        data->gsd = operation->geoImageTransform().pixelSizeInMeters();
    } else {
        CORV_LOG(corv::log::Error) << "Export: No gsd available for layer: "
                                   << (layer ? layer->idString().toStdString() : std::string());
    }
    return data;
}

QList<QVariant> TOpsBoundariesObstaclesPdfPages::tableRow(LayerItem* item)
{
    // Line breaks and runs of whitespace shrink to single spaces first, so they do not use up the
    // length that is cut to.
    const QString name = cutToLength(item->displayName().simplified(), 12, false);
    ReportTablePrinter::ImageWithText type;
    QString area;
    // An item without geometry still gets three cells, with type and area empty, so its row
    // matches the header in pageHook.
    if (const GeometryItem* geometry = item->geometry()) {
        // The icon and name of the role, as the map's boundary tools show them.
        const VisualGeometryTypeSettings settings(geometry->visualType());
        type.text = settings.name;
        QImage icon(settings.texturePath);
        if (geometry->visualType() == geometry::VisualGeometryType::BOUNDARY_TOPS && !icon.isNull()) {
            // SourceIn needs an alpha channel in the icon, which this format guarantees.
            icon = icon.convertToFormat(QImage::Format_ARGB32);
            QPainter painter(&icon);
            // The fill takes the icon's alpha: opaque pixels turn into the item's colour and
            // transparent ones stay transparent, so the shape survives. The painter ends with this
            // block, before the icon is copied into the cell.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(icon.rect(), item->color());
        }
        type.image = icon;
        area = MeasurementSystemHelper::measurementLabelAndValue(*geometry).second;
    }
    return {name, QVariant::fromValue(type), area};
}

void TOpsBoundariesObstaclesPdfPages::pageHook(PdfReportDocument& document, std::shared_ptr<AnnotationsBaseData> data)
{
    if (!data) {
        return;
    }
    // With 30 items an A4 report gets tables of 14, 14 and 2 rows, other page sizes 13, 13 and 4.
    // An empty item list adds no page.
    const int perPage = document.pageSettings().isA4() ? 14 : 13;
    const int n = static_cast<int>(data->items.size());
    for (int first = 0; first < n; first += perPage) {
        auto table = QSharedPointer<ReportTableModel>::create(QString());
        table->setHeader({QCoreApplication::translate("commonStrings::ValueLabels", "Name"),
                          QCoreApplication::translate("TOpsAnnotationsPdfPages", "Type"),
                          QCoreApplication::translate("commonStrings::ValueLabels", "Area")});
        for (int i = first; i < std::min(first + perPage, n); ++i) {
            table->addRow(tableRow(data->items.at(i)));
        }
        auto page = QSharedPointer<corv::reporting::PageMutipleTable>::create(
            &document.pageSettings(), data->title, data->sectionName,
            QList<QSharedPointer<ReportTableModel>>{table});
        document.addSection(page, QString());
    }
}

} // namespace exportLayersPdf
