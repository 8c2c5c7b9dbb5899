/*
 * Builds the dashboard's picture of the stored projects and passes the user's group edits to the
 * storage and then to the models. Entering the dashboard page creates the back end and fills it;
 * any other page drops it, so methods test m_backend before they use it. Failures are logged or
 * shown as notifications, most of them naming the group value concerned. Independently of the
 * projects, the sidebar's signals drive the usage event and the lifetime of the licence list.
 */
#include "dashboard/Dashboard.h"

#include "dashboard/GroupEntities.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/EnumNames.h"
#include "core/NotificationService.h"
#include "core/StorageProvider.h"
#include "json_storage/DataStorageInterface.h"
#include "kwimage/ImageManager.h"
#include "kwmap/MapSettings.h"
#include "kwproject/helpers/ProjectGroups.h"
#include "kwproject/services/project/ProjectService.h"
#include "localization/LocalizationService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "pipeline/Settings.h"

#include "common/Product.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"

#include "utils/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

using application::ProjectGroupType;
using notification::Code;

namespace {

// The composed notification with every "%1" of its message replaced by the value.
NotificationData withValue(notification::Type type, Code code, int count, const QString& value)
{
    NotificationData data = NotificationService::composeNotification(type, code, count);
    // The inserted text is not scanned again, so a value that itself contains "%1" appears as
    // typed. A message without the marker stays as it is.
    data.message.replace(QStringLiteral("%1"), NotificationService::escapedArgument(value));
    return data;
}

// The capture dates the Dornal edition shows for a project of two layers: those of its
// orthomosaic layers' images, the later layer's replacing the earlier's.
ProjectItem::CaptureDates captureDatesOf(interfaces::storage::DataStorageInterface& storage,
                                         const data::storage::Project& project)
{
    ProjectItem::CaptureDates dates;
    // The count covers layers of every type: a project with one or three layers gets no dates,
    // even if one is an orthomosaic.
    if (!Product::isDornal() || project.layers().size() != 2)
        return dates;
    // A manager local to this call; each image is removed once its dates are read, so at most one
    // is registered at a time.
    ImageManager images;
    for (const QUuid& id : project.layers()) {
        const auto layer = storage.layer(id);
        if (!layer || layer->layerType() != static_cast<int>(application::LayerType::IMAGE) ||
            layer->imageType() != static_cast<int>(application::ImageLayerType::ORTHOMOSAIC))
            continue;
        // An image that cannot be added costs only its own dates; the loop goes on to the other
        // layer.
        if (!images.addGeoTiffImage(id, ApplicationPaths::projectsDataPath() + layer->fileName()))
            continue;
        // The dates merge key by key. If the first image has keys 0 and 2 and the second only key
        // 0, the start comes from the second and the end from the first.
        const auto found = images.imageInformation(id).captureDates();
        for (auto it = found.begin(); it != found.end(); ++it)
            dates.insert(static_cast<helpers::datetime::Range>(it.key()), it.value());
        images.removeGeoTiffImage(id);
    }
    return dates;
}

} // namespace

Dashboard::Dashboard(LocalizationService* localizationService, login::LoginManager* loginManager, QObject* parent)
    : QObject(parent), m_localizationService(localizationService), m_loginManager(loginManager),
      m_sidebar(new DashboardSidebarController(this))
{
    // The analytics slot runs before the model slot on a shown change.
    connect(m_sidebar, &DashboardSidebarController::shownChanged, this, &Dashboard::updateSidebarMixpanelEvent);
    // Page and visibility can change separately, so both signals lead to the same slot, which
    // looks at the two together.
    connect(m_sidebar, &DashboardSidebarController::pageChanged, this, &Dashboard::updateModelsForDashboardSidebar);
    connect(m_sidebar, &DashboardSidebarController::shownChanged, this, &Dashboard::updateModelsForDashboardSidebar);
}

