/*
 * Pins down how a geometry record's attributes are stored and read: role, texts, numbers, lists,
 * colour, date, extreme points and attachments. Most tests write through a helper or straight into
 * the attribute map and read back through another helper, which fixes both the stored form and the
 * forms a reader accepts. Most readers return whether the attribute was found and fill an output
 * argument, and the tests preset that argument to see whether it is touched. Names cut to ten
 * characters, as in shapefiles, are a second way to find some attributes. Two tests need no
 * record: they map roles and geometry types to notification codes.
 */
#include "kwproject/helpers/GeometryAttributes.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace helpers::geometry;
using geometry::VisualGeometryType;
using notification::Code;

namespace {
// The record gets a kind but no coordinates, which is enough for helpers that look at the kind and
// the attributes.
GeometryRecord recordOfKind(corv::geometry::GeometryKind kind)
{
    GeometryRecord record;
    record.kind = kind;
    return record;
}
} // namespace

// Storing a role is not lossless: BOUNDARY_SAM comes back as BOUNDARY, while the TOPS roles
// survive. Code that needs to know about a SAM role must ask before the record is written.
TEST(VisualGeometryTypeTest, SamKindsAreWrittenAsTheirBaseKindAndReadBackAsIt)
{
    const struct {
        VisualGeometryType written;
        VisualGeometryType readBack;
    } cases[] = {
        {VisualGeometryType::BOUNDARY_SAM, VisualGeometryType::BOUNDARY},
        {VisualGeometryType::OBSTACLE_SAM, VisualGeometryType::OBSTACLE},
        {VisualGeometryType::ANNOTATION_SAM, VisualGeometryType::ANNOTATION},
        {VisualGeometryType::BOUNDARY_TOPS, VisualGeometryType::BOUNDARY_TOPS},
        {VisualGeometryType::OBSTACLE_TOPS, VisualGeometryType::OBSTACLE_TOPS},
        {VisualGeometryType::UNSET, VisualGeometryType::UNSET},
        {static_cast<VisualGeometryType>(42), VisualGeometryType::UNSET},
    };
    for (const auto& c : cases) {
        // A fresh record for each case, so that a write that stores nothing can't pass on the role
        // left by the case before.
        GeometryRecord record = recordOfKind(corv::geometry::POLYGON);
        setGeometryVisualType(record, c.written);
        EXPECT_EQ(geometryVisualType(record), c.readBack) << static_cast<int>(c.written);
    }
}

// Matching is exact and depends on case. Of the SAM names just ANNOTATION_SAM is understood, as
// ANNOTATION; the other two read as UNSET.
TEST(VisualGeometryTypeTest, UnknownOrMisspelledTextsReadAsUnset)
{
    GeometryRecord record;
    // A record without the attribute gives the same answer as an unknown text, so UNSET doesn't
    // tell the two apart.
    EXPECT_EQ(geometryVisualType(record), VisualGeometryType::UNSET);
    for (const char* text : {"", "boundary", "Boundary", "FIELD", "BOUNDARY_SAM", "OBSTACLE_SAM"}) {
        setGeometryAttribute(record, QStringLiteral("visualType"), QString::fromLatin1(text));
        EXPECT_EQ(geometryVisualType(record), VisualGeometryType::UNSET) << text;
    }
    setGeometryAttribute(record, QStringLiteral("visualType"), QStringLiteral("ANNOTATION_SAM"));
    EXPECT_EQ(geometryVisualType(record), VisualGeometryType::ANNOTATION);
}

