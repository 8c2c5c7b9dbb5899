/*
 * Gives QML a creatable controller whose properties mirror private members, while calls from the
 * panel arrive through setters and invokables. The authentication provider, login controller and
 * monitor must be supplied by whoever creates the object; the other properties are read-only
 * except the import mode and the buffer switch. Work is reported back through signals, and the
 * searches and imports end in private handlers that take a status. The preview model and the
 * purchase back end are held through guarded pointers, so they can disappear while the controller
 * lives on.
 */
#pragma once

#include "ProcessedGeometry.h"

#include "kwsatellite/SatelliteEnums.h"
#include "kwsatellite/api/Records.h"
#include "kwsatellite/models/PreviewModel.h"
#include "kwsatellite/services/DataPurchaseBackend.h"
#include "kwsatellite/services/OrdersMonitor.h"

#include "cloud/interfaces/AuthenticationProviderInterface.h"
#include "kwproject/models/ListModels.h"
#include "login/LoginManager.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Declared outside the namespace because the class is global; a declaration is enough here since
// the header just keeps a pointer to it.
class Workflow;

namespace tellan::controllers {

// Behind the satellite import panel: the boundaries usable at the chosen resolution, the
// preparation of the selected one as area of interest, the preview model and the purchase back
// end (both published on the project), the purchase flow and the notifications of failures.
class SatelliteController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    Q_PROPERTY(cloud::interfaces::AuthenticationProviderInterface* authProvider READ authProvider WRITE setAuthProvider NOTIFY authProviderChanged REQUIRED)
    Q_PROPERTY(login::LoginManager* loginController READ loginController WRITE setLoginController NOTIFY loginControllerChanged REQUIRED)
    Q_PROPERTY(kwsatellite::services::OrdersMonitor* monitor READ monitor WRITE setMonitor NOTIFY monitorChanged REQUIRED)
    Q_PROPERTY(SortedDisplayNamesModel* satelliteBoundaryModel READ satelliteBoundaryModel NOTIFY satelliteBoundaryModelChanged)
    Q_PROPERTY(kwsatellite::models::PreviewModel* satelliteData READ satelliteData NOTIFY satelliteDataChanged)
    Q_PROPERTY(BoundaryState boundaryState READ boundaryState NOTIFY boundaryStateChanged)
    Q_PROPERTY(kwsatellite::Resolution resolution READ resolution NOTIFY resolutionChanged)
    Q_PROPERTY(kwsatellite::ImportMode importMode READ importMode WRITE setImportMode NOTIFY importModeChanged)
    Q_PROPERTY(bool addBuffer READ addBuffer WRITE setAddBuffer NOTIFY addBufferChanged)
    Q_PROPERTY(bool bufferOptionEnabled READ bufferOptionEnabled NOTIFY bufferOptionEnabledChanged)
    Q_PROPERTY(double minimumArea READ minimumArea NOTIFY minimumAreaChanged)
    Q_PROPERTY(bool resolutionConfirmed READ resolutionConfirmed NOTIFY resolutionConfirmedChanged)
    Q_PROPERTY(QUrl hdLearnMoreUrl READ hdLearnMoreUrl CONSTANT)
public:
    // The numbers are explicit because QML sees them as integers, for example BOUNDARY_SELECTED as
    // 3. With RegisterEnumClassesUnscoped off, QML has to write
    // SatelliteController.BoundaryState.BOUNDARY_SELECTED; the short form is undefined.
    enum class BoundaryState : int { MODEL_NOT_INITIALIZED = 0, MODEL_EMPTY = 1, BOUNDARY_NOT_SELECTED = 2, BOUNDARY_SELECTED = 3 };
    Q_ENUM(BoundaryState)

    explicit SatelliteController(QObject* parent = nullptr);
    ~SatelliteController() override;

    // Converts the guarded pointer to a plain one, so the result is null once the provider has
    // been destroyed, even if no setter was called.
    cloud::interfaces::AuthenticationProviderInterface* authProvider() const { return m_authProvider; }
    // REQUIRED forces QML to give a value at creation, but null counts as one: the module test
    // creates the controller with all three collaborators null, so the setters have to cope with
    // that.
    void setAuthProvider(cloud::interfaces::AuthenticationProviderInterface* provider);
    login::LoginManager* loginController() const { return m_loginController; }
    void setLoginController(login::LoginManager* controller);
    kwsatellite::services::OrdersMonitor* monitor() const { return m_monitor; }
    void setMonitor(kwsatellite::services::OrdersMonitor* monitor);
    SortedDisplayNamesModel* satelliteBoundaryModel() const { return m_sortedBoundaries; }
    kwsatellite::models::PreviewModel* satelliteData() const { return m_satelliteData; }
    BoundaryState boundaryState() const { return m_boundaryState; }
    kwsatellite::Resolution resolution() const { return m_resolution; }
    kwsatellite::ImportMode importMode() const { return m_importMode; }
    void setImportMode(kwsatellite::ImportMode mode);
    bool addBuffer() const { return m_addBuffer; }
    void setAddBuffer(bool on);
    bool bufferOptionEnabled() const { return m_bufferOptionEnabled; }
    double minimumArea() const { return m_minimumArea; }
    bool resolutionConfirmed() const { return m_resolutionConfirmed; }

