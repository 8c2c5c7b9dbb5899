/*
 * Keeps the zones of a prescription map with their rates, colours, areas and mean indices, and
 * derives the totals and average rates from them. The row count is fixed: rows beyond the created
 * zones stay in the list and report themselves as not created. Setters store a value and emit a
 * signal, and the connections made in the constructor recompute whatever depends on it, step by
 * step. Most update methods emit only when their result differs, which ends these chains. Areas
 * and mean indices come from outside through their setters.
 */
#include "targeted_operations/entities/ZoneDataModel.h"

#include "agIndex/ColorMap.h"
#include "kwimage/ColorModes.h"
#include "kwproject/models/ListModels.h"
#include "targeted_operations/helpers/utils.h"
#include "utils/Log.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <cmath>

namespace tops::entities {
namespace {

// Exact comparison, without a tolerance. NaN is not equal to itself, so a vector holding NaN
// counts as changed even against an identical copy.
bool sameVector(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}

} // namespace

ZoneDataModel::ZoneDataModel(const QList<PrescriptionRateEntry>& zones, application::ColorMode colorset,
                             tops::common::PrescriptionUnit unit, bool elevation, QObject* parent)
    : AbstractListModel(parent), m_prescriptionUnit(unit), m_elevation(elevation)
{
    for (const auto& entry : zones)
        appendZone(entry);
    // The zones above were appended before any connection existed, so their signals triggered
    // nothing and the derived values are set by hand here.
    updateMeanRate();
    updateAppliedMeanRate();
    updateRatesAreEmpty();
    m_meanIndices.assign(numberOfRows, utils::noValue);
    emit meanIndicesChanged();

    connect(this, &ZoneDataModel::zoneAdded, this, [this] {
        emit prescriptionRatesUpdated();
        rebuildColors();
    });
    // Renumbering and the new totals come first, then the colours, which are spread over the zones
    // that are left.
    connect(this, &ZoneDataModel::zoneDeleted, this, [this](int index) {
        onZoneDeleted(index);
        rebuildColors();
    });
    connect(this, &ZoneDataModel::colorsetChanged, this, &ZoneDataModel::rebuildColors);
    // The order matters: the summed area has to be current before the total mean index divides by
    // it. Coverage is announced even if the sum stays the same, because the area may have moved
    // from one row to another.
    connect(this, &ZoneDataModel::areasChanged, this, [this] {
        updateSummedArea();
        updateTotalAmount();
        updateTotalMeanIndex();
        announceRole(CoverageRole);
    });
    connect(this, &ZoneDataModel::prescriptionRatesUpdated, this, [this] {
        updateTotalAmount();
        updateRatesAreEmpty();
    });
    // Both average rates have the total amount as numerator, so a change of a rate reaches them
    // through this signal.
    connect(this, &ZoneDataModel::totalAmountChanged, this, [this] {
        updateMeanRate();
        updateAppliedMeanRate();
    });
    connect(this, &ZoneDataModel::totalAreaChanged, this, [this] {
        updateMeanRate();
        updateTotalMeanIndex();
        announceRole(CoverageRole);
    });
    connect(this, &ZoneDataModel::appliedAreaChanged, this, &ZoneDataModel::updateAppliedMeanRate);
    connect(this, &ZoneDataModel::prescriptionUnitUpdated, this, &ZoneDataModel::updatePrescriptionRatesByUnit);
    connect(this, &ZoneDataModel::meanIndicesChanged, this, [this] {
        updateTotalMeanIndex();
        announceRole(MeanIndexRole);
        announceRole(DeviationRole);
    });
    connect(this, &ZoneDataModel::totalMeanIndexChanged, this, [this] { announceRole(DeviationRole); });
    // Together with the next connection this keeps a selected zone and the selected empty cells
    // exclusive. Selecting the empty cells sets the index to -1; the handler below then finds the
    // flag already true and stops, so the two do not call each other endlessly.
    connect(this, &ZoneDataModel::emptyCellsSelectedChanged, this, [this] {
        if (m_emptyCellsSelected && selectedIndex() != -1)
            setSelectedIndex(-1);
    });
    connect(this, &AbstractListModel::selectedIndexChanged, this, [this] {
        const bool empty = selectedIndex() == -1;
        if (empty != m_emptyCellsSelected) {
            m_emptyCellsSelected = empty;
            emit emptyCellsSelectedChanged();
        }
    });

    // Assigned directly, since setColorset() returns early for an unchanged value and would then
    // build no colours. The signal has to follow the connections above, as it triggers the first
    // rebuildColors().
    m_colorset = colorset == application::ColorMode::INVALID ? application::ColorMode::TURBO : colorset;
    emit colorsetChanged();

    // An empty list gets one zone with rate 0. It is appended after the connections, so its
    // zoneAdded signal also builds its colour.
    if (zones.isEmpty())
        appendZone({0, 0.0});
}

void ZoneDataModel::appendZone(const PrescriptionRateEntry& entry)
{
    m_zones.append(entry);
    setSelectedIndex(entry.index);
    emit zoneAdded(entry.index);
}

int ZoneDataModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : numberOfRows;
}

