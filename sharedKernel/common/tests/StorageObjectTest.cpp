/*
 * Tests what storage entities have in common: uuid, version and the two dates, mostly through Farm
 * as a plain concrete type. Values go in through setters or hand-written JSON and are checked
 * after toJson and fromJson, including the fallbacks for missing or malformed members. The last
 * tests pin the JSON key texts and the names and numbers of the shared enums, on which stored data
 * and lookups by name depend.
 */
#include "common/enums/ApplicationEnums.h"
#include "common/storage/Boundary.h"
#include "common/storage/JsonKeys.h"
#include "common/storage/StorageObject.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QTimeZone>
#include <QVariant>

#include <gtest/gtest.h>

using namespace data::storage;

TEST(UuidText, NullIsEmptyAndTextHasNoBraces)
{
    // A null uuid gives empty text, not the zero-filled form that QUuid itself would print.
    EXPECT_EQ(uuidToString(QUuid()), QString());
    const QUuid id = QUuid::fromString(QStringLiteral("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"));
    EXPECT_EQ(uuidToString(id), QStringLiteral("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"));
    EXPECT_EQ(uuidToStdString(id), "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
}

TEST(StorageObject, NewEntityHasNullUuidLocalDatesAndCurrentVersion)
{
    Farm farm;
    EXPECT_TRUE(farm.uuid().isNull());
    EXPECT_FALSE(farm.hasValidUuid());
    // The same number as ProjectVersion::CURRENT, which the enum test below pins, so the two
    // change together.
    EXPECT_EQ(farm.version(), 31);
    EXPECT_EQ(farm.creationDate().timeSpec(), Qt::LocalTime);
}

TEST(StorageObject, SetUuidSignalsOnlyOnChangeAndDatesNever)
{
    Farm farm;
    QSignalSpy spy(&farm, &StorageObject::objectChanged);
    const QUuid id = QUuid::createUuid();
    farm.setUuid(id);
    farm.setUuid(id);
    farm.setCreationDate(QDateTime::currentDateTime());
    // An invalid date is not kept: the getter afterwards returns a valid date in UTC.
    farm.setModificationDate(QDateTime());
    farm.setVersion(7);
    // The one signal comes from the first setUuid; the repeated uuid, both dates and the version
    // add none.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(farm.modificationDate().timeSpec(), Qt::UTC);
    EXPECT_TRUE(farm.modificationDate().isValid());
}

TEST(StorageObject, DatesAreWrittenInUtcToTheSecondAndReadBack)
{
    Farm farm;
    // 10:20:30.456 at two hours ahead of UTC is written as 08:20:30Z. The milliseconds are
    // dropped, so the date read back is the same instant less 456 ms.
    const QDateTime local(QDate(2023, 5, 17), QTime(10, 20, 30, 456), QTimeZone(3600 * 2));
    farm.setCreationDate(local);
    farm.setModificationDate(local);
    const QJsonObject json = farm.toJson();
    EXPECT_EQ(json.value("creationDate").toString(), QStringLiteral("2023-05-17T08:20:30Z"));
    auto read = Farm::fromJson(json);
    EXPECT_EQ(read->creationDate(), local.addMSecs(-456));
    EXPECT_EQ(read->creationDate().timeSpec(), Qt::UTC);
}

TEST(StorageObject, MissingOrMalformedCommonMembersFallBack)
{
    // An unreadable modification date falls back to the current time. The second taken off here
    // leaves room for a fallback cut to whole seconds.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QJsonObject json{{"uuid", "not-a-uuid"}, {"modificationDate", "yesterday"}};
    auto farm = Farm::fromJson(json);
    EXPECT_TRUE(farm->uuid().isNull());
    // A missing version reads as -1 and does not keep the 31 of a new object, so the two cases can
    // be told apart.
    EXPECT_EQ(farm->version(), -1);
    EXPECT_GE(farm->modificationDate(), before);
    EXPECT_EQ(farm->modificationDate().timeSpec(), Qt::UTC);

    json.insert("version", 12);
    // Braces are accepted on reading although uuidToString writes none.
    json.insert("uuid", "{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}");
    farm = Farm::fromJson(json);
    EXPECT_EQ(farm->version(), 12);
    EXPECT_EQ(uuidToString(farm->uuid()), QStringLiteral("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"));
}

TEST(StorageObject, NullUuidIsWrittenAsEmptyTextAndReadBackNull)
{
    Farm farm;
    const QJsonObject json = farm.toJson();
    EXPECT_EQ(json.value("uuid").toString(), QString());
    EXPECT_TRUE(Farm::fromJson(json)->uuid().isNull());
}

TEST(JsonKeys, FamiliesAndOutOfRange)
{
    EXPECT_EQ(key(CommonKey::CHANNELS), QStringLiteral("channels"));
    EXPECT_EQ(key(CommonKey::CREATION_DATE), QStringLiteral("creationDate"));
    // The cast makes a value outside the family; the lookup answers with an empty key.
    EXPECT_EQ(key(static_cast<CommonKey>(7)), QString());
    EXPECT_EQ(key(LayerKey::COLOR_COMPOSITE_TYPE), QStringLiteral("colorCompositeType"));
    EXPECT_EQ(key(ProjectKey::EXCLUDE_DATA), QStringLiteral("excludeData"));
    EXPECT_EQ(key(RequestKey::LOCATION_SIZE), QStringLiteral("location_size"));
    EXPECT_EQ(key(AnnotationPropertyKey::CREATION_DATE), QStringLiteral("creationDate"));
    EXPECT_EQ(geometryAttributeName(10), QStringLiteral("creationDate"));
    // Index 10 still has a name; one past it and a negative index both give empty text.
    EXPECT_EQ(geometryAttributeName(11), QString());
    EXPECT_EQ(geometryAttributeName(-1), QString());
}

TEST(SharedEnums, KeysAndValues)
{
    const QMetaEnum version = QMetaEnum::fromType<application::ProjectVersion>();
    EXPECT_STREQ(version.valueToKey(13), "V20");
    EXPECT_EQ(static_cast<int>(application::ProjectVersion::CURRENT), 31);
    const QMetaEnum geometry = QMetaEnum::fromType<application::GeometryType>();
    EXPECT_EQ(geometry.keyToValue("INVALID"), 1);
    // Zero is no member of this enum, so its key is a null pointer and not an empty string.
    EXPECT_EQ(geometry.valueToKey(0), nullptr);
    const QMetaEnum composite = QMetaEnum::fromType<application::FalseColorCompositeType>();
    EXPECT_EQ(composite.keyCount(), 42);
    EXPECT_EQ(composite.keyToValue("BAND15"), 314);
    EXPECT_EQ(composite.keyToValue("NIR_RE_Green"), 7);
    EXPECT_EQ(QMetaEnum::fromType<application::ItemType>().valueToKey(3), nullptr);
}

TEST(SharedEnums, ProductIdVariantConvertsToKeyAndQualifiedNameIsRegistered)
{
    // QMetaType::fromName finds a type only once it is registered under that exact name, so this
    // call has to come before the lookups below.
    common::registerEnumMetaTypes();
    EXPECT_EQ(QVariant::fromValue(application::ProductId::DORNAL).toString(), QStringLiteral("DORNAL"));
    EXPECT_EQ(QVariant::fromValue(application::ProductId::TILLORA).toString(), QStringLiteral("TILLORA"));
    EXPECT_TRUE(QMetaType::fromName("application::ItemType").isValid());
    EXPECT_TRUE(QMetaType::fromName("platform::System").isValid());
    EXPECT_TRUE(QMetaType::fromName("data::satellite::ProviderType").isValid());
    EXPECT_TRUE(QMetaType::fromName("data::storage::Project*").isValid());
}
