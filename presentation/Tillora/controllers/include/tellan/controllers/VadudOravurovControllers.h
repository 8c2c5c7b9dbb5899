/*
 * Four controllers that QML pages create themselves, covering the steps of a field report: its
 * state, its settings, the unsupported crop and the finished report. They hold no pointers to each
 * other. Three of them are handed the report service by the page as a required property and keep
 * it in a QPointer, so it is null before the page sets it and again after the service is
 * destroyed. The report controller takes no service from the page and owns the item it shows.
 * Pages follow changes through the notify signals, so a value that changes without its signal
 * leaves the page showing the old one.
 */
#pragma once

#include "cloud/interfaces/AuthenticationProviderInterface.h"
#include "vadud_oravurov/models/VadudOravurovItem.h"
#include "vadud_oravurov/services/VadudOravurovService.h"

#include <QDate>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace cloud::services {
// A forward declaration is enough for the unique_ptr member below, as long as the destructor is
// defined where the class is complete.
class ServiceAccessibilityChecker;
}

namespace tellan::controllers {

// The field-insights buttons of the layer settings: whether the selected layer has a stored field
// report and whether the cloud answers; starts, shows and deletes reports.
class VadudOravurovStateController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vadud_oravurov::services::VadudOravurovService* service READ service WRITE setService NOTIFY
                   serviceChanged REQUIRED)
    Q_PROPERTY(cloud::interfaces::AuthenticationProviderInterface* authProvider READ authProvider WRITE setAuthProvider
                   NOTIFY authProviderChanged REQUIRED)
    Q_PROPERTY(bool hasVadudOravurov READ hasVadudOravurov NOTIFY hasVadudOravurovChanged)
    Q_PROPERTY(bool isOnline READ isOnline WRITE setIsOnline NOTIFY isOnlineChanged)
public:
    explicit VadudOravurovStateController(QObject* parent = nullptr);
    // Declared here and defined out of line because m_checker points to a class that is incomplete
    // in this header; a defaulted inline destructor would not compile.
    ~VadudOravurovStateController() override;

    // Null when no service is set or the service has been destroyed, so callers must check it.
    vadud_oravurov::services::VadudOravurovService* service() const { return m_service; }
    void setService(vadud_oravurov::services::VadudOravurovService* value);
    cloud::interfaces::AuthenticationProviderInterface* authProvider() const { return m_authProvider; }
    void setAuthProvider(cloud::interfaces::AuthenticationProviderInterface* value);
    bool hasVadudOravurov() const { return m_hasReport; }
    bool isOnline() const { return m_online; }
    // Writable from QML as well as from this class, so the online state does not come from the
    // checker alone.
    void setIsOnline(bool value);

    Q_INVOKABLE void removeVadudOravurov();
    Q_INVOKABLE void showReportSettings();
    Q_INVOKABLE void showReportData();

signals:
    void serviceChanged();
    void authProviderChanged();
    void hasVadudOravurovChanged();
    void isOnlineChanged();

private:
    // Tests follow the online checker, which exists only while no report does.
    friend struct VadudOravurovStateControllerProbe;

    void initialize();
    void updateChecker();
    void updateReportState();

    QPointer<vadud_oravurov::services::VadudOravurovService> m_service;
    // A QPointer becomes null by itself when its QObject is destroyed; the plain interface pointer
    // below does not.
    QPointer<QObject> m_authObject;
    cloud::interfaces::AuthenticationProviderInterface* m_authProvider = nullptr;
    bool m_hasReport = false;
    // Starts as true, so pages see the cloud as reachable until something reports otherwise.
    bool m_online = true;
    std::unique_ptr<cloud::services::ServiceAccessibilityChecker> m_checker;
    // Destroying a connection handle does not disconnect it, so these must be disconnected
    // explicitly before the list is dropped while sender and receiver still live.
    QList<QMetaObject::Connection> m_connections;
};

// The report settings dialog: crop, planting and acquisition dates and irrigation; sends the
// request or leads to the other-crop dialog.
class VadudOravurovSettingsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vadud_oravurov::services::VadudOravurovService* service READ service WRITE setService NOTIFY
                   serviceChanged REQUIRED)
    Q_PROPERTY(QStringList crops READ crops NOTIFY cropsChanged)
    Q_PROPERTY(QString selectedCrop READ selectedCrop WRITE setSelectedCrop NOTIFY selectedCropChanged)
    Q_PROPERTY(QDate plantingDate READ plantingDate WRITE setPlantingDate NOTIFY plantingDateChanged)
    Q_PROPERTY(QDate acquisitionDate READ acquisitionDate WRITE setAcquisitionDate NOTIFY acquisitionDateChanged)
    Q_PROPERTY(bool layerHasAcquisitionDate READ layerHasAcquisitionDate WRITE setLayerHasAcquisitionDate NOTIFY
                   acquisitionDateChanged)
    Q_PROPERTY(bool irrigated READ irrigated WRITE setIrrigated NOTIFY irrigatedChanged)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY canContinueChanged)
    Q_PROPERTY(bool otherCropSelected READ otherCropSelected NOTIFY otherCropSelectedChanged)