QUrl Dashboard::cameraParametersFile() const
{
    const QString path = ApplicationSettings::instance()->cameraParametersFile();
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

void Dashboard::setCameraParametersFile(const QUrl& cameraParametersFile)
{
    // An empty URL, or one that is not a local file, gives an empty path and so clears the
    // setting.
    const QString path = cameraParametersFile.toLocalFile();
    if (path == ApplicationSettings::instance()->cameraParametersFile())
        return;
    ApplicationSettings::instance()->setCameraParametersFile(path);
    emit cameraParametersFileChanged();
}

void Dashboard::validAndSetCameraParametersFile(const QUrl& newFile)
{
    const QString path = newFile.toLocalFile();
    const QFileInfo info(path);
    // A missing file, a folder or a cancelled choice with an empty URL ends here without a
    // notification.
    if (!info.isFile() || !info.isReadable())
        return;
    // The processing's own loader: a file it accepts here is one the processing can use.
    const auto loaded = corv::pipeline::validateCameraDatabase(QFile::encodeName(path).toStdString());
    // The optional holds the error text, so a value means failure and an empty optional means the
    // file was accepted.
    if (loaded) {
        const QString error = QString::fromStdString(*loaded);
        CORV_LOG(corv::log::Error) << "Error while import selected camera parameters file: "
                                   << info.absoluteFilePath().toStdString()
                                   << ", Error message: " << error.toStdString();
        NotificationService::instance()->notify(notification::Type::ERROR, Code::SELECT_CAMERA_PARAMETERS_FILE_FAILED);
        return;
    }
    setCameraParametersFile(newFile);
}

void Dashboard::initializeBackend()
{
    // A repeated call keeps the existing back end and does not refill it.
    if (m_backend)
        return;
    m_backend = new DashboardBackend(this);
    // Sent before the filling, so listeners attach to the new back end first and then see its
    // models being filled. The pointer has to be set by now, as fillProjectModel skips the models
    // without it.
    emit dashboardBackendChanged();
    fillProjectModel();
}

void Dashboard::initializeFromApplicationPage(application::ApplicationPage appPage)
{
    if (appPage == application::ApplicationPage::DASHBOARD) {
        initializeBackend();
        return;
    }
    if (!m_backend)
        return;
    // Cuts all outgoing signals, so nothing reacts to the old back end while its deletion waits
    // for the event loop.
    disconnect(m_backend, nullptr, nullptr, nullptr);
    m_backend->deleteLater();
    // Cleared before the signal, so that listeners who read the property get null and not the
    // object about to go.
    m_backend = nullptr;
    emit dashboardBackendChanged();
}

void Dashboard::setCanInteractWithProjects(bool value)
{
    if (value == m_canInteractWithProjects)
        return;
    m_canInteractWithProjects = value;
    emit canInteractWithProjectsChanged();
}

bool Dashboard::leaveSidebarSubPage() { return m_sidebar->leaveSubPage(); }

void Dashboard::fillProjectModel()
{
    const auto storage = StorageProvider::storage();
    // The group values are set before the entries, so the groups are known when the projects
    // arrive.
    if (m_backend && storage)
        for (ProjectGroupType kind : groupEntities::kKinds)
            m_backend->groupModel(kind)->setValues(groupEntities::groupEntityNames(*storage, kind));
    QList<ProjectItem*> entries;
    QStringList names;
    if (storage) {
        for (const auto& project : storage->projects()) {
            if (!project) {
                CORV_LOG(corv::log::Error) << "Dashboard: Empty storage object when filling project model";
                continue;
            }
            // Names are collected in lower case, so a receiver has to lower its own text before
            // comparing. A project with a null id still adds its name here, although it gets no
            // card.
            names << project->name().toLower();
            if (project->uuid().isNull()) {
                CORV_LOG(corv::log::Error) << "Dashboard: Found project with null ID";
                continue;
            }
            auto* item = new ProjectItem(project->name(), data::storage::uuidToString(project->uuid()),
                                         project->modificationDate(), project->description(), QString(),
                                         captureDatesOf(*storage, *project),
                                         project->fieldSize(), project->numberOfAnnotations(),
                                         static_cast<application::ProjectVersion>(project->version()));
            for (ProjectGroupType kind : groupEntities::kKinds) {
                // A null id means the project has no value of this kind; the entry then keeps its
                // null string.
                const QUuid id = groupEntities::assigned(*project, kind);
                if (!id.isNull())
                    item->setGroupValue(kind, helpers::projectGroups::projectGroupItemName(*storage, kind, id));
            }
            entries << item;
        }
    }
    // The back end takes the entries over. Without one they have no owner and are deleted here,
    // and the call serves only to report the names.
    if (m_backend)
        m_backend->setProjects(entries);
    else
        qDeleteAll(entries);
    // Sent in every case; without a storage the list is empty.
    emit projectModelFilled(names);
}

void Dashboard::appendProjectGroup(ProjectGroupType groupType, const QString& value)
{
    const auto storage = StorageProvider::storage();
    // An existing record with this name is reused, so appending a known value stores no second
    // one.
    const QUuid id = storage ? groupEntities::getOrCreateGroupEntity(*storage, groupType, value) : QUuid();
    if (id.isNull()) {
        CORV_LOG(corv::log::Error) << "Dashboard: Failed to get or create project group property: " << value.toStdString();
        return;
    }
    if (m_backend)
        m_backend->appendGroupValue(groupType, value);
}

void Dashboard::setProjectGroup(const QString& projectId, ProjectGroupType groupType, const QString& value)
{
    if (!m_backend)
        return;
    // Stays empty for an empty value, which tells the service to clear the project's assignment.
    QString groupId;
    if (!value.isEmpty()) {
        const auto storage = StorageProvider::storage();
        const QUuid id = storage ? groupEntities::getOrCreateGroupEntity(*storage, groupType, value) : QUuid();
        if (id.isNull())
            return;
        groupId = id.toString(QUuid::WithoutBraces);
    }
    // Zero means success here, unlike renameProjectGroup below, which returns true. The entry
    // changes only after the service has succeeded, so a failed call leaves the card showing the
    // old value.
    if (ProjectService::setProjectGroup(projectId, groupType, groupId) == 0)
        m_backend->setProjectGroupValue(projectId, groupType, value);
    else
        NotificationService::publish(withValue(notification::Type::ERROR, application::setGroupFailedCode(groupType), 0, value));
}

bool Dashboard::renameProjectGroup(ProjectGroupType groupType, const QString& oldValue, const QString& newValue)
{
    // An unchanged name also returns false, but without a notification, so false alone does not
    // mean that an error was shown.
    if (newValue == oldValue || !m_backend)
        return false;
    if (!ProjectService::renameProjectGroup(groupType, oldValue, newValue)) {
        NotificationService::publish(
            withValue(notification::Type::ERROR, application::setGroupFailedCode(groupType), 0, newValue));
        return false;
    }
    // The ids are collected before any update, because projectItems() is the live list and must
    // not be walked while entries change.
    QStringList ids;
    for (const ProjectItem* item : m_backend->projectItems())
        if (item->groupValue(groupType) == oldValue)
            ids << item->id();
    for (const QString& id : std::as_const(ids))
        m_backend->setProjectGroupValue(id, groupType, newValue);
    // The entries already carry the new name at this point; now the value itself is renamed in its
    // list.
    m_backend->renameGroupValue(groupType, oldValue, newValue);
    CORV_LOG(corv::log::Notice) << "Dashboard: project group renamed from '" << oldValue.toStdString() << "' to '"
                                << newValue.toStdString() << "'.";
    return true;
}

void Dashboard::moveProjectGroup(ProjectGroupType groupType, int oldIndex, int newIndex)
{
    // Only the order in the model changes here; nothing is passed to the storage.
    if (m_backend)
        m_backend->moveGroupValue(groupType, oldIndex, newIndex);
}

void Dashboard::deleteProjectGroup(ProjectGroupType groupType, const QString& value)
{
    NotificationData question = withValue(notification::Type::QUESTION, application::deleteGroupConfirmationCode(groupType), 0, value);
    // The question can outlast this object. The guarded pointer turns null on destruction, so a
    // late answer does nothing.
    QPointer<Dashboard> self(this);
    // Type and value are captured by copy, since the arguments are gone by the time the user
    // answers. Nothing is deleted before that.
    question.optionCallbacks.insert(notification::YES, [self, groupType, value] {
        if (self)
            self->removeProjectGroupConfirmed(groupType, value);
    });
    NotificationService::publish(question);
}

void Dashboard::removeProjectGroupConfirmed(ProjectGroupType groupType, const QString& value)
{
    // The user may have left the dashboard page between question and answer, which removes the
    // back end.
    if (!m_backend)
        return;
    QStringList ids;
    for (const ProjectItem* item : m_backend->projectItems())
        if (item->groupValue(groupType) == value)
            ids << item->id();
    int failures = 0;
    // Each project is cleared on its own and a failure does not stop the rest. With five projects
    // and two failures, three lose the value and the notification reports 2.
    for (const QString& id : std::as_const(ids)) {
        if (ProjectService::setProjectGroup(id, groupType, QString()) == 0)
            m_backend->setProjectGroupValue(id, groupType, QString());
        else
            ++failures;
    }
    // The group record is kept while some project still refers to it, so that no project is left
    // pointing at a deleted value; the user can try again.
    if (failures > 0) {
        NotificationService::publish(
            withValue(notification::Type::ERROR, application::deleteGroupFailedCode(groupType), failures, value));
        return;
    }
    const auto storage = StorageProvider::storage();
    if (!storage || !groupEntities::removeGroupEntity(*storage, groupType, value))
        NotificationService::publish(withValue(notification::Type::ERROR, Code::CANNOT_DELETE_ITEM, 0, value));
    m_backend->removeGroupValue(groupType, value);
}

void Dashboard::updateSidebarMixpanelEvent()
{
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    if (m_sidebar->page() != DashboardSidebarController::SETTINGS)
        return;
    const QVariant measurementSystem = QVariant::fromValue(LocalizationService::measurementSystem());
    if (m_sidebar->shown()) {
        // Opened when the page appears although it is named after closing. The values given here
        // describe a visit in which nothing was changed.
        MixpanelEventsHelper::startEvent(MixpanelEventType::APP_SETTINGS_CLOSED,
                                         {{MixpanelProperty::PROJECT_LOCATION_CHANGED, false},
                                          {MixpanelProperty::LOGOUT, false},
                                          {MixpanelProperty::CUSTOM_BASEMAP_URL, QString()},
                                          {MixpanelProperty::MEASUREMENT_SYSTEM, measurementSystem},
                                          {MixpanelProperty::CUSTOM_PDF, false},
                                          {MixpanelProperty::CUSTOM_PDF_LOGO_FORMAT, QString()},
                                          {MixpanelProperty::CUSTOM_PDF_LOGO_SIZE, 0}});
        return;
    }
    // Only the host of a custom basemap address is reported, never its path or keys.
    const QString basemap = MapSettings::instance()->customBasemapUrl();
    // An address without a scheme gives an empty host, because QUrl then reads all of it as a
    // path.
    const QString host = basemap.isEmpty() ? QString() : QUrl(basemap, QUrl::TolerantMode).host();
    MixpanelEventsHelper::setEventProperty(MixpanelEventType::APP_SETTINGS_CLOSED, MixpanelProperty::CUSTOM_BASEMAP_URL,
                                           host);
    // Written again at the end, since the user may have switched units during the visit.
    // Properties have to be set before finishEvent.
    MixpanelEventsHelper::setEventProperty(MixpanelEventType::APP_SETTINGS_CLOSED, MixpanelProperty::MEASUREMENT_SYSTEM,
                                           measurementSystem);
    MixpanelEventsHelper::finishEvent(MixpanelEventType::APP_SETTINGS_CLOSED);
}

void Dashboard::updateModelsForDashboardSidebar()
{
    if (m_sidebar->shown() && m_sidebar->page() == DashboardSidebarController::SETTINGS) {
        // Page and visibility signals can both arrive for one opening; the list is loaded only for
        // the first.
        if (!m_licenseModel) {
            auto* licenses = new ThirdPartyLicenseModel(this);
            licenses->loadLicenses();
            // Assigned after loading, so the property never exposes a half-filled list.
            m_licenseModel = licenses;
            emit thirdPartyLicenseModelChanged();
        }
        // Sent whenever the settings page comes up, even if the path is the same, so that the page
        // reads the stored setting afresh.
        emit cameraParametersFileChanged();
    } else if (m_licenseModel) {
        // Deletion waits for the event loop, so views still bound to the list can let go of it
        // when the signal below arrives.
        m_licenseModel->deleteLater();
        m_licenseModel = nullptr;
        emit thirdPartyLicenseModelChanged();
    }
}
