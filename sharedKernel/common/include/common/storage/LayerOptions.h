#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace data::storage {

// Satellite origin of a layer. Setters store only a differing value and never signal.
class SatelliteOptions : public QObject {
    Q_OBJECT
public:
    explicit SatelliteOptions(QObject* parent = nullptr) : QObject(parent) {}

    QString satellitePlusInstrumentName() const { return m_satellitePlusInstrumentName; }
    void setSatellitePlusInstrumentName(const QString& v)
    {
        if (m_satellitePlusInstrumentName != v)
            m_satellitePlusInstrumentName = v;
    }
    QString satelliteProcessingInfo() const { return m_satelliteProcessingInfo; }
    void setSatelliteProcessingInfo(const QString& v)
    {
        if (m_satelliteProcessingInfo != v)
            m_satelliteProcessingInfo = v;
    }
    int satelliteProviderType() const { return m_satelliteProviderType; }
    void setSatelliteProviderType(int v)
    {
        if (m_satelliteProviderType != v)
            m_satelliteProviderType = v;
    }

    QJsonObject toJson() const;
    void readJson(const QJsonObject& object);
    void copyFrom(const SatelliteOptions& other);

private:
    QString m_satellitePlusInstrumentName;
    QString m_satelliteProcessingInfo;
    int m_satelliteProviderType = static_cast<int>(data::satellite::ProviderType::UNKNOWN_TYPE);
};

// The object SatelliteOptions::toJson writes for these values.
QJsonObject satelliteOptionsJson(const QString& satellitePlusInstrumentName, const QString& satelliteProcessingInfo,
                                 int providerType);

// Basemap source of a basemap layer and whether its border is drawn.
class BasemapOptions : public QObject {
    Q_OBJECT
public:
    explicit BasemapOptions(QObject* parent = nullptr) : QObject(parent) {}

    bool showBasemapLayerBorder() const { return m_showBasemapLayerBorder; }
    void setShowBasemapLayerBorder(bool v)
    {
        if (m_showBasemapLayerBorder != v)
            m_showBasemapLayerBorder = v;
    }
    QString basemapSource() const { return m_basemapSource; }
    void setBasemapSource(const QString& v)
    {
        if (m_basemapSource != v)
            m_basemapSource = v;
    }

    QJsonObject toJson() const;
    void readJson(const QJsonObject& object);
    void copyFrom(const BasemapOptions& other);

private:
    bool m_showBasemapLayerBorder = true;
    QString m_basemapSource;
};

} // namespace data::storage
