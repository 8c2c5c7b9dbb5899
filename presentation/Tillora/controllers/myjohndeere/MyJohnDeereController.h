#pragma once

#include "myjohndeere/entities/MJDEnums.h"
#include "myjohndeere/entities/UploadEntries.h"
#include "myjohndeere/models/TargetModels.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>

class LayersListFilterModel;
class Project;

namespace cloud::services {
class O2AuthenticationProvider;
}
namespace myjohndeere::api {
class UploadTargetAPI;
}
namespace myjohndeere::services {
class ItemUploadManager;
class MixpanelEventGenerator;
} // namespace myjohndeere::services
namespace myjohndeere::interfaces {
class MyJohnDeereAPIProviderInterface;
}

namespace tellan::controllers {

class BoundariesObstaclesController;

// The "Upload to John Deere" sidebar's connection: the browser sign-in (kept between runs), the
// account, its organisations with partnerships and permissions, the client, farm and field
// chosen, the online state, and the upload entries with the layer and boundary lists that feed
// them. One instance per opening of the sidebar; everything runs on the GUI thread.
class MyJohnDeereController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("tellan/controllers/BoundariesObstaclesController.h")
    Q_PROPERTY(myjohndeere::models::MyJohnDeerOrganizationModel* organizations READ organizations NOTIFY organizationsChanged)
    Q_PROPERTY(myjohndeere::models::ClientModel* clients READ clients NOTIFY clientsChanged)
    Q_PROPERTY(myjohndeere::models::FarmModel* farms READ farms NOTIFY farmsChanged)
    Q_PROPERTY(myjohndeere::models::FieldModel* fields READ fields NOTIFY fieldsChanged)
    Q_PROPERTY(tellan::controllers::BoundariesObstaclesController* boundaries READ boundaries CONSTANT)
    Q_PROPERTY(QAbstractItemModel* layers READ layers NOTIFY layersChanged)
    Q_PROPERTY(bool somelayersWereExcluded READ somelayersWereExcluded WRITE setSomelayersWereExcluded NOTIFY somelayersWereExcludedChanged)
    Q_PROPERTY(double selectedLayerRatio READ selectedLayerRatio WRITE setSelectedLayerRatio NOTIFY selectedLayerRatioChanged)
    Q_PROPERTY(QUrl connectionUrl READ connectionUrl CONSTANT)
    Q_PROPERTY(myjohndeere::entities::UploadLayer* layerToUpload READ layerToUpload CONSTANT)
    Q_PROPERTY(myjohndeere::entities::UploadPrescriptionItem* uploadPrescriptionItem READ uploadPrescriptionItem CONSTANT)
    Q_PROPERTY(myjohndeere::entities::UploadBoundaryItem* uploadBoundaryItem READ uploadBoundaryItem CONSTANT)
public:
    explicit MyJohnDeereController(QObject* parent = nullptr);
    ~MyJohnDeereController() override;

    myjohndeere::models::MyJohnDeerOrganizationModel* organizations() const { return m_organizations; }
    myjohndeere::models::ClientModel* clients() const { return m_clients; }
    myjohndeere::models::FarmModel* farms() const { return m_farms; }
    myjohndeere::models::FieldModel* fields() const { return m_fields; }
    BoundariesObstaclesController* boundaries() const { return m_boundaries.get(); }
    QAbstractItemModel* layers() const;
    bool somelayersWereExcluded() const { return m_somelayersWereExcluded; }
    void setSomelayersWereExcluded(bool value);
    double selectedLayerRatio() const { return m_selectedLayerRatio; }
    void setSelectedLayerRatio(double value);
    QUrl connectionUrl() const;
    myjohndeere::entities::UploadLayer* layerToUpload() const { return m_layerToUpload.get(); }
    myjohndeere::entities::UploadPrescriptionItem* uploadPrescriptionItem() const { return m_prescriptionItem.get(); }
    myjohndeere::entities::UploadBoundaryItem* uploadBoundaryItem() const { return m_boundaryItem.get(); }

    bool isOnline() const { return m_isOnline; }
    bool isAuthProviderValid() const { return bool(m_authProvider); }
    bool isAuthenticated() const;
    bool areTargetsSelected() const;
    bool hasInvalidPermissions() const;

