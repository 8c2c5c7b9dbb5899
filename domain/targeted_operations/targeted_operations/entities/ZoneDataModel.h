/*
 * Holds the rates, colours and measured values of one zone list and offers them twice: row by row
 * through the list-model roles, and as totals through Qt properties. Edits arrive through the
 * invokable methods, and results computed elsewhere come in through setters such as setAreas and
 * setMeanIndices. Rows count from 0 while cell values count from 1, so code that moves between the
 * grid and this list must convert with toZoneIndex and toZoneDataModelIndex. The private slots
 * keep the derived values up to date, and a notify signal tells bound views to read a property
 * again.
 */
#pragma once

#include "common/enums/ApplicationEnums.h"
#include "qtgenerics/AbstractListModel.h"
#include "targeted_operations/TOpsCommon.h"

#include <QColor>
#include <QList>
#include <QVariantList>

#include <vector>

namespace tops::entities {

// Equality is member by member and exact on the double, so two rates that differ only by rounding
// count as different. It also lets whole lists of entries be compared with ==.
struct PrescriptionRateEntry {
    int index = 0;
    // Multiplying by an area in square metres gives an amount: 0.02 over 5000 square metres is 100
    // base units.
    double rate = 0.0; // per square metre of the unit's base quantity
    bool operator==(const PrescriptionRateEntry&) const = default;
};

// The zone list of one operation layer: up to seven zones with colour and rate, and one row for the
// empty cells, with the prescription totals.
class ZoneDataModel : public AbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int prescriptionRatesCount READ prescriptionRatesCount NOTIFY prescriptionRatesUpdated)
    Q_PROPERTY(tops::common::PrescriptionUnit prescriptionUnit MEMBER m_prescriptionUnit NOTIFY prescriptionUnitChanged)
    Q_PROPERTY(int maximalNumberOfZones READ maximalNumberOfZonesValue CONSTANT)
    Q_PROPERTY(double totalArea MEMBER m_totalArea NOTIFY totalAreaChanged)
    Q_PROPERTY(double meanRate MEMBER m_meanRate NOTIFY meanRateChanged)
    Q_PROPERTY(QString totalAmount READ totalAmountText NOTIFY totalAmountChanged)
    Q_PROPERTY(QString totalMeanIndex READ totalMeanIndexText NOTIFY totalMeanIndexChanged)
    Q_PROPERTY(bool statisticsReady READ statisticsReady NOTIFY statisticsReadyChanged)
    Q_PROPERTY(bool areaReady READ areaReady NOTIFY areaReadyChanged)
    Q_PROPERTY(double appliedArea MEMBER m_appliedArea NOTIFY appliedAreaChanged)
    Q_PROPERTY(double appliedMeanRate MEMBER m_appliedMeanRate NOTIFY appliedMeanRateChanged)
    Q_PROPERTY(bool emptyCellsSelected MEMBER m_emptyCellsSelected NOTIFY emptyCellsSelectedChanged)
    Q_PROPERTY(double emptyCellsArea READ emptyCellsArea NOTIFY areasChanged)
    Q_PROPERTY(bool ratesAreEmpty READ ratesAreEmpty NOTIFY ratesAreEmptyChanged)
