/*
 * Gives an image layer access to the satellite options in its storage record, and supplies the
 * factory that builds such layers. The getters read the record on each call, so they show a change
 * as soon as setSatelliteOptions has written it.
 */
#include "kwsatellite/SatelliteLayer.h"

SatelliteLayer::SatelliteLayer(const data::storage::Layer& record, std::shared_ptr<ImageManager> imageManager,
                               QObject* parent)
    : ImageLayer(record, std::move(imageManager), parent)
{
}

SatelliteLayer::~SatelliteLayer() = default;

QJsonObject SatelliteLayer::satelliteOptions() const { return record().satelliteOptions().toJson(); }

void SatelliteLayer::setSatelliteOptions(const QJsonObject& options)
{
    // Equal options leave the modification date alone and emit nothing.
    if (satelliteOptions() == options)
        return;
    record().satelliteOptions().readJson(options);
    touchModificationDate();
    // Emitted last, so slots already read the new options.
    emit satelliteOptionsChanged();
}

QString SatelliteLayer::satelliteType() const { return record().satelliteOptions().satellitePlusInstrumentName(); }

QString SatelliteLayer::satelliteProcessingInfo() const { return record().satelliteOptions().satelliteProcessingInfo(); }

data::satellite::ProviderType SatelliteLayer::satelliteProviderType() const
{
    return static_cast<data::satellite::ProviderType>(record().satelliteOptions().satelliteProviderType());
}

ImageLayer* SatelliteLayerFactory::create(const data::storage::Layer& record, std::shared_ptr<ImageManager> imageManager)
{
    return new SatelliteLayer(record, std::move(imageManager));
}