// Rows without a known area count as 0, so the sums can run over rows before setAreas() has
// delivered anything.
double ZoneDataModel::areaAt(int row) const
{
    return row >= 0 && row < static_cast<int>(m_areas.size()) ? m_areas[static_cast<std::size_t>(row)] : 0.0;
}

QVariant ZoneDataModel::data(const QModelIndex& index, int role) const
{
    const int r = index.row();
    if (r < 0)
        return {};
    const int zoneCount = static_cast<int>(m_zones.size());
    const bool hasArea = r < static_cast<int>(m_areas.size());
    switch (role) {
    case RateRole:
        return r < zoneCount ? QVariant(m_zones[r].rate) : QVariant();
    case IsCreatedRole:
        return r < zoneCount;
    case IsCreatedOrEmptyRole:
        // Row 7 stands for the empty cells and passes this filter although no zone is created
        // there.
        return r < zoneCount || r == 7;
    case AreaRole:
        return hasArea ? QVariant(areaAt(r)) : QVariant();
    case AmountRole: {
        // The product uses the stored rate; the conversion to the selected unit happens only for
        // display. With an area of 200 and a stored rate of 0.02 the product is 4. A row without
        // area or zone shows the amount for 0.
        const double product = hasArea && r < zoneCount ? areaAt(r) * m_zones[r].rate : 0.0;
        return utils::formatNumber(utils::displayAmount(m_prescriptionUnit, product), 2);
    }
    case CoverageRole:
        if (!hasArea || m_totalArea == 0.0)
            return QStringLiteral("-");
        return utils::formatValue(utils::percentage(areaAt(r), m_totalArea), 2, true);
    case DeviationRole:
        if (r >= static_cast<int>(m_meanIndices.size()))
            return QStringLiteral("-");
        return utils::deviationString(m_meanIndices[static_cast<std::size_t>(r)], m_totalMeanIndex, true);
    case MeanIndexRole:
        return meanIndexText(r < static_cast<int>(m_meanIndices.size()) ? m_meanIndices[static_cast<std::size_t>(r)]
                                                                        : utils::noValue);
    // Any role not handled above yields the colour, including Qt's own roles; rows beyond the
    // colour list give an invalid colour.
    default:
        return r < m_colors.size() ? m_colors[r] : QColor();
    }
}

QHash<int, QByteArray> ZoneDataModel::roleNames() const
{
    return {{ColorRole, "color"},       {RateRole, "rate"},         {IsCreatedRole, "isCreated"},
            {IsCreatedOrEmptyRole, "isCreatedOrEmpty"}, {AreaRole, "area"}, {AmountRole, "amount"},
            {CoverageRole, "coverage"}, {DeviationRole, "deviation"}, {MeanIndexRole, "meanIndex"}};
}

QString ZoneDataModel::meanIndexText(double value) const
{
    return m_elevation ? utils::formatLength(value, 2, false) : utils::formatValue(value, 3, false);
}

QString ZoneDataModel::totalAmountText() const
{
    return utils::formatNumber(utils::displayAmount(m_prescriptionUnit, m_totalAmount), 2);
}

