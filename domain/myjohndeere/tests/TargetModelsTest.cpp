/*
 * Checks the list models behind the choice of an upload target: how rows are sorted, which row is
 * selected after a fill, which signals go out and how permissions are looked up. Most tests fill a
 * model through its setter and then read it by row or by its selection. In three of them a model
 * tester watches through a proxy and aborts on the first broken model rule. The tester is attached
 * before the first fill, so it sees the resets too.
 */
#include "myjohndeere/models/TargetModels.h"

#include "cloud/testing/CloudTestSupport.h"

#include <QAbstractItemModelTester>
#include <QIdentityProxyModel>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace myjohndeere::entities;
using namespace myjohndeere::models;

namespace {

Client client(const char* name, const QUuid& id = QUuid::createUuid()) { return {name, id, false}; }
Organization organization(const char* name, const char* id, bool enabled, bool member = false)
{
    // The aggregate takes the member flag before the enabled flag, the reverse of this helper's
    // parameters; both are bool, so a mix-up would still compile.
    return {name, id, member, enabled, false};
}

// The model checker wants Qt's typed presentation roles (font, colours, size...) to hold those
// types, while these models answer every unknown role with a flag; it checks rows, indexes and
// reset signals through this proxy, which leaves those roles empty.
class CheckedStructure : public QIdentityProxyModel {
public:
    explicit CheckedStructure(QAbstractItemModel* model) { setSourceModel(model); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only roles strictly between 0 and 256 are emptied. DisplayRole itself and the models'
        // own roles, such as 257, still reach the source model.
        return role > Qt::DisplayRole && role < Qt::UserRole ? QVariant() : QIdentityProxyModel::data(index, role);
    }
};

} // namespace

