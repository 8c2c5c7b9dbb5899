#include "kwproject/models/LayerItem.h"

#include "common/Product.h"
#include "kwproject/helpers/GeometryAttributes.h"
#include "common/storage/StorageObject.h"
#include "utils/Log.h"


void NamedItemBase::setDisplayName(const QString& value)
{
    if (name == value)
        return;
    name = value;
    emit displayNameChanged();
}

QString NamedItemBase::idString() const
{
    return data::storage::uuidToString(itemId);
}

LayerItem::LayerItem(QObject* parent, QUuid id) : NamedItemBase(parent, id) {}

void LayerItem::setColor(const QColor& value)
{
    if (itemColor == value)
        return;
    itemColor = value;
    emit colorChanged();
}

void LayerItem::setFilled(bool value)
{
    if (isFilled == value)
        return;
    isFilled = value;
    emit filledChanged();
}

void LayerItem::setGeometry(GeometryItem* value)
{
    if (geometryItem == value)
        return;
    GeometryItem* old = geometryItem;
    geometryItem = value;
    if (value)
        value->setParent(this);
    delete old;
    emit geometryChanged();
}

application::GeometryType LayerItem::type() const
{
    return geometryItem ? geometryItem->type() : application::GeometryType::INVALID;
}

corv::geometry::Geometry<> LayerItem::toFeature(bool withPointAttributes) const
{
    if (!geometryItem) {
        CORV_LOG(corv::log::Warning) << "LayerItem: " << displayName().toStdString() << " has no geometry";
        return {};
    }
    auto record = geometryItem->toGeometry(withPointAttributes, true);
    helpers::geometry::setGeometryName(record, displayName());
    helpers::geometry::setGeometryCreationDate(record, created);
    helpers::geometry::setGeometryColor(record, itemColor);
    if (!Product::isDornal()) {
        helpers::geometry::setGeometryVisualType(record, geometryItem->visualType());
        helpers::geometry::setGeometryFilled(record, isFilled);
    }
    return record;
}

corv::geometry::GeometryGroup<> LayerItem::toFeatureGroup(bool withPointAttributes) const
{
    corv::geometry::GeometryGroup<> group;
    auto feature = toFeature(withPointAttributes);
    if (feature.kind != corv::geometry::NONE)
        group.push_back(std::move(feature));
    return group;
}

void LayerItem::setFromFeature(const QString& givenName, const corv::geometry::Geometry<>& feature,
                               const VisualGeometryTypeSettings& settings)
{
    const QString name = givenName.isEmpty() ? helpers::geometry::geometryDisplayName(feature) : givenName;
    if (!name.isEmpty())
        setDisplayName(name);

    QString dateText;
    if (helpers::geometry::geometryTextAttribute(feature, QStringLiteral("creationDate"), dateText)) {
        const QDateTime parsed = QDateTime::fromString(dateText, Qt::ISODate);
        created = parsed.isValid() ? parsed.toUTC() : QDateTime::currentDateTimeUtc();
    }

    QColor colour = settings.color;
    QString colourText;
    if (!settings.colorFixed && helpers::geometry::geometryColor(feature, colourText))
        colour = QColor::fromString(colourText);
    setColor(colour);

    if (Product::isDornal())
        return;
    bool fill = settings.filled;
    if (!settings.fillFixed) {
        if (corv::geometry::isPolygonKind(feature.kind)) {
            bool stored = false;
            if (helpers::geometry::geometryFilled(feature, stored))
                fill = stored;
        } else {
            fill = false;
        }
    }
    setFilled(fill);
}

QGeoRectangle LayerItem::boundingRectangle() const
{
    return geometryItem ? geometryItem->geoBoundingBox() : QGeoRectangle();
}

double LayerItem::sizeInMetric() const
{
    return geometryItem ? geometryItem->sizeInMetric() : 0.0;
}

EditableLayerItem::EditableLayerItem(const LayerItem& stored, QObject* parent) : LayerItem(parent, stored.id())
{
    copyFrom(stored);
}

EditableLayerItem::EditableLayerItem(const QString& name, application::GeometryType type, const QGeoCoordinate& first,
                                     QObject* parent)
    : LayerItem(parent)
{
    setDisplayName(name);
    setGeometry(new EditableGeometryItem(type, first));
}

EditableLayerItem* EditableLayerItem::copyWithNewId(const LayerItem& source, QObject* parent)
{
    auto* item = new EditableLayerItem(parent, QUuid::createUuid());
    item->copyFrom(source);
    return item;
}

void EditableLayerItem::copyFrom(const LayerItem& source)
{
    setDisplayName(source.displayName());
    setCreationTime(source.creationTime());
    setColor(source.color());
    setFilled(source.filled());
    if (source.geometry())
        setGeometry(new EditableGeometryItem(*source.geometry()));
}

bool EditableLayerItem::isGeometryModified() const
{
    const EditableGeometryItem* shape = editableGeometry();
    return shape && shape->modified();
}

bool EditableLayerItem::differsFrom(const LayerItem& stored) const
{
    return isGeometryModified() || displayName() != stored.displayName();
}

bool EditableLayerItem::isEditGeometrySupported() const
{
    return geometry() != nullptr && geometry()->isWithinVertexLimit();
}
