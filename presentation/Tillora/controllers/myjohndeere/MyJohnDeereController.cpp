/*
 * Signs the user in to John Deere and uploads an image layer, a prescription or a boundary of the
 * current project to a chosen field. Signing in fetches the account name, a new name fetches the
 * organisations, and a selection in one target list fetches the list below it: clients, farms,
 * then fields. Partnerships and their permissions come after the organisations and decide whether
 * a partner organisation can be used. An upload starts with setUploadItemByDataType, which makes
 * one item for the target selected at that moment; the layer, boundary and obstacle selections
 * then fill it. Answers arrive through callbacks, and lists can be replaced or deleted in between,
 * so the callbacks test the members again before using them.
 */
#include "MyJohnDeereController.h"

#include "cloud/services/O2AuthenticationProvider.h"
#include "core/NotificationService.h"
#include "export/utils/ExportHelpers.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/services/MapItemPicker.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/project/ProjectService.h"
#include "myjohndeere/api/UploadTargetAPI.h"
#include "myjohndeere/helpers/Endpoints.h"
#include "myjohndeere/services/ItemUploadManager.h"
#include "myjohndeere/services/MixpanelEventGenerator.h"
#include "myjohndeere/services/MyJohnDeereAPIProvider.h"
#include "myjohndeere/services/SignIn.h"
#include "tellan/controllers/BoundariesObstaclesController.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "utils/Log.h"

#include <QDesktopServices>
#include <QSet>

#include <cmath>

namespace tellan::controllers {

using cloud::GenericStatus;
using namespace myjohndeere;
using entities::PartnershipStatus;

namespace {

const char* kLog = "MyJohnDeere: ";

// Looks the name up through the enum's meta-object, so GenericStatus has to stay registered with
// Qt for the log to show words.
std::string statusName(GenericStatus status)
{
    return QMetaEnum::fromType<GenericStatus>().valueToKey(int(status));
}

std::string uuidText(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toStdString(); }

// Translates the upload screen's layer type into the filter code that LayersListFilterModel takes.
// A type without a case of its own shows all layers rather than none.
int filterCodeOf(entities::UploadLayerType type)
{
    switch (type) {
    case entities::UploadLayerType::ORTHOMOSAIC: return LayersListFilterModel::MULTI_BAND_LAYERS;
    case entities::UploadLayerType::DSM: return LayersListFilterModel::DSM_LAYERS;
    case entities::UploadLayerType::INDEX: return LayersListFilterModel::INDEX_LAYERS;
    default: return LayersListFilterModel::ALL_LAYERS;
    }
}

} // namespace

// The order of creation matters: the API provider works on the sign-in provider's raw pointer, and
// the upload manager on the project and the API provider's upload interface. The signals are
// connected before the kept sign-in is tested at the end, so the account name fetched there
// already starts the organisation request.
MyJohnDeereController::MyJohnDeereController(QObject* parent)
    : QObject(parent), m_analytics(std::make_unique<services::MixpanelEventGenerator>())
{
    m_project = ProjectService::instance()->currentProject();
    m_authProvider = services::createAuthProvider(services::signInSettings());
    m_apiProvider = std::make_unique<services::MyJohnDeereAPIProvider>(m_authProvider.get());
    m_uploadManager = std::make_unique<services::ItemUploadManager>(m_project, m_apiProvider->itemUploadAPI().get());

    connect(m_authProvider.get(), &cloud::services::O2AuthenticationProvider::authenticated, this,
            &MyJohnDeereController::authorized);
    connect(m_authProvider.get(), &cloud::services::O2AuthenticationProvider::loginFailed, this,
            &MyJohnDeereController::loginFailed);
    connect(m_authProvider.get(), &cloud::services::O2AuthenticationProvider::isReplyHandlerValidChanged, this,
            &MyJohnDeereController::isAuthProviderValidChanged);
    connect(m_uploadManager.get(), &services::ItemUploadManager::uploadFinished, this,
            &MyJohnDeereController::onUploadFinished);
    connect(this, &MyJohnDeereController::authorized, this, &MyJohnDeereController::getAccountName);
    // Signing out changes the name too, but passes true, so that clearing the account does not ask
    // for its organisations again.
    connect(this, &MyJohnDeereController::accountNameChanged, this, [this](bool isLoggingOut) {
        if (!isLoggingOut)
            getOrganizations();
    });
    // replaceLayerList sends this signal when a new list is in place. The new list has its own
    // selection, so the item being prepared has to take its layer from it again.
    connect(this, &MyJohnDeereController::layersChanged, this, [this] {
        if (m_layerToUpload)
            setSelectedLayer();
        else if (m_prescriptionItem)
            setSelectedOperation();
    });

    // Without a project, a boundary layer or its item model, m_boundaries stays null. The code
    // that uses it tests for that, and the other upload types work without it.
    if (m_project) {
        BoundaryLayer* layer = m_project->boundaryLayer();
        auto* items = layer ? qobject_cast<LayerItemsModel*>(layer->layerItemsModel()) : nullptr;
        if (items) {
            m_boundaries = std::make_unique<BoundariesObstaclesController>(items, m_project->mapService(),
                                                                           m_project->mapItemPicker(), BoundariesObstaclesController::BoundaryFilter());
            // The bounds are those of the layer selected while the controller is being made; a
            // later change of the project's selection is not followed here.
            if (AbstractLayer* selected = m_project->selectedLayer())
                m_boundaries->setLayerBounds(selected->bounds());
        }
    }
    // A sign-in kept from an earlier run resumes without the browser.
    if (isAuthenticated())
        getAccountName();
}

MyJohnDeereController::~MyJohnDeereController()
{
    // This goes first because it still disconnects and unchecks the models of m_boundaries. The
    // upload manager then goes before the API provider whose upload interface it was given, and
    // the sign-in provider, a member not reset here, outlives both.
    resetUploadItems();
    m_boundaries.reset();
    m_layers.reset();
    m_uploadManager.reset();
    m_apiProvider.reset();
}

bool MyJohnDeereController::isAuthenticated() const { return m_authProvider && m_authProvider->isTokenValid(); }

QUrl MyJohnDeereController::connectionUrl() const { return myjohndeere::helpers::urlGenerator::organizationConnectionUrl(); }

QAbstractItemModel* MyJohnDeereController::layers() const { return m_layers.get(); }

LayersListFilterModel* MyJohnDeereController::layerList() const
{
    return qobject_cast<LayersListFilterModel*>(m_layers.get());
}

void MyJohnDeereController::setSomelayersWereExcluded(bool value)
{
    if (m_somelayersWereExcluded == value)
        return;
    m_somelayersWereExcluded = value;
    emit somelayersWereExcludedChanged();
}

void MyJohnDeereController::setSelectedLayerRatio(double value)
{
    // NaN compares unequal even to itself, so it counts as a change: setting 50 over 50 is silent,
    // while setting NaN over NaN sends the signal again.
    if (m_selectedLayerRatio == value && !std::isnan(value) && !std::isnan(m_selectedLayerRatio))
        return;
    m_selectedLayerRatio = value;
    emit selectedLayerRatioChanged();
}

std::shared_ptr<api::UploadTargetAPI> MyJohnDeereController::targetApi() const
{
    // A missing API provider and a provider without a target API end alike, in one log line and a
    // null pointer, on which the callers give up their request.
    auto api = m_apiProvider ? m_apiProvider->uploadTargetAPI() : nullptr;
    if (!api)
        CORV_LOG(corv::log::Error) << kLog << "Could not find MyJohnDeere UploadTargetAPI.";
    return api;
}

// --- sign-in ---

void MyJohnDeereController::authorize()
{
    if (!m_authProvider) {
        CORV_LOG(corv::log::Error) << kLog << "Do not have authProvider! Cannot continue authorization.";
        return;
    }
    // The sign-in host and client are deployment settings, empty by default: without them the
    // browser would open an empty page and the local redirect would wait for nothing.
    if (!myjohndeere::helpers::urlGenerator::isSignInConfigured())
        return;
    m_authProvider->authorize();
}

// The second step of signing in, reached from the authorized signal or directly when a kept
// sign-in is still valid.
void MyJohnDeereController::getAccountName()
{
    auto api = targetApi();
    if (!api)
        return;
    api->getAccountName(this, [this](GenericStatus status, QString name) {
        // An empty name is treated as a failed sign-in even when the status is SUCCESS.
        // loginFailed then also signs the account out, so no half-signed-in state remains.
        if (status != GenericStatus::SUCCESS || name.isEmpty()) {
            CORV_LOG(corv::log::Error) << kLog << "Could not get account name: " << statusName(status);
            loginFailed();
            return;
        }
        // The signal starts the organisation request, so it is sent only for a new name; the same
        // name fetched again leaves the target lists and their selections alone.
        if (name != m_accountName) {
            m_accountName = name;
            emit accountNameChanged(false);
        }
    });
}

// Serves both the provider's own failure signal and an account name that could not be read. It
// ends in a full sign-out, which removes the token and the target lists together.
void MyJohnDeereController::loginFailed()
{
    NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::FAILED_MJD_LOGIN);
    m_analytics->sendLoginFailedEvent();
    logoutJohnDeere();
}

