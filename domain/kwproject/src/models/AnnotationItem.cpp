/*
 * Carries an annotation's content (text, colour, attachments, geometry) and two statistics
 * objects, one general and one tied to the colour map's range. The statistics are replaced, not
 * updated, whenever what they describe changes, and they compute only when asked. Conversion to
 * and from a feature uses named attributes, with attachments as two parallel lists. The editable
 * variant works on its own copy of the geometry and can tell whether it differs from the stored
 * annotation.
 */
#include "kwproject/models/AnnotationItem.h"
#include "utils/Log.h"

#include "common/Product.h"
#include "kwproject/helpers/AnnotationHelper.h"
#include "kwproject/helpers/GeometryAttributes.h"
#include "kwproject/models/AsyncStatistics.h"
#include "kwproject/models/ImageLayer.h"


using application::GeometryType;

namespace {
// One key for writing and reading; changing it would make stored descriptions unreadable.
const std::string kDescription = "description";

void setListAttribute(corv::geometry::Geometry<>& record, const char* name, const QStringList& values)
{
    std::vector<std::string> list;
    list.reserve(values.size());
    for (const QString& value : values) {
        list.push_back(value.toStdString());
    }
    record.attributes[name] = corv::geometry::AttributeValue(std::move(list));
}
} // namespace

// A layer that is not an ImageLayer is dropped here, so m_imageLayer stays null and no statistics
// objects are created.
AnnotationItem::AnnotationItem(QObject* layer, QObject* parent, QUuid id)
    : LayerItem(QString(), id, parent)
    , m_attachmentModel(new AttachmentModel(this))
    , m_imageLayer(layer != nullptr && layer->inherits("ImageLayer") ? layer : nullptr)
{
    connect(this, &LayerItem::geometryChanged, this, &AnnotationItem::locationChanged);
    rebuildStatistics();
    rebuildVisibleStatistics();
    if (auto* image = qobject_cast<ImageLayer*>(m_imageLayer.data())) {
        if (ColorMapData* colors = image->colorMapData()) {
            // Only the visible statistics depend on the chosen value range; the general ones stay
            // valid when it moves.
            connect(colors, &ColorMapData::userSetMinValueChanged, this, &AnnotationItem::rebuildVisibleStatistics);
            connect(colors, &ColorMapData::userSetMaxValueChanged, this, &AnnotationItem::rebuildVisibleStatistics);
        }
    }
}

// Deleting a statistics object cancels its computation and waits for it. Doing so here ends that
// work while the annotation's members still exist, before QObject would delete its children.
AnnotationItem::~AnnotationItem()
{
    delete m_annotationAsyncStatistics;
    m_annotationAsyncStatistics = nullptr;
    delete m_annotationAsyncStatisticsVisible;
    m_annotationAsyncStatisticsVisible = nullptr;
}


AbstractAsyncStatistics* AnnotationItem::annotationAsyncStatistics() const
{
    return m_annotationAsyncStatistics;
}

AbstractAsyncStatistics* AnnotationItem::annotationAsyncStatisticsVisible() const
{
    return m_annotationAsyncStatisticsVisible;
}

void AnnotationItem::setGeometry(GeometryItem* value)
{
    // The new geometry has to be in place first: listeners told of the fresh statistics may
    // request them at once, and the calculation reads the item's geometry at that moment.
    LayerItem::setGeometry(value);
    rebuildStatistics();
    rebuildVisibleStatistics();
}

// Takes the pointer by reference and nulls it after the delete, so it never names a deleted
// object, even when no layer allows a new one. The delete may block briefly while a running
// computation stops. The kind becomes a LegendType: NONE measures all values, any other is limited
// to the colour map's range.
void AnnotationItem::renewStatistics(AnnotationAsyncStatistics*& slot, int kind)
{
    delete slot;
    slot = nullptr;
    if (auto* image = qobject_cast<ImageLayer*>(m_imageLayer.data()))
        slot = new AnnotationAsyncStatistics(this, image, this, static_cast<application::LegendType>(kind));
}

void AnnotationItem::rebuildStatistics()
{
    renewStatistics(m_annotationAsyncStatistics, 0);
    // Emitted after the swap; listeners must fetch the new pointer, as the old object is gone.
    emit annotationAsyncStatisticsChanged();
}

void AnnotationItem::rebuildVisibleStatistics()
{
    renewStatistics(m_annotationAsyncStatisticsVisible, 1);
    emit annotationAsyncStatisticsVisibleChanged();
}

void AnnotationItem::setDescription(const QString& value)
{
    if (m_description != value) {
        m_description = value;
        emit descriptionChanged();
    }
}

void AnnotationItem::setGeometryIsBeingEdited(bool value)
{
    if (m_geometryIsBeingEdited != value) {
        m_geometryIsBeingEdited = value;
        emit geometryIsBeingEditedChanged();
    }
}

