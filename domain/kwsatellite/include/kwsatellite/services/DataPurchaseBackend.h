/*
 * Keeps the figures of a purchase next to the signals that announce their changes, so a screen can
 * read a value and follow it from one object. Cost, areas, layer count and options come in through
 * public setters. The balance has no public setter: outside code asks for it with
 * requestUserBalance and learns of it through balanceChanged. BalanceRefreshRequester and the
 * credits client are just declared here, which keeps their headers out of code that includes this
 * one.
 */
#pragma once

#include "kwsatellite/SatelliteEnums.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <memory>

namespace cloud::interfaces {
class AuthenticationProviderInterface;
}

namespace kwsatellite::api {
class CreditsSystemAPI;
}

namespace kwsatellite::services {

class BalanceRefreshRequester;

// What a purchase of the selected days needs: their cost in credits, the account's balance
// (polled, faster while it is exceeded), the areas, layers, import mode and resolution, and the
// user's purchase decision.
class DataPurchaseBackend : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DataPurchaseBackend)
    QML_UNCREATABLE("Only creatable in c++")
public:
    explicit DataPurchaseBackend(cloud::interfaces::AuthenticationProviderInterface* provider,
                                 QObject* parent = nullptr);
    // Declared here and defined where BalanceRefreshRequester is complete, because std::unique_ptr
    // cannot delete a type that is only forward declared.
    ~DataPurchaseBackend() override;

    int cost() const { return m_cost; }
    int balance() const { return m_balance; }
    double area() const { return m_area; }
    double bufferedArea() const { return m_bufferedArea; }
    int numberOfLayers() const { return m_numberOfLayers; }
    bool balanceExceeded() const { return m_balanceExceeded; }
    bool bufferOn() const { return m_bufferOn; }
    ImportMode importMode() const { return m_importMode; }
    Resolution resolution() const { return m_resolution; }
    QString gsdRange() const { return m_gsdRange; }
    bool isMultipolygon() const { return m_isMultipolygon; }

    void setCost(int cost);
    void setArea(double area);
    void setBufferedArea(double area);
    void setNumberOfLayers(int count);
    void setBufferOn(bool on);
    void setImportMode(ImportMode mode);
    void setResolution(Resolution resolution);
    void setGsdRange(const QString& range);
    void setIsMultipolygon(bool value);
    void resetEstimate();
    void requestUserBalance();

signals:
    void balanceChanged(int balance);
    void costChanged(int cost);
    void areaChanged();
    void bufferedAreaChanged();
    void bufferOnChanged();
    void numberOfLayersChanged();
    void resolutionChanged();
    void importModeChanged();
    void purchaseSatelliteData();
    void balanceExceededChanged(bool exceeded);
    void userNotAuthorized();
    void gsdRangeChanged();
    void isMultipolygonChanged();

protected:
    // Lends the requester to derived classes. The pointer stays owned by m_requester, so a caller
    // must not delete it or keep it longer than this object.
    BalanceRefreshRequester* refreshRequester() const { return m_requester.get(); }

private:
    void setBalance(int balance);
    void updateBalanceExceeded();

    cloud::interfaces::AuthenticationProviderInterface* m_provider = nullptr;
    std::unique_ptr<BalanceRefreshRequester> m_requester;
    std::shared_ptr<api::CreditsSystemAPI> m_credits;
    int m_cost = 0;
    // Starts below zero, so a real balance of 0 differs from the starting value.
    int m_balance = -1;
    double m_area = 0.0;
    double m_bufferedArea = 0.0;
    int m_numberOfLayers = 0;
    bool m_balanceExceeded = false;
    bool m_bufferOn = false;
    ImportMode m_importMode = ImportMode::NONE;
    Resolution m_resolution = Resolution::STANDARD;
    QString m_gsdRange;
    bool m_isMultipolygon = false;
};

} // namespace kwsatellite::services