void MyJohnDeereController::logoutJohnDeere()
{
    if (!m_authProvider) {
        CORV_LOG(corv::log::Error) << kLog << "Do not have authProvider! Cannot continue to clear login information.";
        return;
    }
    m_authProvider->logout();
    // Noted before the name is cleared: a sign-out after a failed first sign-in has no name to
    // take back and sends no accountNameChanged.
    const bool hadName = !m_accountName.isEmpty();
    m_accountName.clear();
    if (hadName)
        emit accountNameChanged(true);
    // The four lists are deleted without empty successors, so until the next sign-in their
    // pointers are null. That is why the methods below test the lists before reading them.
    for (Level level : {Level::Organizations, Level::Clients, Level::Farms, Level::Fields})
        replaceModel(level, true);
    // Also forgets the cached and the awaited permissions, so an answer still on its way for the
    // old account is dropped when it arrives.
    replacePartnerships(false);
    emit loggedOutJohnDeere();
}

// --- organisations ---

void MyJohnDeereController::refreshTargets() { getOrganizations(); }

// Puts a new, empty model in place of one target list, or just deletes the list when onlyDelete is
// set; in that case it returns before the change signal. The levels below are not touched, so a
// caller that leaves them without a valid parent has to replace them itself.
void MyJohnDeereController::replaceModel(Level level, bool onlyDelete)
{
    // Takes the member by reference so that it becomes null at once. The signals are cut first, so
    // the outgoing model can no longer start a request, and deleteLater keeps the object alive
    // until control returns to the event loop, in case a caller further up is still using it.
    auto drop = [](auto& model) {
        if (model) {
            model->disconnect();
            model->deleteLater();
            model = nullptr;
        }
    };
    switch (level) {
    case Level::Organizations:
        drop(m_organizations);
        if (onlyDelete)
            return;
        m_organizations = new models::MyJohnDeerOrganizationModel(this);
        // Slots run in the order they were connected. The client list is therefore already
        // replaced when selectedTargetsChanged goes out, and a listener that reads
        // areTargetsSelected does not see the previous organisation's client.
        connect(m_organizations, &AbstractListModel::selectedIndexChanged, this, &MyJohnDeereController::onOrganizationSelected);
        connect(m_organizations, &AbstractListModel::selectedIndexChanged, this, &MyJohnDeereController::selectedTargetsChanged);
        connect(m_organizations, &AbstractListModel::selectedIndexChanged, this, &MyJohnDeereController::selectedOrganizationChanged);
        emit organizationsChanged();
        return;
    case Level::Clients:
        drop(m_clients);
        if (onlyDelete)
            return;
        m_clients = new models::ClientModel(this);
        // A client's selection fetches its farms before the change of target is announced, in the
        // same order as for the organisations.
        connect(m_clients, &AbstractListModel::selectedIndexChanged, this, &MyJohnDeereController::getFarms);
        connect(m_clients, &AbstractListModel::selectedIndexChanged, this, &MyJohnDeereController::selectedTargetsChanged);
        emit clientsChanged();
        return;
    case Level::Farms:
        drop(m_farms);
        if (onlyDelete)
            return;
        m_farms = new models::FarmModel(this);
        connect(m_farms, &AbstractListModel::selectedIndexChanged, this, &MyJohnDeereController::getFields);
        connect(m_farms, &AbstractListModel::selectedIndexChanged, this, &MyJohnDeereController::selectedTargetsChanged);
        emit farmsChanged();
        return;
    case Level::Fields:
        drop(m_fields);
        if (onlyDelete)
            return;
        m_fields = new models::FieldModel(this);
        // Fields are the lowest level: nothing is fetched for a selected field, and the selection
        // is just passed on.
        connect(m_fields, &AbstractListModel::selectedIndexChanged, this, &MyJohnDeereController::selectedTargetsChanged);
        emit fieldsChanged();
        return;
    }
}

