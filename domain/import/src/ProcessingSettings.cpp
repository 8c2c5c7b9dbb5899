/*
 * Holds the user's processing choices behind setters and turns them into a JSON object or into the
 * worker's settings. Most setters only store a changed value; setEnableRadiometry also signals, so
 * that whatever depends on radiometry can be refreshed. toWorkerSettings combines the choices with
 * a dataset report, so that an option the data cannot support does not rest on the user's switch
 * alone.
 */
#include "import/ProcessingSettings.h"

#include "EnumKey.h"

#include "common/Product.h"

#include <QMetaEnum>

#include <cmath>
#include <limits>

namespace {

using import::keyOf;

// Doubles count as equal within the smallest normal double; NaN always assigns.
bool assignDouble(double& member, double value)
{
    // Infinity minus infinity is NaN, so equal infinities are assigned again too. The result tells
    // whether a value was stored; the setters below ignore it.
    if (!std::isnan(member) && !std::isnan(value) &&
        std::abs(member - value) <= std::numeric_limits<double>::min())
        return false;
    member = value;
    return true;
}

template <typename T>
void assign(T& member, T value)
{
    if (member != value)
        member = value;
}


} // namespace

ProcessingSettings::ProcessingSettings(QObject* parent)
    : QObject(parent), m_enableOrthoMaxSizeMPixels(!Product::isDornal())
{
}

void ProcessingSettings::setWorkFlowType(WorkFlowType value) { assign(m_workFlowType, value); }
void ProcessingSettings::setEnableRadiometry(bool value)
{
    // Setting the same value again stays silent, so listeners do no needless rebuild.
    if (m_enableRadiometry == value)
        return;
    m_enableRadiometry = value;
    emit enableRadiometryChanged();
}
void ProcessingSettings::setReflectanceTargetsUsed(bool value) { assign(m_reflectanceTargetsUsed, value); }
void ProcessingSettings::setWeatherCondition(WeatherCondition value) { assign(m_weatherCondition, value); }
void ProcessingSettings::setEnableAlgorithmicRigRelativesCorrection(bool value) { assign(m_enableAlgorithmicRigRelativesCorrection, value); }
void ProcessingSettings::setOrthoMinGsd(double value) { assignDouble(m_orthoMinGsd, value); }
void ProcessingSettings::setOrthoMaxSizeMPixels(double value) { assignDouble(m_orthoMaxSizeMPixels, value); }
void ProcessingSettings::setEnableOrthoMinGsd(bool value) { assign(m_enableOrthoMinGsd, value); }
void ProcessingSettings::setEnableOrthoMaxSizeMPixels(bool value) { assign(m_enableOrthoMaxSizeMPixels, value); }
void ProcessingSettings::setEnableGPU(bool value) { assign(m_enableGPU, value); }
void ProcessingSettings::setEnableFullBlending(bool value) { assign(m_enableFullBlending, value); }
void ProcessingSettings::setEnablePanSharpening(bool value) { assign(m_enablePanSharpening, value); }

QJsonObject ProcessingSettings::toJson() const
{
    // The limits are written even while their switches are off, unlike in toWorkerSettings, so a
    // stored 0.05 still shows in the JSON.
    return {
        {"workFlowType", keyOf(m_workFlowType)},
        {"enableRadiometry", m_enableRadiometry},
        {"reflectanceTargetsUsed", m_reflectanceTargetsUsed},
        {"weatherCondition", keyOf(m_weatherCondition)},
        {"enableAlgorithmicRigRelativesCorrection", m_enableAlgorithmicRigRelativesCorrection},
        {"orthoMinGsd", m_orthoMinGsd},
        {"orthoMaxSizeMPixels", m_orthoMaxSizeMPixels},
        {"enableOrthoMinGsd", m_enableOrthoMinGsd},
        {"enableOrthoMaxSizeMPixels", m_enableOrthoMaxSizeMPixels},
        {"enableGPU", m_enableGPU},
        {"enableFullBlending", m_enableFullBlending},
        {"enablePanSharpening", m_enablePanSharpening},
    };
}

int ProcessingSettings::pipelineWeatherCondition() const
{
    // Conditions other than these two share 0. The 2 is also what toWorkerSettings sends when no
    // weather choice applies, so both places must change together.
    switch (m_weatherCondition) {
    case WeatherCondition::UNSET:
        return 2;
    case WeatherCondition::OVERCAST:
        return 1;
    default:
        return 0;
    }
}

import::WorkerSettings ProcessingSettings::toWorkerSettings(const corv::pipeline::DatasetReport* report) const
{
    import::WorkerSettings settings;
    settings.workflow = m_workFlowType == WorkFlowType::ACCURATE ? 2 : 0;
    // A limit that is switched off goes out as 0.0: a GSD of 0.05 with its switch off gives minGsd
    // 0.0.
    settings.minGsd = m_enableOrthoMinGsd ? m_orthoMinGsd : 0.0;
    settings.maxSizeMegapixels = m_enableOrthoMaxSizeMPixels ? m_orthoMaxSizeMPixels : 0.0;
    settings.enableGpu = m_enableGPU;
    settings.fullBlending = m_enableFullBlending;
    // radiometry carries the user's choice, applyRadiometry what the data allows: with the switch
    // on and unsuitable data they are true and false. Without a report both are false.
    settings.radiometry = report && m_enableRadiometry;
    settings.applyRadiometry = report && report->radiometryPossible();
    settings.weatherCondition = m_enableRadiometry && report && report->radiometryPossible() && report->weatherSelectable()
                                    ? pipelineWeatherCondition()
                                    : 2;
    settings.rigRelatives = report && m_enableAlgorithmicRigRelativesCorrection;
    settings.applyRigRelatives = report && report->rigRelativesAvailable();
    settings.panSharpening = report && report->panSharpeningPossible() && m_enablePanSharpening;
    return settings;
}
