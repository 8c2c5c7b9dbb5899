/*
 * Checks how JSON replies are turned into records, how outgoing JSON is built, and which
 * enumerations the entities' namespace offers to QML. Most tests pass small JSON texts through
 * object() to the parser or record readers and compare the fields, with the stress on wrong types,
 * missing keys and unknown values, which have to give defaults and not errors. The last test reads
 * one mixed reply both with the readers and with Python's json module and compares the lines they
 * produce.
 */
#include "myjohndeere/helpers/JsonGenerator.h"
#include "myjohndeere/helpers/JsonParser.h"
#include "myjohndeere/entities/MJDEnums.h"
#include "../src/api/RecordReaders.h"

#include "testing/TempDir.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

using namespace myjohndeere::entities;
namespace jp = myjohndeere::helpers::jsonParser;
namespace records = myjohndeere::api::recordReaders;
namespace jg = myjohndeere::helpers::jsonGenerator;

namespace {

// A text that does not parse gives an empty object without any message. A typing error in a test's
// JSON therefore looks like a reply whose keys are all missing.
QJsonObject object(const char* text) { return QJsonDocument::fromJson(QByteArray(text)).object(); }

} // namespace

// The namespace's meta-object, as QML registers it: scoped, named "MJDEnums", with the seven
// enumerations of the sidebar and uploads and not the partnership status or permission codes.
TEST(MJDEnums, MetaObjectHoldsTheSevenQmlEnumerations)
{
    const QMetaObject& meta = myjohndeere::entities::staticMetaObject;
    const auto info = [&meta](const char* name) {
        // The index is negative when the entry does not exist; the empty string returned then
        // makes the comparison fail without reading an invalid index.
        const int index = meta.indexOfClassInfo(name);
        return index < 0 ? QString() : QString::fromLatin1(meta.classInfo(index).value());
    };
    EXPECT_EQ(info("QML.Element"), QStringLiteral("MJDEnums"));
    EXPECT_EQ(info("RegisterEnumClassesUnscoped"), QStringLiteral("false"));
    QStringList names;
    for (int i = meta.enumeratorOffset(); i < meta.enumeratorCount(); ++i)
        names << QString::fromLatin1(meta.enumerator(i).name());
    // Lists are compared in order, so registering the enumerations in another sequence fails just
    // as adding or removing one does.
    EXPECT_EQ(names, (QStringList{"MapLayerType", "MapLayerMimeType", "SidebarPageState", "UploadDataType",
                                  "UploadLayerType", "BoundaryHoleStyle", "ObstacleStyle"}));
}

TEST(JsonParser, OrganizationIsDisabledByAConnectionsLinkAnywhere)
{
    const auto plain = records::readOrganization(object(R"({"@type":"Organization","id":1234,"name":"Acme","member":true})"));
    EXPECT_TRUE(jp::isOrganization(object(R"({"@type":"Organization"})")));
    EXPECT_TRUE(plain.enabled);
    EXPECT_TRUE(plain.isMember);
    EXPECT_EQ(plain.id, "");  // a number is not an id text
    // The connections link is second on purpose: a reader that looked at the first link alone
    // would leave the organization enabled. The missing "member" key also has to read as false.
    const auto linked = records::readOrganization(object(
        R"({"@type":"Organization","id":"77","links":[{"rel":"self","uri":"x"},{"rel":"connections","uri":"y"}]})"));
    EXPECT_FALSE(linked.enabled);
    EXPECT_FALSE(linked.isMember);
    EXPECT_EQ(linked.id, "77");
    EXPECT_FALSE(linked.isPartnerOrg);
}

