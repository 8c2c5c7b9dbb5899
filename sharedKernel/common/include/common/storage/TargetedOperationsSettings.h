#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <utility>

namespace data::storage {

// Enumerator name of an application::ColorMode value; empty for a value without enumerator.
QString colorModeName(int colorMode);
// Value of an exact, case-sensitive enumerator name; -2 (INVALID) when none matches.
int colorModeFromName(const QString& name);

struct PrescriptionRate {
    int index = 0;   // the zone's index
    double rate = 0; // rate applied to that zone
    bool operator==(const PrescriptionRate&) const = default;
};

// The zone grid laid over a targeted-operations image. Plain value holder: setters store
// unconditionally and never signal.
class GridSettings : public QObject {
    Q_OBJECT
public:
    explicit GridSettings(QObject* parent = nullptr) : QObject(parent) {}

    QString cellsFileName() const { return m_cellsFileName; }
    void setCellsFileName(const QString& v) { m_cellsFileName = v; }
    double cellSize() const { return m_cellSize; }
    void setCellSize(double v) { m_cellSize = v; }
    double rotation() const { return m_rotation; }
    void setRotation(double v) { m_rotation = v; }
    double offsetH() const { return m_offsetH; }
    void setOffsetH(double v) { m_offsetH = v; }
    double offsetV() const { return m_offsetV; }
    void setOffsetV(double v) { m_offsetV = v; }
    int cellCountXAndY() const { return m_cellCountXAndY; }
    void setCellCountXAndY(int v) { m_cellCountXAndY = v; }

    QJsonObject toJson() const;
    void readJson(const QJsonObject& object);
    void copyFrom(const GridSettings& other);

private:
    QString m_cellsFileName;
    double m_cellSize = 0.0;
    double m_rotation = 0.0;
    double m_offsetH = 0.0;
    double m_offsetV = 0.0;
    int m_cellCountXAndY = 0;
};

// Geo-referencing of the image a zone grid was made on.
class GeoImageTransform : public QObject {
    Q_OBJECT
public:
    explicit GeoImageTransform(QObject* parent = nullptr) : QObject(parent) {}

    QString wkt() const { return m_wkt; }
    void setWkt(const QString& v) { m_wkt = v; }
    int rows() const { return m_rows; }
    void setRows(int v) { m_rows = v; }
    int cols() const { return m_cols; }
    void setCols(int v) { m_cols = v; }
    double gsd() const { return m_gsd; }
    void setGsd(double v) { m_gsd = v; }
    QList<double> transform() const { return m_transform; }
    void setTransform(const QList<double>& v) { m_transform = v; }

    QJsonObject toJson() const;
    void readJson(const QJsonObject& object);
    void copyFrom(const GeoImageTransform& other);

private:
    QString m_wkt;
    int m_rows = 0;
    int m_cols = 0;
    double m_gsd = 0.0;
    QList<double> m_transform;
};

// Settings of a targeted-operations layer, nested by value in every stored layer.
class TargetedOperationsSettings : public QObject {
    Q_OBJECT
public:
    explicit TargetedOperationsSettings(QObject* parent = nullptr) : QObject(parent) {}

    const GridSettings& gridSettings() const { return m_gridSettings; }
    GridSettings& gridSettings() { return m_gridSettings; }
    void setGridSettings(const GridSettings& v) { m_gridSettings.copyFrom(v); }
    const GeoImageTransform& geoImageInfo() const { return m_geoImageInfo; }
    GeoImageTransform& geoImageInfo() { return m_geoImageInfo; }
    void setGeoImageInfo(const GeoImageTransform& v) { m_geoImageInfo.copyFrom(v); }
    int gridColorset() const { return m_gridColorset; }
    void setGridColorset(int v) { m_gridColorset = v; }
    QString obstaclesFileName() const { return m_obstaclesFileName; }
    void setObstaclesFileName(const QString& v) { m_obstaclesFileName = v; }
    QString boundaryFileName() const { return m_boundaryFileName; }
    void setBoundaryFileName(const QString& v) { m_boundaryFileName = v; }
    QString zonesGridFileName() const { return m_zonesGridFileName; }
    void setZonesGridFileName(const QString& v) { m_zonesGridFileName = v; }
    // (flight height, spray width)
    std::pair<double, double> flightParameters() const { return m_flightParameters; }
    void setFlightParameters(double flightHeight, double sprayWidth) { m_flightParameters = {flightHeight, sprayWidth}; }
    QList<PrescriptionRate> prescriptionRates() const { return m_prescriptionRates; }
    void setPrescriptionRates(const QList<PrescriptionRate>& v) { m_prescriptionRates = v; }
    QString prescriptionRateUnit() const { return m_prescriptionRateUnit; }
    void setPrescriptionRateUnit(const QString& v) { m_prescriptionRateUnit = v; }
    double zonesOpacity() const { return m_zonesOpacity; }
    void setZonesOpacity(double v) { m_zonesOpacity = v; }

    QJsonObject toJson() const;
    void readJson(const QJsonObject& object);
    void copyFrom(const TargetedOperationsSettings& other);

private:
    GridSettings m_gridSettings;
    GeoImageTransform m_geoImageInfo;
    int m_gridColorset = -2;
    QString m_obstaclesFileName;
    QString m_boundaryFileName;
    QString m_zonesGridFileName;
    // (flight height, spray width)
    std::pair<double, double> m_flightParameters{0.0, 0.0};
    QList<PrescriptionRate> m_prescriptionRates;
    QString m_prescriptionRateUnit;
    double m_zonesOpacity = 0.5;
};

} // namespace data::storage