    Q_INVOKABLE void importBoundary(const QUrl& fileUrl);
    Q_INVOKABLE void setSelectedBoundary(int proxyIndex);
    Q_INVOKABLE void createNewBoundary();
    Q_INVOKABLE void purchaseSelectedItems();
    // The way for QML to change the resolution, whose property has no WRITE accessor. The private
    // setResolution stays out of its reach.
    Q_INVOKABLE void changeResolution(kwsatellite::Resolution resolution);
    Q_INVOKABLE void showTermsAndPurchase();
    Q_INVOKABLE void newImageRequested();
    // The product's pages that the panel opens, empty (the button hidden) unless they are https
    // addresses.
    QUrl hdLearnMoreUrl() const;
    Q_INVOKABLE QUrl orderNewImageUrl(int language) const;

    // Virtual, so a subclass can replace it. A call from this class's constructor or destructor
    // would still run the version of this class.
    virtual void resetSatelliteModel();

signals:
    void satelliteDataChanged();
    void dataAboutToBeReset();
    void authProviderChanged();
    void loginControllerChanged();
    void monitorChanged();
    // Not the notify signal of satelliteBoundaryModel: bindings on that property are refreshed by
    // satelliteBoundaryModelChanged, and emitting just this one would not re-evaluate them.
    void boundaryModelChanged();
    void satelliteBoundaryModelChanged();
    void boundaryStateChanged();
    // Carries the new value, so a handler does not have to read the property back.
    void resolutionChanged(kwsatellite::Resolution resolution);
    void importModeChanged(kwsatellite::ImportMode mode);
    void addBufferChanged(bool on);
    void bufferOptionEnabledChanged();
    void minimumAreaChanged();
    void resolutionConfirmedChanged();

private:
    // Tests look at the purchase back end and feed import results in.
    friend struct SatelliteControllerTestAccess;
    // Private and no Q_PROPERTY, so QML cannot reach the back end through this class. Null before
    // one is set and again after it is deleted.
    kwsatellite::services::DataPurchaseBackend* purchaseBackend() const { return m_purchaseBackend; }
    void onSearchFinished(kwsatellite::api::SatelliteStatus status);
    void onImportFinished(kwsatellite::api::SatelliteStatus status);
    void setUpPurchase();
    void connectPurchaseBackend();
    void updateSatelliteBoundaryModel();
    void refreshBoundaryList();
    void doResetSatelliteModel();
    // The geometry, name, id and processed result come in by reference; anything kept beyond the
    // call, such as a capture in a callback, needs its own copy.
    void createSatelliteModel(const corv::geometry::Geometry<>& geometry, const QString& name, const QUuid& id,
                              const ProcessedGeometry& processed);
    void connectSatelliteModel();
    void selectNewestBoundary();
    void showDataPurchaseDialog();
    void returnToDefaultState();
    void notifyDiscardSelection();
    void notifyOrderFailed();
    void notifyRateLimitExceeded();
    void notifyInsufficientPermissions();
    void askToCancelOrRetry();
    void askToGoBackOrRetry();
    void orderAction();
    void dropSatelliteData();
    void recentreOnBoundary();
    // The setters from here on serve properties without a WRITE accessor. Bindings follow the
    // notify signals, so a change of the member without its signal leaves the panel showing the
    // old state.
    void setBoundaryState(BoundaryState state);
    void setResolution(kwsatellite::Resolution resolution);
    void setResolutionConfirmed(bool confirmed);

    // Guarded pointers do not own their objects; they turn null when the object is destroyed, so
    // test them before use.
    QPointer<cloud::interfaces::AuthenticationProviderInterface> m_authProvider;
    QPointer<login::LoginManager> m_loginController;
    QPointer<kwsatellite::services::OrdersMonitor> m_monitor;
    QPointer<kwsatellite::models::PreviewModel> m_satelliteData;
    // Plain pointers, unlike the guarded ones, keep their address after the object is deleted.
    // Whatever deletes or replaces one of these models also has to update the member.
    BoundaryFilterModel* m_boundaryFilter = nullptr;
    SortedDisplayNamesModel* m_sortedBoundaries = nullptr;
    QPointer<kwsatellite::services::DataPurchaseBackend> m_purchaseBackend;
    BoundaryState m_boundaryState = BoundaryState::MODEL_NOT_INITIALIZED;
    kwsatellite::Resolution m_resolution = kwsatellite::Resolution::STANDARD;
    // Starts equal to m_resolution, so the two agree until a change is made.
    kwsatellite::Resolution m_previousResolution = kwsatellite::Resolution::STANDARD;
    kwsatellite::ImportMode m_importMode = kwsatellite::ImportMode::NONE;
    // Starts true, so the initial resolution does not count as waiting for a confirmation.
    bool m_resolutionConfirmed = true;
    bool m_addBuffer = false;
    bool m_bufferOptionEnabled = false;
    double m_minimumArea = 0.0;
    bool m_permissionNoticePending = true;
    Workflow* m_geometryWorkflow = nullptr;
};

} // namespace tellan::controllers
