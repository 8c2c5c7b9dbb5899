/*
 * Checks how Project is turned into JSON and back, how it reports changes through objectChanged,
 * and how it copies another project. References to other entities are held as ids and written as
 * text, with a null id as empty text. Reading is tolerant: wrong types and malformed ids become
 * null or zero, and unknown keys are not carried along. The signal tests count emissions step by
 * step, since not each list operation announces itself.
 */
#include "common/storage/Project.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using data::storage::Project;
using data::storage::StorageObject;

TEST(Project, WritesEveryKeyWithItsForm)
{
    Project p;
    p.setUuid(QUuid::createUuid());
    p.setName("North field");
    p.setDescription("wheat");
    const QUuid layer = QUuid::createUuid();
    p.addLayer(layer);
    // A null id is accepted into the list and written as "", so the number and order of the
    // entries are kept.
    p.addLayer(QUuid());
    p.setFieldSize(12.5);
    p.setNumberOfAnnotations(3);
    const QUuid farm = QUuid::createUuid();
    p.setFarmId(farm);

    const QJsonObject json = p.toJson();
    EXPECT_EQ(json.value("layerType").toInt(), 4);
    EXPECT_EQ(json.value("fieldSize").toString(), QStringLiteral("12.500000"));
    EXPECT_EQ(json.value("numberOfAnnotations").toInt(), 3);
    // Absent references are not treated alike: an unset boundary is still written, as empty text,
    // while an empty list of borders leaves its key out.
    EXPECT_EQ(json.value("boundaries").toString(), QString());
    EXPECT_FALSE(json.contains("borders"));
    EXPECT_EQ(json.value("layers").toArray(), QJsonArray({data::storage::uuidToString(layer), ""}));
    EXPECT_EQ(json.value("farm").toString(), data::storage::uuidToString(farm));
    EXPECT_EQ(json.value("client").toString(), QString());
    for (const char* k : {"uuid", "name", "description", "company", "cropType", "cropVariety", "creationDate",
                          "modificationDate", "version"})
        EXPECT_TRUE(json.contains(k)) << k;
}

TEST(Project, RoundTripKeepsEveryMember)
{
    Project p;
    p.setUuid(QUuid::createUuid());
    p.setName("n");
    p.addLayer(QUuid::createUuid());
    p.setBoundary(QUuid::createUuid());
    p.addBorder(QUuid::createUuid());
    // 0.125 is exact both in binary and in the six decimals of the stored text, so the comparison
    // below cannot fail through rounding.
    p.setFieldSize(0.125);
    p.setClientId(QUuid::createUuid());
    p.setCompanyId(QUuid::createUuid());
    p.setCropTypeId(QUuid::createUuid());
    p.setCropVarietyId(QUuid::createUuid());
    auto r = Project::fromJson(p.toJson());
    EXPECT_EQ(r->uuid(), p.uuid());
    EXPECT_EQ(r->layers(), p.layers());
    EXPECT_EQ(r->boundary(), p.boundary());
    EXPECT_EQ(r->borders(), p.borders());
    EXPECT_DOUBLE_EQ(r->fieldSize(), 0.125);
    EXPECT_EQ(r->clientId(), p.clientId());
    EXPECT_EQ(r->companyId(), p.companyId());
    EXPECT_EQ(r->cropTypeId(), p.cropTypeId());
    EXPECT_EQ(r->cropVarietyId(), p.cropVarietyId());
    EXPECT_TRUE(r->farmId().isNull());
}

// Writing produces text, but a plain JSON number is accepted too. Text that is not a number and a
// missing key both give 0; the null case is not inserted, so it tests the missing key.
TEST(Project, FieldSizeReadsNumberOrText)
{
    struct Case {
        QJsonValue value;
        double expected;
    };
    for (const Case& c : {Case{12.5, 12.5}, Case{"12.500000", 12.5}, Case{"big", 0.0}, Case{QJsonValue(), 0.0}}) {
        QJsonObject json;
        if (!c.value.isNull())
            json.insert("fieldSize", c.value);
        EXPECT_DOUBLE_EQ(Project::fromJson(json)->fieldSize(), c.expected);
    }
}