// Legacy files hold the role as its number ("visualType": 1, or "1" in a text column); their
// items must still show.
TEST(VisualGeometryTypeTest, EveryStoredFormOfTheRoleReadsBack)
{
    using corv::geometry::AttributeValue;
    // Integers, whole reals and digits in a text all count as role numbers: 1 and 1.0 both give
    // ANNOTATION, and "2" gives BOUNDARY. A real with a fraction, such as 1.5, is not rounded, and
    // a list is refused even when its one entry is a valid name. The integer 7 gives BOUNDARY just
    // as "2" does, so a role read back doesn't tell which number was stored.
    const struct {
        AttributeValue stored;
        VisualGeometryType expected;
    } cases[] = {
        {AttributeValue("ANNOTATION"), VisualGeometryType::ANNOTATION},
        {AttributeValue("OBSTACLE_TOPS"), VisualGeometryType::OBSTACLE_TOPS},
        {AttributeValue::fromInteger(1), VisualGeometryType::ANNOTATION},
        {AttributeValue::fromInteger(5), VisualGeometryType::OBSTACLE_TOPS},
        {AttributeValue::fromInteger(7), VisualGeometryType::BOUNDARY},
        {AttributeValue(1.0), VisualGeometryType::ANNOTATION},
        {AttributeValue(4.0), VisualGeometryType::OBSTACLE},
        {AttributeValue("2"), VisualGeometryType::BOUNDARY},
        {AttributeValue::fromInteger(0), VisualGeometryType::UNSET},
        {AttributeValue::fromInteger(9), VisualGeometryType::UNSET},
        {AttributeValue(1.5), VisualGeometryType::UNSET},
        {AttributeValue(-1.0), VisualGeometryType::UNSET},
        {AttributeValue(std::vector<std::string>{"ANNOTATION"}), VisualGeometryType::UNSET},
    };
    for (const auto& c : cases) {
        GeometryRecord record = recordOfKind(corv::geometry::POINT);
        // Goes straight into the map because the stored form is what is tested, and the role
        // setter would choose that form itself.
        record.attributes["visualType"] = c.stored;
        EXPECT_EQ(geometryVisualType(record), c.expected)
            << c.stored.type << " " << c.stored.text << c.stored.integer << c.stored.number;
    }
}

// Each family of codes groups the roles in its own way, so reducing a role to its base kind before
// the lookup would change some answers. The discard codes treat SAM and TOPS roles like their base
// kind; the create and import codes do not agree on OBSTACLE_TOPS.
TEST(VisualGeometryTypeTest, NotificationCodesByKind)
{
    using V = VisualGeometryType;
    EXPECT_EQ(geometry::discardChangesCode(V::ANNOTATION_SAM), Code::CONFIRM_DISCARD_ANNOTATION_CHANGES);
    EXPECT_EQ(geometry::discardChangesCode(V::OBSTACLE_TOPS), Code::CONFIRM_DISCARD_OBSTACLE_CHANGES);
    EXPECT_EQ(geometry::discardChangesCode(V::BOUNDARY_SAM), Code::CONFIRM_DISCARD_BOUNDARY_CHANGES);
    // NONE is a normal answer for UNSET and for a number without a role, so callers must be ready
    // to have no message to show.
    EXPECT_EQ(geometry::discardChangesCode(V::UNSET), Code::NONE);
    EXPECT_EQ(geometry::discardChangesCode(static_cast<V>(9)), Code::NONE);
    EXPECT_EQ(geometry::discardUnsavedCode(V::OBSTACLE_SAM), Code::CONFIRM_DISCARD_UNSAVED_OBSTACLE);
    EXPECT_EQ(geometry::discardUnsavedCode(V::BOUNDARY_TOPS), Code::CONFIRM_DISCARD_UNSAVED_BOUNDARY);
    EXPECT_EQ(geometry::discardUnsavedCode(V::ANNOTATION), Code::CONFIRM_DISCARD_UNSAVED_ANNOTATION);
    // This lookup goes by the shape's geometry type and not by its role.
    EXPECT_EQ(geometry::revertGeometryCode(application::GeometryType::MULTIPOLYGON), Code::REVERT_CHANGE_OF_AREA);
    EXPECT_EQ(geometry::revertGeometryCode(application::GeometryType::MULTIPOINT), Code::REVERT_CHANGE_OF_MULTIPOINT);
    EXPECT_EQ(geometry::revertGeometryCode(application::GeometryType::INVALID), Code::NONE);
    EXPECT_EQ(geometry::createFailedCode(V::OBSTACLE), Code::FAILED_CREATE_OBSTACLE);
    // OBSTACLE_TOPS gets the boundary code here, but the obstacle code when an import fails.
    EXPECT_EQ(geometry::createFailedCode(V::OBSTACLE_TOPS), Code::FAILED_CREATE_BOUNDARY);
    EXPECT_EQ(geometry::saveFailedCode(V::OBSTACLE), Code::FAILED_SAVE_OBSTACLE);
    EXPECT_EQ(geometry::saveFailedCode(V::ANNOTATION), Code::FAILED_SAVE_BOUNDARY);
    // A plain boundary has no code for a failed import, unlike obstacles and annotations.
    EXPECT_EQ(geometry::importFailedCode(V::BOUNDARY), Code::NONE);
    EXPECT_EQ(geometry::importFailedCode(V::OBSTACLE_TOPS), Code::IMPORT_OBSTACLE_FAILED);
    EXPECT_EQ(geometry::importFailedCode(V::ANNOTATION_SAM), Code::IMPORT_ANNOTATION_FAILED);
}