QString ZoneDataModel::totalMeanIndexText() const
{
    return meanIndexText(m_totalMeanIndex);
}

QVariantList ZoneDataModel::supportedColorsets() const
{
    return {QVariant::fromValue(application::ColorMode::GRAYSCALE), QVariant::fromValue(application::ColorMode::RED_GREEN),
            QVariant::fromValue(application::ColorMode::GLOW), QVariant::fromValue(application::ColorMode::TURBO)};
}

QString ZoneDataModel::displayNameFromMode(application::ColorMode mode) const
{
    return ::helpers::colormode::displayNameFromMode(mode);
}

QVariantList ZoneDataModel::gradientColorsFromMode(application::ColorMode mode) const
{
    return ::helpers::colormode::gradientColorsFromMode(mode);
}

void ZoneDataModel::addZoneColor(int index)
{
    // Called from QML: an index outside the created zones, or an eighth zone, would give a zone
    // the grid cannot draw or count, and a row past the list.
    if (index < 0 || index > m_zones.size() || m_zones.size() >= maximalNumberOfZones) {
        CORV_LOG(corv::log::Warning) << "Targeted operation: refused to add zone " << index;
        return;
    }
    // A zone is always appended as the next row.
    index = static_cast<int>(m_zones.size());
    m_zones.append({index, 0.0});
    // The row already exists in the fixed-size list, so it is announced as changed data, not as an
    // inserted row.
    emit dataChanged(this->index(index), this->index(index));
    setSelectedIndex(index);
    emit zoneAdded(index);
}

void ZoneDataModel::deleteZoneColor(int index)
{
    // Removing a zone that does not exist would run past the list.
    if (index < 0 || index >= m_zones.size()) {
        CORV_LOG(corv::log::Warning) << "Targeted operation: refused to delete zone " << index;
        return;
    }
    m_zones.removeAt(index);
    emit dataChanged(this->index(index), this->index(index));
    // Selects the zone before the deleted one: deleting zone 3 selects 2, deleting zone 0 keeps 0.
    // The rows that moved up are refreshed by the model reset that zoneDeleted triggers.
    setSelectedIndex(std::max(0, index - 1));
    emit zoneDeleted(index);
}

void ZoneDataModel::setPrescriptionRate(int index, double rate)
{
    // A rate for a zone that does not exist would be written past the list.
    if (index < 0 || index >= m_zones.size()) {
        CORV_LOG(corv::log::Warning) << "Targeted operation: refused to set the rate of zone " << index;
        return;
    }
    m_zones[index].rate = rate;
    emit dataChanged(this->index(index), this->index(index));
    emit prescriptionRatesUpdated();
}

void ZoneDataModel::setPrescriptionUnit(tops::common::PrescriptionUnit unit)
{
    if (unit == m_prescriptionUnit)
        return;
    const auto old = m_prescriptionUnit;
    m_prescriptionUnit = unit;
    // Sent first so that the rates are converted before prescriptionUnitChanged tells the
    // listeners about the new unit.
    emit prescriptionUnitUpdated(old, unit);
    emit prescriptionUnitChanged();
}

QAbstractItemModel* ZoneDataModel::createdItems()
{
    // The filter has no parent, so this model never deletes it and the caller has to take
    // ownership. The role's boolean is matched as the text "true".
    auto* filter = new AbstractListFilterModel;
    filter->setSourceModel(this);
    filter->setFilterRole(IsCreatedRole);
    filter->setFilterRegularExpression(QRegularExpression("^true"));
    return filter;
}

QAbstractItemModel* ZoneDataModel::createdOrEmptyItems()
{
    auto* filter = new AbstractListFilterModel;
    filter->setSourceModel(this);
    filter->setFilterRole(IsCreatedOrEmptyRole);
    filter->setFilterRegularExpression(QRegularExpression("^true"));
    return filter;
}

void ZoneDataModel::setAreas(const std::vector<double>& areas)
{
    if (sameVector(areas, m_areas))
        return;
    // A model reset here rebuilt the table's delegates and dropped the rate the user was typing:
    // the rows stay (their number is fixed), so only their data is announced as changed.
    m_areas = areas;
    emit dataChanged(index(0), index(rowCount() - 1));
    emit areasChanged();
}

