/*
 * Keeps an editable copy of the processing options and moves it between the stored settings and
 * the user interface. Setting a backend emits a signal that runs load, which copies the settings
 * into the members; after that the setters change members and the connected handlers carry out the
 * consequences. Workflow type and minimum GSD reach the settings as soon as their signals fire,
 * ahead of a new estimate, while the other options wait for writeOptions. Some handlers reset
 * dependent options, so the order in which values are loaded matters.
 */
#include "tellan/controllers/ProcessingOptionsController.h"

#include "utils/Log.h"

#include "core/ApplicationSettings.h"
#include "core/DateTimeHelpers.h"
#include "core/NotificationService.h"
#include "import/DatasetChecks.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace tellan::controllers {

namespace {

// Shared body of the plain setters. The member is stored before the signal goes out, so slots read
// the new value, and an equal value returns silently, which ends a chain of handlers that set each
// other.
template <typename T, typename Signal>
void assign(ProcessingOptionsController* self, T& member, T value, Signal signal)
{
    if (member == value)
        return;
    member = value;
    emit(self->*signal)();
}

} // namespace

ProcessingOptionsController::ProcessingOptionsController(QObject* parent) : QObject(parent)
{
    // A new workflow type resets its dependent options: rig relative correction comes on only for
    // FAST with the switch available, and full blending goes off. Direct connections run in the
    // order they were made, so this happens before the later handler of the same signal stores the
    // type and refreshes the estimates.
    connect(this, &ProcessingOptionsController::workFlowTypeChanged, this, [this] {
        if (m_backend)
            setEnableRigRelative(m_backend->isRigRelativesSwitchAvailable() &&
                                 m_workFlowType == ProcessingSettings::WorkFlowType::FAST);
        else
            CORV_LOG(corv::log::Error) << "ScanImagesBackend missing";
        setEnableFullBlending(false);
    });
    // The weather buttons need both a backend that offers the selection and radiometry switched
    // on. Turning radiometry off also drops a chosen weather condition back to UNSET.
    connect(this, &ProcessingOptionsController::enableRadiometryChanged, this, [this] {
        if (m_backend) {
            const bool selectable = m_backend->isWeatherSelectionAvailable();
            assign(this, m_enableWeatherButtons, selectable && m_enableRadiometry,
                   &ProcessingOptionsController::enableWeatherButtonsChanged);
        } else {
            CORV_LOG(corv::log::Error) << "ScanImagesBackend missing";
        }
        if (!m_enableRadiometry && m_weatherCondition != ProcessingSettings::WeatherCondition::UNSET)
            setWeatherCondition(ProcessingSettings::WeatherCondition::UNSET);
    });
    connect(this, &ProcessingOptionsController::scanImagesBackendChanged, this, &ProcessingOptionsController::load);
    // This one signal stands for the on/off flag and the value together, so both are stored before
    // the estimates are asked for again.
    connect(this, &ProcessingOptionsController::orthoMinGsdChanged, this, [this] {
        if (ProcessingSettings* s = settings()) {
            s->setEnableOrthoMinGsd(m_enableOrthoMinGsd);
            s->setOrthoMinGsd(m_minGsd);
        }
        refreshEstimates();
    });
    connect(this, &ProcessingOptionsController::workFlowTypeChanged, this, [this] {
        if (ProcessingSettings* s = settings())
            s->setWorkFlowType(m_workFlowType);
        refreshEstimates();
    });
}

// The old backend is disconnected while m_backend still points to it; otherwise it would go on
// receiving processingOptionsSaved. Loading follows from the emitted signal. With a null backend
// load returns at once and the members keep their last values.
void ProcessingOptionsController::setScanImagesBackend(ScanImagesBackend* backend)
{
    if (m_backend == backend)
        return;
    if (m_backend)
        disconnect(this, &ProcessingOptionsController::processingOptionsSaved, m_backend, nullptr);
    m_backend = backend;
    emit scanImagesBackendChanged();
}

