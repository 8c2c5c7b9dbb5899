/*
 * Holds the setters, the copy and the JSON round trip of a layer. The setters built by the macro
 * emit objectChanged when a value really changes, while setColorMapRange emits on each call and
 * copyFrom writes the fields without emitting. toJson and fromJson mirror each other key by key,
 * so a key changed on one side must change on the other. The layer type steers both: colour and
 * index settings are written and read just for image and targeted operation layers. Identity,
 * dates and version go through StorageObject, and the three option members convert themselves.
 */
#include "common/storage/Layer.h"

#include "common/storage/JsonKeys.h"
#include "JsonValues.h"

#include <cmath>
#include <limits>

namespace data::storage {
namespace {

// Stores the value and tells whether it differed from the old one; the setters use the result to
// decide on the signal.
template <typename T>
bool assign(T& member, const T& value)
{
    // Leaving early keeps an unchanged value from raising objectChanged, which also stops two
    // objects that update each other from looping.
    if (member == value)
        return false;
    member = value;
    return true;
}

// Takes the plain number, since fromJson needs the answer before the type is stored in the layer.
bool isImageOrTOpsType(int layerType)
{
    return layerType == static_cast<int>(application::LayerType::IMAGE) ||
           layerType == static_cast<int>(application::LayerType::TARGETED_OPERATION);
}

// Layer types other than these four are written as INVALID.
int writtenLayerType(int layerType)
{
    using application::LayerType;
    // The cast accepts numbers without an enumerator too; they land in the default branch.
    switch (static_cast<LayerType>(layerType)) {
    case LayerType::IMAGE:
    case LayerType::ZONATION:
    case LayerType::BOUNDARY:
    case LayerType::TARGETED_OPERATION:
        return layerType;
    default:
        return static_cast<int>(LayerType::INVALID);
    }
}

// NaN stands for a bound that is not set and becomes an empty text, as JSON has no NaN. A set
// bound of 0.25 becomes "0.250000".
QString boundText(double value) { return std::isnan(value) ? QString() : json::fixed(value, 6); }

} // namespace

// Both bounds start as NaN, so a layer whose range was never set writes two empty texts and
// fromJson leaves them unset again.
Layer::Layer(QObject* parent)
    : StorageObject(parent),
      m_colorMapMinValue(std::numeric_limits<double>::quiet_NaN()),
      m_colorMapMaxValue(std::numeric_limits<double>::quiet_NaN())
{
}

// Each use expands to one setter. The type is passed as it stands in the signature, so texts,
// uuids and objects come in by const reference and ints by value.
#define LAYER_SETTER(Name, member, Type)  \
    void Layer::Name(Type v)              \
    {                                     \
        if (assign(member, v))            \
            emit objectChanged();         \
    }

LAYER_SETTER(setDisplayName, m_displayName, const QString&)
LAYER_SETTER(setFileName, m_fileName, const QString&)
LAYER_SETTER(setLayerType, m_layerType, int)
LAYER_SETTER(setImageType, m_imageType, int)
LAYER_SETTER(setCreationType, m_creationType, int)
LAYER_SETTER(setColorMap, m_colorMap, int)
LAYER_SETTER(setColorCompositeType, m_colorCompositeType, int)
LAYER_SETTER(setAnnotationFileName, m_annotationFileName, const QString&)
LAYER_SETTER(setSourceLayerUuid, m_sourceLayerUuid, const QUuid&)
LAYER_SETTER(setAnnotationDisplayState, m_annotationDisplayState, int)
LAYER_SETTER(setImageIndexName, m_imageIndexName, const QString&)
LAYER_SETTER(setImageIndexFormula, m_imageIndexFormula, const QString&)
LAYER_SETTER(setColorMapEqualizationMode, m_colorMapEqualizationMode, int)
LAYER_SETTER(setColorMapOutOfBoundsMode, m_colorMapOutOfBoundsMode, int)
LAYER_SETTER(setProcessingOptions, m_processingOptions, const QJsonObject&)

#undef LAYER_SETTER

void Layer::setColorMapRange(double minimum, double maximum)
{
    // Both bounds are stored before the single signal, so a listener never sees a new minimum
    // beside an old maximum. There is no comparison with the old range: passing the same range
    // again still emits.
    m_colorMapMinValue = minimum;
    m_colorMapMaxValue = maximum;
    emit objectChanged();
}

bool Layer::isImageOrTOpsLayer() const { return isImageOrTOpsType(m_layerType); }

// QJsonObject keeps its keys sorted, so the order of the inserts does not shape the output. What
// matters is that each key is inserted under the same condition fromJson expects.
QJsonObject Layer::toJson() const
{
    QJsonObject object;
    // A boundary or zonation layer gets none of these keys, so values held in these fields are not
    // saved for it.
    if (isImageOrTOpsLayer()) {
        object.insert(key(LayerKey::IMAGE_TYPE), m_imageType);
        object.insert(key(LayerKey::COLOR_COMPOSITE_TYPE), m_colorCompositeType);
        object.insert(key(LayerKey::COLOR_MAP), m_colorMap);
        object.insert(key(LayerKey::COLOR_MAP_EQUALIZATION_MODE), m_colorMapEqualizationMode);
        object.insert(key(LayerKey::COLOR_MAP_OUT_OF_BOUNDS_MODE), m_colorMapOutOfBoundsMode);
        object.insert(key(LayerKey::COLOR_MAP_MIN_VALUE), boundText(m_colorMapMinValue));
        object.insert(key(LayerKey::COLOR_MAP_MAX_VALUE), boundText(m_colorMapMaxValue));
        // The formula depends on the name: a formula without an index name is not written.
        if (!m_imageIndexName.isEmpty()) {
            object.insert(key(LayerKey::IMAGE_INDEX_NAME), m_imageIndexName);
            if (!m_imageIndexFormula.isEmpty())
                object.insert(key(LayerKey::IMAGE_INDEX_FORMULA), m_imageIndexFormula);
        }
    }
    // A null uuid is left out altogether; on reading, the absent key gives an empty text and so a
    // null uuid again.
    if (!m_sourceLayerUuid.isNull())
        object.insert(key(LayerKey::SOURCE_LAYER_UUID), uuidToString(m_sourceLayerUuid));
    if (!m_annotationFileName.isEmpty())
        object.insert(key(LayerKey::ANNOTATION_FILE_NAME), m_annotationFileName);
    object.insert(key(CommonKey::DISPLAY_NAME), m_displayName);
    object.insert(key(LayerKey::FILE_NAME), m_fileName);
    // writeCommon puts the uuid, the type tag, the dates and the version.
    writeCommon(object, writtenLayerType(m_layerType));
    object.insert(key(LayerKey::CREATION_TYPE), m_creationType);
    object.insert(key(LayerKey::ANNOTATION_DISPLAY_STATE), m_annotationDisplayState);
    object.insert(key(LayerKey::PROCESSING_OPTIONS), m_processingOptions);
    // The three option groups are written for every layer type, even where they hold just their
    // defaults.
    object.insert(key(LayerKey::SATELLITE_OPTIONS), m_satelliteOptions.toJson());
    object.insert(key(LayerKey::BASEMAP_OPTIONS), m_basemapOptions.toJson());
    object.insert(key(LayerKey::TARGETED_OPERATIONS_SETTINGS), m_targetedOperationsSettings.toJson());
    return object;
}

// Fills a fresh layer through its setters. Their signals reach nobody, as no one can have
// connected to the new object yet. Absent keys give empty texts, zeros or null uuids instead of an
// error.
std::shared_ptr<Layer> Layer::fromJson(const QJsonObject& object)
{
    auto layer = std::make_shared<Layer>();
    layer->readUuid(object);
    // Read ahead of the other fields because it decides whether the image block is read. A missing
    // or non-numeric type counts as 0. writeCommon stores the type under this same key.
    const int layerType = object.value(key(CommonKey::LAYER_TYPE)).toInt(0);
    if (isImageOrTOpsType(layerType)) {
        layer->setImageType(object.value(key(LayerKey::IMAGE_TYPE)).toInt());
        layer->setColorCompositeType(object.value(key(LayerKey::COLOR_COMPOSITE_TYPE)).toInt());
        layer->setColorMap(object.value(key(LayerKey::COLOR_MAP)).toInt());
        layer->setColorMapEqualizationMode(object.value(key(LayerKey::COLOR_MAP_EQUALIZATION_MODE)).toInt());
        layer->setColorMapOutOfBoundsMode(object.value(key(LayerKey::COLOR_MAP_OUT_OF_BOUNDS_MODE)).toInt());
        const QString minText = object.value(key(LayerKey::COLOR_MAP_MIN_VALUE)).toString();
        const QString maxText = object.value(key(LayerKey::COLOR_MAP_MAX_VALUE)).toString();
        // The range is taken only when both texts are there. With a minimum of "0.100000" and an
        // empty maximum, both bounds stay NaN.
        if (!minText.isEmpty() && !maxText.isEmpty())
            layer->setColorMapRange(minText.toDouble(), maxText.toDouble());
        layer->setImageIndexName(object.value(key(LayerKey::IMAGE_INDEX_NAME)).toString());
        layer->setImageIndexFormula(object.value(key(LayerKey::IMAGE_INDEX_FORMULA)).toString());
    }
    layer->setSourceLayerUuid(json::toUuid(object.value(key(LayerKey::SOURCE_LAYER_UUID))));
    layer->setAnnotationFileName(object.value(key(LayerKey::ANNOTATION_FILE_NAME)).toString());
    layer->setDisplayName(object.value(key(CommonKey::DISPLAY_NAME)).toString());
    layer->setFileName(object.value(key(LayerKey::FILE_NAME)).toString());
    // Stores the type as read; the mapping to INVALID happens on writing alone.
    layer->setLayerType(layerType);
    layer->setCreationType(object.value(key(LayerKey::CREATION_TYPE)).toInt());
    layer->setAnnotationDisplayState(object.value(key(LayerKey::ANNOTATION_DISPLAY_STATE)).toInt());
    layer->setProcessingOptions(object.value(key(LayerKey::PROCESSING_OPTIONS)).toObject());
    layer->m_satelliteOptions.readJson(object.value(key(LayerKey::SATELLITE_OPTIONS)).toObject());
    layer->m_basemapOptions.readJson(object.value(key(LayerKey::BASEMAP_OPTIONS)).toObject());
    layer->m_targetedOperationsSettings.readJson(object.value(key(LayerKey::TARGETED_OPERATIONS_SETTINGS)).toObject());
    // Adds the version and the dates; the uuid is not part of it and was read at the start.
    layer->readCommon(object);
    return layer;
}

// Makes this layer equal to the other field by field, without objectChanged. A field added to the
// class must be added here too, or copies silently keep their old value.
void Layer::copyFrom(const Layer& other)
{
    // Copies the uuid as well, so the copy carries the same identity. The QObject parent and the
    // connections stay as they are.
    StorageObject::copyFrom(other);
    m_displayName = other.m_displayName;
    m_fileName = other.m_fileName;
    m_layerType = other.m_layerType;
    m_imageType = other.m_imageType;
    m_creationType = other.m_creationType;
    m_colorMap = other.m_colorMap;
    m_colorCompositeType = other.m_colorCompositeType;
    m_annotationFileName = other.m_annotationFileName;
    m_sourceLayerUuid = other.m_sourceLayerUuid;
    m_annotationDisplayState = other.m_annotationDisplayState;
    m_imageIndexName = other.m_imageIndexName;
    m_imageIndexFormula = other.m_imageIndexFormula;
    m_colorMapEqualizationMode = other.m_colorMapEqualizationMode;
    m_colorMapMinValue = other.m_colorMapMinValue;
    m_colorMapMaxValue = other.m_colorMapMaxValue;
    m_colorMapOutOfBoundsMode = other.m_colorMapOutOfBoundsMode;
    m_processingOptions = other.m_processingOptions;
    m_satelliteOptions.copyFrom(other.m_satelliteOptions);
    m_basemapOptions.copyFrom(other.m_basemapOptions);
    m_targetedOperationsSettings.copyFrom(other.m_targetedOperationsSettings);
}

} // namespace data::storage