void ZoneDataModel::setAreaReady(bool ready)
{
    if (ready == m_areaReady)
        return;
    m_areaReady = ready;
    emit areaReadyChanged();
}

void ZoneDataModel::setStatisticsReady(bool ready)
{
    if (ready == m_statisticsReady)
        return;
    m_statisticsReady = ready;
    emit statisticsReadyChanged();
}

void ZoneDataModel::setMeanIndices(const std::vector<double>& meanIndices)
{
    if (sameVector(meanIndices, m_meanIndices))
        return;
    m_meanIndices = meanIndices;
    emit meanIndicesChanged();
}

void ZoneDataModel::clearMeanIndices()
{
    // Unlike setMeanIndices() this emits without comparing, so listeners are told even if the
    // values were already cleared.
    m_meanIndices.assign(numberOfRows, utils::noValue);
    emit meanIndicesChanged();
}

// Mean of the row means weighted by area. Areas 2 and 6 with means 0.4 and 0.8 give (0.8 + 4.8) /
// 8 = 0.7.
void ZoneDataModel::updateTotalMeanIndex()
{
    double sum = 0.0;
    int withoutValue = 0;
    for (int r = 0; r < numberOfRows; ++r) {
        const double mean = r < static_cast<int>(m_meanIndices.size()) ? m_meanIndices[static_cast<std::size_t>(r)]
                                                                       : utils::noValue;
        if (!utils::hasValue(mean)) {
            ++withoutValue;
            continue;
        }
        sum += mean * areaAt(r);
    }
    // Without area there is nothing to weigh the means by.
    const double total = withoutValue == numberOfRows || m_totalArea == 0.0 ? utils::noValue : sum / m_totalArea;
    if (total != m_totalMeanIndex) {
        m_totalMeanIndex = total;
        emit totalMeanIndexChanged();
    }
}

void ZoneDataModel::setColorset(application::ColorMode colorset)
{
    if (colorset == m_colorset)
        return;
    m_colorset = colorset;
    emit colorsetChanged();
}

void ZoneDataModel::setEmptyCellsSelected(bool selected)
{
    if (selected == m_emptyCellsSelected)
        return;
    m_emptyCellsSelected = selected;
    emit emptyCellsSelectedChanged();
}

int ZoneDataModel::currentZoneValue() const
{
    // Zone values in the grid start at 1, so row 0 is value 1. The empty cells have their own
    // constant instead of a row number.
    return m_emptyCellsSelected ? common::INNER_BOUNDARY : selectedIndex() + 1;
}

QList<QColor> ZoneDataModel::zoneColors(application::ColorMode colorset, int zoneCount)
{
    corv::image::Histogram<float> positions;
    positions.min = 0.0;
    positions.max = 1.0;
    if (zoneCount == 1)
        positions.buckets = {0.0f};
    // Spreads the zones evenly from 0 to 1: four zones sit at 0, 1/3, 2/3 and 1. The last is set
    // to exactly 1 so that rounding cannot shift it. A single zone is handled above, as the step
    // would divide by zero here.
    for (int i = 0; zoneCount >= 2 && i < zoneCount; ++i)
        positions.buckets.push_back(i == zoneCount - 1 ? 1.0f : static_cast<float>(1.0 / (zoneCount - 1) * i));
    std::vector<corv::agIndex::RgbBytes> rgb;
    if (!positions.buckets.empty())
        rgb = colorset == application::ColorMode::GRAYSCALE
                  ? corv::agIndex::mapToGrayScale(positions)
                  : corv::agIndex::mapToColors(positions, static_cast<corv::agIndex::ColorMap>(colorset));
    QList<QColor> colors;
    if (rgb.empty()) {
        CORV_LOG(corv::log::Error) << "Targeted operation: " << "Couldn't get color list from the current colorset";
        return colors;
    }
    for (const auto& c : rgb)
        colors.append(QColor(c[0], c[1], c[2], 255));
    return colors;
}