public:
    // Starts above Qt::UserRole, so no value collides with Qt's built-in roles. The values run on
    // from each other, so an entry put in the middle shifts those after it; refer to them by name.
    enum Roles {
        ColorRole = Qt::UserRole + 1,
        RateRole,
        IsCreatedRole,
        IsCreatedOrEmptyRole,
        AreaRole,
        AmountRole,
        CoverageRole,
        DeviationRole,
        MeanIndexRole,
    };
    static constexpr int maximalNumberOfZones = 7;
    // One more than maximalNumberOfZones: rows 0 to 6 are for zones and row 7 for the empty cells.
    // toZoneDataModelIndex has that 7 as a literal, so a change of the limit has to reach it too.
    static constexpr int numberOfRows = 8;

    ZoneDataModel(const QList<PrescriptionRateEntry>& zones, application::ColorMode colorset,
                  tops::common::PrescriptionUnit unit, bool elevation, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Row 0 is cell value 1 and row 6 is cell value 7. This is plain addition with no range check
    // and no special case for the row of the empty cells.
    Q_INVOKABLE int toZoneIndex(int zoneDataModelIndex) const { return zoneDataModelIndex + 1; }
    // The reverse of toZoneIndex for zones (value 3 gives row 2), with INNER_BOUNDARY sent to the
    // last row. A cell value of 0 gives -1, which is no row, so callers have to expect that.
    static int toZoneDataModelIndex(int zoneValue) { return zoneValue == common::INNER_BOUNDARY ? 7 : zoneValue - 1; }
    Q_INVOKABLE QVariantList supportedColorsets() const;
    Q_INVOKABLE QString displayNameFromMode(application::ColorMode mode) const;
    Q_INVOKABLE QVariantList gradientColorsFromMode(application::ColorMode mode) const;
    Q_INVOKABLE void addZoneColor(int index);
    Q_INVOKABLE void deleteZoneColor(int index);
    Q_INVOKABLE void setPrescriptionRate(int index, double rate);
    Q_INVOKABLE void setPrescriptionUnit(tops::common::PrescriptionUnit unit);
    // When an invokable hands QML a QObject without a parent, the QML engine takes ownership and
    // may delete it. The parent of the returned model therefore decides who frees it.
    Q_INVOKABLE QAbstractItemModel* createdItems();
    Q_INVOKABLE QAbstractItemModel* createdOrEmptyItems();
    // Relies on the empty cells' area being the last element of m_areas; a list holding only zone
    // areas would return the last zone's area here. Before areas have arrived the result is 0.
    Q_INVOKABLE double emptyCellsArea() const { return m_areas.empty() ? 0.0 : m_areas.back(); }

    void setAreas(const std::vector<double>& areas);
    void setAreaReady(bool ready);
    void setStatisticsReady(bool ready);
    void setMeanIndices(const std::vector<double>& meanIndices);
    void clearMeanIndices();
    void updateTotalMeanIndex();
    void setColorset(application::ColorMode colorset);
    void setEmptyCellsSelected(bool selected);
    // The cell value the brush and fill tools paint.
    int currentZoneValue() const;

    int prescriptionRatesCount() const { return static_cast<int>(m_zones.size()); }
    // This and the other getters returning a const reference give a view of the live member. Copy
    // the list if it has to outlive the next change or the model.
    const QList<PrescriptionRateEntry>& zones() const { return m_zones; }
    const QList<QColor>& colors() const { return m_colors; }
    const std::vector<double>& areas() const { return m_areas; }
    const std::vector<double>& meanIndices() const { return m_meanIndices; }
    tops::common::PrescriptionUnit prescriptionUnit() const { return m_prescriptionUnit; }
    application::ColorMode colorset() const { return m_colorset; }
    double totalArea() const { return m_totalArea; }
    double totalAmountValue() const { return m_totalAmount; }
    double meanRate() const { return m_meanRate; }
    double appliedArea() const { return m_appliedArea; }
    double appliedMeanRate() const { return m_appliedMeanRate; }
    double totalMeanIndexValue() const { return m_totalMeanIndex; }
    bool statisticsReady() const { return m_statisticsReady; }
    bool areaReady() const { return m_areaReady; }
    bool emptyCellsSelected() const { return m_emptyCellsSelected; }
    bool ratesAreEmpty() const { return m_ratesAreEmpty; }

signals:
    void colorsetChanged();
    void colorsUpdated(application::ColorMode colorset);
    void prescriptionRatesUpdated();
    void zoneDeleted(int index);
    void zoneAdded(int index);
    // Carries both units, since converting stored rates needs the old one as well as the new one.
    // prescriptionUnitChanged has no arguments and serves as the property's notify signal.
    void prescriptionUnitUpdated(tops::common::PrescriptionUnit oldUnit, tops::common::PrescriptionUnit newUnit);
    void prescriptionUnitChanged();
    void areasChanged();
    void totalAreaChanged();
    void totalAmountChanged();
    void appliedAreaChanged();
    void appliedMeanRateChanged();
    void meanIndicesChanged();
    void totalMeanIndexChanged();
    void meanRateChanged();
    void emptyCellsSelectedChanged();
    void statisticsReadyChanged();
    void areaReadyChanged();
    void ratesAreEmptyChanged();

private slots:
    void updateSummedArea();
    void updateTotalAmount();
    void updateRatesAreEmpty();
    void updateMeanRate();
    void updateAppliedMeanRate();
    // Takes the same arguments as prescriptionUnitUpdated, as onZoneDeleted does for zoneDeleted,
    // so each can be connected to its signal directly. Keep the signatures in step.
    void updatePrescriptionRatesByUnit(tops::common::PrescriptionUnit oldUnit, tops::common::PrescriptionUnit newUnit);
    void onZoneDeleted(int index);

private:
    // The texts of the totalAmount and totalMeanIndex properties.
    QString totalAmountText() const;
    // Private is enough for a READ accessor, because the code moc generates belongs to the class.
    // C++ callers get the plain number from totalMeanIndexValue.
    QString totalMeanIndexText() const;

    // A READ accessor has to be a function or method, so this one passes on the static constant.
    int maximalNumberOfZonesValue() const { return maximalNumberOfZones; }
    // Colours of n zones sampled from the ramp of the colour set at 0, 1/(n-1), ..., 1.
    static QList<QColor> zoneColors(application::ColorMode colorset, int zoneCount);
    void appendZone(const PrescriptionRateEntry& entry);
    void rebuildColors();
    void announceRole(int role);
    QString meanIndexText(double value) const;
    double areaAt(int row) const;

    QList<PrescriptionRateEntry> m_zones;
    QList<QColor> m_colors;
    // The property of this name is declared with MEMBER, so Qt's property system reads and writes
    // this field directly.
    tops::common::PrescriptionUnit m_prescriptionUnit = tops::common::PrescriptionUnit::VOLUME;
    application::ColorMode m_colorset = application::ColorMode::INVALID;
    // Areas by row, with the empty cells last; emptyCellsArea depends on that order.
    std::vector<double> m_areas;
    double m_totalArea = 0.0;
    double m_totalAmount = 0.0;
    double m_meanRate = 0.0;
    double m_appliedArea = 0.0;
    double m_appliedMeanRate = 0.0;
    std::vector<double> m_meanIndices;
    bool m_statisticsReady = true;
    bool m_areaReady = true;
    double m_totalMeanIndex = 0.0;
    bool m_emptyCellsSelected = false;
    bool m_ratesAreEmpty = true;
    bool m_elevation = false;
};

} // namespace tops::entities