void MyJohnDeereController::replacePartnerships(bool create)
{
    // The cache and the awaited id belong to the partnerships being dropped. With the awaited id
    // null, a late answer in getPermissions no longer matches and is ignored.
    m_permissionsCache.reset();
    m_pendingPermissionsPartnership = QUuid();
    if (m_partnerships) {
        m_partnerships->deleteLater();
        m_partnerships = nullptr;
    }
    if (create)
        m_partnerships = new models::PartnershipModel(this);
}

void MyJohnDeereController::getOrganizations()
{
    auto api = targetApi();
    if (!api)
        return;
    // The id is copied before replaceModel drops the list that holds the selected organisation. It
    // goes to the new list with the answer, so that a refresh can keep the user's choice.
    QString remembered;
    if (m_organizations)
        if (const auto* selected = m_organizations->selectedOrganization())
            remembered = selected->id;
    replaceModel(Level::Organizations);
    api->getOrganizations(this, [this, remembered](GenericStatus status, QList<entities::Organization> list) {
        if (status != GenericStatus::SUCCESS) {
            CORV_LOG(corv::log::Error) << kLog << "Could not get organizations: " << statusName(status);
            return;
        }
        if (list.isEmpty() || !m_organizations) {
            CORV_LOG(corv::log::Warning) << kLog
                                         << "This account does not have organizations. Please check your John Deere "
                                            "account on John Deere Operation Center.";
            // With no organisation there will be no selection to fetch the lower lists, so they
            // are replaced here by empty ones; otherwise they would still show earlier targets.
            for (Level level : {Level::Clients, Level::Farms, Level::Fields})
                replaceModel(level);
            return;
        }
        // The rows have to be filled before the partnerships are asked for, because
        // updateIsPartnerOrg goes through them to mark the partner organisations.
        m_organizations->setOrganizations(std::move(list), remembered);
        getPartnerships();
    });
}

// An enabled organisation loads its permissions and clients. A disabled one, or no selection at
// all, empties the three lists below and shows the connection warning. If the partnerships have
// not arrived yet, getPermissions returns without asking, and getPartnerships calls it again once
// they are there.
void MyJohnDeereController::onOrganizationSelected()
{
    const auto* selected = m_organizations ? m_organizations->selectedOrganization() : nullptr;
    if (selected && selected->enabled) {
        getPermissions();
        getClients();
        return;
    }
    for (Level level : {Level::Clients, Level::Farms, Level::Fields})
        replaceModel(level);
    showDisconnctedOrgWarning();
}

void MyJohnDeereController::showDisconnctedOrgWarning()
{
    NotificationData warning = NotificationService::composeNotification(
        notification::Type::WARNING, notification::Code::WARN_MJD_DISCONNECTED_ORGANIZATION, 0);
    const QUrl url = connectionUrl();
    // The callback holds a copy of the address and not the controller, so it still works if the
    // button is pressed after the controller is gone. Without a usable address no browser opens,
    // but the message to retry still appears.
    warning.optionCallbacks[notification::OK] = [url] {
        if (url.isValid() && !url.isEmpty())
            QDesktopServices::openUrl(url);
        NotificationService::instance()->notify(notification::Type::MESSAGE,
                                                notification::Code::RETRY_MJD_ORGANIZATION_CONNECTION);
    };
    NotificationService::publish(warning);
}