// All colours are computed again, since each position depends on the zone count: a third zone
// moves the second from 1 to 0.5. colorsUpdated is sent after the reset, when the new colours can
// be read.
void ZoneDataModel::rebuildColors()
{
    beginResetModel();
    m_colors = zoneColors(m_colorset, static_cast<int>(m_zones.size()));
    endResetModel();
    emit colorsUpdated(m_colorset);
    // The selected index may be -1, which would give an invalid model index as the end of the
    // range.
    emit dataChanged(index(0), index(std::max(0, selectedIndex())));
}

void ZoneDataModel::announceRole(int role)
{
    emit dataChanged(index(0), index(rowCount() - 1), {role});
}

void ZoneDataModel::onZoneDeleted(int index)
{
    // Keeps each zone's index equal to its row. After zone 1 of four is removed, the former zones
    // 2 and 3 become 1 and 2.
    for (int i = index; i < m_zones.size(); ++i)
        m_zones[i].index = i;
    emit prescriptionRatesUpdated();
}

void ZoneDataModel::updateSummedArea()
{
    double total = 0.0;
    for (const double a : m_areas)
        total += a;
    if (total != m_totalArea) {
        m_totalArea = total;
        emit totalAreaChanged();
    }
    // The last entry is left out of the applied area: areas 100, 100 and 50 give a total of 250
    // and an applied area of 200. With fewer than two entries nothing counts as applied.
    const double applied = m_areas.size() >= 2 ? m_totalArea - m_areas.back() : 0.0;
    if (applied != m_appliedArea) {
        m_appliedArea = applied;
        emit appliedAreaChanged();
    }
}

void ZoneDataModel::updateTotalAmount()
{
    double total = 0.0;
    // The limit matters because the constructor takes over the given zones without checking their
    // number.
    for (int r = 0; r < maximalNumberOfZones && r < m_zones.size(); ++r)
        total += areaAt(r) * m_zones[r].rate;
    if (total != m_totalAmount) {
        m_totalAmount = total;
        emit totalAmountChanged();
    }
}

void ZoneDataModel::updateRatesAreEmpty()
{
    // Stays true for an empty zone list; a single rate other than exactly 0 makes it false.
    bool empty = true;
    for (const auto& z : m_zones)
        empty = empty && z.rate == 0.0;
    if (empty != m_ratesAreEmpty) {
        m_ratesAreEmpty = empty;
        emit ratesAreEmptyChanged();
    }
}

void ZoneDataModel::updateMeanRate()
{
    // Averages over the whole area, including the last entry. An amount of 3 on 250 gives 0.012;
    // without area the rate is 0 instead of a division by zero.
    const double rate = m_totalArea > 0 ? m_totalAmount / m_totalArea : 0.0;
    if (rate != m_meanRate) {
        m_meanRate = rate;
        emit meanRateChanged();
    }
}

void ZoneDataModel::updateAppliedMeanRate()
{
    // Same amount, but spread over the applied area only: 3 on 200 gives 0.015.
    const double rate = m_appliedArea > 0 ? m_totalAmount / m_appliedArea : 0.0;
    if (rate != m_appliedMeanRate) {
        m_appliedMeanRate = rate;
        emit appliedMeanRateChanged();
    }
}

void ZoneDataModel::updatePrescriptionRatesByUnit(tops::common::PrescriptionUnit oldUnit,
                                                  tops::common::PrescriptionUnit newUnit)
{
    if (m_zones.isEmpty())
        return;
    for (int i = 0; i < m_zones.size(); ++i) {
        // The stored rate is turned into the figure for the old unit, and that same figure is then
        // read as a rate in the new unit. The number the user sees is meant to carry over, while
        // the stored rate per square metre changes.
        m_zones[i].rate = utils::ratePerSquareMeter(newUnit, utils::ratePerArea(oldUnit, m_zones[i].rate, 2));
        emit dataChanged(index(i), index(i));
    }
    // Sent once after the loop, so the totals are computed from fully converted rates and never
    // from a mix of both units.
    emit prescriptionRatesUpdated();
}

} // namespace tops::entities
