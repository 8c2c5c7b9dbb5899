#pragma once

#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/LayerService.h"

#include <QJsonObject>
#include <QtQml/qqmlregistration.h>

// An image layer made from bought satellite imagery, with the satellite facts of its record:
// instrument, processing and provider.
class SatelliteLayer : public ImageLayer {
    Q_OBJECT
    QML_NAMED_ELEMENT(SatelliteLayer)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(QJsonObject satelliteOptions READ satelliteOptions WRITE setSatelliteOptions NOTIFY satelliteOptionsChanged)
    Q_PROPERTY(QString satelliteType READ satelliteType CONSTANT)
    Q_PROPERTY(QString satelliteProcessingInfo READ satelliteProcessingInfo CONSTANT)
    Q_PROPERTY(data::satellite::ProviderType satelliteProviderType READ satelliteProviderType CONSTANT)
public:
    SatelliteLayer(const data::storage::Layer& record, std::shared_ptr<ImageManager> imageManager,
                   QObject* parent = nullptr);
    ~SatelliteLayer() override;

    QJsonObject satelliteOptions() const;
    void setSatelliteOptions(const QJsonObject& options);
    QString satelliteType() const;
    QString satelliteProcessingInfo() const;
    data::satellite::ProviderType satelliteProviderType() const;

signals:
    void satelliteOptionsChanged();
};

// Makes a SatelliteLayer for every stored layer of creation type SATELLITE.
class SatelliteLayerFactory : public AbstractImageLayerFactory {
public:
    application::LayerCreationType creationType() const override { return application::LayerCreationType::SATELLITE; }
    ImageLayer* create(const data::storage::Layer& record, std::shared_ptr<ImageManager> imageManager) override;
    // The names other parts of the program use for the same two operations.
    application::LayerCreationType layerType() const { return creationType(); }
    ImageLayer* createLayer(const data::storage::Layer& record, std::shared_ptr<ImageManager> imageManager)
    {
        return create(record, std::move(imageManager));
    }
};