void MyJohnDeereController::getPartnerships()
{
    auto api = targetApi();
    if (!api)
        return;
    replacePartnerships();
    api->getPartnerships(this, [this](GenericStatus status, QList<entities::Partnership> list) {
        if (status != GenericStatus::SUCCESS) {
            CORV_LOG(corv::log::Error) << kLog << "Something went wrong with partnerships list: " << statusName(status);
        } else if (m_partnerships && !list.isEmpty()) {
            // The three steps depend on each other: the marks are worked out from the stored
            // partnerships, and getPermissions returns early for an organisation that is not yet
            // marked as a partner.
            m_partnerships->setPartnerships(std::move(list));
            updateIsPartnerOrg();
            getPermissions();
        } else {
            CORV_LOG(corv::log::Notice) << kLog << "This account does not have partnerships. Skipping setPartnerships step.";
        }
        // Runs after a failed or empty answer as well, so the online state is also refreshed when
        // the partnership request did not succeed.
        startAliveCheck();
    });
}

// Marks the organisations that the account reaches through an accepted partnership rather than as
// a member. With accepted partnerships from A and B and membership in A, just B is marked. Marks
// are set but not taken back here; a refresh starts from a new organisation list.
void MyJohnDeereController::updateIsPartnerOrg()
{
    if (!m_partnerships) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot access partnership list to filter partner organization.";
        return;
    }
    if (!m_organizations) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot access organization list to filter partner organization.";
        return;
    }
    QSet<QString> partners;
    for (const auto& partnership : m_partnerships->partnerships()) {
        if (partnership.status == PartnershipStatus::ACCEPTED)
            partners.insert(partnership.fromOrganizationId);
        else
            CORV_LOG(corv::log::Debug) << kLog << "Partnership '" << uuidText(partnership.id)
                                       << "' is not ACCEPTED, its organization is not marked as partner.";
    }
    using Role = myjohndeere::models::MyJohnDeerOrganizationModel::ModelRole;
    for (int row = 0; row < m_organizations->rowCount(); ++row) {
        const QModelIndex index = m_organizations->index(row);
        if (!index.data(int(Role::IsMember)).toBool() && partners.contains(index.data(int(Role::Id)).toString()))
            m_organizations->setIsPartnerOrg(row, true);
    }
    // The selection is the same, but its partner mark may not be, and hasInvalidPermissions
    // depends on that mark, so listeners have to read it again.
    emit selectedOrganizationChanged();
}

// Asks for the permissions of the selected organisation when it is a partner with an accepted
// partnership; for a member organisation there is nothing to ask. The method is called both on a
// selection and when partnerships arrive, so it has to cope with repeated calls.
void MyJohnDeereController::getPermissions()
{
    auto api = targetApi();
    if (!api)
        return;
    if (!m_organizations || !m_partnerships) {
        CORV_LOG(corv::log::Error) << kLog << "Could not access partnership list. Cannot continue to get permissions!";
        return;
    }
    const auto* organization = m_organizations->selectedOrganization();
    if (!organization || !organization->isPartnerOrg)
        return;
    const auto* partnership = m_partnerships->partnershipForOrganization(organization->id);
    if (!partnership) {
        CORV_LOG(corv::log::Notice) << kLog << "Organization '" << organization->id.toStdString()
                                    << "' has no partnership. Skipping getPermissions step.";
        return;
    }
    if (partnership->status != PartnershipStatus::ACCEPTED) {
        CORV_LOG(corv::log::Warning) << kLog << "Partnership '" << uuidText(partnership->id)
                                     << "' is not ACCEPTED! Cannot continue to get permissions.";
        return;
    }
    // The id is copied because the answer may come after the partnership list, and the entry in
    // it, has been replaced.
    const QUuid id = partnership->id;
    // One request per partnership is enough: an id that is cached or awaited is not asked for
    // again. Failed and empty answers are not cached, so selecting the organisation again repeats
    // the request.
    if ((m_permissionsCache && m_permissionsCache->contains(id)) || m_pendingPermissionsPartnership == id)
        return;
    // Set before the call, so that even an answer delivered at once finds its id. There is one
    // awaited id: when P1 is awaited and P2 is asked for, the answer for P1 is dropped, and P1 is
    // requested again when next needed.
    m_pendingPermissionsPartnership = id;
    api->getPermissions(id, this, [this, id](GenericStatus status, QMap<QString, bool> permissions) {
        if (m_pendingPermissionsPartnership != id)
            return;  // an answer for partnerships since replaced
        // Cleared before the signal at the end, because hasInvalidPermissions reports no problem
        // while the id is still awaited.
        m_pendingPermissionsPartnership = QUuid();
        if (status != GenericStatus::SUCCESS) {
            CORV_LOG(corv::log::Error) << kLog << "Could not get permissions of '" << uuidText(id)
                                       << "'. Error: " << statusName(status);
        } else if (!permissions.isEmpty() && m_partnerships) {
            if (!m_permissionsCache)
                m_permissionsCache = std::make_unique<QHash<QUuid, QMap<QString, bool>>>();
            // The two copies have different uses: the cache records that the question was
            // answered, while the list holds the values that hasInvalidPermissions checks.
            m_permissionsCache->insert(id, permissions);
            m_partnerships->setPermissions(id, permissions);
        } else {
            CORV_LOG(corv::log::Notice) << kLog << "This partnership '" << uuidText(id) << "' does not have permissions.";
        }
        // Sent after a failure too: the wait is over, and a partnership left with no permissions
        // now counts as invalid.
        emit selectedOrganizationChanged();
    });
}

