/*
 * Drives the report of the selected layer: checking for one, collecting its inputs, listing
 * supported crops and starting the PDF export. The state controller reads the stored report and,
 * while there is none, follows whether the service is online. The settings controller gathers
 * crop, dates and irrigation, then either requests a report or opens the supported crop list.
 * Setters emit only on a real change, and serviceChanged starts the set-up, which returns early
 * unless a current project and a service exist.
 */
#include "tellan/controllers/VadudOravurovControllers.h"

#include "cloud/services/ServiceAccessibilityChecker.h"
#include "core/DateTimeHelpers.h"
#include "core/NotificationService.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/services/project/ProjectService.h"
#include "vadud_oravurov/services/VadudOravurovStorageService.h"

namespace tellan::controllers {

using vadud_oravurov::services::VadudOravurovService;

namespace {

AbstractLayer* selectedLayer(const std::shared_ptr<Project>& project)
{
    return project ? project->selectedLayer() : nullptr;
}

} // namespace

// --- state -------------------------------------------------------------------------------------

VadudOravurovStateController::VadudOravurovStateController(QObject* parent) : QObject(parent)
{
    // Service and provider may be set in either order: initialize returns early until both are
    // there, and the later signal completes the set-up.
    connect(this, &VadudOravurovStateController::serviceChanged, this, &VadudOravurovStateController::initialize);
    connect(this, &VadudOravurovStateController::authProviderChanged, this,
            &VadudOravurovStateController::initialize);
}

// Defined here, where ServiceAccessibilityChecker is a complete type, as unique_ptr needs in order
// to delete it.
VadudOravurovStateController::~VadudOravurovStateController() = default;

void VadudOravurovStateController::setService(VadudOravurovService* value)
{
    if (m_service == value)
        return;
    m_service = value;
    emit serviceChanged();
}

void VadudOravurovStateController::setAuthProvider(cloud::interfaces::AuthenticationProviderInterface* value)
{
    // Both members are compared, so setting the same provider again still goes through when
    // m_authObject no longer matches it.
    if (m_authProvider == value && m_authObject == value)
        return;
    m_authProvider = value;
    m_authObject = value;
    emit authProviderChanged();
}

void VadudOravurovStateController::setIsOnline(bool value)
{
    if (m_online == value)
        return;
    m_online = value;
    emit isOnlineChanged();
}

void VadudOravurovStateController::initialize()
{
    if (!ProjectService::instance()->currentProject() || !m_service || !m_authObject)
        return;
    // Made again for every new service or provider; the handlers only recompute state.
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections = {
        connect(this, &VadudOravurovStateController::hasVadudOravurovChanged, this,
                &VadudOravurovStateController::updateChecker, Qt::UniqueConnection),
        connect(m_service, &VadudOravurovService::reportAvailable, this,
                &VadudOravurovStateController::updateReportState),
        connect(m_service, &VadudOravurovService::reportRemoved, this,
                &VadudOravurovStateController::updateReportState)};
    // Called directly because updateReportState emits only when the report state flips. A layer
    // that had no report and still has none would otherwise get no checker.
    updateChecker();
    updateReportState();
}

void VadudOravurovStateController::updateReportState()
{
    AbstractLayer* layer = selectedLayer(ProjectService::instance()->currentProject());
    if (!layer)
        return;
    // Storage decides, not the signal that led here: reportAvailable and reportRemoved share this
    // slot, and each makes it look again.
    const bool found = vadud_oravurov::services::VadudOravurovStorageService::instance().load(layer->id()) != nullptr;
    if (found == m_hasReport)
        return;
    m_hasReport = found;
    emit hasVadudOravurovChanged();
}

// The checker lives only while there is no report. When a report appears it is dropped and
// m_online keeps its last value; when the report goes, hasVadudOravurovChanged leads back here and
// a new checker is made.
void VadudOravurovStateController::updateChecker()
{
    if (m_hasReport) {
        m_checker.reset();
        return;
    }
    if (!m_authObject)
        return;
    m_checker = std::make_unique<cloud::services::ServiceAccessibilityChecker>(m_authProvider);
    connect(m_checker.get(), &cloud::services::ServiceAccessibilityChecker::isOnlineChanged, this,
            &VadudOravurovStateController::setIsOnline);
    // The signal covers later changes only, so the present value is read once by hand.
    setIsOnline(m_checker->isOnline());
}

// Only asks the question; the removal runs from the YES callback, which may come after this
// controller is gone, hence the guard. The layer is looked up when the answer arrives. m_hasReport
// is left alone here and follows once the service emits reportRemoved.
void VadudOravurovStateController::removeVadudOravurov()
{
    NotificationData notification = NotificationService::composeNotification(
        notification::Type::QUESTION, notification::Code::CONFIRM_DELETE_VADUD_ORAVUROV, 0);
    QPointer<VadudOravurovStateController> guard(this);
    notification.optionCallbacks[notification::Option::YES] = [guard] {
        if (!guard || !guard->m_service)
            return;
        if (AbstractLayer* layer = selectedLayer(ProjectService::instance()->currentProject()))
            guard->m_service->removeReport(layer->id());
    };
    notification.optionCallbacks[notification::Option::NO] = [] {};
    NotificationService::publish(notification);
}

void VadudOravurovStateController::showReportSettings()
{
    if (m_service)
        m_service->showReportSettings();
}

void VadudOravurovStateController::showReportData()
{
    if (m_service)
        m_service->showReportData();
}

// --- settings ----------------------------------------------------------------------------------

VadudOravurovSettingsController::VadudOravurovSettingsController(QObject* parent) : QObject(parent)
{
    // canContinue is computed from these three values and stored nowhere, so each of their signals
    // must also announce it.
    for (auto signal : {&VadudOravurovSettingsController::selectedCropChanged,
                        &VadudOravurovSettingsController::plantingDateChanged,
                        &VadudOravurovSettingsController::acquisitionDateChanged})
        connect(this, signal, this, &VadudOravurovSettingsController::canContinueChanged);
    connect(this, &VadudOravurovSettingsController::selectedCropChanged, this,
            &VadudOravurovSettingsController::otherCropSelectedChanged);
    connect(this, &VadudOravurovSettingsController::serviceChanged, this,
            &VadudOravurovSettingsController::initialize);
    // A new crop list moves the selection to its first entry, which in turn emits
    // selectedCropChanged and refreshes canContinue.
    connect(this, &VadudOravurovSettingsController::cropsChanged, this,
            &VadudOravurovSettingsController::resetSelectedCrop);
}

void VadudOravurovSettingsController::setService(VadudOravurovService* value)
{
    if (m_service == value)
        return;
    m_service = value;
    emit serviceChanged();
}

void VadudOravurovSettingsController::setSelectedCrop(const QString& value)
{
    if (m_selectedCrop == value)
        return;
    m_selectedCrop = value;
    emit selectedCropChanged();
}

void VadudOravurovSettingsController::setPlantingDate(const QDate& value)
{
    if (m_plantingDate == value)
        return;
    m_plantingDate = value;
    emit plantingDateChanged();
}

void VadudOravurovSettingsController::setAcquisitionDate(const QDate& value)
{
    if (m_acquisitionDate == value)
        return;
    m_acquisitionDate = value;
    emit acquisitionDateChanged();
}

// The flag has no signal of its own; it shares acquisitionDateChanged with the date.
void VadudOravurovSettingsController::setLayerHasAcquisitionDate(bool value)
{
    if (m_layerHasAcquisitionDate == value)
        return;
    m_layerHasAcquisitionDate = value;
    emit acquisitionDateChanged();
}

void VadudOravurovSettingsController::setIrrigated(bool value)
{
    if (m_irrigated == value)
        return;
    m_irrigated = value;
    emit irrigatedChanged();
}

// The other-crop entry needs no dates, since it leads to the crop list and not to a report.
// Otherwise planting must be strictly earlier than acquisition: 1 May and 2 May pass, 1 May twice
// does not. An invalid date fails before the comparison.
bool VadudOravurovSettingsController::canContinue() const
{
    if (otherCropSelected())
        return true;
    return !m_selectedCrop.isEmpty() && m_plantingDate.isValid() && m_acquisitionDate.isValid() &&
           m_plantingDate < m_acquisitionDate;
}

void VadudOravurovSettingsController::initialize()
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project || !m_service)
        return;
    if (AbstractLayer* layer = project->selectedLayer()) {
        const ImageInformation info = project->gatherImageInformationForLayer(layer->id());
        if (info.captureTime > 0) {
            // The day the capture started, in UTC.
            const QDate day = helpers::datetime::acquisitionStartTime(info.captureTime, info.captureDuration, 1).date();
            m_layerHasAcquisitionDate = true;
            if (day != m_acquisitionDate) {
                m_acquisitionDate = day;
                emit acquisitionDateChanged();
            }
        }
    }
    // Dropping the previous connection keeps one cropsAvailable handler per controller, however
    // often the service changes. The direct updateCrops call then picks up a list the service
    // already holds.
    disconnect(m_cropsConnection);
    m_cropsConnection = connect(m_service, &VadudOravurovService::cropsAvailable, this,
                                &VadudOravurovSettingsController::updateCrops);
    updateCrops();
}

