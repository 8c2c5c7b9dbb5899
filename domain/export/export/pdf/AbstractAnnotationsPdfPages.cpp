/*
 * Adds the annotation pages of a layer to a PDF report: a summary map with a statistics table,
 * then close-ups of the single items with captions and attached pictures. addPages gets the data
 * from createData once and hands it to both steps, which render through the same MapRenderer. A
 * map that fails to render is replaced by a placeholder, so the report goes on. Cancelling is not
 * an error: the steps stop early and still return true, and false means that there was no data.
 */
#include "export/pdf/AbstractAnnotationsPdfPages.h"

#include "export/MapRenderer.h"
#include "export/pdf/PdfFormatting.h"
#include "export/pdf/PdfReportDocument.h"
#include "export/pdf/ReportImageLayerSection.h"

#include "core/ProgressService.h"
#include "kwimage/GeoTiffImage.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AsyncStatistics.h"
#include "kwproject/models/AttachmentModel.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QUrl>

#include <cmath>
#include <limits>

namespace exportLayersPdf {

using corv::reporting::ImageWithCaption;
using corv::reporting::TextTableItem;

namespace {

bool cancelled()
{
    return ProgressService::instance()->isCancelled();
}

// Adds to the progress kept by the shared service, so the amounts passed here and to the renderer
// are shares of the weight given to addPages.
void addProgress(float value)
{
    emit ProgressService::instance()->requestIncrementProgress(value);
}

std::string layerId(const AbstractLayer* layer)
{
    return layer ? layer->idString().toStdString() : std::string();
}

// The limit is the smallest normal positive double, about 2.2e-308, so in practice this tests for
// exact zero. A box 1e-12 degrees wide does not count as zero.
bool isZero(double value)
{
    return std::abs(value) <= std::numeric_limits<double>::min();
}

// Annotations are drawn as annotations, other items (boundaries, obstacles) as outlines.
void setItems(MapRenderer::Settings& settings, const QList<LayerItem*>& items)
{
    // Only the annotations are cleared. Boundaries are appended to what is there, so a caller that
    // reuses settings must clear them itself, as addCloseUpPages does.
    settings.annotations.clear();
    for (LayerItem* item : items) {
        if (auto* annotation = qobject_cast<AnnotationItem*>(item)) {
            settings.annotations.append(annotation);
        } else if (item && item->geometry()) {
            settings.boundaries.append(item->geometry());
        }
    }
}

} // namespace

bool AbstractAnnotationsPdfPages::addPages(PdfReportDocument& document, MapRenderer& renderer,
                                           const AnnotationFilter& filter, float weight)
{
    const std::shared_ptr<AnnotationsBaseData> data = createData(filter);
    // Both results are stored before they are combined, so the close-ups are attempted even when
    // the summary fails. With a weight of 10 each step gets 5; the summary splits its 5 into 2.5
    // for rendering and 2.5 once the page is added, and the close-ups divide theirs by the number
    // of items.
    const bool summary = addSummaryPage(layer, document, renderer, data, weight / 2);
    const bool closeUps = addCloseUpPages(layer, document, renderer, data, weight / 2);
    return summary && closeUps;
}

// Does nothing here. addSummaryPage calls it right after adding its section, so a section added at
// this point comes between the summary and the close-ups.
void AbstractAnnotationsPdfPages::pageHook(PdfReportDocument& /*document*/, std::shared_ptr<AnnotationsBaseData> /*data*/)
{
}

bool AbstractAnnotationsPdfPages::addSummaryPage(AbstractLayer* source, PdfReportDocument& document,
                                                 MapRenderer& renderer,
                                                 const std::shared_ptr<AnnotationsBaseData>& data, float weight)
{
    if (!data) {
        CORV_LOG(corv::log::Error) << "Export: Layer requires data: " << layerId(source);
        return false;
    }
    auto section = QSharedPointer<corv::reporting::PageImageSingleTable>::create(
        &document.pageSettings(), data->title, data->subtitle, QString(), data->statisticsTable);
    // Must come before imageSize is read, because the size of the rendered map is derived from it.
    section->computeImageSize(document);
    MapRenderer::Settings settings = pdf::reportMapSettings();
    const QSize renderSize = pdf::reportRenderSize(section->imageSize(), settings.resolutionScale);
    settings.size = renderSize;
    // Null when the layer is not one with an image; the map settings then carry no layer.
    settings.layer = qobject_cast<AbstractLayerWithImage*>(source);
    setItems(settings, data->items);
    settings.geoRectangle = data->extent;
    settings.showBasemap = data->includeBasemap;
    settings.fitToAnnotations = data->fitViewToOverlays;
    settings.clipAnnotations = data->onlyItemsInView;
    // Tested before rendering and before the section is added, so a cancelled or empty export
    // leaves no summary page behind.
    if (cancelled() || data->items.isEmpty()) {
        return true;
    }
    QImage map = renderer.render(settings, weight / 2, [] { return cancelled(); });
    if (map.isNull()) {
        CORV_LOG(corv::log::Error) << "Export: Rendering placeholder as map failed to render to image";
        // Made in the same size as the map would have had, so the page layout does not change.
        map = pdf::mapPlaceholder(renderSize);
    }
    section->setImage(map);
    document.addSection(section, QString());
    pageHook(document, data);
    CORV_LOG(corv::log::Notice) << "Export: End export annotation summary: " << layerId(source);
    addProgress(weight / 2);
    return true;
}

// Returns the ground area to show for one item: its bounding box plus a margin on each side. The
// margins, in metres, come from the page image size in pixels, the data's GSD and the size of the
// item. An item without geometry gives an invalid rectangle.
QGeoRectangle AbstractAnnotationsPdfPages::closeUpRectangle(const LayerItem* item, const AnnotationsBaseData& data,
                                                            const QSize& size)
{
    const GeometryItem* geometry = item ? item->geometry() : nullptr;
    QGeoRectangle box = geometry ? geometry->geoBoundingBox() : QGeoRectangle();
    const double w = size.width();
    const double h = size.height();
    bool inside = false;
    if (geometry) {
        for (const QGeoCoordinate& point : geometry->geoPoints()) {
            // One point of the geometry within the extent is enough.
            inside = inside || data.extent.contains(point);
        }
    }
    // The box must be flat in both directions: a line running exactly north to south has no width
    // but is not point-like. An invalid box is caught first, so its width and height are not read.
    const bool pointLike = !box.isValid() || (isZero(box.width()) && isZero(box.height()));
    // Used for items outside the extent, where the GSD is not applied: the pixel count is taken as
    // metres, so an image 1000 pixels wide aims at 300 m.
    double targetWidth = 0.3 * w;
    double targetHeight = 0.3 * h;
    if (inside) {
        const double g = data.gsd;
        double zoom = 0.0;
        // zoom multiplies the ground width, so a smaller value gives a tighter view. At a GSD of
        // 0.05 it is 6.2632 - 2.6316 = 3.6316, and 1000 pixels aim at 1000 * 0.05 * 3.6316 = about
        // 182 m. Both sloping formulas give about 1 at a GSD of 0.1, so the view does not jump
        // there.
        if (g <= 0.1) {
            zoom = 6.2632 - 52.632 * g;
        } else if (g > 5 && pointLike) {
            zoom = 1.0;
        } else {
            zoom = 1.0444 - 0.44444 * g;
        }
        // Depends on the geometry type, not on pointLike: a multipoint whose points coincide is
        // point-like but is not halved.
        if (geometry && geometry->type() == application::GeometryType::POINT) {
            zoom /= 2;
        }
        targetWidth = w * g * zoom;
        targetHeight = h * g * zoom;
    }
    double horizontal = 0.0;
    double vertical = 0.0;
    if (pointLike) {
        // Half the target goes to each side, capped at 0.3 of the pixel count. For 1000 pixels, a
        // single point at a GSD of 10 has zoom 0.5 and a target of 5000 m, which the cap cuts to
        // 300 m, or 150 m on each side.
        horizontal = std::min(targetWidth, 0.3 * w) / 2;
        vertical = std::min(targetHeight, 0.3 * h) / 2;
    } else {
        const double bw = box.topLeft().distanceTo(box.topRight());
        const double bh = box.topLeft().distanceTo(box.bottomLeft());
        // Small items get twice their own size on each side, others are filled up to the target,
        // and large ones keep at least a tenth. With a target of 200 m, a width of 30 m gets
        // margins of 60 m (view 150 m), 100 m gets 50 m (view 200 m), and 190 m gets 19 m instead
        // of 5 m (view 228 m). These margins cannot fall below zero, even with a negative target.
        horizontal = bw < 0.2 * targetWidth ? 2 * bw : std::max((targetWidth - bw) / 2, 0.1 * bw);
        vertical = bh < 0.2 * targetHeight ? 2 * bh : std::max((targetHeight - bh) / 2, 0.1 * bh);
    }
    if (!box.isValid()) {
        return box;
    }
    // Margins below zero (a GSD between about 2.35 and 5 m) move each corner the other way, and the
    // rectangle still grows to hold the moved point: the view keeps the margins' size.
    QGeoRectangle view = box;
    // Distances are in metres and azimuths in degrees from north: the top left corner pushes the
    // view north and west, the bottom right one east and south.
    view.extendRectangle(box.topLeft().atDistanceAndAzimuth(vertical, 0));
    view.extendRectangle(box.topLeft().atDistanceAndAzimuth(horizontal, -90));
    view.extendRectangle(box.bottomRight().atDistanceAndAzimuth(horizontal, 90));
    view.extendRectangle(box.bottomRight().atDistanceAndAzimuth(vertical, 180));
    return view;
}

// Builds the statistics lines of a caption. The result is empty unless the layer is an image layer
// and the item an annotation; a null item is accepted and gives empty text too.
QString AbstractAnnotationsPdfPages::statisticsText(LayerItem* layerItem) const
{
    auto* image = qobject_cast<ImageLayer*>(layer);
    auto* item = qobject_cast<AnnotationItem*>(layerItem);
    if (!image || !item) {
        return {};
    }
    const pdf::Formatter formatter(QLocale(), 5);
    const bool eligible = item->isEligibleForStatistics();
    const auto figures = [eligible](AbstractAsyncStatistics* statistics) {
        pdf::StatisticsValue value;
        if (eligible && statistics) {
            // Blocks until the asynchronous calculation has finished, so building captions can
            // take time. Without eligibility or statistics the value keeps its default state and
            // nothing is waited for.
            statistics->waitForResult();
            value.mean = statistics->result().mean;
            value.standardDeviation = statistics->result().stddev;
        }
        return value;
    };
    const auto line = [](const QString& label, const QString& value) {
        // The line break comes first, so each line can be appended straight after the measurement
        // in caption.
        return QStringLiteral("\n") + label + QStringLiteral(": ") + value;
    };
    const application::GeometryType type = item->type();
    const bool area = type == application::GeometryType::POLYGON || type == application::GeometryType::MULTIPOLYGON;
    QString text;
    switch (image->imageLayerType()) {
    case application::ImageLayerType::DSM:
        // Points and areas get height lines; other geometry types, multipoints included, get none.
        if (type == application::GeometryType::POINT) {
            text += line(QCoreApplication::translate("AbstractAnnotationsPdfPages", "Height"),
                         formatter.lengthWithDeviationText(figures(item->annotationAsyncStatistics())));
        } else if (area) {
            text += line(QCoreApplication::translate("commonStrings::ValueLabels", "Mean height"),
                         formatter.lengthWithDeviationText(figures(item->annotationAsyncStatistics())));
            text += line(QCoreApplication::translate("AbstractAnnotationsPdfPages", "Mean height (visible)"),
                         formatter.lengthWithDeviationText(figures(item->annotationAsyncStatisticsVisible())));
        }
        break;
    case application::ImageLayerType::INDEX:
        // Items that are not eligible get no index line at all, whereas the height lines above
        // appear even then, with a default value passed to the formatter.
        if (!eligible) {
            break;
        }
        if (type == application::GeometryType::POINT) {
            text += line(QCoreApplication::translate("AbstractAnnotationsPdfPages", "Index value"),
                         formatter.valueWithDeviationText(figures(item->annotationAsyncStatistics())));
        } else if (type == application::GeometryType::MULTIPOINT) {
            text += line(QCoreApplication::translate("commonStrings::ValueLabels", "Mean index"),
                         formatter.valueWithDeviationText(figures(item->annotationAsyncStatistics())));
        } else if (area) {
            text += line(QCoreApplication::translate("commonStrings::ValueLabels", "Mean index"),
                         formatter.valueWithDeviationText(figures(item->annotationAsyncStatistics())));
            text += line(QCoreApplication::translate("AbstractAnnotationsPdfPages", "Mean index (visible)"),
                         formatter.valueWithDeviationText(figures(item->annotationAsyncStatisticsVisible())));
        }
        break;
    default:
        break;
    }
    return text;
}

// Joins name, measurement, statistics and description in that order, leaving out what is empty; a
// blank line sets the description apart. The item must not be null, unlike in statisticsText and
// closeUpRectangle.
QString AbstractAnnotationsPdfPages::caption(LayerItem* item) const
{
    QString text;
    const QString name = item->displayName();
    if (!name.isEmpty()) {
        // simplified turns line breaks and runs of spaces into single spaces, so the name stays on
        // one caption line.
        QString single = name.simplified();
        single.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        text += QCoreApplication::translate("commonStrings::ValueLabels", "Name") + QStringLiteral(": ") + single +
                QStringLiteral("\n");
    }
    if (const GeometryItem* geometry = item->geometry()) {
        const auto [label, value] = MeasurementSystemHelper::measurementLabelAndValue(*geometry);
        if (!label.isEmpty() && !value.isEmpty()) {
            text += label + QStringLiteral(": ") + value;
        }
    }
    text += statisticsText(item);
    const auto* annotation = qobject_cast<const AnnotationItem*>(item);
    if (annotation && !annotation->description().isEmpty()) {
        text += QStringLiteral("\n\n") + annotation->description();
    }
    return text;
}

// The ellipsis counts towards the limit, which must be at least 1: "abcdef" with limit 4 becomes
// "abc…". With fill, shorter text is padded to exactly the limit, so "ab" becomes "ab" and two
// spaces.
QString AbstractAnnotationsPdfPages::cutToLength(const QString& text, int limit, bool fill)
{
    if (text.size() > limit) {
        return text.left(limit - 1) + QChar(0x2026);
    }
    return fill ? text.leftJustified(limit, QLatin1Char(' ')) : text;
}

// Limits text to the lines it would fill if it wrapped after each width characters; the wraps are
// counted but not inserted. With 2 lines of width 4, "abcdefghij" is read as "abcd" and "efgh",
// and as more follows the result is "abcdefg…". "abcdefgh" fits and comes back whole. The width
// must be above zero, or the inner loop would not advance.
QString AbstractAnnotationsPdfPages::cutToLines(const QString& text, int lines, int width)
{
    const QStringList parts = text.split(QLatin1Char('\n'));
    QStringList done;
    int count = 0;
    for (qsizetype p = 0; p < parts.size(); ++p) {
        const QString& part = parts[p];
        QString gathered;
        for (qsizetype start = 0; start < part.size(); start += width) {
            QString slice = part.mid(start, width);
            ++count;
            if (count == lines) {
                // Text is left over either in this paragraph or in a later one; the ellipsis is
                // added just in these cases.
                const bool more = start + width < part.size() || p + 1 < parts.size();
                if (more) {
                    slice = slice.left(width - 1) + QChar(0x2026);
                }
                done.append(gathered + slice);
                return done.join(QLatin1Char('\n'));
            }
            gathered += slice;
        }
        done.append(gathered);
    }
    return done.join(QLatin1Char('\n'));
}

bool AbstractAnnotationsPdfPages::addCloseUpPages(AbstractLayer* source, PdfReportDocument& document,
                                                  MapRenderer& renderer,
                                                  const std::shared_ptr<AnnotationsBaseData>& data, float weight)
{
    if (!data) {
        CORV_LOG(corv::log::Error) << "Export: Layer requires data: " << layerId(source);
        return false;
    }
    CORV_LOG(corv::log::Notice) << "Export: Start export annotations: " << layerId(source);
    const QList<LayerItem*> items = data->items;
    if (items.isEmpty()) {
        return true;
    }
    MapRenderer::Settings settings = pdf::reportMapSettings();
    // The item's text is left out of the map because the caption entry carries it.
    settings.annotationDisplayState = static_cast<qint32>(application::AnnotationDisplayState::VISIBLE_WITHOUT_TEXT);
    settings.showCompass = false;
    settings.showBasemap = data->includeBasemap;
    settings.layer = qobject_cast<AbstractLayerWithImage*>(source);
    // This section is used for measuring and is not added to the document. It is created with the
    // same arguments as the real sections below, so the images are rendered in the size those
    // need.
    corv::reporting::ReportAnnotationsSection probe(&document.pageSettings(), data->layerName, data->sectionName);
    probe.computeImageSize(document);
    const QSize renderSize = pdf::reportRenderSize(probe.imageSize(), settings.resolutionScale);

    QList<ImageWithCaption> entries;
    bool previousHadAttachments = false;
    for (LayerItem* item : items) {
        if (cancelled()) {
            // The sections are added after this loop, so cancelling here leaves no close-up page
            // in the document.
            return true;
        }
        auto* annotation = qobject_cast<AnnotationItem*>(item);
        const int attachments = annotation ? annotation->numberOfAttachments() : 0;
        // An empty entry separates an item with attachments from its neighbours. For items A, B
        // with two attachments, and C, the list becomes A, empty, B, its two pictures, empty, C.
        // Nothing is put before the first item, and two neighbours that both have attachments get
        // one empty entry between them.
        if ((!entries.isEmpty() && attachments > 0) || (attachments == 0 && previousHadAttachments)) {
            entries.append(ImageWithCaption{});
        }
        // A fresh copy for each item, so the view and items of one close-up do not carry over to
        // the next.
        MapRenderer::Settings view = settings;
        view.size = renderSize;
        view.geoRectangle = closeUpRectangle(item, *data, renderSize);
        view.boundaries.clear();
        setItems(view, {item});
        QImage map = renderer.render(view, weight / static_cast<float>(items.size()), [] { return cancelled(); });
        if (map.isNull()) {
            CORV_LOG(corv::log::Error) << "Export: Rendering placeholder as failed to render to image for annotation "
                                       << item->displayName().toStdString();
            map = pdf::mapPlaceholder(renderSize);
        }
        entries.append(ImageWithCaption{map, TextTableItem{caption(item), Qt::AlignLeft | Qt::AlignTop, Qt::TextWordWrap}});
        // The count is zero when the item is not an annotation, so the pointer is not used while
        // null.
        for (int i = 0; i < attachments; ++i) {
            AttachmentModel* model = annotation->attachmentModel();
            // The stored path may be a plain absolute path or a file URL; both end up as a local
            // path.
            const QString path = QUrl::fromUserInput(model->filePath(i)).toLocalFile();
            QImageReader reader(path);
            // Has to be set before read, so that photos are turned according to their stored
            // orientation.
            reader.setAutoTransform(true);
            QImage picture = reader.read();
            // An attachment that cannot be read still gets its entry, with an empty picture and
            // the caption, so the reader sees that it exists. Others are scaled to fit the map
            // size, up or down: 4000 x 3000 within 1000 x 1000 becomes 1000 x 750.
            if (!picture.isNull()) {
                picture = picture.scaled(renderSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            }
            const QString text = model->displayName(i) + QStringLiteral("\n") +
                                 QCoreApplication::translate("exportLayersPdf", "Attachment to %1").arg(item->displayName());
            entries.append(ImageWithCaption{picture, TextTableItem{text, Qt::AlignHCenter | Qt::AlignTop, Qt::TextWordWrap}});
        }
        previousHadAttachments = annotation && annotation->numberOfAttachments() > 0;
    }
    while (!entries.isEmpty()) {
        auto section = QSharedPointer<corv::reporting::ReportAnnotationsSection>::create(
            &document.pageSettings(), data->layerName, data->sectionName);
        const int before = static_cast<int>(entries.size());
        // Hands back the entries that did not fit; they go into a new section on the next pass
        // until the list is empty.
        entries = section->fillGrid(entries, PdfReportDocument::kResolution, document.painter());
        document.addSection(section, QString());
        if (entries.size() == before) {
            // Nothing fitted on an empty page (should not happen): stop rather than loop.
            break;
        }
    }
    CORV_LOG(corv::log::Notice) << "Export: End export annotations: " << layerId(source);
    return true;
}

} // namespace exportLayersPdf
