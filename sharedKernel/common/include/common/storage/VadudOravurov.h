#pragma once

#include "common/storage/StorageObject.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QMap>

#include <memory>
#include <vector>

namespace data::storage {

struct WeatherRecord {
    QDate date; // month precision in JSON ("yyyy-MM")
    double et0FaoEvapotranspiration = 0.0;
    double precipitationSum = 0.0;
    double shortwaveRadiationSum = 0.0;
    double soilMoistureMean = 0.0;
    double sunshineDuration = 0.0;
    double temperature2mMin = 0.0;
    double temperature2mMax = 0.0;
    double temperature2mMean = 0.0;
};

struct HistogramBucket {
    int bucket = 0;
    int counts = 0;
    double midpoint = 0.0;
    QColor color;
};

// The request of a field-insights report; its JSON form is also the body sent to the service.
class RequestData {
public:
    QString localeString() const { return m_localeString; }
    void setLocaleString(const QString& v) { m_localeString = v; }
    QUuid userId() const { return m_userId; }
    void setUserId(const QUuid& v) { m_userId = v; }
    QString cropType() const { return m_cropType; }
    void setCropType(const QString& v) { m_cropType = v; }
    QDate datePlanting() const { return m_datePlanting; }
    void setDatePlanting(const QDate& v) { m_datePlanting = v; }
    QDate dateAcquisition() const { return m_dateAcquisition; }
    void setDateAcquisition(const QDate& v) { m_dateAcquisition = v; }
    bool watering() const { return m_watering; }
    void setWatering(bool v) { m_watering = v; }
    double histogramMin() const { return m_histogramMin; }
    void setHistogramMin(double v) { m_histogramMin = v; }
    double histogramMax() const { return m_histogramMax; }
    void setHistogramMax(double v) { m_histogramMax = v; }
    double histogramAvg() const { return m_histogramAvg; }
    void setHistogramAvg(double v) { m_histogramAvg = v; }
    QList<HistogramBucket> histogramValues() const { return m_histogramValues; }
    void setHistogramValues(const QList<HistogramBucket>& v) { m_histogramValues = v; }
    bool trueIfSat() const { return m_trueIfSat; }
    void setTrueIfSat(bool v) { m_trueIfSat = v; }
    QString indexKind() const { return m_indexKind; }
    void setIndexKind(const QString& v) { m_indexKind = v; }
    QString colorScheme() const { return m_colorScheme; }
    void setColorScheme(const QString& v) { m_colorScheme = v; }
    QString uiLayerName() const { return m_uiLayerName; }
    void setUiLayerName(const QString& v) { m_uiLayerName = v; }
    double locationLat() const { return m_locationLat; }
    void setLocationLat(double v) { m_locationLat = v; }
    double locationLng() const { return m_locationLng; }
    void setLocationLng(double v) { m_locationLng = v; }
    QString locationSize() const { return m_locationSize; }
    void setLocationSize(const QString& v) { m_locationSize = v; }

    QJsonObject toJson() const;
    void readJson(const QJsonObject& object);

private:
    QString m_localeString;
    QUuid m_userId;
    QString m_cropType;
    QDate m_datePlanting;
    QDate m_dateAcquisition;
    bool m_watering = false;
    double m_histogramMin = 0.0;
    double m_histogramMax = 0.0;
    double m_histogramAvg = 0.0;
    QList<HistogramBucket> m_histogramValues;
    bool m_trueIfSat = false;
    QString m_indexKind;
    QString m_colorScheme;
    QString m_uiLayerName;
    double m_locationLat = 0.0;
    double m_locationLng = 0.0;
    QString m_locationSize;
};

// The report that came back: calculated data, insights and reference data.
struct VadudOravurovReport {
    int bbchMostLikely = 0;
    int bbchNextMostLikely = 0;
    double gdd = 0.0;
    QString nearestCity;
    QString cropDevelopment;
    QString cropHealth;
    QString soilAnalysis;
    QString conclusion;
    QMap<QString, double> areaSoilComposition;
    QList<WeatherRecord> weatherData;

    QJsonObject toJson() const;
    void readJson(const QJsonObject& object);
};

// Stored result of one field-insights report. Writes no type tag, dates or version.
class VadudOravurov : public StorageObject {
    Q_OBJECT
public:
    explicit VadudOravurov(QObject* parent = nullptr);

    QUuid layerId() const { return m_layerId; }
    void setLayerId(const QUuid& v) { m_layerId = v; }
    VadudOravurovReport& report() { return m_report; }
    const VadudOravurovReport& report() const { return m_report; }
    RequestData& requestData() { return m_requestData; }
    const RequestData& requestData() const { return m_requestData; }
    QUuid requestUser() const { return m_requestUser; }
    void setRequestUser(const QUuid& v) { m_requestUser = v; }
    QString status() const { return m_status; }
    void setStatus(const QString& v) { m_status = v; }

    QJsonObject toJson() const;
    static std::shared_ptr<VadudOravurov> fromJson(const QJsonObject& object);
    void copyFrom(const VadudOravurov& other);

private:
    QUuid m_layerId;
    VadudOravurovReport m_report;
    RequestData m_requestData;
    QUuid m_requestUser;
    QString m_status;
};

} // namespace data::storage