    Q_INVOKABLE void authorize();
    Q_INVOKABLE void logoutJohnDeere();
    Q_INVOKABLE void refreshTargets();
    Q_INVOKABLE void showTermsAndUpload();
    Q_INVOKABLE void uploadPrescription();
    Q_INVOKABLE void uploadBoundary();
    Q_INVOKABLE void setUploadItemByDataType(myjohndeere::entities::UploadDataType type);
    Q_INVOKABLE void setLayersByLayerType(myjohndeere::entities::UploadLayerType type);
    Q_INVOKABLE QString uploadTargetAsString() const;

public slots:
    void onSidebarPageStateChanged(myjohndeere::entities::SidebarPageState state);

signals:
    void authorized();
    void layersChanged();
    void organizationsChanged();
    void clientsChanged();
    void farmsChanged();
    void fieldsChanged();
    void isOnlineChanged();
    void isAuthProviderValidChanged();
    void selectedTargetsChanged();
    void selectedOrganizationChanged();
    void loggedOutJohnDeere();
    void uploadFinished();
    void somelayersWereExcludedChanged();
    void selectedLayerRatioChanged();
    void accountNameChanged(bool isLoggingOut = false);
    void mjdBoundaryNamesUpdated();

private slots:
    void getAccountName();
    void getOrganizations();
    void getPartnerships();
    void getPermissions();
    void getClients();
    void getFarms();
    void getFields();
    void getBoundaryNames();
    void setSelectedLayer();
    void setSelectedOperation();
    void setSelectedBoundary();
    void setCheckedObstacles();
    void updateIsPartnerOrg();
    void updateIsValidBoundaryName();

private:
    // Tests reach the sign-in seam, the account name and the field's boundary names.
    friend struct MyJohnDeereControllerTestAccess;
    enum class Level { Organizations, Clients, Farms, Fields };
    std::shared_ptr<myjohndeere::api::UploadTargetAPI> targetApi() const;
    void loginFailed();
    void replaceModel(Level level, bool onlyDelete = false);
    void replacePartnerships(bool create = true);
    void onOrganizationSelected();
    void showDisconnctedOrgWarning();
    void startAliveCheck();
    void resetUploadItems();
    void setOperationLayers();
    void replaceLayerList(QAbstractItemModel* source, int filterCode);
    void onUploadFinished();
    LayersListFilterModel* layerList() const;

    std::shared_ptr<Project> m_project;
    std::shared_ptr<cloud::services::O2AuthenticationProvider> m_authProvider;
    std::unique_ptr<myjohndeere::interfaces::MyJohnDeereAPIProviderInterface> m_apiProvider;
    std::unique_ptr<myjohndeere::services::ItemUploadManager> m_uploadManager;
    std::unique_ptr<myjohndeere::services::MixpanelEventGenerator> m_analytics;
    std::unique_ptr<BoundariesObstaclesController> m_boundaries;
    QString m_accountName;
    QPointer<myjohndeere::models::MyJohnDeerOrganizationModel> m_organizations;
    QPointer<myjohndeere::models::ClientModel> m_clients;
    QPointer<myjohndeere::models::FarmModel> m_farms;
    QPointer<myjohndeere::models::FieldModel> m_fields;
    QPointer<myjohndeere::models::PartnershipModel> m_partnerships;
    std::unique_ptr<QAbstractItemModel> m_layers;
    QPointer<QAbstractItemModel> m_operationSource;
    QStringList m_mjdBoundaryNames;
    std::shared_ptr<myjohndeere::entities::UploadLayer> m_layerToUpload;
    std::shared_ptr<myjohndeere::entities::UploadPrescriptionItem> m_prescriptionItem;
    std::shared_ptr<myjohndeere::entities::UploadBoundaryItem> m_boundaryItem;
    std::unique_ptr<QHash<QUuid, QMap<QString, bool>>> m_permissionsCache;
    QUuid m_pendingPermissionsPartnership;
    bool m_isOnline = false;
    bool m_aliveCheckRunning = false;
    bool m_somelayersWereExcluded = false;
    double m_selectedLayerRatio = 100.0;
};

} // namespace tellan::controllers