TEST(JsonParser, PartnershipStatusesAndLinks)
{
    // Holds a raw JSON value, quotes included, so that the table can also contain the bare number
    // 7.
    struct Case {
        const char* status;
        PartnershipStatus expected;
    };
    // Matching is exact and depends on case. Whatever is not one of the known words, be it
    // "changed", "accepted" or a number, falls back to CHANGE_REQUEST and so never counts as
    // accepted.
    for (const Case& c : {Case{R"("PENDING")", PartnershipStatus::PENDING}, Case{R"("ACCEPTED")", PartnershipStatus::ACCEPTED},
                          Case{R"("REVOKED")", PartnershipStatus::REVOKED}, Case{R"("REJECTED")", PartnershipStatus::REJECTED},
                          Case{R"("CHANGE_REQUEST")", PartnershipStatus::CHANGE_REQUEST},
                          Case{R"("changed")", PartnershipStatus::CHANGE_REQUEST}, Case{R"("accepted")", PartnershipStatus::CHANGE_REQUEST},
                          Case{"7", PartnershipStatus::CHANGE_REQUEST}}) {
        const QByteArray text = QByteArray(R"({"@type":"Partnership","status":)") + c.status + "}";
        EXPECT_EQ(jp::partnershipStatus(QJsonDocument::fromJson(text).object()), c.expected) << c.status;
    }
    const auto p = object(R"({"@type":"Partnership","status":"ACCEPTED","links":[
        {"rel":"self","uri":"https://h/platform/partnerships/{3f1c2a4e-1111-4222-8333-444455556666}"},
        {"rel":"fromPartnership","uri":"https://h/platform/organizations/123"},
        {"rel":"toPartnership","uri":"https://h/platform/organizations/456"}]})");
    EXPECT_TRUE(jp::isAcceptedPartnership(p));
    const Partnership record = records::readPartnership(p);
    // The link has the UUID in braces and the expected value has none; QUuid reads both forms as
    // the same id.
    EXPECT_EQ(record.id, QUuid("3f1c2a4e-1111-4222-8333-444455556666"));
    // Organization ids are the last segment of the link's address, kept as text.
    EXPECT_EQ(record.fromOrganizationId, "123");
    EXPECT_EQ(record.toOrganizationId, "456");
    EXPECT_EQ(jp::partnershipOrganizationId(p, 3), "");
    // Nothing follows the last slash, so there is no id to read and the result is a null UUID.
    EXPECT_TRUE(jp::selfUuid(object(R"({"links":[{"rel":"self","uri":"https://h/p/"}]})")).isNull());
    EXPECT_FALSE(jp::isAcceptedPartnership(object(R"({"@type":"Partnership"})")));
}

TEST(JsonParser, PermissionsCodesAreTextsAndApprovalIsExact)
{
    EXPECT_TRUE(jp::isKnownPermission(object(R"({"@type":"Permission","permissionId":"4003"})")));
    // The code has to be a JSON text. The number 1001 is refused for its type, whether or not the
    // code is known.
    EXPECT_FALSE(jp::isKnownPermission(object(R"({"@type":"Permission","permissionId":1001})")));
    EXPECT_FALSE(jp::isKnownPermission(object(R"({"@type":"Permission","permissionId":"9999"})")));
    EXPECT_FALSE(jp::isKnownPermission(object(R"({"@type":"permission","permissionId":"1001"})")));
    EXPECT_TRUE(jp::isApproved(object(R"({"status":"approved"})")));
    EXPECT_FALSE(jp::isApproved(object(R"({"status":"Approved"})")));
    EXPECT_EQ(jp::permissionIdString(PermissionId::PERMISSION_4003), "4003");
    // The cast takes the enumerator's underlying value and not the permission code: 17 stands for
    // the enumerator whose text is "5002".
    EXPECT_EQ(jp::permissionIdString(PermissionId(17)), "5002");
}

TEST(JsonParser, FarmsFieldsAndDefaults)
{
    const Farm farm = records::readFarm(object(R"({"@type":"Farm","id":"{aaaaaaaa-1111-4222-8333-444455556666}","name":"North",
        "clientUri":"https://h/platform/organizations/1/clients/bbbbbbbb-1111-4222-8333-444455556666","archived":true})"));
    EXPECT_EQ(farm.id, QUuid("aaaaaaaa-1111-4222-8333-444455556666"));
    // The client's id is not a key of its own in the reply; it is cut from the end of clientUri.
    EXPECT_EQ(farm.clientId, QUuid("bbbbbbbb-1111-4222-8333-444455556666"));
    EXPECT_TRUE(farm.archived);
    EXPECT_TRUE(records::readFarm(object(R"({"@type":"Farm","archived":"yes"})")).clientId.isNull());
    // The text "yes" is not a JSON boolean and is not interpreted, so the farm counts as not
    // archived.
    EXPECT_FALSE(records::readFarm(object(R"({"@type":"Farm","archived":"yes"})")).archived);
    const Field field = records::readField(object(R"({"@type":"Field","id":"not a uuid","lastModifiedTime":"2024-03-05T10:11:12.000Z"})"));
    // An unreadable id becomes a null UUID and the rest of the record is still read, as the time
    // below shows. Code that uses such records has to check for null.
    EXPECT_TRUE(field.id.isNull());
    EXPECT_EQ(field.lastModifiedTime, QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12), Qt::UTC));
    EXPECT_FALSE(jp::lastModifiedTime(object(R"({"lastModifiedTime":"yesterday"})")).isValid());
    // The link is chosen by its rel, not by its position. An array in place of an object, as in
    // the next line, has no links and gives an empty text.
    EXPECT_EQ(jp::nextPageUri(QJsonValue(object(R"({"links":[{"rel":"previousPage","uri":"a"},{"rel":"nextPage","uri":"b"}]})"))), "b");
    EXPECT_EQ(jp::nextPageUri(QJsonValue(QJsonArray())), "");
}

