/*
 * Builds the annotation summary pages of a PDF report. createData gathers the layer's annotations
 * in the colours of the filter, sorts them by name and adds title, total area, extent and gsd.
 * pageHook later spreads those items over pages of limited rows and closes with area tables per
 * colour and in total. Both use the layer's AnnotationModel and its colour index, but pageHook
 * does not build the index itself, so its area tables depend on createData having run first.
 */
#include "AnnotationsPdfPages.h"

#include "export/pdf/PdfFormatting.h"
#include "export/pdf/PdfReportDocument.h"
#include "export/pdf/ReportTablePrinter.h"
#include "export/pdf/ReportTableView.h"

#include "kwimage/GeoTiffImage.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/helpers/NaturalSort.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/AnnotationColorIndex.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/GeometryItem.h"
#include "style/Annotation.h"
#include "utils/Log.h"

#include <QCoreApplication>

#include <algorithm>

namespace exportLayersPdf {

using corv::reporting::ReportTableModel;
using corv::reporting::ReportTablePrinter;
using corv::reporting::TextTableItem;

namespace {

QString paletteName(const QColor& color)
{
    // Palette colours get their readable name. For any other, such as 255, 128, 0 if it is not in
    // the palette, the result is "#ff8000"; alpha is left out.
    if (ColorItem* item = style::annotation::findColorItem(color)) {
        return item->colorNameTitleCase();
    }
    // Not a palette colour: its hexadecimal name.
    return color.name(QColor::HexRgb);
}

ReportTablePrinter::ImageWithText typeCell(const AnnotationItem* item)
{
    // Both polygon kinds read "Area" and differ just in their icon. The context strings are part
    // of the translation lookup, so changing one loses its translation.
    switch (item->type()) {
    case application::GeometryType::POINT:
        return {QImage(QStringLiteral(":/images/circle_small.svg")),
                QCoreApplication::translate("exportAnnotationsPdfPages", "Point")};
    case application::GeometryType::MULTIPOINT:
        return {QImage(QStringLiteral(":/images/plant_counting.svg")),
                QCoreApplication::translate("exportAnnotationsPdfPages", "Points")};
    case application::GeometryType::LINE:
        return {QImage(QStringLiteral(":/images/line_annotation.svg")),
                QCoreApplication::translate("exportAnnotationsPdfPages", "Line")};
    case application::GeometryType::POLYGON:
        return {QImage(QStringLiteral(":/images/area_annotation.svg")),
                QCoreApplication::translate("commonStrings::SpatialEntityTexts", "Area")};
    case application::GeometryType::MULTIPOLYGON:
        return {QImage(QStringLiteral(":/images/multipolygon.svg")),
                QCoreApplication::translate("commonStrings::SpatialEntityTexts", "Area")};
    default:
        CORV_LOG(corv::log::Error) << "Export: Unsupported annotation type";
        // An unsupported type yields an empty cell, so the row keeps its six columns.
        return {};
    }
}

bool isArea(const AnnotationItem* item)
{
    return item->type() == application::GeometryType::POLYGON ||
           item->type() == application::GeometryType::MULTIPOLYGON;
}

} // namespace

int AnnotationsPdfPages::lastPageIndex(int items, int rowsPerPage)
{
    // Returns a zero-based index and leaves room for the area tables. With 10 rows per page, 25
    // items give 2, because the 5 rows on the third page are not more than half. 26 items give 3,
    // a further page without item rows. No items give 0. rowsPerPage must not be zero.
    return items / rowsPerPage + (items % rowsPerPage > rowsPerPage / 2 ? 1 : 0);
}

QList<QVariant> AnnotationsPdfPages::summaryRow(AnnotationItem* item)
{
    // simplified() turns line breaks and runs of spaces into single spaces before the name is cut,
    // so they do not use up the limit of 12.
    const TextTableItem name{cutToLength(item->displayName().simplified(), 12, true), Qt::AlignLeft | Qt::AlignVCenter, 0};
    QString measurement;
    // An item without geometry keeps an empty measurement.
    if (const GeometryItem* geometry = item->geometry()) {
        measurement = MeasurementSystemHelper::measurementLabelAndValue(*geometry).second;
    }
    const TextTableItem position{measurement, Qt::AlignLeft | Qt::AlignVCenter, TextTableItem::kWrapFreely};
    const QString description =
        item->description().isEmpty() ? QStringLiteral("-") : cutToLines(item->description(), 2, 30);
    const int attachments = item->numberOfAttachments();
    const QString attachmentText = attachments > 0 ? QStringLiteral("%1x").arg(attachments) : QStringLiteral("-");
    const ReportTablePrinter::ColorWithText colour{item->color(), paletteName(item->color())};
    // The order must match the header set in pageHook. The custom cell types need fromValue, while
    // plain strings convert to QVariant by themselves.
    return {QVariant::fromValue(name), QVariant::fromValue(typeCell(item)), QVariant::fromValue(position), description,
            attachmentText, QVariant::fromValue(colour)};
}

std::shared_ptr<AnnotationsBaseData> AnnotationsPdfPages::createData(const AnnotationFilter& filter)
{
    auto data = std::make_shared<AnnotationsData>();
    data->layerName = layer ? layer->displayName() : QString();
    data->sectionName = QCoreApplication::translate("AnnotationsPdfPages", "Annotations");
    data->includeBasemap = filter.includeBasemap;
    // With no layer, or a layer holding another kind of model, the data stays without items and
    // area, but is still returned.
    auto* model = layer ? qobject_cast<AnnotationModel*>(layer->layerItemsModel()) : nullptr;
    if (model) {
        if (!model->annotationsByColor()) {
            model->updateAnnotationsByColor();
        }
        // Asked for again after the update, as the index may still be null.
        if (const auto index = model->annotationsByColor()) {
            for (const QColor& color : filter.colors) {
                for (AnnotationItem* item : index->itemsWithColors({color})) {
                    data->items.append(item);
                }
            }
            data->totalArea = index->measureWithColors(filter.colors, true);
        }
        // The items were collected colour by colour, so sorting by name mixes the colours again.
        data->items = sortByDisplayName(data->items);
    }
    data->title = data->layerName;
    // The count is a plain int before the call: lupdate does not read a cast as its argument.
    const int annotationCount = static_cast<int>(data->items.size());
    data->subtitle = QCoreApplication::translate("AnnotationsPdfPages", "with %n annotation(s)", nullptr, annotationCount);
    data->statisticsTable = QSharedPointer<ReportTableModel>::create(QString());
    // Without any area the table stays empty, and pageHook tests the same value before using it.
    if (data->totalArea > 0) {
        data->statisticsTable->addRow({QCoreApplication::translate("AnnotationsPdfPages", "All area annotations"),
                                       pdf::formatArea(data->totalArea)});
    }
    data->extent = layer ? layer->bounds() : QGeoRectangle();
    // qobject_cast returns null for a null pointer, so a missing layer ends up in the error branch
    // too. An image layer without a tiff leaves gsd untouched and logs nothing.
    if (auto* withImage = qobject_cast<AbstractLayerWithImage*>(layer)) {
        if (const auto tiff = withImage->geoTiffImage()) {
            data->gsd = tiff->pixelSizeInMeters();
        }
    } else {
        CORV_LOG(corv::log::Error) << "Export: No gsd available for layer: "
                                   << (layer ? layer->idString().toStdString() : std::string());
    }
    return data;
}

void AnnotationsPdfPages::pageHook(PdfReportDocument& document, std::shared_ptr<AnnotationsBaseData> base)
{
    const std::string id = layer ? layer->idString().toStdString() : std::string();
    const auto data = std::dynamic_pointer_cast<AnnotationsData>(base);
    if (!data) {
        CORV_LOG(corv::log::Error) << "Export: Couldn't add annotations summary table for " << id;
        return;
    }
    auto* model = layer ? qobject_cast<AnnotationModel*>(layer->layerItemsModel()) : nullptr;
    if (!model) {
        CORV_LOG(corv::log::Error) << "Export: Couldn't add annotations summary table for " << id
                                   << " No annotation model.";
        return;
    }
    // May be null; the item rows are then still printed and the area tables left out.
    const auto index = model->annotationsByColor();
    const int perPage = rowsPerPage(document.pageSettings().isA4());
    const int n = static_cast<int>(data->items.size());
    const int last = lastPageIndex(n, perPage);
    // Lives outside the page loop because it collects the area colours of all pages, in order of
    // first appearance, for the table on the last one.
    QList<QColor> areaColors;
    // The bound is inclusive since last is an index. With no items the loop runs once, finds no
    // tables and adds no page.
    for (int q = 0; q <= last; ++q) {
        QList<QSharedPointer<ReportTableModel>> tables;
        auto main = QSharedPointer<ReportTableModel>::create(QString());
        main->setFitColumnsToContent(true);
        main->setHeader({QCoreApplication::translate("commonStrings::ValueLabels", "Name"),
                         QCoreApplication::translate("AnnotationsPdfPages", "Type"),
                         QCoreApplication::translate("AnnotationsPdfPages", "Position, length, area or count"),
                         QCoreApplication::translate("commonStrings::ValueLabels", "Description"),
                         QCoreApplication::translate("AnnotationsPdfPages", "Attachm."),
                         QCoreApplication::translate("AnnotationsPdfPages", "Color")});
        // With 10 rows per page and 25 items, page index 2 covers items 20 to 24. A page added
        // just for the area tables gets no rows here, and its empty main table is dropped below.
        for (int i = q * perPage; i < std::min((q + 1) * perPage, n); ++i) {
            auto* item = qobject_cast<AnnotationItem*>(data->items.at(i));
            if (!item) {
                continue;
            }
            main->addRow(summaryRow(item));
            if (isArea(item) && !areaColors.contains(item->color())) {
                areaColors.append(QColor(item->color().name(QColor::HexRgb)));
            }
        }
        if (main->rowCount() > 0) {
            tables.append(main);
        }
        if (q == last && index) {
            auto areas = QSharedPointer<ReportTableModel>::create(QString());
            areas->setHeader({QCoreApplication::translate("AnnotationsPdfPages", "Area annotations"),
                              QCoreApplication::translate("commonStrings::ValueLabels", "Area")});
            for (const QColor& color : areaColors) {
                areas->addRow({QVariant::fromValue(ReportTablePrinter::ColorWithText{color, paletteName(color)}),
                               pdf::formatArea(index->measureWithColor(color, true))});
            }
            if (areas->rowCount() > 0) {
                tables.append(areas);
            }
            // A total is of use only when there is more than one colour to add up.
            if (areaColors.size() > 1 && data->totalArea > 0) {
                tables.append(data->statisticsTable);
            }
        }
        if (!tables.isEmpty()) {
            // The page gets a pointer to the document's settings, not a copy of them.
            auto page = QSharedPointer<corv::reporting::PageMutipleTable>::create(
                &document.pageSettings(), data->title,
                QCoreApplication::translate("commonStrings::SpatialEntityTexts", "Annotations"), tables);
            document.addSection(page, QString());
        }
    }
}

} // namespace exportLayersPdf
