/*
 * Holds a dialog's working copy of the processing options between QML and the dataset's settings
 * object. Apart from the GSD text and the slider position, the property getters answer straight
 * from members, so a read does not reach the backend. The bool members come in two kinds: the
 * choices, which QML can write, and the Switch and Buttons flags, which QML can only read. The
 * backend and its settings are held by guarded pointers, so both can be null at any time. Choices
 * leave the dialog through saveProcessingOptions, and processingOptionsSaved reports with a flag
 * of the same name.
 */
#pragma once

#include "import/ProcessingSettings.h"
#include "import/ScanImagesBackend.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tellan::controllers {

// Behind the processing options dialog: mirrors the scanned dataset's processing settings,
// enables each option by what the dataset supports, maps the resolution slider to a minimum
// ground sampling distance, estimates size and time, and writes the options back.
class ProcessingOptionsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScanImagesBackend* scanImagesBackend READ scanImagesBackend WRITE setScanImagesBackend NOTIFY
                   scanImagesBackendChanged REQUIRED)
    Q_PROPERTY(ProcessingSettings::WorkFlowType workFlowType READ workFlowType WRITE setWorkFlowType NOTIFY workFlowTypeChanged)
    Q_PROPERTY(bool enableRadiometry READ enableRadiometry WRITE setEnableRadiometry NOTIFY enableRadiometryChanged)
    Q_PROPERTY(ProcessingSettings::WeatherCondition weatherCondition READ weatherCondition WRITE setWeatherCondition NOTIFY
                   weatherConditionChanged)
    Q_PROPERTY(bool enableRigRelative READ enableRigRelative WRITE setEnableRigRelative NOTIFY enableRigRelativeChanged)
    Q_PROPERTY(QString orthoMinGsdString READ orthoMinGsdString NOTIFY orthoMinGsdChanged)
    Q_PROPERTY(bool enableOrthoMinGsd READ enableOrthoMinGsd WRITE setEnableOrthoMinGsd NOTIFY enableOrthoMinGsdChanged)
    Q_PROPERTY(bool enableGPU READ enableGPU WRITE setEnableGPU NOTIFY enableGPUChanged)
    Q_PROPERTY(bool enableFullBlending READ enableFullBlending WRITE setEnableFullBlending NOTIFY enableFullBlendingChanged)
    Q_PROPERTY(bool enablePanSharpening READ enablePanSharpening WRITE setEnablePanSharpening NOTIFY enablePanSharpeningChanged)
    Q_PROPERTY(bool enableRadiometrySwitch READ enableRadiometrySwitch NOTIFY enableRadiometrySwitchChanged)
    Q_PROPERTY(bool enableWeatherButtons READ enableWeatherButtons NOTIFY enableWeatherButtonsChanged)
    Q_PROPERTY(bool enableRigRelativesSwitch READ enableRigRelativesSwitch NOTIFY enableRigRelativesSwitchChanged)
    Q_PROPERTY(bool enableGPUSwitch READ enableGPUSwitch NOTIFY enableGPUSwitchChanged)
    Q_PROPERTY(QString processingTime READ processingTime NOTIFY processingTimeChanged)
    Q_PROPERTY(bool enablePanSharpeningSwitch READ enablePanSharpeningSwitch NOTIFY enablePanSharpeningSwitchChanged)
    Q_PROPERTY(int minGSDSliderValue READ minGSDSliderValue WRITE setMinGSDSliderValue NOTIFY orthoMinGsdChanged)
    Q_PROPERTY(QString estimatedOrthoSize READ estimatedOrthoSize NOTIFY estimatedOrthoSizeChanged)
