/*
 * Holds the options of one run as plain values behind setters and turns them into two other forms:
 * JSON, and the record the pipeline is configured with. The enum numbers are this class's own and
 * differ from the pipeline's codes, so a conversion has to map them by meaning. Each output limit
 * is a switch beside a number, and the two have to be read together.
 */
#pragma once

#include "import/ProcessingPipeline.h"

#include <QJsonObject>
#include <QObject>

// The user's processing choices for one run; their JSON form is stored with the layers a run makes.
class ProcessingSettings : public QObject {
    Q_OBJECT
public:
    // ACCURATE is 1 here, while the pipeline's workflow code 1 is detailed_dsm and 2 is accurate,
    // so a plain cast would pick another workflow.
    enum class WorkFlowType : int { FAST = 0, ACCURATE = 1 };
    Q_ENUM(WorkFlowType)
    enum class WeatherCondition : int { UNSET = -1, OVERCAST = 1, SUNNY = 2 };
    Q_ENUM(WeatherCondition)
    enum class Mode : int { NEW = 0, EDIT = 1 };
    Q_ENUM(Mode)

    explicit ProcessingSettings(QObject* parent = nullptr);

    WorkFlowType workFlowType() const { return m_workFlowType; }
    void setWorkFlowType(WorkFlowType value);
    bool enableRadiometry() const { return m_enableRadiometry; }
    void setEnableRadiometry(bool value);
    bool reflectanceTargetsUsed() const { return m_reflectanceTargetsUsed; }
    void setReflectanceTargetsUsed(bool value);
    WeatherCondition weatherCondition() const { return m_weatherCondition; }
    void setWeatherCondition(WeatherCondition value);
    bool enableAlgorithmicRigRelativesCorrection() const { return m_enableAlgorithmicRigRelativesCorrection; }
    void setEnableAlgorithmicRigRelativesCorrection(bool value);
    double orthoMinGsd() const { return m_orthoMinGsd; }
    void setOrthoMinGsd(double value);
    double orthoMaxSizeMPixels() const { return m_orthoMaxSizeMPixels; }
    void setOrthoMaxSizeMPixels(double value);
    bool enableOrthoMinGsd() const { return m_enableOrthoMinGsd; }
    void setEnableOrthoMinGsd(bool value);
    bool enableOrthoMaxSizeMPixels() const { return m_enableOrthoMaxSizeMPixels; }
    void setEnableOrthoMaxSizeMPixels(bool value);
    bool enableGPU() const { return m_enableGPU; }
    void setEnableGPU(bool value);
    bool enableFullBlending() const { return m_enableFullBlending; }
    void setEnableFullBlending(bool value);
    bool enablePanSharpening() const { return m_enablePanSharpening; }
    void setEnablePanSharpening(bool value);

    QJsonObject toJson() const;
    // The pipeline's weather code: UNSET 2 (unknown), OVERCAST 1, anything else 0 (sunny).
    int pipelineWeatherCondition() const;
    // The worker's record for a run from a scan (`report` null for a photo-streaming run).
    import::WorkerSettings toWorkerSettings(const corv::pipeline::DatasetReport* report) const;

signals:
    // The one change signal declared here: no other setting has a signal of its own to follow.
    void enableRadiometryChanged();

private:
    WorkFlowType m_workFlowType = WorkFlowType::FAST;
    bool m_enableRadiometry = false;
    bool m_reflectanceTargetsUsed = false;
    // SUNNY is 2 in this enum, but 2 means unknown to the pipeline, so this value must pass
    // through pipelineWeatherCondition().
    WeatherCondition m_weatherCondition = WeatherCondition::UNSET;
    bool m_enableAlgorithmicRigRelativesCorrection = false;
    double m_orthoMinGsd = 0.0;
    double m_orthoMaxSizeMPixels = 50.0;
    bool m_enableOrthoMinGsd = false;
    // On by default, so untouched settings carry a limit of 50 megapixels.
    bool m_enableOrthoMaxSizeMPixels = true;
    bool m_enableGPU = true;
    bool m_enableFullBlending = false;
    bool m_enablePanSharpening = false;
};