void ProcessingOptionsController::load()
{
    if (!m_backend)
        return;
    // If load runs again for the same backend, Qt refuses the second identical connection, so one
    // save is still reported once.
    connect(this, &ProcessingOptionsController::processingOptionsSaved, m_backend, &ScanImagesBackend::processingOptionsSaved,
            Qt::UniqueConnection);
    m_processingSettings = m_backend->processingSettings();
    if (const ProcessingSettings* s = settings()) {
        // The order counts: setWorkFlowType may reset rig relative correction and full blending,
        // and setEnableRadiometry may reset the weather, so the saved values of those three are
        // applied afterwards and win.
        setWorkFlowType(s->workFlowType());
        setEnableRadiometry(s->enableRadiometry());
        setWeatherCondition(s->weatherCondition());
        setEnableRigRelative(s->enableAlgorithmicRigRelativesCorrection());
        setEnableOrthoMinGsd(s->enableOrthoMinGsd());
        const double gsd = s->orthoMinGsd();
        // NaN compares false with any number, so it is tested apart and forces an update. The
        // tolerance is the smallest positive normal double, about 2.2e-308, so any practical
        // difference counts as a change, such as 0.02 against 0.03.
        if (std::isnan(gsd) || std::isnan(m_minGsd) || std::abs(gsd - m_minGsd) > std::numeric_limits<double>::min()) {
            m_minGsd = gsd;
            emit orthoMinGsdChanged();
        }
        setEnableGPU(s->enableGPU());
        setEnableFullBlending(s->enableFullBlending());
        // The saved pan-sharpening choice comes back with the others.
        setEnablePanSharpening(s->enablePanSharpening());
    }
    // These four members tell which switches the backend offers, not whether the option is on, and
    // they are refreshed even when there are no settings to load.
    assign(this, m_enableRadiometrySwitch, m_backend->isRadiometryAvailable(), &ProcessingOptionsController::enableRadiometrySwitchChanged);
    assign(this, m_enableGPUSwitch, m_backend->isGpuSwitchAvailable(), &ProcessingOptionsController::enableGPUSwitchChanged);
    assign(this, m_enableRigRelativesSwitch, m_backend->isRigRelativesSwitchAvailable(), &ProcessingOptionsController::enableRigRelativesSwitchChanged);
    assign(this, m_enablePanSharpeningSwitch, m_backend->isPanSharpeningAvailable(), &ProcessingOptionsController::enablePanSharpeningSwitchChanged);
    refreshEstimates();
}

// Both texts are rebuilt and signalled on each call without comparing them with the old ones.
// Without a backend the last texts stay.
void ProcessingOptionsController::refreshEstimates()
{
    if (!m_backend)
        return;
    m_processingTime = tr("about %1").arg(helpers::datetime::durationText(float(m_backend->estimatedProcessingTime())));
    emit processingTimeChanged();
    m_estimatedOrthoSize = import::checks::sizeEstimateText(m_backend->estimatedOutputSize());
    emit estimatedOrthoSizeChanged();
}

void ProcessingOptionsController::setWorkFlowType(ProcessingSettings::WorkFlowType value)
{
    assign(this, m_workFlowType, value, &ProcessingOptionsController::workFlowTypeChanged);
}
void ProcessingOptionsController::setEnableRadiometry(bool value)
{
    assign(this, m_enableRadiometry, value, &ProcessingOptionsController::enableRadiometryChanged);
}
void ProcessingOptionsController::setWeatherCondition(ProcessingSettings::WeatherCondition value)
{
    assign(this, m_weatherCondition, value, &ProcessingOptionsController::weatherConditionChanged);
}
void ProcessingOptionsController::setEnableRigRelative(bool value)
{
    assign(this, m_enableRigRelative, value, &ProcessingOptionsController::enableRigRelativeChanged);
}
void ProcessingOptionsController::setEnableOrthoMinGsd(bool value)
{
    assign(this, m_enableOrthoMinGsd, value, &ProcessingOptionsController::enableOrthoMinGsdChanged);
}
void ProcessingOptionsController::setEnableGPU(bool value)
{
    assign(this, m_enableGPU, value, &ProcessingOptionsController::enableGPUChanged);
}
void ProcessingOptionsController::setEnableFullBlending(bool value)
{
    assign(this, m_enableFullBlending, value, &ProcessingOptionsController::enableFullBlendingChanged);
}
void ProcessingOptionsController::setEnablePanSharpening(bool value)
{
    assign(this, m_enablePanSharpening, value, &ProcessingOptionsController::enablePanSharpeningChanged);
}