public:
    explicit ProcessingOptionsController(QObject* parent = nullptr);

    // Null before a backend is set and again once the backend is destroyed. REQUIRED makes QML
    // supply one when it creates the object, but C++ code that constructs the controller directly
    // gets no such check.
    ScanImagesBackend* scanImagesBackend() const { return m_backend; }
    void setScanImagesBackend(ScanImagesBackend* backend);
    ProcessingSettings::WorkFlowType workFlowType() const { return m_workFlowType; }
    void setWorkFlowType(ProcessingSettings::WorkFlowType value);
    bool enableRadiometry() const { return m_enableRadiometry; }
    void setEnableRadiometry(bool value);
    ProcessingSettings::WeatherCondition weatherCondition() const { return m_weatherCondition; }
    void setWeatherCondition(ProcessingSettings::WeatherCondition value);
    bool enableRigRelative() const { return m_enableRigRelative; }
    void setEnableRigRelative(bool value);
    // The text and the slider position share orthoMinGsdChanged. A change of the minimum must emit
    // that signal, or both stay at their old value in QML.
    QString orthoMinGsdString() const;
    bool enableOrthoMinGsd() const { return m_enableOrthoMinGsd; }
    void setEnableOrthoMinGsd(bool value);
    bool enableGPU() const { return m_enableGPU; }
    void setEnableGPU(bool value);
    bool enableFullBlending() const { return m_enableFullBlending; }
    void setEnableFullBlending(bool value);
    bool enablePanSharpening() const { return m_enablePanSharpening; }
    void setEnablePanSharpening(bool value);
    // These flags have no setters, so only the class itself changes them. Each has its own change
    // signal, which must follow a write to the member or the bound control keeps its old enabled
    // state.
    bool enableRadiometrySwitch() const { return m_enableRadiometrySwitch; }
    bool enableWeatherButtons() const { return m_enableWeatherButtons; }
    bool enableRigRelativesSwitch() const { return m_enableRigRelativesSwitch; }
    bool enableGPUSwitch() const { return m_enableGPUSwitch; }
    bool enablePanSharpeningSwitch() const { return m_enablePanSharpeningSwitch; }
    QString processingTime() const { return m_processingTime; }
    QString estimatedOrthoSize() const { return m_estimatedOrthoSize; }
    // No member stores a slider position. The minimum is kept only as the double m_minGsd, so the
    // whole-number position has to be worked out from it.
    int minGSDSliderValue() const;
    void setMinGSDSliderValue(int value);

    // The default argument lets QML call this without a parameter, which means true.
    Q_INVOKABLE void saveProcessingOptions(bool saveOptions = true);

signals:
    void scanImagesBackendChanged();
    void workFlowTypeChanged();
    void enableRadiometryChanged();
    void weatherConditionChanged();
    void enableRigRelativeChanged();
    void orthoMinGsdChanged();
    void enableOrthoMinGsdChanged();
    void enableGPUChanged();
    void enableFullBlendingChanged();
    void enablePanSharpeningChanged();
    void enableRadiometrySwitchChanged();
    void enableWeatherButtonsChanged();
    void enableRigRelativesSwitchChanged();
    void enableGPUSwitchChanged();
    void processingTimeChanged();
    void enablePanSharpeningSwitchChanged();
    void estimatedOrthoSizeChanged();
    // Not the notify signal of a property, so bindings do not react to it. A listener has to
    // connect, and can tell a call with true from one with false by the argument.
    void processingOptionsSaved(bool saveOptions);

private:
    friend struct ProcessingOptionsControllerTestAccess; // tests read the minimum GSD itself

    // Private because QML sees the minimum only as text and as a slider position, not as the
    // number itself.
    double minGsd() const { return m_minGsd; }
    void load();
    void refreshEstimates();
    void writeOptions(bool saveOptions);
    // Hands out the guarded pointer as a plain one. It is null without settings, so check the
    // result on each use and do not keep it across calls that may delete the object.
    ProcessingSettings* settings() const { return m_processingSettings; }

    // Observed, not owned: destroying the controller leaves the backend alone, and destroying the
    // backend turns this into null.
    QPointer<ScanImagesBackend> m_backend;
    // Guarded separately from the backend, because a live backend pointer does not prove that the
    // settings object still exists.
    QPointer<ProcessingSettings> m_processingSettings;
    // The values from here on are what QML reads before any dataset is loaded: the fast workflow,
    // no weather chosen and every option off.
    ProcessingSettings::WorkFlowType m_workFlowType = ProcessingSettings::WorkFlowType::FAST;
    bool m_enableRadiometry = false;
    ProcessingSettings::WeatherCondition m_weatherCondition = ProcessingSettings::WeatherCondition::UNSET;
    bool m_enableRigRelative = false;
    // The number and the flag that enables it are separate members, so the limit can be switched
    // off without giving up the value.
    double m_minGsd = 0.0;
    bool m_enableOrthoMinGsd = false;
    bool m_enableGPU = false;
    bool m_enableFullBlending = false;
    bool m_enablePanSharpening = false;
    // The availability flags start false, so an option counts as unsupported until a dataset says
    // otherwise.
    bool m_enableRadiometrySwitch = false;
    bool m_enableWeatherButtons = false;
    bool m_enableRigRelativesSwitch = false;
    bool m_enableGPUSwitch = false;
    bool m_enablePanSharpeningSwitch = false;
    // Both estimates are kept as finished display text and are empty until the first estimate is
    // made.
    QString m_processingTime;
    QString m_estimatedOrthoSize;
};

} // namespace tellan::controllers