// A point answers its own coordinate, other shapes the centre of their bounding box, which for a
// U-shaped polygon may lie outside the shape. Without geometry the coordinate is invalid.
QGeoCoordinate AnnotationItem::location() const
{
    const GeometryItem* g = geometry();
    if (g == nullptr || g->geoPolygons().isEmpty()) {
        return {};
    }
    if (g->type() == GeometryType::POINT) {
        const auto path = g->geoPolygons().first().perimeter();
        return path.isEmpty() ? QGeoCoordinate() : path.first();
    }
    return g->geoBoundingBox().center();
}

bool AnnotationItem::canExplode() const
{
    const GeometryItem* g = geometry();
    return g != nullptr && (g->type() == GeometryType::MULTIPOLYGON || g->type() == GeometryType::MULTIPOINT) &&
           g->visualType() == geometry::VisualGeometryType::ANNOTATION;
}

QString AnnotationItem::shortenedLabel(const QString& name)
{
    QString label = name;
    label.replace('\n', ' ').replace('\r', ' ');
    // Names up to the limit stay whole. Beyond it one place goes to the ellipsis: were the limit
    // 10, an 11-character name would keep 9 characters plus the ellipsis.
    if (label.size() <= kLabelLength) {
        return label;
    }
    qsizetype cut = kLabelLength - 1;
    // A cut in front of a low surrogate would split a character such as an emoji in two, so the
    // cut moves behind it. The label may then be one unit longer than the limit.
    while (cut < label.size() && label.at(cut).isLowSurrogate()) {
        ++cut;
    }
    return label.left(cut) + QChar(0x2026);
}

QString AnnotationItem::labelText() const { return shortenedLabel(displayName()); }

// Only the first attachment serves as thumbnail; if it cannot be shown, the result is empty and
// later ones are not tried.
QString AnnotationItem::thumbnail() const
{
    return m_attachmentModel && m_attachmentModel->canShowAttachment(0) ? m_attachmentModel->filePath(0) : QString();
}

bool AnnotationItem::isEligibleForStatistics() const
{
    const int layerType = imageLayerTypeOf(m_imageLayer.data());
    if (layerType != static_cast<int>(application::ImageLayerType::INDEX) &&
        layerType != static_cast<int>(application::ImageLayerType::DSM)) {
        return false;
    }
    const GeometryType t = type();
    return t == GeometryType::POINT || t == GeometryType::POLYGON || t == GeometryType::MULTIPOINT ||
           t == GeometryType::MULTIPOLYGON;
}

corv::geometry::Geometry<> AnnotationItem::toFeature(bool withPointAttributes) const
{
    if (geometry() == nullptr) {
        return {};
    }
    auto record = LayerItem::toFeature(withPointAttributes);
    // For this product the feature carries only the base attributes; description and attachments
    // are left out.
    if (Product::isDornal()) {
        return record;
    }
    record.attributes[kDescription] = corv::geometry::AttributeValue(m_description.toStdString());
    QStringList names;
    QStringList paths;
    // Both lists grow together, so position i in each describes the same attachment;
    // setFromFeature() pairs them again by position.
    for (const Attachment& attachment : m_attachmentModel->attachments()) {
        names.append(attachment.displayName);
        paths.append(attachment.filePath);
    }
    setListAttribute(record, "attachmentName", names);
    setListAttribute(record, "attachmentPath", paths);
    return record;
}

void AnnotationItem::setFromFeature(const corv::geometry::Geometry<>& feature)
{
    const auto found = feature.attributes.find(kDescription);
    if (found != feature.attributes.end() && found->second.type == corv::geometry::TEXT) {
        setDescription(QString::fromStdString(found->second.text));
    } else {
        // Clears what the item held before, so a feature without a text description does not leave
        // the old one standing.
        setDescription({});
        CORV_LOG(corv::log::Info) << ("Cannot not set \"description\" for " + displayName() + " annotation").toStdString();
    }
    m_attachmentModel->clear();
    QStringList names;
    QStringList paths;
    if (!helpers::geometry::geometryAttachments(feature, names, paths)) {
        return;
    }
    if (names.size() != paths.size()) {
        CORV_LOG(corv::log::Error) << ("Attachments integrity for annotation " + displayName() + " is broken.").toStdString();
    }
    // Lists of unequal length are logged and read as far as both reach: 3 names and 2 paths give 2
    // attachments.
    const qsizetype count = std::min(names.size(), paths.size());
    for (qsizetype i = 0; i < count; ++i) {
        // An unsafe stored path is kept as it stands; it only ever reads as a missing file.
        m_attachmentModel->addAttachment(paths.at(i), names.at(i));
    }
}