TEST(JsonGenerator, FixedWordsAndFallbacks)
{
    // 7 and 9 lie outside the enumerations. Each generator has a fallback word for such values, so
    // a key is still written.
    EXPECT_EQ(jg::mapLayerSummary({}, "t", "x", MapLayerType(7), {}, "d").value("mapType").toString(), "OTHER");
    EXPECT_EQ(jg::fileResource({}, MapLayerMimeType(9), {}, QDateTime()).value("mimeType").toString(), "application/zip");
    const QJsonObject boundary = jg::boundary("B", QJsonArray{});
    EXPECT_EQ(boundary.value("@type").toString(), "Boundary");
    EXPECT_EQ(boundary.value("sourceType").toString(), "External");
    EXPECT_EQ(boundary.value("signalType").toString(), "dtiSignalTypeRTK");
    EXPECT_TRUE(boundary.value("active").toBool());
    // The default of true matters: if the key were missing, toBool(true) would return true and
    // fail, so this proves that the key is present and false.
    EXPECT_FALSE(boundary.value("archived").toBool(true));
    EXPECT_FALSE(boundary.value("irrigated").toBool(true));
    // The six keys checked above plus the name and the polygon list make 8, so a key added by
    // mistake is noticed.
    EXPECT_EQ(boundary.size(), 8);
    EXPECT_TRUE(jg::exteriorRing({}).value("passable").toBool());
    EXPECT_FALSE(jg::interiorRing({}, false).value("passable").toBool(true));
    const QJsonObject extent = jg::extent(1, 2, 3, 4);
    // Checks the first and the last argument, which fixes the ends of the parameter order: minimum
    // latitude first, maximum longitude last.
    EXPECT_EQ(extent.value("minimumLatitude").toDouble(), 1);
    EXPECT_EQ(extent.value("maximumLongitude").toDouble(), 4);
    const QDateTime stamp(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC);
    // The timestamp is written in Qt's text form and not in the ISO form that lastModifiedTime is
    // read from.
    EXPECT_EQ(jg::fileResource({}, MapLayerMimeType::TIF, {}, stamp).value("timestamp").toString(), stamp.toString(Qt::TextDate));
}

// The records read from a mixed reply agree with Python's own reading of the same JSON.
TEST(JsonParser, RecordsAgreeWithPythonJson)
{
    if (QProcess::execute("python3", {"-c", "import json"}) != 0)
        GTEST_SKIP() << "python3 not available";
    tillora::testing::TempDir dir;
    const QByteArray reply = R"({"values":[
        {"@type":"Client","id":"11111111-1111-4111-8111-111111111111","name":"Zeta \u00e9","archived":false},
        {"@type":"Farm","id":"22222222-2222-4222-8222-222222222222","name":"F"},
        {"@type":"Client","id":"33333333-3333-4333-8333-333333333333","name":"alpha","archived":true},
        {"@type":"Client","name":"No id"},
        {"@type":7,"name":"numeric type"}]})";
    const std::string path = (dir / "reply.json").string();
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reply);
    // Closing flushes the data, so the Python process started below reads a complete file.
    file.close();
    QProcess python;
    // Python prints one line per client as id|archived|name. "is True" accepts only a real
    // boolean, which is the same strictness the readers have.
    python.start("python3", {"-c",
                             "import json,sys\n"
                             "for v in json.load(open(sys.argv[1]))['values']:\n"
                             "  if v.get('@type')=='Client': print(v.get('id',''), v.get('archived') is True, v.get('name',''), sep='|')\n",
                             QString::fromStdString(path)});
    ASSERT_TRUE(python.waitForFinished(30000));
    const QStringList expected = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QStringList ours;
    for (const QJsonValue& v : jp::values(QJsonDocument::fromJson(reply).object())) {
        if (!jp::isClient(v.toObject()))
            continue;
        const Client c = records::readClient(v.toObject());
        // A null UUID is written as an empty text to match Python's default for a missing key, so
        // the client without an id gives "|False|No id" on both sides.
        ours << QStringLiteral("%1|%2|%3").arg(c.id.isNull() ? QString() : c.id.toString(QUuid::WithoutBraces),
                                               c.archived ? "True" : "False", c.name);
    }
    // The order counts too: "Zeta" stays before "alpha" as in the reply, so reading must not sort.
    EXPECT_EQ(ours, expected);
}
