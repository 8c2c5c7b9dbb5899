/*
 * Stands between the purchase back end and the screens: it relays the back end's change signals
 * and computes the displayed values. Cost and balance are cached here, while the other back end
 * figures are read on demand, with a neutral value when there is no back end. Setting a back end
 * emits backendChanged, which runs bindBackend() to connect the signals and load the first values.
 */
#include "DataPurchaseController.h"

#include "OpenablePage.h"

#include "kwsatellite/api/Endpoints.h"
#include "kwsatellite/helpers/SatelliteGeometryValidator.h"

#include "core/DisplayTexts.h"
#include "localization/TrHelpers.h"
#include "utils/Log.h"

#include <QCoreApplication>

namespace tellan::controllers {

using kwsatellite::ImportMode;
using kwsatellite::Resolution;
using kwsatellite::services::DataPurchaseBackend;

namespace {

constexpr const char* kNoBackend = "DataPurchaseController: Cannot find DataPurchaseBackend!";
constexpr int kNdviIndex = 0;

} // namespace

DataPurchaseController::DataPurchaseController(QObject* parent)
    : QObject(parent)
{
    // Connected in the constructor, so it runs ahead of slots connected later: they find the new
    // back end's cost and balance already cached.
    connect(this, &DataPurchaseController::backendChanged, this, &DataPurchaseController::bindBackend);
}

void DataPurchaseController::setBackend(DataPurchaseBackend* backend)
{
    // Setting the same back end again must stop here, or bindBackend() would connect its signals a
    // second time and each change would be relayed twice.
    if (m_backend == backend)
        return;
    // Cuts all connections from the old back end to this object, so its later changes cannot
    // overwrite the values of the new one.
    if (m_backend)
        disconnect(m_backend, nullptr, this, nullptr);
    m_backend = backend;
    emit backendChanged();
}

void DataPurchaseController::bindBackend()
{
    if (!m_backend)
        return;
    DataPurchaseBackend* b = m_backend;
    connect(b, &DataPurchaseBackend::balanceChanged, this, &DataPurchaseController::setCachedBalance);
    connect(b, &DataPurchaseBackend::costChanged, this, &DataPurchaseController::setCachedCost);
    connect(b, &DataPurchaseBackend::areaChanged, this, &DataPurchaseController::areaChanged);
    connect(b, &DataPurchaseBackend::bufferedAreaChanged, this, &DataPurchaseController::bufferedAreaChanged);
    connect(b, &DataPurchaseBackend::bufferOnChanged, this, [this] {
        emit totalChargedAreaChanged();
        emit bufferOnChanged();
    });
    connect(b, &DataPurchaseBackend::numberOfLayersChanged, this, &DataPurchaseController::numberOfLayersChanged);
    // The data type text and the high-resolution flag both derive from the resolution, so one back
    // end signal notifies both properties.
    connect(b, &DataPurchaseBackend::resolutionChanged, this, [this] {
        emit dataTypeChanged();
        emit isHighResolutionChanged();
    });
    connect(b, &DataPurchaseBackend::importModeChanged, this, &DataPurchaseController::importModeChanged);
    connect(b, &DataPurchaseBackend::balanceExceededChanged, this, &DataPurchaseController::balanceExceededChanged);
    connect(b, &DataPurchaseBackend::isMultipolygonChanged, this, &DataPurchaseController::isMultipolygonChanged);

    // The connections report only later changes, so the present values are fetched once here. The
    // setters emit only if a value differs from the cached one.
    setCachedBalance(b->balance());
    setCachedCost(b->cost());
    emit areaChanged();
    emit balanceExceededChanged();
    // The page address comes from the deployment settings; only an https page with a host is
    // handed to the button that opens it (anything else, e.g. a file: or javascript: address,
    // would be opened unchecked by the system browser).
    m_buyMoreUrl = openablePage(kwsatellite::api::endpoints::creditBalancePage());
    emit buyMoreUrlChanged();
}

void DataPurchaseController::setCachedCost(int cost)
{
    if (m_cost == cost)
        return;
    m_cost = cost;
    emit costChanged();
}

void DataPurchaseController::setCachedBalance(int balance)
{
    if (m_balance == balance)
        return;
    m_balance = balance;
    emit balanceChanged();
}

bool DataPurchaseController::balanceExceeded() const { return m_backend && m_backend->balanceExceeded(); }
double DataPurchaseController::area() const { return m_backend ? m_backend->area() : 0.0; }
double DataPurchaseController::bufferedArea() const { return m_backend ? m_backend->bufferedArea() : 0.0; }
bool DataPurchaseController::bufferOn() const { return m_backend && m_backend->bufferOn(); }
int DataPurchaseController::numberOfRgbLayers() const { return m_backend ? m_backend->numberOfLayers() : 0; }
bool DataPurchaseController::isMultipolygon() const { return m_backend && m_backend->isMultipolygon(); }

int DataPurchaseController::numberOfNdviLayers() const
{
    // NDVI layers are counted only when both kinds are imported: 3 layers in mode BOTH give 3
    // here, and any other mode gives 0.
    return m_backend && m_backend->importMode() == ImportMode::BOTH ? m_backend->numberOfLayers() : 0;
}

bool DataPurchaseController::isHighResolution() const
{
    return m_backend && m_backend->resolution() == Resolution::HIGH_RESOLUTION;
}

// Multiplies the number of layers by the area charged for each. For 3 layers, an area of 10 and a
// buffered area of 12, high resolution with the buffer on gives 36, and standard resolution gives
// 30.
double DataPurchaseController::totalChargedArea() const
{
    if (!m_backend) {
        CORV_LOG(corv::log::Error) << kNoBackend;
        return 0.0;
    }
    const bool high = m_backend->resolution() == Resolution::HIGH_RESOLUTION;
    bool needsBuffer = false;
    // Without a validator for the resolution the area does not count as too small, and the buffer
    // setting alone decides.
    if (auto validator = kwsatellite::helpers::createGeometryValidator(m_backend->resolution()))
        needsBuffer = validator->isAreaTooSmall(m_backend->area());
    // The && binds tighter than the ?:, so the buffered area applies only to high resolution, when
    // the buffer is on or the area is too small without it. Standard resolution uses the plain
    // area even with the buffer on.
    const double perLayer = high && (m_backend->bufferOn() || needsBuffer) ? m_backend->bufferedArea() : m_backend->area();
    return m_backend->numberOfLayers() * perLayer;
}

QString DataPurchaseController::layerTypes() const
{
    const QString rgb = QCoreApplication::translate("commonStrings::LayerTypeTexts", "RGB");
    const QString ndvi = helpers::indexName(kNdviIndex);
    // A missing back end is treated as mode NONE, so it ends in the default branch with an empty
    // text and a logged error.
    switch (m_backend ? m_backend->importMode() : ImportMode::NONE) {
    case ImportMode::BOTH:
        return rgb + trHelpers::commaWithSpaceTr() + ndvi;
    case ImportMode::NDVI:
        return ndvi;
    case ImportMode::ORTHO:
        return rgb;
    default:
        CORV_LOG(corv::log::Error) << kNoBackend;
        return {};
    }
}

QString DataPurchaseController::dataType() const
{
    // NONE replaces the resolution when there is no back end, so both branches that call
    // gsdRange() are reached only with one.
    const Resolution resolution = m_backend ? m_backend->resolution() : Resolution::NONE;
    if (resolution == Resolution::STANDARD)
        return tr("Standard (%1)").arg(m_backend->gsdRange());
    if (resolution == Resolution::HIGH_RESOLUTION)
        return tr("High resolution (%1)").arg(m_backend->gsdRange());
    CORV_LOG(corv::log::Error) << kNoBackend;
    return {};
}

void DataPurchaseController::purchaseSatelliteData()
{
    // The purchase is not carried out here: the request is passed on through the back end, and
    // without one the call does nothing.
    if (m_backend)
        emit m_backend->purchaseSatelliteData();
}

void DataPurchaseController::refreshBalance()
{
    // Returns no balance itself; a new one reaches the screen through the back end's
    // balanceChanged and setCachedBalance().
    if (m_backend)
        m_backend->requestUserBalance();
}

} // namespace tellan::controllers