TEST(TargetModels, NamesSortByUtf16CodeUnits)
{
    cloudtest::application();
    ClientModel model;
    CheckedStructure checked(&model);
    QAbstractItemModelTester tester(&checked, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setClients({client("beta"), client("Alpha"), client("alpha"), client("Beta"), client("M\u00fcnster"), client("Munster")}, {});
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.data(model.index(row), int(ClientModel::ModelRole::DisplayName)).toString();
    // Python: sorted(names) compares code points, which for these names equals UTF-16 order.
    EXPECT_EQ(names, (QStringList{"Alpha", "Beta", "Munster", "M\u00fcnster", "alpha", "beta"}));
    EXPECT_EQ(model.selectedIndex(), 0);
    // Six names fill rows 0 to 5, so row 6 is the first one past the end and must give an invalid
    // value.
    EXPECT_FALSE(model.data(model.index(6), int(ClientModel::ModelRole::DisplayName)).isValid());
    // Any other role, Qt's own included, gives the archived flag.
    for (const int role : {int(Qt::DisplayRole), int(Qt::DecorationRole), int(Qt::FontRole), 255, 999})
        EXPECT_EQ(model.data(model.index(0), role), QVariant(false)) << role;
    EXPECT_EQ(model.roleNames().value(257), "id");
}

TEST(TargetModels, PreSelectionSurvivesSortingAndSignalsOnlyOnChange)
{
    cloudtest::application();
    FarmModel farms;
    CheckedStructure checked(&farms);
    QAbstractItemModelTester tester(&checked, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QUuid wanted = QUuid::createUuid();
    QSignalSpy about(&farms, &AbstractListModel::selectedIndexAboutToBeChanged);
    QSignalSpy changed(&farms, &AbstractListModel::selectedIndexChanged);
    // Sorted by name the rows are a, b, z, so the wanted farm "b" is row 1. Filling and
    // pre-selecting together must send one change signal, not one for each step.
    farms.setFarms({{"z", QUuid::createUuid(), {}, false}, {"b", wanted, {}, false}, {"a", QUuid::createUuid(), {}, false}}, wanted);
    EXPECT_EQ(farms.selectedIndex(), 1);
    EXPECT_EQ(farms.selectedFarm()->id, wanted);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(about.count(), 1);
    farms.initSelectedFarm(QUuid::createUuid());  // unknown: first row
    EXPECT_EQ(farms.selectedIndex(), 0);
    // An empty id also leads to the first row, which is already selected, so the count stays at
    // two: one from the fill and one from the unknown id.
    farms.initSelectedFarm({});
    EXPECT_EQ(changed.count(), 2);

    FieldModel fields;
    fields.setFields({}, {});
    // With no rows the index is -1 and the selected field is null, so callers have to test the
    // pointer before using it.
    EXPECT_EQ(fields.selectedIndex(), -1);
    EXPECT_EQ(fields.selectedField(), nullptr);
}

TEST(TargetModels, OrganizationSelectionAndPartnerMarks)
{
    cloudtest::application();
    MyJohnDeerOrganizationModel model;
    CheckedStructure checked(&model);
    QAbstractItemModelTester tester(&checked, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_FALSE(model.isSelectedOrgEnabled());
    {
        cloudtest::LogCapture log;
        // After sorting, A is row 0 but disabled and B is row 1 and enabled. With no pre-selected
        // id the first enabled row wins, which gives 1.
        model.setOrganizations({organization("B", "2", true), organization("A", "1", false)}, {});
        EXPECT_EQ(model.selectedIndex(), 1);
        EXPECT_TRUE(model.isSelectedOrgEnabled());
        EXPECT_FALSE(log.contains("could not select"));
    }
    {
        cloudtest::LogCapture log;
        // With no enabled row the selection falls back to row 0 and logs it. The separate scope
        // gives this fill its own log capture.
        model.setOrganizations({organization("B", "2", false), organization("A", "1", false)}, {});
        EXPECT_EQ(model.selectedIndex(), 0);
        EXPECT_TRUE(log.contains("MyJohnDeere: could not select connected/pre-selected organization! Select first organization."));
    }
    // The ids "x" and "X" differ only in case, and A with "X" sorts first. A comparison that
    // ignored case could pick A instead of B.
    model.setOrganizations({organization("B", "x", true), organization("A", "X", true), organization("C", "y", true)}, "x");
    EXPECT_EQ(model.selectedOrganizationName(), "B");
    model.setOrganizations({organization("B", "x", true), organization("A", "X", true)}, "Y");  // case matters
    EXPECT_EQ(model.selectedOrganizationName(), "A");

    QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
    // Only the first call changes anything: the second repeats the value and row 7 is past the two
    // rows, so one dataChanged is expected.
    model.setIsPartnerOrg(1, true);
    model.setIsPartnerOrg(1, true);
    model.setIsPartnerOrg(7, true);
    EXPECT_EQ(data.count(), 1);
    EXPECT_TRUE(model.data(model.index(1), int(MyJohnDeerOrganizationModel::ModelRole::IsPartnerOrg)).toBool());
    for (const int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(Qt::ForegroundRole), 255, 999})
        EXPECT_EQ(model.data(model.index(1), role), QVariant(true)) << role;
}

TEST(TargetModels, PartnershipPermissions)
{
    cloudtest::application();
    PartnershipModel model;
    Partnership p;
    p.id = QUuid::createUuid();
    p.fromOrganizationId = "11";
    p.toOrganizationId = "22";
    p.status = PartnershipStatus::ACCEPTED;
    model.setPartnerships({p});
    // The lookup goes by the organization the partnership comes from: "11" finds it, while "22",
    // its target, gives null.
    ASSERT_NE(model.partnershipForOrganization("11"), nullptr);
    EXPECT_EQ(model.partnershipForOrganization("11")->id, p.id);
    EXPECT_EQ(model.indexOf(p.id), 0);
    EXPECT_EQ(model.partnershipForOrganization("22"), nullptr);
    EXPECT_FALSE(model.hasPermission4003(p));  // empty map
    model.setPermissions(p.id, {{"1002", true}, {"4003", true}, {"5001", true}});
    EXPECT_TRUE(model.hasPermission1001Or1002(p) && model.hasPermission4003(p) && model.hasPermission5001Or5002(p));
    // A new map replaces the old one instead of merging with it: 5001 was granted before and is
    // gone now. An entry set to false denies just as a missing one does.
    model.setPermissions(p.id, {{"1001", true}, {"4003", false}});
    EXPECT_FALSE(model.hasPermission4003(p));
    EXPECT_FALSE(model.hasPermission5001Or5002(p));
    // The copy differs only in its id, which shows that permissions are found by id and not by the
    // organizations. Setting them for an unknown id logs a message and stores nothing.
    Partnership stranger = p;
    stranger.id = QUuid::createUuid();
    cloudtest::LogCapture log;
    model.setPermissions(stranger.id, {{"4003", true}});
    EXPECT_TRUE(log.contains("PartnershipModel: Cannot find partnership " + stranger.id.toString(QUuid::WithoutBraces).toStdString()));
    EXPECT_FALSE(model.hasPermission4003(stranger));
}
