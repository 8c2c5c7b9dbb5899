#pragma once

#include "common/storage/VadudOravurov.h"
#include "vadud_oravurov/models/WeatherData.h"

#include <QLocale>
#include <QObject>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vadud_oravurov::models {

struct VadudOravurovItemTestAccess;

// The stored field report of one layer as display texts: title, layer, period, place, language,
// the four insight sections without their repeated headings, and the weather table. Reads the
// report once, when made; without a report every report text is empty.
class VadudOravurovItem : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VadudOravurovItem)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString layerName READ layerName CONSTANT)
    Q_PROPERTY(QString interval READ interval CONSTANT)
    Q_PROPERTY(QString location READ location CONSTANT)
    Q_PROPERTY(QString language READ language CONSTANT)
    Q_PROPERTY(QString cropHealthTitle READ cropHealthTitle CONSTANT)
    Q_PROPERTY(QString cropHealthInsights READ cropHealthInsights CONSTANT)
    Q_PROPERTY(QString cropDevelopmentTitle READ cropDevelopmentTitle CONSTANT)
    Q_PROPERTY(QString cropDevelopmentInsights READ cropDevelopmentInsights CONSTANT)
    Q_PROPERTY(QString soilAnalysisTitle READ soilAnalysisTitle CONSTANT)
    Q_PROPERTY(QString soilAnalysisInsights READ soilAnalysisInsights CONSTANT)
    Q_PROPERTY(QString conclusionTitle READ conclusionTitle CONSTANT)
    Q_PROPERTY(QString conclusionInsights READ conclusionInsights CONSTANT)
    Q_PROPERTY(vadud_oravurov::models::WeatherData* weatherData READ weatherData CONSTANT)
public:
    explicit VadudOravurovItem(const QUuid& layerId, QObject* parent = nullptr);
    ~VadudOravurovItem() override;

    QString title() const;
    QString layerName() const;
    QString interval() const;
    QString location() const;
    QString language() const;
    QString cropHealthTitle() const;
    QString cropHealthInsights() const;
    QString cropDevelopmentTitle() const;
    QString cropDevelopmentInsights() const;
    QString soilAnalysisTitle() const;
    QString soilAnalysisInsights() const;
    QString conclusionTitle() const;
    QString conclusionInsights() const;
    WeatherData* weatherData() const { return m_weatherData; }
    // For the PDF pages.
    QString cropTypeText() const;
    QString plantingDateText() const;

private:
    friend struct VadudOravurovItemTestAccess;
    bool hasReport() const { return m_report != nullptr; }
    // A section text without the lines that repeat its title, when the first line does.
    static QString removeHeading(const QString& text, const QString& title);

    QLocale m_locale;
    QUuid m_layerId;
    std::shared_ptr<data::storage::VadudOravurov> m_report;
    WeatherData* m_weatherData = nullptr;
};

} // namespace vadud_oravurov::models