TEST(Project, MalformedReferencesReadAsNull)
{
    QJsonObject json{{"boundaries", QJsonArray{"x"}}, {"layers", QJsonArray{5, "bad"}}, {"farm", "?"}};
    auto p = Project::fromJson(json);
    EXPECT_TRUE(p->boundary().isNull());
    // Bad entries become null ids instead of being dropped, so the list keeps its length. The size
    // is asserted first because the next line indexes into the list.
    ASSERT_EQ(p->layers().size(), 2);
    EXPECT_TRUE(p->layers()[0].isNull());
    EXPECT_TRUE(p->farmId().isNull());
    EXPECT_TRUE(p->borders().isEmpty());
}

// Duplicates are allowed and each addition signals, giving 2. One removal takes out both copies
// with a single signal, giving 3, and removing an id that is no longer there is silent. The last
// addition makes 4, and clearLayers() empties the list without a signal, so callers cannot rely on
// being notified of it.
TEST(Project, LayerListSignals)
{
    Project p;
    QSignalSpy spy(&p, &StorageObject::objectChanged);
    const QUuid id = QUuid::createUuid();
    p.addLayer(id);
    p.addLayer(id);
    EXPECT_EQ(p.layers().size(), 2);
    EXPECT_EQ(spy.count(), 2);
    p.removeLayer(id);
    EXPECT_TRUE(p.layers().isEmpty());
    EXPECT_EQ(spy.count(), 3);
    p.removeLayer(id);
    EXPECT_EQ(spy.count(), 3);
    p.addLayer(id);
    p.clearLayers();
    EXPECT_EQ(spy.count(), 4);
}

// The id passed in acts as a condition: the boundary is cleared only if it is the one held, so a
// removal meant for another boundary changes nothing and stays silent.
TEST(Project, RemoveBoundaryOnlyClearsTheHeldOne)
{
    Project p;
    const QUuid held = QUuid::createUuid();
    p.setBoundary(held);
    QSignalSpy spy(&p, &StorageObject::objectChanged);
    p.removeBoundary(QUuid::createUuid());
    EXPECT_EQ(p.boundary(), held);
    EXPECT_EQ(spy.count(), 0);
    p.removeBoundary(held);
    EXPECT_TRUE(p.boundary().isNull());
    EXPECT_EQ(spy.count(), 1);
}

// NaN compares unequal even to itself, so a setter that compares old and new values sees a change
// each time: two signals for two NaN calls. The first 3.0 makes it 3 and the repeated one adds
// nothing.
TEST(Project, FieldSizeNanAlwaysSignals)
{
    Project p;
    QSignalSpy spy(&p, &StorageObject::objectChanged);
    p.setFieldSize(std::numeric_limits<double>::quiet_NaN());
    p.setFieldSize(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(spy.count(), 2);
    p.setFieldSize(3.0);
    p.setFieldSize(3.0);
    EXPECT_EQ(spy.count(), 3);
}

// Keys the class does not know are lost once a project is read and written again, so a new key has
// to be added to both directions.
TEST(Project, UnknownKeysAreDropped)
{
    QJsonObject json{{"name", "a"}, {"dataSync", true}, {"whatever", 1}};
    const QJsonObject written = Project::fromJson(json)->toJson();
    EXPECT_FALSE(written.contains("whatever"));
    EXPECT_FALSE(written.contains("dataSync"));
}

TEST(Project, AssignmentKeyTable)
{
    const auto keys = data::storage::projectAssignmentKeys();
    EXPECT_EQ(keys.size(), 5);
    // The numbers map to the same names that toJson() uses as keys. value() gives an empty string
    // for an unknown number, so a shifted table would fail here.
    EXPECT_EQ(keys.value(1), QStringLiteral("farm"));
    EXPECT_EQ(keys.value(5), QStringLiteral("cropVariety"));
}

// The copy takes over the identity too: uuid and version are part of the compared JSON. Listeners
// on the receiving project are not told that its contents changed.
TEST(Project, CopyFromCopiesWithoutSignal)
{
    Project a;
    a.setUuid(QUuid::createUuid());
    a.setName("a");
    a.addBorder(QUuid::createUuid());
    a.setVersion(5);
    Project b;
    QSignalSpy spy(&b, &StorageObject::objectChanged);
    b.copyFrom(a);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(b.toJson(), a.toJson());
}
