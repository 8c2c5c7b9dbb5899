/*
 * Checks the list model behind the prescription zones: up to seven created zones plus a row for
 * empty cells, eight rows in all. Rates come in through the constructor or the setters, while
 * areas and mean indices are set as lists of eight values, one per row. From these the model
 * derives totals, coverage, amounts and deviations, which the tests read through getters or as
 * display text through roles. Signal spies check what is announced to views, and measurement
 * scopes fix the units wherever displayed values depend on them.
 */
#include "targeted_operations/entities/ZoneDataModel.h"

#include "TestEnvironment.h"
#include "agIndex/ColorMap.h"
#include "targeted_operations/helpers/utils.h"
#include "testing/LogCapture.h"

#include <QSignalSpy>

#include <algorithm>

#include <gtest/gtest.h>

#include <memory>

using application::ColorMode;
using tops::common::PrescriptionUnit;
using tops::entities::PrescriptionRateEntry;
using tops::entities::ZoneDataModel;

namespace {

std::unique_ptr<ZoneDataModel> makeModel(const QList<PrescriptionRateEntry>& zones,
                                         ColorMode colorset = ColorMode::TURBO,
                                         PrescriptionUnit unit = PrescriptionUnit::VOLUME, bool elevation = false)
{
    return std::make_unique<ZoneDataModel>(zones, colorset, unit, elevation);
}

// Reads a role the way a view would, as formatted text; an invalid value would come back as an
// empty string.
QString text(const ZoneDataModel& model, int row, int role)
{
    return model.data(model.index(row), role).toString();
}

// Computes the expected colour from the TURBO ramp itself, with t running from 0 to 1, so the
// tests hold no colour constants of their own.
QColor rampColor(float t)
{
    corv::image::Histogram<float> h;
    h.buckets = {t};
    const auto c = corv::agIndex::mapToColors(h, corv::agIndex::TURBO).front();
    return QColor(c[0], c[1], c[2]);
}

TEST(ZoneDataModelTest, EmptyRateListGivesOneDefaultZone)
{
    // An invalid colour mode falls back to TURBO, and an empty list still leaves one zone to
    // select. The row count stays 8 however few zones exist, and a row has no children because the
    // list is flat.
    auto model = makeModel({}, ColorMode::INVALID);
    EXPECT_EQ(model->prescriptionRatesCount(), 1);
    EXPECT_EQ(model->selectedIndex(), 0);
    EXPECT_TRUE(model->ratesAreEmpty());
    EXPECT_EQ(model->colors().size(), 1);
    EXPECT_EQ(model->colorset(), ColorMode::TURBO);
    EXPECT_EQ(model->rowCount(), 8);
    EXPECT_EQ(model->rowCount(model->index(0)), 0);
    EXPECT_EQ(text(*model, 0, ZoneDataModel::MeanIndexRole), "-");
}

TEST(ZoneDataModelTest, ColoursFollowTheRampAndDeletionRenumbers)
{
    auto model = makeModel({{0, 1}, {1, 2}, {2, 3}});
    ASSERT_EQ(model->colors().size(), 3);
    // Colours are spread evenly over the ramp: with three zones, zone i sits at i / 2, which gives
    // 0, 0.5 and 1.
    EXPECT_EQ(model->colors()[0], rampColor(0.0f));
    EXPECT_EQ(model->colors()[1], rampColor(0.5f));
    EXPECT_EQ(model->colors()[2], rampColor(1.0f));
    QSignalSpy deleted(model.get(), &ZoneDataModel::zoneDeleted);
    model->deleteZoneColor(0);
    EXPECT_EQ(deleted.count(), 1);
    ASSERT_EQ(model->zones().size(), 2);
    // The remaining zones move up and are renumbered from 0 but keep their rates: {1, 2} becomes
    // {0, 2}. The ramp is spread again over two zones, so the last one is still at 1.
    EXPECT_EQ(model->zones()[0], (PrescriptionRateEntry{0, 2}));
    EXPECT_EQ(model->zones()[1], (PrescriptionRateEntry{1, 3}));
    EXPECT_EQ(model->selectedIndex(), 0);
    EXPECT_EQ(model->colors()[1], rampColor(1.0f));
}

TEST(ZoneDataModelTest, TotalsFromAreasAndRates)
{
    tops_test::MeasurementSystemScope metric(application::MeasurementSystem::METRIC);
    auto model = makeModel({{0, 1}, {1, 2}});
    // The eighth entry is the area of the empty cells. It counts in the total (10 + 20 + 5 = 35)
    // but not in the applied area (30). The amount is 10 * 1 + 20 * 2 = 50, and the two mean rates
    // divide it by 35 and by 30. Coverage of zone 0 is 10 / 35, or 28.57%.
    model->setAreas({10, 20, 0, 0, 0, 0, 0, 5});
    EXPECT_DOUBLE_EQ(model->totalArea(), 35);
    EXPECT_DOUBLE_EQ(model->appliedArea(), 30);
    EXPECT_DOUBLE_EQ(model->totalAmountValue(), 50);
    EXPECT_DOUBLE_EQ(model->meanRate(), 50.0 / 35);
    EXPECT_DOUBLE_EQ(model->appliedMeanRate(), 50.0 / 30);
    EXPECT_DOUBLE_EQ(model->emptyCellsArea(), 5);
    EXPECT_EQ(text(*model, 0, ZoneDataModel::CoverageRole), "28.57%");
    EXPECT_EQ(text(*model, 1, ZoneDataModel::AmountRole), "40,000.0"); // 40 m³ in litres, one decimal from 10,000 on
    EXPECT_FALSE(model->data(model->index(2), ZoneDataModel::RateRole).isValid());
    EXPECT_TRUE(model->data(model->index(7), ZoneDataModel::IsCreatedOrEmptyRole).toBool());

    // An area change of a zone without rate still moves the applied area and its mean rate. It
    // changes the rows' data without a reset, so that views keep their rows (and a rate box that
    // is being typed in); the same areas again change nothing.
    QSignalSpy applied(model.get(), &ZoneDataModel::appliedMeanRateChanged);
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    model->setPrescriptionRate(1, 0);
    // Forget the signals of the rate change, so that what follows is caused by setAreas alone.
    changed.clear();
    model->setAreas({10, 20, 10, 0, 0, 0, 0, 5});
    EXPECT_EQ(reset.count(), 0);
    // The first two arguments of dataChanged are the top left and bottom right index. One signal
    // has to span rows 0 to 7; narrower ones may accompany it.
    const bool allRows = std::any_of(changed.begin(), changed.end(), [&](const QList<QVariant>& signal) {
        return signal.at(0).toModelIndex().row() == 0 && signal.at(1).toModelIndex().row() == model->rowCount() - 1;
    });
    EXPECT_TRUE(allRows) << "one change over every row";
    const auto announced = changed.count();
    model->setAreas({10, 20, 10, 0, 0, 0, 0, 5});
    EXPECT_EQ(changed.count(), announced);
    // The applied area is now 10 + 20 + 10. Only zone 0 still has a rate, so the amount is 10 and
    // the mean 10 / 40.
    EXPECT_DOUBLE_EQ(model->appliedArea(), 40);
    EXPECT_DOUBLE_EQ(model->appliedMeanRate(), 10.0 / 40);
    EXPECT_GE(applied.count(), 1);
}

TEST(ZoneDataModelTest, UnitSwitchKeepsTheDisplayedRate)
{
    tops_test::MeasurementSystemScope metric(application::MeasurementSystem::METRIC);
    auto model = makeModel({{0, 0.00001}});
    // The number the user sees stays and the stored rate is recalculated: 0.00001 m³/m² is shown
    // as 100 l/ha, and 100 kg/ha is stored as 0.01 kg/m².
    model->setPrescriptionUnit(PrescriptionUnit::WEIGHT);
    EXPECT_DOUBLE_EQ(model->zones()[0].rate, 0.01);
    EXPECT_EQ(model->prescriptionUnit(), PrescriptionUnit::WEIGHT);
}

TEST(ZoneDataModelTest, MeanIndicesAndDeviation)
{
    tops_test::MeasurementSystemScope imperial(application::MeasurementSystem::IMPERIAL);
    auto elevation = makeModel({{0, 1}, {1, 1}}, ColorMode::TURBO, PrescriptionUnit::VOLUME, true);
    elevation->setAreas({1, 1, 0, 0, 0, 0, 0, 0});
    const double n = utils::noValue;
    // Elevations are stored in metres and shown in feet here, so 3.048 reads 10.00. With equal
    // areas the total is (3.048 + 6.096) / 2 = 4.572, kept in metres, and zone 0 deviates by
    // -1.524 / 4.572 = -33.33%. Rows holding noValue show a dash.
    elevation->setMeanIndices({3.048, 6.096, n, n, n, n, n, n});
    EXPECT_EQ(text(*elevation, 0, ZoneDataModel::MeanIndexRole), "10.00");
    EXPECT_DOUBLE_EQ(elevation->totalMeanIndexValue(), 4.572);
    EXPECT_EQ(text(*elevation, 0, ZoneDataModel::DeviationRole), "-33.33%");
    EXPECT_EQ(text(*elevation, 1, ZoneDataModel::DeviationRole), "+33.33%");
    EXPECT_EQ(text(*elevation, 2, ZoneDataModel::DeviationRole), "-");

    // Means without any area give no total rather than a division by zero.
    auto noArea = makeModel({{0, 1}});
    noArea->setMeanIndices({0.5, n, n, n, n, n, n, n});
    EXPECT_EQ(noArea->totalMeanIndexValue(), n);
    EXPECT_EQ(noArea->property("totalMeanIndex").toString(), "-");
    noArea->clearMeanIndices();
    EXPECT_EQ(noArea->meanIndices(), std::vector<double>(8, n));
}

// Deleting, rating or adding a zone outside the created zones changes nothing and says so; an
// added zone is always the next row, and an eighth zone is refused.
TEST(ZoneDataModelTest, InvokablesRefuseRowsOutsideTheZones)
{
    auto model = makeModel({{0, 1}, {1, 2}});
    QSignalSpy rates(model.get(), &ZoneDataModel::prescriptionRatesUpdated);
    QSignalSpy added(model.get(), &ZoneDataModel::zoneAdded);
    {
        // The inner block limits the capture to the refused calls; the additions further down run
        // outside it.
        const tillora::testing::LogCapture log;
        model->setPrescriptionRate(5, 9);
        model->setPrescriptionRate(-1, 9);
        model->deleteZoneColor(2);
        model->deleteZoneColor(-1);
        model->addZoneColor(-1);
        model->addZoneColor(3); // past the next row
        EXPECT_TRUE(log.contains("Targeted operation: refused to set the rate of zone 5")) << log.text();
        EXPECT_TRUE(log.contains("Targeted operation: refused to delete zone -1")) << log.text();
        EXPECT_TRUE(log.contains("Targeted operation: refused to add zone -1")) << log.text();
        EXPECT_TRUE(log.contains("Targeted operation: refused to add zone 3")) << log.text();
    }
    EXPECT_EQ(rates.count(), 0);
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(model->zones().size(), 2);
    // Each index equals the current number of zones, the only one accepted for adding. Five
    // additions to the two existing zones reach the limit of seven, and each new zone starts with
    // rate 0 and ends up selected.
    for (int i = 2; i < 7; ++i)
        model->addZoneColor(i);
    EXPECT_EQ(model->prescriptionRatesCount(), 7);
    EXPECT_EQ(model->selectedIndex(), 6);
    ASSERT_EQ(added.count(), 5);
    EXPECT_EQ(added.last().first().toInt(), 6);
    EXPECT_EQ(model->zones().last(), (tops::entities::PrescriptionRateEntry{6, 0.0}));
    EXPECT_EQ(rates.count(), 5) << "each added zone announces the rates";
    model->addZoneColor(7); // an eighth zone is refused
    EXPECT_EQ(model->prescriptionRatesCount(), 7);
    EXPECT_EQ(added.count(), 5);
}

TEST(ZoneDataModelTest, ZoneValuesAndEmptyCellSelection)
{
    auto model = makeModel({{0, 1}, {1, 2}});
    // Grid cells store the row plus one, so row 6 is value 7 and value 1 is row 0. Empty cells are
    // the exception: their row 7 is stored as 251.
    EXPECT_EQ(model->toZoneIndex(6), 7);
    EXPECT_EQ(ZoneDataModel::toZoneDataModelIndex(251), 7);
    EXPECT_EQ(ZoneDataModel::toZoneDataModelIndex(1), 0);
    model->setSelectedIndex(1);
    EXPECT_EQ(model->currentZoneValue(), 2);
    // Zone selection and empty-cell selection exclude each other: choosing the empty cells sets
    // the index to -1, and choosing a zone clears the flag again.
    model->setEmptyCellsSelected(true);
    EXPECT_EQ(model->selectedIndex(), -1);
    EXPECT_EQ(model->currentZoneValue(), 251);
    model->setSelectedIndex(0);
    EXPECT_FALSE(model->emptyCellsSelected());
    EXPECT_EQ(model->currentZoneValue(), 1);
    // The caller owns the returned model. Being declared after the source model, the pointer is
    // destroyed before it. The second filter also lets the empty-cell row through, hence three
    // rows instead of two.
    std::unique_ptr<QAbstractItemModel> created(model->createdItems());
    EXPECT_EQ(created->rowCount(), 2);
    std::unique_ptr<QAbstractItemModel> createdOrEmpty(model->createdOrEmptyItems());
    EXPECT_EQ(createdOrEmpty->rowCount(), 3);
}

} // namespace