// Tells whether the selected organisation is a partner whose permissions do not suffice. Missing
// lists, no selection, a member organisation or an answer still awaited give false, so no warning
// shows while things load.
bool MyJohnDeereController::hasInvalidPermissions() const
{
    if (!m_organizations || !m_partnerships)
        return false;
    const auto* organization = m_organizations->selectedOrganization();
    if (!organization) {
        CORV_LOG(corv::log::Error) << kLog << "Something went wrong with selected organization.";
        return false;
    }
    if (!organization->isPartnerOrg)
        return false;
    const auto* partnership = m_partnerships->partnershipForOrganization(organization->id);
    if (!partnership || m_pendingPermissionsPartnership == partnership->id)
        return false;
    // An empty map at this point means that no request is running and none has brought
    // permissions, which counts as invalid.
    const bool empty = partnership->permissions.isEmpty();
    if (empty) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot get the partnership permissions of selected organization.";
        return true;
    }
    // The three checks must hold together: a partnership that passes the first two and fails the
    // third is invalid.
    return !(m_partnerships->hasPermission1001Or1002(*partnership) && m_partnerships->hasPermission4003(*partnership) &&
             m_partnerships->hasPermission5001Or5002(*partnership));
}

// --- clients, farms, fields ---

bool MyJohnDeereController::areTargetsSelected() const
{
    // The null tests come first because the lists do not exist after a sign-out; an index of -1
    // means that nothing is selected in that list.
    return m_organizations && m_clients && m_farms && m_fields && m_organizations->selectedIndex() != -1 &&
           m_clients->selectedIndex() != -1 && m_farms->selectedIndex() != -1 && m_fields->selectedIndex() != -1;
}

void MyJohnDeereController::getClients()
{
    auto api = targetApi();
    if (!api)
        return;
    const auto* organization = m_organizations ? m_organizations->selectedOrganization() : nullptr;
    if (!organization) {
        CORV_LOG(corv::log::Error) << kLog << "Could not get selected organization. Cannot continue getClients().";
        return;
    }
    // Read before the next line drops the list that owns the selected client. A null id stands for
    // no earlier selection.
    const QUuid remembered = m_clients && m_clients->selectedClient() ? m_clients->selectedClient()->id : QUuid();
    replaceModel(Level::Clients);
    api->getClients(organization->id, this, [this, remembered](GenericStatus status, QList<entities::Client> list) {
        if (status != GenericStatus::SUCCESS) {
            CORV_LOG(corv::log::Error) << kLog << "Could not get clients: " << statusName(status);
        } else if (list.isEmpty()) {
            CORV_LOG(corv::log::Notice) << kLog << "The list of clients is empty.";
            // An empty client list brings no selection, and it is a selection that otherwise
            // replaces the farms. Both lower lists are therefore emptied here, or they would keep
            // the targets of the organisation selected before.
            replaceModel(Level::Farms);
            replaceModel(Level::Fields);
        } else if (m_clients) {
            // A sign-out during the request deletes the list, hence the test before it is filled.
            m_clients->setClients(std::move(list), remembered);
        }
    });
}

// Runs when the selected client changes. The request needs the organisation's id as well as the
// client's, so losing either selection ends it with a log line and leaves the farm list as it is.
void MyJohnDeereController::getFarms()
{
    auto api = targetApi();
    if (!api)
        return;
    const auto* organization = m_organizations ? m_organizations->selectedOrganization() : nullptr;
    const auto* client = m_clients ? m_clients->selectedClient() : nullptr;
    if (!organization || !client) {
        CORV_LOG(corv::log::Error) << kLog << "Could not get selected client. Cannot continue getFarms().";
        return;
    }
    const QUuid remembered = m_farms && m_farms->selectedFarm() ? m_farms->selectedFarm()->id : QUuid();
    replaceModel(Level::Farms);
    api->getFarms(organization->id, client->id, this, [this, remembered](GenericStatus status, QList<entities::Farm> list) {
        if (status != GenericStatus::SUCCESS) {
            CORV_LOG(corv::log::Error) << kLog << "Could not get farms: " << statusName(status);
        } else if (list.isEmpty()) {
            CORV_LOG(corv::log::Notice) << kLog << "The list of farms is empty.";
            // The farms themselves are already an empty list; without a farm to select, the fields
            // have to be cleared here.
            replaceModel(Level::Fields);
        } else if (m_farms) {
            m_farms->setFarms(std::move(list), remembered);
        }
    });
}

// The last step of the chain, run when the selected farm changes. Nothing lies below the fields,
// so an empty answer is just logged.
void MyJohnDeereController::getFields()
{
    auto api = targetApi();
    if (!api)
        return;
    const auto* organization = m_organizations ? m_organizations->selectedOrganization() : nullptr;
    const auto* farm = m_farms ? m_farms->selectedFarm() : nullptr;
    if (!organization || !farm) {
        CORV_LOG(corv::log::Error) << kLog << "Could not get selected farm. Cannot continue getFields().";
        return;
    }
    const QUuid remembered = m_fields && m_fields->selectedField() ? m_fields->selectedField()->id : QUuid();
    replaceModel(Level::Fields);
    api->getFields(organization->id, farm->id, this, [this, remembered](GenericStatus status, QList<entities::Field> list) {
        if (status != GenericStatus::SUCCESS)
            CORV_LOG(corv::log::Error) << kLog << "Could not get fields: " << statusName(status);
        else if (list.isEmpty())
            CORV_LOG(corv::log::Notice) << kLog << "The list of fields is empty.";
        else if (m_fields)
            m_fields->setFields(std::move(list), remembered);
    });
}

