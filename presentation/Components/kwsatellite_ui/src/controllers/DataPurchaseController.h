/*
 * Exposes one purchase back end to QML as read-only properties plus two invokable actions; only
 * the back end itself can be set from outside. Cost, balance and the buy-more address are held as
 * members, and the remaining getters ask the back end at the time of the call. Before a back end
 * is set the getters still answer, with defaults such as 0, false or an empty text.
 */
#pragma once

#include "kwsatellite/services/DataPurchaseBackend.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tellan::controllers {

// What the purchase dialog and the panel's credits strip show of one purchase back end (cost,
// balance, charged area, layers, data type, the buy-more page), and the two user actions:
// purchase and balance refresh.
class DataPurchaseController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kwsatellite::services::DataPurchaseBackend* backend READ backend WRITE setBackend NOTIFY backendChanged REQUIRED)
    Q_PROPERTY(int cost READ cost NOTIFY costChanged)
    Q_PROPERTY(int balance READ balance NOTIFY balanceChanged)
    Q_PROPERTY(bool balanceExceeded READ balanceExceeded NOTIFY balanceExceededChanged)
    Q_PROPERTY(double area READ area NOTIFY areaChanged)
    Q_PROPERTY(double bufferedArea READ bufferedArea NOTIFY bufferedAreaChanged)
    Q_PROPERTY(double totalChargedArea READ totalChargedArea NOTIFY totalChargedAreaChanged)
    Q_PROPERTY(bool bufferOn READ bufferOn NOTIFY bufferOnChanged)
    Q_PROPERTY(int numberOfRgbLayers READ numberOfRgbLayers NOTIFY numberOfLayersChanged)
    Q_PROPERTY(int numberOfNdviLayers READ numberOfNdviLayers NOTIFY numberOfLayersChanged)
    Q_PROPERTY(QString layerTypes READ layerTypes NOTIFY importModeChanged)
    Q_PROPERTY(QString dataType READ dataType NOTIFY dataTypeChanged)
    Q_PROPERTY(QUrl buyMoreUrl READ buyMoreUrl NOTIFY buyMoreUrlChanged)
    Q_PROPERTY(bool isHighResolution READ isHighResolution NOTIFY isHighResolutionChanged)
    Q_PROPERTY(bool isMultipolygon READ isMultipolygon NOTIFY isMultipolygonChanged)
public:
    explicit DataPurchaseController(QObject* parent = nullptr);

    kwsatellite::services::DataPurchaseBackend* backend() const { return m_backend; }
    // Does not take ownership. It may be called again with another back end, or with null to
    // detach from the present one.
    void setBackend(kwsatellite::services::DataPurchaseBackend* backend);

    int cost() const { return m_cost; }
    int balance() const { return m_balance; }
    bool balanceExceeded() const;
    double area() const;
    double bufferedArea() const;
    // Computed on each call from the layer count, resolution, buffer setting and areas; logs an
    // error and gives 0 without a back end.
    double totalChargedArea() const;
    bool bufferOn() const;
    int numberOfRgbLayers() const;
    int numberOfNdviLayers() const;
    // The names of the imported layer kinds, already translated for display; empty if no import
    // mode is set.
    QString layerTypes() const;
    // The resolution's name with the back end's GSD range in brackets; empty if no resolution is
    // set.
    QString dataType() const;
    // The account's credit-balance page; empty (the button hidden) unless it is an https address.
    QUrl buyMoreUrl() const { return m_buyMoreUrl; }
    bool isHighResolution() const;
    bool isMultipolygon() const;

    Q_INVOKABLE void purchaseSatelliteData();
    Q_INVOKABLE void refreshBalance();

signals:
    void backendChanged();
    void costChanged();
    void balanceChanged();
    void balanceExceededChanged();
    void areaChanged();
    void bufferedAreaChanged();
    void totalChargedAreaChanged();
    void bufferOnChanged();
    // Shared by the RGB and NDVI layer counts, which both derive from the back end's single number
    // of layers.
    void numberOfLayersChanged();
    void importModeChanged();
    void dataTypeChanged();
    void buyMoreUrlChanged();
    void isHighResolutionChanged();
    void isMultipolygonChanged();

private:
    // Runs from backendChanged and expects to be called once per back end, since each call adds a
    // full set of connections.
    void bindBackend();
    void setCachedCost(int cost);
    void setCachedBalance(int balance);

    // A QPointer becomes null when the back end is destroyed elsewhere, so the getters test it on
    // each call.
    QPointer<kwsatellite::services::DataPurchaseBackend> m_backend;
    int m_cost = 0;
    // Starts at -1 so that a first balance of 0 counts as a change and is announced; a first cost
    // of 0 equals its starting value and emits nothing.
    int m_balance = -1;
    QUrl m_buyMoreUrl;
};

} // namespace tellan::controllers