QString ProcessingOptionsController::orthoMinGsdString() const
{
    if (!m_enableOrthoMinGsd)
        return tr("unlimited");
    // In the user's measurement system (millimetres or inches and so on).
    return MeasurementSystemHelper::instance()->lengthWithOptimalUnit(m_minGsd);
}

// Reads m_minGsd on a scale with two step widths: below 0.01 one position is 0.001, from there on
// it is 0.01, shifted by 10. So 0.005 gives 5 and 0.05 gives 10 + 5 = 15.
int ProcessingOptionsController::minGSDSliderValue() const
{
    // Rounded, not truncated: 0.29 x 100 is 28.999... in double precision, and a truncated read
    // put the slider one step lower than the user left it each time the dialog opened.
    if (m_minGsd < 0.01)
        return int(std::lround(m_minGsd * 1000.0));
    return int(10 + std::lround(m_minGsd * 100.0));
}

// Positions up to 10 are steps of 0.001, higher ones steps of 0.01: 5 sets 0.005 and 15 sets 0.05.
// Zero or less switches the limit off but leaves m_minGsd as it was. The members are written
// directly, and the one signal at the end makes the constructor's handler store both.
void ProcessingOptionsController::setMinGSDSliderValue(int value)
{
    if (value <= 0) {
        m_enableOrthoMinGsd = false;
    } else if (value <= 10) {
        m_enableOrthoMinGsd = true;
        m_minGsd = value / 1000.0;
    } else {
        m_enableOrthoMinGsd = true;
        m_minGsd = (value - 10) / 100.0;
    }
    emit orthoMinGsdChanged();
}

// With saveOptions false the pointer is null and the settings stay untouched, yet the signal still
// goes out and carries the flag to the backend.
void ProcessingOptionsController::writeOptions(bool saveOptions)
{
    if (ProcessingSettings* s = saveOptions ? settings() : nullptr) {
        s->setWorkFlowType(m_workFlowType);
        s->setEnableRadiometry(m_enableRadiometry);
        s->setWeatherCondition(m_weatherCondition);
        s->setEnableAlgorithmicRigRelativesCorrection(m_enableRigRelative);
        s->setEnableOrthoMinGsd(m_enableOrthoMinGsd);
        s->setOrthoMinGsd(m_minGsd);
        s->setEnableGPU(m_enableGPU);
        s->setEnableFullBlending(m_enableFullBlending);
        // Applied options carry no size limit: the orthomosaic is made at the resolution chosen.
        s->setOrthoMaxSizeMPixels(0.0);
        s->setEnableOrthoMaxSizeMPixels(false);
        s->setEnablePanSharpening(m_enablePanSharpening);
    }
    emit processingOptionsSaved(saveOptions);
}

void ProcessingOptionsController::saveProcessingOptions(bool saveOptions)
{
    if (!m_backend)
        return;
    const bool weatherSelectable = m_backend->isWeatherSelectionAvailable();
    // The question comes up only for a real save with radiometry on, a selectable but unset
    // weather condition, and a notification the user has not disabled. If one of these fails, the
    // options are written straight away.
    const bool ask = saveOptions && weatherSelectable && m_enableRadiometry &&
                     m_weatherCondition == ProcessingSettings::WeatherCondition::UNSET &&
                     !ApplicationSettings::instance()->isNotificationDisabled(notification::Code::WEATHER_CONDITION_NOT_SET);
    if (!ask) {
        writeOptions(saveOptions);
        return;
    }
    NotificationData question = NotificationService::composeNotification(
        notification::Type::WARNING, notification::Code::WEATHER_CONDITION_NOT_SET, 0);
    // "Apply without" saves; "OK" leaves the dialog open for a weather choice. The answer does
    // nothing once the dialog's controller is gone.
    QPointer<ProcessingOptionsController> guard(this);
    question.optionCallbacks[notification::OK] = [guard, saveOptions] {
        if (guard)
            guard->writeOptions(saveOptions);
    };
    NotificationService::publish(question);
}

} // namespace tellan::controllers
