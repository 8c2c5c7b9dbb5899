#include "kwproject/models/LayerItem.h"

#include "common/Product.h"
#include "kwproject/helpers/GeometryAttributes.h"
#include "common/storage/StorageObject.h"
#include "utils/Log.h"


void NamedItemBase::setDisplayName(const QString& value)
{
    if (m_displayName == value)
        return;
    m_displayName = value;
    emit displayNameChanged();
}

QString NamedItemBase::idString() const
{
    return data::storage::uuidToString(m_id);
}

LayerItem::LayerItem(const QString& displayName, QUuid id, QObject* parent) : NamedItemBase(displayName, id, parent) {}

LayerItem::LayerItem(QObject* parent) : NamedItemBase(QString(), QUuid::createUuid(), parent) {}

void LayerItem::setColor(const QColor& value)
{
    if (m_color == value)
        return;
    m_color = value;
    emit colorChanged();
}

void LayerItem::setFilled(bool value)
{
    if (m_filled == value)
        return;
    m_filled = value;
    emit filledChanged();
}

void LayerItem::setGeometry(GeometryItem* value) { storeGeometry(value); }

void LayerItem::storeGeometry(GeometryItem* value)
{
    // Handed the geometry it already holds: scheduling it for deletion and then storing it would
    // leave the item pointing at a deleted object (a use after free at the next event loop turn).
    if (m_geometry == value)
        return;
    if (GeometryItem* old = m_geometry) {
        old->disconnect();
        old->deleteLater();
    }
    m_geometry = value;
    if (value)
        value->setParent(this);
    emit geometryChanged();
}

application::GeometryType LayerItem::type() const
{
    return m_geometry ? m_geometry->type() : application::GeometryType::INVALID;
}

corv::geometry::Geometry<> LayerItem::toFeature(bool withPointAttributes) const
{
    if (!m_geometry) {
        CORV_LOG(corv::log::Error) << "LayerItem: " << "has no geometry";
        return {};
    }
    auto record = m_geometry->toGeometry(withPointAttributes, true);
    helpers::geometry::setGeometryName(record, displayName());
    helpers::geometry::setGeometryCreationDate(record, m_creationDate);
    helpers::geometry::setGeometryColor(record, m_color);
    if (!Product::isDornal()) {
        helpers::geometry::setGeometryVisualType(record, m_geometry->visualType());
        helpers::geometry::setGeometryFilled(record, m_filled);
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
    if (helpers::geometry::geometryTextAttribute(feature, helpers::geometry::AttributeKey::CREATION_DATE, dateText)) {
        const QDateTime parsed = QDateTime::fromString(dateText, Qt::ISODate);
        m_creationDate = parsed.isValid() ? parsed.toUTC() : QDateTime::currentDateTimeUtc();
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
        if ((feature.kind == corv::geometry::POLYGON || feature.kind == corv::geometry::MULTIPOLYGON)) {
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
    return m_geometry ? m_geometry->geoBoundingBox() : QGeoRectangle();
}

double LayerItem::sizeInMetric() const
{
    return m_geometry ? m_geometry->sizeInMetric() : 0.0;
}

EditableLayerItem::EditableLayerItem(const LayerItem& stored, QObject* parent)
    : LayerItem(QString(), stored.id(), parent)
{
    copyFrom(stored);
}

EditableLayerItem::EditableLayerItem(const QString& name, const QGeoCoordinate& first, QObject* parent)
    : LayerItem(name, QUuid::createUuid(), parent)
{
    storeGeometry(new EditableGeometryItem(application::GeometryType::POLYGON, first));
}

void EditableLayerItem::setGeometry(GeometryItem* value)
{
    // Handed its own geometry: copying it and then deleting the given one would delete the copy's
    // source while the item still holds it (a use after free), so nothing changes.
    if (value == LayerItem::geometry())
        return;
    storeGeometry(value ? new EditableGeometryItem(*value) : nullptr);
    if (value)
        value->deleteLater();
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
    setColor(source.color());
    setFilled(source.filled());
    if (source.geometry())
        storeGeometry(new EditableGeometryItem(*source.geometry()));
}

bool EditableLayerItem::isGeometryModified() const
{
    const EditableGeometryItem* shape = geometry();
    return shape && shape->modified();
}

bool EditableLayerItem::differsFrom(const LayerItem* reference) const
{
    if (!reference)
        return false;
    return isGeometryModified() || displayName() != reference->displayName();
}

bool EditableLayerItem::isEditGeometrySupported() const
{
    return geometry() != nullptr && geometry()->isWithinVertexLimit();
}