QString MyJohnDeereController::uploadTargetAsString() const
{
    // Gives an empty text until a client, a farm and a field are selected, and otherwise the whole
    // path, such as "Org/Client/Farm/Field".
    if (!m_organizations || !m_clients || !m_farms || !m_fields)
        return {};
    const auto* client = m_clients->selectedClient();
    const auto* farm = m_farms->selectedFarm();
    const auto* field = m_fields->selectedField();
    if (!client || !farm || !field)
        return {};
    return m_organizations->selectedOrganizationName() + "/" + client->name + "/" + farm->name + "/" + field->name;
}

// --- online check ---

void MyJohnDeereController::onSidebarPageStateChanged(entities::SidebarPageState state)
{
    // Moving to a page other than the sign-in page is used as the occasion to check the connection
    // again.
    if (state != entities::SidebarPageState::LOGIN)
        startAliveCheck();
}

void MyJohnDeereController::startAliveCheck()
{
    // One check at a time: calls made while an answer is awaited are dropped, so quick page
    // changes do not pile up requests.
    if (m_aliveCheckRunning || !m_apiProvider)
        return;
    m_aliveCheckRunning = true;
    m_apiProvider->isAlive(this, [this](bool alive) {
        // Cleared before the signal, so that a listener of isOnlineChanged can already start the
        // next check.
        m_aliveCheckRunning = false;
        if (alive != m_isOnline) {
            m_isOnline = alive;
            emit isOnlineChanged();
        }
    });
}

// --- uploads ---

void MyJohnDeereController::resetUploadItems()
{
    // Ends the preparation of whichever upload was under way, so at most one of the three items
    // exists after setUploadItemByDataType has made its own.
    m_layerToUpload.reset();
    m_prescriptionItem.reset();
    m_boundaryItem.reset();
    if (!m_boundaries)
        return;
    // The connections to this controller are cut before the boxes are cleared. Otherwise the
    // unchecking would call setSelectedBoundary and setCheckedObstacles, which would log errors
    // because the item is already gone. Connections to other listeners, such as the view, stay.
    m_boundaries->boundariesModel()->disconnect(this);
    m_boundaries->obstaclesModel()->disconnect(this);
    m_boundaries->clearSourceLayerChecks();
    m_boundaries->boundariesModel()->uncheckAll();
    m_boundaries->obstaclesModel()->uncheckAll();
}

// Puts a new filtered list over the given source, with the project's selected layer as the
// preferred one. The new list has no connection to this controller, so a caller that wants to
// follow its selection has to connect it after each call.
void MyJohnDeereController::replaceLayerList(QAbstractItemModel* source, int filterCode)
{
    if (m_layers)
        m_layers->disconnect(this);
    AbstractLayer* preferred = m_project ? m_project->selectedLayer() : nullptr;
    std::unique_ptr<QAbstractItemModel> next = std::make_unique<LayersListFilterModel>(source, preferred, filterCode);
    // The new list is in the member before the signal goes out, as the listener from the
    // constructor reads the selected layer from it right away. After the swap, next holds the old
    // list.
    std::swap(m_layers, next);
    emit layersChanged();
    // The old list goes after its users have seen the new one.
    if (next)
        next.release()->deleteLater();
}