void VadudOravurovSettingsController::updateCrops()
{
    if (!m_service)
        return;
    const QStringList crops = m_service->supportedCrops();
    // Compared with the service's own list, because m_crops carries one entry more: for two
    // supported crops it holds three, and would never match. An unchanged list returns here, so
    // the user's selection is not reset.
    if (crops == m_serviceCrops)
        return;
    m_serviceCrops = crops;
    m_crops = crops;
    m_crops.append(otherCrop);
    emit cropsChanged();
}

void VadudOravurovSettingsController::resetSelectedCrop()
{
    if (!m_crops.isEmpty() && m_selectedCrop != m_crops.first())
        setSelectedCrop(m_crops.first());
}

// Inputs are not checked again here, so canContinue should hold before the call. The crop is
// passed as a copy, which stays intact if m_selectedCrop changes while the service runs.
void VadudOravurovSettingsController::goToNextStep()
{
    if (!m_service)
        return;
    if (otherCropSelected())
        m_service->showOtherCrop();
    else
        m_service->generateReport(QString(m_selectedCrop), m_plantingDate, m_acquisitionDate, m_irrigated);
}

// --- other crop --------------------------------------------------------------------------------

VadudOravurovOtherCropController::VadudOravurovOtherCropController(QObject* parent) : QObject(parent)
{
    connect(ProjectService::instance(), &ProjectService::currentProjectChanged, this,
            &VadudOravurovOtherCropController::refresh);
    connect(this, &VadudOravurovOtherCropController::serviceChanged, this, &VadudOravurovOtherCropController::refresh);
}

