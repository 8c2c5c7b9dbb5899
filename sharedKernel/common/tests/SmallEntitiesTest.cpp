/*
 * Checks the JSON form of small storage entities. Setters fill an object, toJson writes it with a
 * numeric layerType tag, and the static fromJson of the type builds a new object from such JSON.
 * The cases pin which members survive that trip, what a missing member reads as, and when
 * objectChanged is emitted.
 */
#include "common/storage/Boundary.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace data::storage;

TEST(Boundary, DisplayNameIsReadButNotWritten)
{
    Boundary b(QUuid::createUuid(), "border.geojson");
    b.setDisplayName("Border");
    const QJsonObject json = b.toJson();
    EXPECT_FALSE(json.contains("displayName"));
    EXPECT_EQ(json.value("layerType").toInt(), 2);
    auto r = Boundary::fromJson(json);
    // The name set above is lost because toJson left it out, while the file name and the uuid come
    // back.
    EXPECT_EQ(r->displayName(), QString());
    EXPECT_EQ(r->fileName(), QStringLiteral("border.geojson"));
    EXPECT_EQ(r->uuid(), b.uuid());
    EXPECT_EQ(Boundary::fromJson(QJsonObject{{"displayName", "Old"}})->displayName(), QStringLiteral("Old"));
}

TEST(GroupEntities, TagsAndNames)
{
    struct Case {
        QJsonObject json;
        int tag;
    };
    Farm farm;
    farm.setName("F");
    Client client;
    client.setName("C");
    Company company;
    company.setName("Co");
    CropType cropType;
    cropType.setName("Wheat");
    CropVariety cropVariety;
    cropVariety.setName("W1");
    for (const Case& c : {Case{farm.toJson(), 7}, Case{client.toJson(), 9}, Case{company.toJson(), 8},
                          Case{cropType.toJson(), 10}, Case{cropVariety.toJson(), 11}}) {
        // Each type has its own tag, so a changed number here means that stored objects carry
        // another tag.
        EXPECT_EQ(c.json.value("layerType").toInt(), c.tag);
        EXPECT_FALSE(c.json.value("displayName").toString().isEmpty());
    }
    // The tag is not looked at on reading: a client object still reads as a farm.
    auto asFarm = Farm::fromJson(client.toJson());
    EXPECT_EQ(asFarm->name(), QStringLiteral("C"));
}

TEST(IndexFormula, RoundTripAndSignals)
{
    IndexFormula f;
    QSignalSpy spy(&f, &StorageObject::objectChanged);
    f.setFormula("(N-R)/(N+R)");
    // The same text again is no change, so the two calls give one signal.
    f.setFormula("(N-R)/(N+R)");
    EXPECT_EQ(spy.count(), 1);
    f.setDisplayName("NDVI");
    const QJsonObject json = f.toJson();
    EXPECT_EQ(json.value("layerType").toInt(), 5);
    auto r = IndexFormula::fromJson(json);
    EXPECT_EQ(r->formula(), f.formula());
    EXPECT_EQ(r->displayName(), QStringLiteral("NDVI"));
    // A missing formula reads as empty text; the object is still created.
    EXPECT_EQ(IndexFormula::fromJson(QJsonObject{{"displayName", "x"}})->formula(), QString());
}