// Starts the preparation of an upload and drops any earlier one. The organisation and field are
// read here, once, so the target has to be selected first; a missing selection goes in as an empty
// organisation id or a null field id.
void MyJohnDeereController::setUploadItemByDataType(entities::UploadDataType type)
{
    resetUploadItems();
    const QString organizationId =
        m_organizations && m_organizations->selectedOrganization() ? m_organizations->selectedOrganization()->id : QString();
    const QUuid fieldId = m_fields && m_fields->selectedField() ? m_fields->selectedField()->id : QUuid();
    switch (type) {
    case entities::UploadDataType::LAYER: {
        // Made before the list is replaced, because the layersChanged listener fills the item only
        // if it already exists.
        m_layerToUpload = std::make_shared<entities::UploadLayer>(organizationId, fieldId, this);
        if (m_project)
            replaceLayerList(m_project->layersModel(), LayersListFilterModel::MULTI_BAND_LAYERS);
        setSelectedLayer();
        if (layerList())
            connect(layerList(), &AbstractLayerFilterModel::selectedIndexChanged, this, &MyJohnDeereController::setSelectedLayer);
        else
            CORV_LOG(corv::log::Error) << kLog << "UploadLayer and layer list are not exist.";
        return;
    }
    case entities::UploadDataType::PRESCRIPTION: {
        const auto* client = m_clients ? m_clients->selectedClient() : nullptr;
        const auto* farm = m_farms ? m_farms->selectedFarm() : nullptr;
        const auto* field = m_fields ? m_fields->selectedField() : nullptr;
        // The shapefile's name is built from all three, so no item is made without them, and
        // uploadPrescription then does nothing.
        if (!client || !farm || !field)
            return;
        m_prescriptionItem = std::make_shared<entities::UploadPrescriptionItem>(organizationId, fieldId, this);
        setOperationLayers();
        setSelectedOperation();
        if (layerList())
            connect(layerList(), &AbstractLayerFilterModel::selectedIndexChanged, this,
                    &MyJohnDeereController::setSelectedOperation);
        else
            CORV_LOG(corv::log::Error) << kLog << "UploadPrescriptionItem and layer list are not exist.";
        QString name = client->name + "_" + farm->name + "_" + field->name;
        // Underscores separate the parts of the name, so those within the operation's name are
        // removed: client "A", farm "B", field "C" and operation "Spray_1" give "A_B_C_Spray1".
        if (OperationLayer* operation = m_prescriptionItem->operationLayer())
            name += "_" + QString(operation->displayName()).remove(QLatin1Char('_'));
        m_prescriptionItem->setShapefileName(name);
        return;
    }
    case entities::UploadDataType::BOUNDARY: {
        m_boundaryItem = std::make_shared<entities::UploadBoundaryItem>(organizationId, fieldId, this);
        if (m_boundaries) {
            // Calling this method again does not double these connections, since resetUploadItems
            // at the top has cut the earlier ones.
            connect(m_boundaries->boundariesModel(), &CheckableItemModel::itemCheckedChanged, this,
                    &MyJohnDeereController::setSelectedBoundary);
            connect(m_boundaries->obstaclesModel(), &CheckableItemModel::itemCheckedChanged, this,
                    &MyJohnDeereController::setCheckedObstacles);
        }
        connect(m_boundaryItem.get(), &entities::UploadBoundaryItem::boundaryNameChanged, this,
                &MyJohnDeereController::updateIsValidBoundaryName);
        // This connection runs from the controller to itself and so outlives the item. Without
        // UniqueConnection, each boundary upload prepared would add another call per signal.
        connect(this, &MyJohnDeereController::mjdBoundaryNamesUpdated, this,
                &MyJohnDeereController::updateIsValidBoundaryName, Qt::UniqueConnection);
        // Comes last, so that the item and the connection that checks its name are in place when
        // the names arrive.
        getBoundaryNames();
        return;
    }
    default: return;
    }
}

// Changes which layers are offered for the layer item already being prepared. The list is a new
// object, so its selection has to be connected again.
void MyJohnDeereController::setLayersByLayerType(entities::UploadLayerType type)
{
    if (m_project)
        replaceLayerList(m_project->layersModel(), filterCodeOf(type));
    setSelectedLayer();
    if (layerList() && m_layerToUpload)
        connect(layerList(), &AbstractLayerFilterModel::selectedIndexChanged, this, &MyJohnDeereController::setSelectedLayer);
    else
        CORV_LOG(corv::log::Error) << kLog << "UploadLayer and layer list are not exist.";
}

// Builds the choice for a prescription: the project's operation layers without no-zone cells. Of
// three operation layers, one of them with such cells, two are listed and the flag for excluded
// layers is set.
void MyJohnDeereController::setOperationLayers()
{
    m_somelayersWereExcluded = false;
    auto* operations = new LayersListModel(this);
    // The current filter list still reads from the old source. deleteLater keeps that source alive
    // until the event loop runs again, and by then replaceLayerList has put the new list in place.
    if (m_operationSource)
        m_operationSource->deleteLater();
    m_operationSource = operations;
    if (m_project) {
        LayersListModel* all = m_project->layersModel();
        for (int row = 0; all && row < all->rowCount(); ++row) {
            auto* layer = qobject_cast<OperationLayer*>(all->itemAt(row));
            if (!layer)
                continue;
            if (layer->hasNoZoneCells())
                m_somelayersWereExcluded = true;
            else
                operations->addLayer(layer);
        }
    }
    replaceLayerList(operations, LayersListFilterModel::OPERATION_LAYERS);
    // The flag was changed directly during the loop, so the signal is sent once here, when the
    // list it describes can already be read.
    emit somelayersWereExcludedChanged();
}

void MyJohnDeereController::setSelectedLayer()
{
    if (!m_layerToUpload) {
        CORV_LOG(corv::log::Error) << kLog << "UploadLayer does not exist.";
        return;
    }
    auto* list = layerList();
    ImageLayer* layer = list ? list->selectedImageLayer() : nullptr;
    // Operation layers can also come through as image layers, so the layer type is compared as
    // well. Without a suitable selection the item keeps the layer it had.
    if (!layer || layer->layerType() != application::LayerType::IMAGE || !m_project)
        return;
    const ImageInformation info = m_project->gatherImageInformationForLayer(layer->id());
    // The image information is a local value passed by address, so it is valid for the length of
    // this call.
    m_layerToUpload->setLayer(layer, &info);
    m_project->selectAndCenterLayer(layer->id());
    // Worked out after setLayer, since the ratio is asked for the item with its new layer. It is
    // 100 when there is no upload manager, and the signal is sent even if the value is the same as
    // before.
    m_selectedLayerRatio = m_uploadManager ? m_uploadManager->preScaledRatio(m_layerToUpload) : 100.0;
    emit selectedLayerRatioChanged();
}

void MyJohnDeereController::setSelectedOperation()
{
    if (!m_prescriptionItem) {
        CORV_LOG(corv::log::Error) << kLog << "UploadPrescriptionItem does not exist.";
        return;
    }
    auto* list = layerList();
    ImageLayer* layer = list ? list->selectedImageLayer() : nullptr;
    // The counterpart of the test in setSelectedLayer: here just targeted-operation layers are
    // accepted, and no ratio is worked out for them.
    if (!layer || layer->layerType() != application::LayerType::TARGETED_OPERATION || !m_project)
        return;
    const ImageInformation info = m_project->gatherImageInformationForLayer(layer->id());
    m_prescriptionItem->setLayer(layer, &info);
    m_project->selectAndCenterLayer(layer->id());
}