void VadudOravurovOtherCropController::setService(VadudOravurovService* value)
{
    if (m_service == value)
        return;
    m_service = value;
    emit serviceChanged();
}

// Runs on a new service and on a project change, so the old connection is dropped first; otherwise
// each project change would add another refreshList call per signal.
void VadudOravurovOtherCropController::refresh()
{
    if (!ProjectService::instance()->currentProject() || !m_service)
        return;
    disconnect(m_cropsConnection);
    m_cropsConnection = connect(m_service, &VadudOravurovService::cropsAvailable, this,
                                &VadudOravurovOtherCropController::refreshList);
    refreshList();
}

void VadudOravurovOtherCropController::refreshList()
{
    if (!m_service)
        return;
    m_crops = m_service->supportedCrops();
    emit supportedCropsChanged();
}

QString VadudOravurovOtherCropController::supportedCrops() const
{
    // Built on each read from m_crops. An empty list still gives the sentence, followed by an
    // empty bullet list.
    QString text = tr("Sorry, currently the only supported crop types are:") + QStringLiteral("<br></br><ul>");
    for (const QString& crop : m_crops)
        // The crop names come from the server and the text is shown as rich text: escaped, a name
        // holding markup cannot change what the dialog shows or links to.
        text += QStringLiteral("<li>%1</li>").arg(crop.toHtmlEscaped());
    return text + QStringLiteral("</ul>");
}

void VadudOravurovOtherCropController::goToSettings()
{
    if (m_service)
        m_service->goToSettings();
}

// --- report ------------------------------------------------------------------------------------

VadudOravurovReportController::VadudOravurovReportController(QObject* parent) : QObject(parent)
{
    // The layer id is taken once, at construction. With no project or no selected layer, m_item
    // stays null.
    if (AbstractLayer* layer = selectedLayer(ProjectService::instance()->currentProject()))
        m_item = std::make_unique<vadud_oravurov::models::VadudOravurovItem>(layer->id());
}

VadudOravurovReportController::~VadudOravurovReportController() = default;

void VadudOravurovReportController::goToPdfExport()
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project)
        return;
    // The state is set before the signal, so directly connected receivers already find the project
    // in EXPORT.
    project->setProjectState(application::ProjectState::EXPORT);
    emit project->goToPdfExport();
}

} // namespace tellan::controllers