EditableAnnotationItem::EditableAnnotationItem(const AnnotationItem* source, QObject* layer, bool copyAttachmentFiles,
                                               QObject* parent, QUuid id)
    : AnnotationItem(layer, parent, id)
{
    if (const GeometryItem* g = source->geometry()) {
        m_geometry = new EditableGeometryItem(*g, this);
        // The base version is enough: the statistics objects were created just before by the
        // AnnotationItem constructor and read the geometry only when requested.
        LayerItem::setGeometry(m_geometry);
    }
    setDisplayName(source->displayName());
    setColor(source->color());
    if (Product::isDornal()) {
        return;
    }
    setDescription(source->description());
    setFilled(source->filled());
    for (const Attachment& attachment : source->attachmentModel()->attachments()) {
        QString name = attachment.filePath;
        if (copyAttachmentFiles && !name.isEmpty()) {
            // With copying on, the new item gets files of its own. If no path can be found, the
            // attachment is still added, with an empty path, so its display name and position
            // survive. With copying off, both items refer to the same file.
            const QString path = AnnotationHelper::attachmentAbsolutePath(name);
            name = path.isEmpty() ? QString() : AnnotationHelper::copyAttachment(path);
        }
        attachmentModel()->addAttachment(name, attachment.displayName);
    }
}

// A new id makes the copy an annotation in its own right, next to its source.
EditableAnnotationItem::EditableAnnotationItem(const AnnotationItem* source, QObject* layer, bool copyAttachmentFiles,
                                               QObject* parent)
    : EditableAnnotationItem(source, layer, copyAttachmentFiles, parent, QUuid::createUuid())
{
}

// Keeps the source's id and its attachment files: this is the same annotation opened for editing,
// not a second one.
EditableAnnotationItem::EditableAnnotationItem(const AnnotationItem* source, QObject* parent)
    : EditableAnnotationItem(source, source->imageLayer(), false, parent, source->id())
{
}

EditableAnnotationItem::EditableAnnotationItem(QObject* layer, QObject* parent) : AnnotationItem(layer, parent) {}

EditableAnnotationItem::EditableAnnotationItem(QObject* layer, GeometryType type, const QGeoCoordinate& first,
                                               QObject* parent)
    : AnnotationItem(layer, parent)
{
    m_geometry = new EditableGeometryItem(type, first, this);
    LayerItem::setGeometry(m_geometry);
}

EditableAnnotationItem* EditableAnnotationItem::copyWithAttachmentFiles(const AnnotationItem* source, QObject* layer)
{
    return new EditableAnnotationItem(source, layer, true);
}

EditableAnnotationItem* EditableAnnotationItem::copy(const AnnotationItem* source, QObject* layer,
                                                     bool copyAttachmentFiles)
{
    return new EditableAnnotationItem(source, layer, copyAttachmentFiles);
}

void EditableAnnotationItem::setGeometry(GeometryItem* value)
{
    // Handed nothing, or its own geometry: copying and then deleting it would leave the item
    // pointing at a deleted object, so nothing changes.
    if (value == nullptr || value == geometry()) {
        return;
    }
    // Held here before the base announces the change, so that listeners read the new one.
    m_geometry = new EditableGeometryItem(*value, this);
    // Goes through AnnotationItem, so the statistics are rebuilt for the new shape.
    AnnotationItem::setGeometry(m_geometry);
    // The item keeps only a copy and disposes of the object handed in, so callers must not use it
    // afterwards. Deferred deletion keeps it readable until control returns to the event loop.
    value->deleteLater();
}

bool EditableAnnotationItem::isEditGeometrySupported() const
{
    return geometry() != nullptr && geometry()->isWithinVertexLimit();
}

// Statistics are withheld while the shape is still being drawn or moved.
bool EditableAnnotationItem::isEligibleForStatistics() const
{
    return AnnotationItem::isEligibleForStatistics() && !geometryIsBeingEdited();
}

// Goes from cheap checks to the attachment lists and stops at the first difference. Geometry is
// judged by its modified flag, not by comparing coordinates.
bool EditableAnnotationItem::hasChanges(const AnnotationItem* stored) const
{
    if (const EditableGeometryItem* g = geometry(); g != nullptr && g->modified()) {
        return true;
    }
    if (displayName() != stored->displayName() || color().rgba() != stored->color().rgba()) {
        return true;
    }
    // The copying constructor skips description, fill and attachments for this product, so
    // comparing them would report changes nobody made.
    if (Product::isDornal()) {
        return false;
    }
    if (filled() != stored->filled() || description() != stored->description()) {
        return true;
    }
    const auto& mine = attachmentModel()->attachments();
    const auto& theirs = stored->attachmentModel()->attachments();
    if (mine.size() != theirs.size()) {
        return true;
    }
    // Compared by position, so attachments in a different order count as a change.
    for (qsizetype i = 0; i < mine.size(); ++i) {
        if (mine.at(i).displayName != theirs.at(i).displayName || mine.at(i).filePath != theirs.at(i).filePath) {
            return true;
        }
    }
    return false;
}