void MyJohnDeereController::setSelectedBoundary()
{
    if (!m_boundaryItem) {
        CORV_LOG(corv::log::Error) << kLog << "UploadBoundaryItem does not exist.";
        return;
    }
    if (!m_boundaries)
        return;
    auto* model = m_boundaries->boundariesModel();
    // One boundary is uploaded, so the first checked row counts. A negative row gives a null
    // object, which the cast passes on as null.
    const int row = model->indexOfFirstCheckedItem();
    if (auto* item = qobject_cast<LayerItem*>(row >= 0 ? model->itemObjectAt(row) : nullptr))
        m_boundaryItem->setBoundary(item);
}

void MyJohnDeereController::setCheckedObstacles()
{
    if (!m_boundaryItem) {
        CORV_LOG(corv::log::Error) << kLog << "UploadBoundaryItem does not exist.";
        return;
    }
    if (!m_boundaries)
        return;
    auto* model = m_boundaries->obstaclesModel();
    // The list is built anew from all rows at each change instead of adding or removing one entry,
    // so it follows the row order and cannot hold an obstacle twice.
    QList<LayerItem*> checked;
    const auto entries = model->items();
    for (int row = 0; row < entries.size(); ++row)
        if (model->data(model->index(row), CheckableItemModel::Checked).toBool())
            if (auto* item = qobject_cast<LayerItem*>(model->itemObjectAt(row)))
                checked.append(item);
    m_boundaryItem->setObstacles(checked);
}

void MyJohnDeereController::getBoundaryNames()
{
    auto api = targetApi();
    if (!api)
        return;
    // Emptied before the request, so names from another field are not compared. Until the answer
    // arrives, and after a failed one, the list is empty and no name is refused.
    m_mjdBoundaryNames.clear();
    const QString organizationId =
        m_organizations && m_organizations->selectedOrganization() ? m_organizations->selectedOrganization()->id : QString();
    const QUuid fieldId = m_fields && m_fields->selectedField() ? m_fields->selectedField()->id : QUuid();
    api->getBoundaryNames(organizationId, fieldId, this, [this](GenericStatus status, QList<QString> names) {
        if (status != GenericStatus::SUCCESS) {
            CORV_LOG(corv::log::Error) << kLog << "Could not get John Deere boundary names. " << statusName(status);
            return;
        }
        m_mjdBoundaryNames = names;
        // The user may have typed a name before the answer came, so the name is checked again
        // against the new list.
        emit mjdBoundaryNamesUpdated();
    });
}

void MyJohnDeereController::updateIsValidBoundaryName()
{
    // The comparison is exact and case-sensitive: with "North" already taken, "North" is refused
    // and "north" is accepted.
    if (m_boundaryItem)
        m_boundaryItem->setIsValidBoundaryName(!m_mjdBoundaryNames.contains(m_boundaryItem->boundaryName()));
}

void MyJohnDeereController::showTermsAndUpload()
{
    const bool showTerms =
        m_layerToUpload && m_layerToUpload->layer() && exportHelpers::requiresUsageTerms(m_layerToUpload->layer());
    // The terms may be accepted after the screen has closed, so the callback holds a guarded
    // pointer, which turns null when the controller is destroyed.
    QPointer<MyJohnDeereController> guard(this);
    exportHelpers::runAfterTermsAccepted(showTerms, [guard] {
        // The item is read when the terms are accepted, not when the upload was asked for. It may
        // have been reset or changed meanwhile, so its existence and its layer are tested here
        // again.
        if (!guard || !guard->m_layerToUpload || !guard->m_uploadManager)
            return;
        if (!guard->m_layerToUpload->layer()) {
            CORV_LOG(corv::log::Error) << kLog << "Has no layer in layerToUpload.";
            return;
        }
        guard->m_uploadManager->uploadLayer(guard->m_layerToUpload);
    });
}

void MyJohnDeereController::uploadPrescription()
{
    if (!m_prescriptionItem || !m_uploadManager)
        return;
    // The item can exist without an operation, for instance when the list had nothing suitable to
    // select, so this is tested before the upload manager gets it.
    if (!m_prescriptionItem->operationLayer()) {
        CORV_LOG(corv::log::Error) << kLog << "Has no T-OPS layer in uploadPrescriptionItem.";
        return;
    }
    m_uploadManager->uploadPrescription(m_prescriptionItem);
}

void MyJohnDeereController::uploadBoundary()
{
    if (!m_boundaryItem || !m_uploadManager)
        return;
    // The item is made before the user checks a boundary, so it can still be without one;
    // obstacles alone are not enough for an upload.
    if (!m_boundaryItem->boundary()) {
        CORV_LOG(corv::log::Error) << kLog << "Has no boundary in uploadBoundaryItem.";
        return;
    }
    m_uploadManager->uploadBoundary(m_boundaryItem);
}

void MyJohnDeereController::onUploadFinished()
{
    // The items are dropped and the boxes cleared before the signal, so listeners find a clean
    // state. Another upload has to begin with setUploadItemByDataType again.
    resetUploadItems();
    emit uploadFinished();
}

} // namespace tellan::controllers