TEST(VisualGeometryTypeTest, InvalidAreaCodeByKind)
{
    using V = VisualGeometryType;
    // The exact role matters here. Both annotation roles share a code, but among the obstacles
    // only OBSTACLE_TOPS has one, and BOUNDARY_SAM has none although BOUNDARY does.
    const struct {
        V type;
        Code code;
    } cases[] = {
        {V::ANNOTATION, Code::CONTAIN_INVALID_AREA_ANNOTATION},
        {V::ANNOTATION_SAM, Code::CONTAIN_INVALID_AREA_ANNOTATION},
        {V::BOUNDARY, Code::CONTAIN_INVALID_AREA_BOUNDARY},
        {V::BOUNDARY_TOPS, Code::CONTAIN_INVALID_AREA_BOUNDARY},
        {V::OBSTACLE_TOPS, Code::CONTAIN_INVALID_AREA_OBSTACLE},
        {V::OBSTACLE, Code::NONE},
        {V::OBSTACLE_SAM, Code::NONE},
        {V::BOUNDARY_SAM, Code::NONE},
        {V::UNSET, Code::NONE},
        {static_cast<V>(9), Code::NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(geometry::invalidAreaCode(c.type), c.code) << static_cast<int>(c.type);
}

// Two ways of asking are compared: by AttributeKey, which tries the full name and then the cut
// one, and by a plain string, which for texts and lists finds just that exact name.
TEST(GeometryAttributesTest, ShapefileShortNamesAnswerFullNamesButFullNameWins)
{
    GeometryRecord record;
    // Shapefile field names hold at most ten characters, so "description" is stored as
    // "descriptio".
    setGeometryAttribute(record, QStringLiteral("descriptio"), QStringLiteral("short"));
    QString text;
    ASSERT_TRUE(geometryTextAttribute(record, AttributeKey::DESCRIPTION, text));
    EXPECT_EQ(text, QStringLiteral("short"));
    // Asked by its exact name, the attribute is not found under the cut one.
    text = QStringLiteral("untouched");
    EXPECT_FALSE(geometryTextAttribute(record, QStringLiteral("description"), text));
    EXPECT_EQ(text, QStringLiteral("untouched"));
    // Both names are now present with different texts, which shows that the full one is tried
    // first.
    setGeometryAttribute(record, QStringLiteral("description"), QStringLiteral("full"));
    ASSERT_TRUE(geometryTextAttribute(record, AttributeKey::DESCRIPTION, text));
    EXPECT_EQ(text, QStringLiteral("full"));
    ASSERT_TRUE(geometryTextAttribute(record, QStringLiteral("description"), text));
    EXPECT_EQ(text, QStringLiteral("full"));

    // The list form finds a cut name the same way.
    setGeometryAttribute(record, QStringLiteral("highestPoi"), QStringList{QStringLiteral("1"), QStringLiteral("2")});
    QStringList list;
    ASSERT_TRUE(geometryListAttribute(record, AttributeKey::HIGHEST_POINT, list));
    EXPECT_EQ(list, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_FALSE(geometryListAttribute(record, QStringLiteral("highestPoint"), list));

    // A value of another form is not found, and the short name is not tried then.
    record.attributes["name"] = corv::geometry::AttributeValue(2.0);
    text = QStringLiteral("untouched");
    EXPECT_FALSE(geometryTextAttribute(record, AttributeKey::NAME, text));
    EXPECT_EQ(text, QStringLiteral("untouched"));
}

TEST(GeometryAttributesTest, SettingAnAttributeReplacesAnyEarlierForm)
{
    GeometryRecord record;
    setGeometryAttribute(record, QStringLiteral("fill"), QStringLiteral("yes"));
    // The second write changes the attribute from a text to a number. If the old form survived,
    // the number lookup below would fail.
    setGeometryAttribute(record, QStringLiteral("fill"), 1.0f);
    double value = 0;
    ASSERT_TRUE(geometryNumberAttribute(record, QStringLiteral("fill"), value));
    EXPECT_EQ(value, 1.0);
    removeGeometryAttribute(record, QStringLiteral("fill"));
    // Removing a name that is already gone must do nothing.
    removeGeometryAttribute(record, QStringLiteral("fill"));
    EXPECT_FALSE(geometryNumberAttribute(record, QStringLiteral("fill"), value));
}

TEST(GeometryAttributesTest, TextListsAreReadFromQuotedTexts)
{
    // What stands between a pair of quotes becomes an entry and the rest is ignored. Brackets
    // aren't needed: a quoted text alone gives one entry, even with a line break inside, while a
    // single unmatched quote gives none.
    const struct {
        const char* text;
        QStringList expected;
    } cases[] = {
        {R"(["ann_att_1.jpg"])", {QStringLiteral("ann_att_1.jpg")}},
        {R"(["a.jpg", "b c.png"])", {QStringLiteral("a.jpg"), QStringLiteral("b c.png")}},
        {"\"line\nbreak\"", {QStringLiteral("line\nbreak")}},
        {"no quotes", {}},
        {R"("open only)", {}},
    };
    for (const auto& c : cases) {
        GeometryRecord record;
        setGeometryAttribute(record, QStringLiteral("attachmentPath"), QString::fromUtf8(c.text));
        // The stale entry must vanish in each case, also when no quoted text is found: the list is
        // replaced and not added to.
        QStringList list{QStringLiteral("stale")};
        // Returning true means that the attribute is there as a text; the list may still be empty,
        // as for "no quotes".
        ASSERT_TRUE(geometryTextListAttribute(record, QStringLiteral("attachmentPath"), list)) << c.text;
        EXPECT_EQ(list, c.expected) << c.text;
    }
    GeometryRecord numeric;
    setGeometryAttribute(numeric, QStringLiteral("attachmentPath"), 3.0f);
    QStringList list;
    EXPECT_FALSE(geometryTextListAttribute(numeric, QStringLiteral("attachmentPath"), list));
}

TEST(GeometryAttributesTest, DisplayNameFallsBackToTitle)
{
    GeometryRecord record;
    EXPECT_EQ(geometryDisplayName(record), QString());
    setGeometryAttribute(record, QStringLiteral("title"), QStringLiteral("Title"));
    // An empty name counts like a missing one, so the title is still shown. Once a real name is
    // set, it wins over the title.
    setGeometryName(record, QString());
    EXPECT_EQ(geometryDisplayName(record), QStringLiteral("Title"));
    setGeometryName(record, QStringLiteral("Field 2"));
    EXPECT_EQ(geometryDisplayName(record), QStringLiteral("Field 2"));
}

// Two answers come back: the return value tells whether the flag is known, and the argument gets
// false when it isn't. Callers that ignore the return value therefore see an unfilled shape.
TEST(GeometryAttributesTest, FillFlagDependsOnKindAndValue)
{
    bool filled = true;
    GeometryRecord point = recordOfKind(corv::geometry::POINT);
    setGeometryFilled(point, true);
    // For a point the answer is known and false whatever was asked for in the setter.
    EXPECT_TRUE(geometryFilled(point, filled));
    EXPECT_FALSE(filled);

    GeometryRecord polygon = recordOfKind(corv::geometry::POLYGON);
    filled = true;
    // An area without the attribute has an unknown flag, so the call returns false, and the preset
    // true is overwritten.
    EXPECT_FALSE(geometryFilled(polygon, filled));
    EXPECT_FALSE(filled);

    // A number means filled unless it is zero or next to it. 1e-310 counts as zero, though a plain
    // comparison with 0.0 would call it set; NaN and -2.0 count as filled, so a test for being
    // greater than some limit would not do.
    const struct {
        double value;
        bool filled;
    } cases[] = {{1.0, true}, {0.0, false}, {std::nan(""), true}, {1e-310, false}, {-2.0, true}};
    for (const auto& c : cases) {
        polygon.attributes["fill"] = corv::geometry::AttributeValue(c.value);
        ASSERT_TRUE(geometryFilled(polygon, filled));
        EXPECT_EQ(filled, c.filled) << c.value;
    }
    // A value of another form than a number counts as no flag at all.
    for (const auto& other : {corv::geometry::AttributeValue::fromInteger(1), corv::geometry::AttributeValue("1")}) {
        polygon.attributes["fill"] = other;
        filled = true;
        EXPECT_FALSE(geometryFilled(polygon, filled)) << other.type;
        EXPECT_FALSE(filled);
    }
}

TEST(GeometryAttributesTest, NumberAttributeOfAnotherFormIsNotFound)
{
    GeometryRecord record;
    double value = 7.0;
    record.attributes["fill"] = corv::geometry::AttributeValue::fromInteger(1);
    // An integer is not converted: this lookup takes just the real form and leaves the argument at
    // 7.0.
    EXPECT_FALSE(geometryNumberAttribute(record, QStringLiteral("fill"), value));
    EXPECT_EQ(value, 7.0);
    // The wrong form under the full name hides the cut name: no second lookup.
    record.attributes["creationDate"] = corv::geometry::AttributeValue("2026-01-01T00:00:00Z");
    record.attributes["creationDa"] = corv::geometry::AttributeValue(3.0);
    EXPECT_FALSE(geometryNumberAttribute(record, QStringLiteral("creationDate"), value));
    record.attributes.erase("creationDate");
    // With the full name gone, the cut one is found even though a plain string was passed. The
    // text and list lookups don't do this for a string.
    ASSERT_TRUE(geometryNumberAttribute(record, QStringLiteral("creationDate"), value));
    EXPECT_EQ(value, 3.0);
}

TEST(GeometryAttributesTest, ColorAndCreationDateRoundTrip)
{
    GeometryRecord record;
    setGeometryColor(record, QColor(0xAB, 0x01, 0xFF, 0x10));
    QString color;
    ASSERT_TRUE(geometryColor(record, color));
    // The alpha byte 0x10 is dropped and the digits are lower case, so transparency does not
    // survive the round trip.
    EXPECT_EQ(color, QStringLiteral("#ab01ff"));

    // A time one hour ahead of UTC: 12:30:15 is stored as 11:30:15Z.
    const QDateTime local(QDate(2026, 3, 1), QTime(12, 30, 15), QTimeZone(3600));
    setGeometryCreationDate(record, local);
    EXPECT_EQ(QString::fromStdString(record.attributes.at("creationDate").text), QStringLiteral("2026-03-01T11:30:15Z"));
    QDateTime read;
    ASSERT_TRUE(geometryCreationDate(record, read));
    // QDateTime compares moments and not clock readings, so the two are equal although one is in
    // UTC and the other is not.
    EXPECT_EQ(read, local);
    EXPECT_EQ(read.timeSpec(), Qt::UTC);

    setGeometryAttribute(record, QStringLiteral("creationDa"), QStringLiteral("yesterday"));
    removeGeometryAttribute(record, QStringLiteral("creationDate"));
    // The cut name is found, so the call succeeds although "yesterday" is no date. Callers have to
    // check isValid() as well as the return value.
    ASSERT_TRUE(geometryCreationDate(record, read));
    EXPECT_FALSE(read.isValid());
}

TEST(GeometryAttributesTest, ExtremePointsOnlyOnAreasAndOnlyAsTwoTexts)
{
    const QGeoCoordinate high(55.5, 9.25), low(55.25, 9.5);
    GeometryRecord line = recordOfKind(corv::geometry::LINE);
    // A line has no stored extreme points: the call leaves its attributes empty and reports
    // nothing.
    setGeometryHighestLowestPoints(high, low, line);
    EXPECT_TRUE(line.attributes.empty());

    GeometryRecord polygon = recordOfKind(corv::geometry::MULTIPOLYGON);
    setGeometryHighestLowestPoints(high, low, polygon);
    // Latitude comes first, and each number is a text with six decimals, or about a tenth of a
    // metre. The coordinates used here fit into six decimals, so they come back equal.
    EXPECT_EQ(polygon.attributes.at("highestPoint").list, (std::vector<std::string>{"55.500000", "9.250000"}));
    QGeoCoordinate c;
    ASSERT_TRUE(geometryHighestPoint(polygon, c));
    EXPECT_EQ(c, high);
    ASSERT_TRUE(geometryLowestPoint(polygon, c));
    EXPECT_EQ(c, low);

    // Only a list of exactly two texts is read: three entries and a single text are both refused,
    // and the coordinate stays invalid.
    polygon.attributes["highestPoint"] = corv::geometry::AttributeValue(std::vector<std::string>{"1", "2", "3"});
    polygon.attributes["lowestPoint"] = corv::geometry::AttributeValue("55.1");
    c = QGeoCoordinate();
    EXPECT_FALSE(geometryHighestPoint(polygon, c));
    EXPECT_FALSE(geometryLowestPoint(polygon, c));
    EXPECT_FALSE(c.isValid());
}

TEST(GeometryAttributesTest, AttachmentsNeedBothLists)
{
    GeometryRecord record;
    QStringList names, paths;
    EXPECT_FALSE(hasGeometryAttachments(record));
    setGeometryAttribute(record, QStringLiteral("attachmentName"), QStringList{QStringLiteral("Photo")});
    EXPECT_FALSE(hasGeometryAttachments(record));
    EXPECT_FALSE(geometryAttachments(record, names, paths));
    // The names are held as a list and the paths as one quoted text; the reader takes both forms
    // together.
    setGeometryAttribute(record, QStringLiteral("attachmentPath"), QStringLiteral(R"(["ann_att_1.jpg"])"));
    EXPECT_TRUE(hasGeometryAttachments(record));
    ASSERT_TRUE(geometryAttachments(record, names, paths));
    EXPECT_EQ(names, QStringList{QStringLiteral("Photo")});
    EXPECT_EQ(paths, QStringList{QStringLiteral("ann_att_1.jpg")});
    removeGeometryAttachments(record);
    // Both keys must go, as one left behind would keep the map from being empty.
    EXPECT_TRUE(record.attributes.empty());
}

TEST(GeometryAttributesTest, MarkAsOperationBoundary)
{
    GeometryRecord record = recordOfKind(corv::geometry::POLYGON);
    // Filled beforehand, so that the check below shows that marking turns the flag off.
    setGeometryFilled(record, true);
    markAsTopsBoundary(record, QStringLiteral("Run 1"));
    EXPECT_EQ(geometryVisualType(record), VisualGeometryType::BOUNDARY_TOPS);
    EXPECT_EQ(geometryDisplayName(record), QStringLiteral("Run 1"));
    bool filled = true;
    // Success here means that the flag is stored as off. Had marking merely removed it, the call
    // would return false for a polygon.
    ASSERT_TRUE(geometryFilled(record, filled));
    EXPECT_FALSE(filled);
}