public:
    explicit VadudOravurovSettingsController(QObject* parent = nullptr);

    vadud_oravurov::services::VadudOravurovService* service() const { return m_service; }
    void setService(vadud_oravurov::services::VadudOravurovService* value);
    QStringList crops() const { return m_crops; }
    QString selectedCrop() const { return m_selectedCrop; }
    void setSelectedCrop(const QString& value);
    QDate plantingDate() const { return m_plantingDate; }
    void setPlantingDate(const QDate& value);
    QDate acquisitionDate() const { return m_acquisitionDate; }
    void setAcquisitionDate(const QDate& value);
    // Has no signal of its own: the property is announced by acquisitionDateChanged, like the date
    // itself.
    bool layerHasAcquisitionDate() const { return m_layerHasAcquisitionDate; }
    void setLayerHasAcquisitionDate(bool value);
    bool irrigated() const { return m_irrigated; }
    void setIrrigated(bool value);
    bool canContinue() const;
    // Derived from the selected crop by an exact, case-sensitive comparison: "Other" gives true,
    // "other" or an empty selection gives false. A change of crop can therefore change this value
    // too, which needs its own signal.
    bool otherCropSelected() const { return m_selectedCrop == otherCrop; }

    Q_INVOKABLE void goToNextStep();

signals:
    void serviceChanged();
    void cropsChanged();
    void selectedCropChanged();
    void plantingDateChanged();
    // Bindings to acquisitionDate and to layerHasAcquisitionDate both wait for this signal, so a
    // change of either one has to emit it.
    void acquisitionDateChanged();
    void irrigatedChanged();
    void canContinueChanged();
    void otherCropSelectedChanged();

private:
    // The last entry of the crop list: a crop the service does not support.
    static inline const QString otherCrop = QStringLiteral("Other");

    void initialize();
    void updateCrops();
    void resetSelectedCrop();

    QPointer<vadud_oravurov::services::VadudOravurovService> m_service;
    QStringList m_crops;
    // Kept apart from m_crops, the list that pages see; this one is not exposed to QML.
    QStringList m_serviceCrops;
    QString m_selectedCrop;
    // A default-constructed QDate is null and invalid, so both dates must be tested with isValid()
    // before use until they have been set.
    QDate m_plantingDate;
    QDate m_acquisitionDate;
    bool m_layerHasAcquisitionDate = false;
    bool m_irrigated = false;
    // Holds a single connection; replacing the service without disconnecting it first would leave
    // the old service still connected.
    QMetaObject::Connection m_cropsConnection;
};

// The other-crop dialog: the crops the service supports, as rich text, and the way back.
class VadudOravurovOtherCropController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vadud_oravurov::services::VadudOravurovService* service READ service WRITE setService NOTIFY
                   serviceChanged REQUIRED)
    Q_PROPERTY(QString supportedCrops READ supportedCrops NOTIFY supportedCropsChanged)
public:
    explicit VadudOravurovOtherCropController(QObject* parent = nullptr);

    vadud_oravurov::services::VadudOravurovService* service() const { return m_service; }
    void setService(vadud_oravurov::services::VadudOravurovService* value);
    // The crop names come from the field report service: each is escaped, so none adds markup.
    QString supportedCrops() const;

    Q_INVOKABLE void goToSettings();

signals:
    void serviceChanged();
    void supportedCropsChanged();

private:
    void refresh();
    void refreshList();

    QPointer<vadud_oravurov::services::VadudOravurovService> m_service;
    // The plain crop names. No member keeps the finished rich text, so supportedCrops() puts it
    // together on each read.
    QStringList m_crops;
    QMetaObject::Connection m_cropsConnection;
};

// The report dialog: the stored report of the layer selected when the dialog opened.
class VadudOravurovReportController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vadud_oravurov::models::VadudOravurovItem* reportItem READ reportItem NOTIFY reportItemChanged)
public:
    explicit VadudOravurovReportController(QObject* parent = nullptr);
    // The item dies with the controller, and so does any pointer to it obtained through
    // reportItem().
    ~VadudOravurovReportController() override;

    // A borrowed pointer, null while there is no item. Since QML reads it as a property, the
    // engine does not take ownership of the object, so the unique_ptr stays the only owner.
    vadud_oravurov::models::VadudOravurovItem* reportItem() const { return m_item.get(); }

    Q_INVOKABLE void goToPdfExport();

signals:
    void reportItemChanged();

private:
    std::unique_ptr<vadud_oravurov::models::VadudOravurovItem> m_item;
};

} // namespace tellan::controllers
