/*
 * Checks the helpers that turn times, dates, names and numbers into display text. Many expected
 * texts depend on the default locale or on the user-interface language, so the tests set these
 * through scope objects that last until the end of their block; a scope therefore has to be
 * created before the calls that rely on it. Results that depend on the machine's time zone are
 * compared by instant, by pattern or with another helper's text, so no fixed zone is needed. The
 * naming and grouping tests feed small tables or lists and compare whole strings.
 */
#include "core/DateTimeHelpers.h"
#include "core/DisplayTexts.h"
#include "core/Expiration.h"

#include "TestEnvironment.h"

#include <QLocale>
#include <QRegularExpression>

#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

namespace dt = helpers::datetime;

namespace {

using tillora::testing::LocaleScope;

} // namespace

TEST(DurationText, SecondsMinutesAndFullHours)
{
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Row {
        float seconds;
        const char* text;
    };
    // Fractions of a second are cut, not rounded: 59.9 stays at 59 seconds. A zero minute part is
    // left out, so 7200 gives hours alone, and hours never roll over into days: 172860 is 48 *
    // 3600 + 60, shown as 48 hours and 1 minute.
    const Row rows[] = {
        {59.9f, "59 sec(s)"},         {60.0f, "1 min(s)"},           {3660.0f, "1 hour(s) 1 min(s)"},
        {7200.0f, "2 hour(s)"},       {90000.0f, "25 hour(s)"},      {86400.0f, "24 hour(s)"},
        {172860.0f, "48 hour(s) 1 min(s)"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(dt::durationText(row.seconds), row.text) << row.seconds;
    // Created after the loop so that the rows above still see the untranslated texts with their
    // "(s)".
    core_testing::LanguageScope japanese(localization::Language::JA_JP); // words joined without a space
    EXPECT_EQ(dt::durationText(3660.0f), QString::fromUtf8("1 時間1 分"));
}

TEST(AcquisitionTime, StartEndAndTexts)
{
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const std::int64_t middle = 1714996800; // 2024-05-06 12:00:00 UTC
    // The given time is the middle of the acquisition, so half the duration lies on each side: 120
    // seconds start 60 earlier.
    EXPECT_EQ(dt::acquisitionStartTime(middle, 120.0f, 1).toSecsSinceEpoch(), middle - 60);
    // Half of 121 is 60.5 seconds; the end lands on the whole second, 60 after the middle.
    EXPECT_EQ(dt::acquisitionEndTime(middle, 121.0f, 1).toSecsSinceEpoch(), middle + 60);
    EXPECT_EQ(dt::acquisitionStartTime(middle, 0.0f, 1).timeZone(), QTimeZone::utc());
    {
        // The capture must exist before the call, because it collects only what is logged during
        // its life. Zone argument 2 falls back to the system zone and reports that once, whereas 1
        // gives UTC.
        core_testing::LogCapture log;
        EXPECT_EQ(dt::acquisitionStartTime(middle, 0.0f, 2).timeZone(), QTimeZone::systemTimeZone());
        EXPECT_EQ(log.count("DateTimeHelpers: We do not get further information about the time zone"), 1);
    }
    // A time of 0 means that no time is known, even when a duration is given.
    EXPECT_EQ(dt::acquisitionTimeText(0, 30.0f), "Information not available");
    // The start text is built with the helper itself, so the comparison holds in whatever zone the
    // machine runs.
    const QString startText = dt::localDateTimeText(QDateTime::fromSecsSinceEpoch(middle - 60));
    EXPECT_EQ(dt::acquisitionTimeText(middle, 120.0f), startText + "\nDuration: 00:02:00");
    // Without a duration the second line is dropped and the middle is also the start.
    EXPECT_EQ(dt::acquisitionTimeText(middle, 0.0f), dt::localDateTimeText(QDateTime::fromSecsSinceEpoch(middle)));
    // 90000 seconds are 25 hours; the hour field goes past 24 instead of wrapping to 01:00:00.
    EXPECT_TRUE(dt::acquisitionTimeText(middle, 90000.0f).endsWith("Duration: 25:00:00"));

    const dt::IsoText iso = dt::acquisitionStartIsoText(middle, 0.0f);
    EXPECT_TRUE(iso.valid);
    // The text must carry a numeric offset such as +02:00; a bare local time or a trailing "Z"
    // would not match. Parsing it back below proves that the offset belongs to the local time
    // shown.
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d$)").match(iso.text).hasMatch())
        << iso.text.toStdString();
    EXPECT_EQ(QDateTime::fromString(iso.text, Qt::ISODate).toSecsSinceEpoch(), middle);
    EXPECT_FALSE(dt::acquisitionStartIsoText(0, 1.0f).valid);
}

TEST(AcquisitionTime, ShortDateLongTimeTextIsTheSameInstantInLocalTime)
{
    // Stored in UTC, shown in local time: the instant decides, not the zone it was given in.
    const QDateTime utc(QDate(2024, 5, 17), QTime(12, 0, 0), QTimeZone::utc());
    const QString text = dt::shortDateLongTimeText(utc);
    // The same instant given in three zones has to yield one text, while an hour's shift has to
    // change it.
    EXPECT_EQ(text, dt::shortDateLongTimeText(utc.toLocalTime()));
    EXPECT_EQ(text, dt::shortDateLongTimeText(utc.toTimeZone(QTimeZone("Asia/Tokyo"))));
    EXPECT_NE(text, dt::shortDateLongTimeText(utc.addSecs(3600)));
    const QDateTime local = utc.toLocalTime();
    // The date part follows the system locale, not the default locale that a LocaleScope would
    // set.
    EXPECT_TRUE(text.startsWith(QLocale::system().toString(local.date(), QLocale::ShortFormat) + ' ')) << text.toStdString();
}

TEST(TimestampSeparators, IsoTextBecomesNameSafe)
{
    // The "T" and the colons are replaced, in the offset too, while the plus sign and the existing
    // dashes stay.
    QString text = "2024-05-06T14:03:27+02:00";
    dt::replaceTimestampSeparators(text, "-");
    EXPECT_EQ(text, "2024-05-06-14-03-27+02-00");
}

TEST(LocaleDates, OrderSeparatorAndDerivedFormats)
{
    {
        LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(dt::dateOrder(), dt::DAY_BEFORE_MONTH);
        EXPECT_EQ(dt::dateSeparator(), dt::DOT);
        // Dropping the year also drops the separator next to it: "06.05", not "06.05.".
        EXPECT_EQ(dt::dayMonthText(QDate(2024, 5, 6)), "06.05");
        EXPECT_EQ(dt::fullYearShortDateText(QDate(2024, 5, 6)), "06.05.2024");
    }
    {
        LocaleScope us(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(dt::dateOrder(), dt::MONTH_BEFORE_DAY);
        EXPECT_EQ(dt::dateSeparator(), dt::SLASH);
        EXPECT_EQ(dt::dayMonthText(QDate(2024, 5, 6)), "05/06");
        EXPECT_EQ(dt::monthYearText(QDate(2024, 5, 6)), "May 2024");
        // A month and year carry no day, so parsing settles on the first of the month.
        EXPECT_EQ(dt::parseMonthYear("May 2024"), QDate(2024, 5, 1));
        EXPECT_EQ(dt::calendarMonthYearText("3", "2023"), "March 2023");
        // A year of two digits is refused with an empty text rather than guessed to be 2023.
        EXPECT_EQ(dt::calendarMonthYearText("3", "23"), "");
        // The year is written twice only when the two dates differ in it; within one year it
        // stands once at the end, and within one month the range shrinks to that month.
        EXPECT_EQ(dt::monthRangeText(QDate(2023, 12, 5), QDate(2024, 1, 2)), "Dec 2023/Jan 2024");
        EXPECT_EQ(dt::monthRangeText(QDate(2024, 3, 5), QDate(2024, 5, 2)), "Mar/May 2024");
        EXPECT_EQ(dt::monthRangeText(QDate(2024, 3, 5), QDate(2024, 3, 9)), "Mar 2024");
    }
    {
        LocaleScope korean(QLocale(QLocale::Korean, QLocale::SouthKorea));
        // Korean short dates put the year first and separate with a dot and a blank.
        if (QLocale().dateFormat(QLocale::ShortFormat).startsWith('y')) {
            EXPECT_EQ(dt::dateOrder(), dt::YEAR_BEFORE_MONTH);
            EXPECT_EQ(dt::monthYearFormat(), (QList<dt::FormatToken>{dt::YEAR_FOUR_DIGITS, dt::SPACE, dt::MONTH_LONG_NAME}));
        }
        if (dt::dateSeparator() == dt::DOT_SPACE) {
            // The blanks and the closing dot go as well, so the result has separators only between
            // the numbers.
            QString text = "24. 5. 6.";
            dt::replaceDateSeparator(text, dt::SLASH);
            EXPECT_EQ(text, "24/5/6");
        }
    }
    EXPECT_EQ(dt::formatFromTokens({dt::MONTH_SHORT_NAME, dt::SLASH}), "MMM/");
    EXPECT_EQ(dt::formatTokenText(dt::YEAR_TWO_DIGITS), "yy");
}

TEST(UniqueNames, NumbersLettersAndIndexNames)
{
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Row {
        QSet<QString> existing;
        const char* wanted;
        const char* expected;
    };
    // A free name comes back unchanged. A taken one is counted on until it is free: with "Field 9"
    // and "Field 10" present, the result is "Field 11". Leading zeros keep the width ("009" to
    // "010") until the number outgrows it ("99" to "100"). Letters carry like digits, "AZ" to
    // "BA". Where there is nothing to count on, " 2" is appended; "NDVI" is treated that way,
    // while "NDMI" counts on as letters.
    const Row rows[] = {
        {{"Other"}, "Field 3", "Field 3"},
        {{"Field 9"}, "Field 9", "Field 10"},
        {{"Field 9", "Field 10"}, "Field 9", "Field 11"},
        {{"Run 05"}, "Run 05", "Run 06"},
        {{"Run 009"}, "Run 009", "Run 010"},
        {{"Run 99"}, "Run 99", "Run 100"},
        {{"Run 09", "Run 10"}, "Run 09", "Run 11"},
        {{"Zone A"}, "Zone A", "Zone B"},
        {{"Zone Z"}, "Zone Z", "Zone AA"},
        {{"Zone AZ"}, "Zone AZ", "Zone BA"},
        {{"Field NDVI"}, "Field NDVI", "Field NDVI 2"},
        {{"Field NDMI"}, "Field NDMI", "Field NDMJ"},
        {{"field"}, "field", "field 2"},
        {{"field", "field 2"}, "field", "field 3"},
        {{"ZoneA"}, "ZoneA", "ZoneA 2"},
        // Only the last nine digits count; capitals after an underscore or a digit are no word.
        {{"Scan 1234567890"}, "Scan 1234567890", "Scan 1234567891"},
        {{"Zone_A"}, "Zone_A", "Zone_A 2"},
        {{"Zone-B"}, "Zone-B", "Zone-C"},
        {{"AB"}, "AB", "AB 2"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(helpers::uniqueName(row.existing, row.wanted, false), row.expected) << row.wanted;
    // With the last argument true the trailing 9 is kept as part of the name, and a number is
    // appended.
    EXPECT_EQ(helpers::uniqueName({"Field 9"}, "Field 9", true), "Field 9 2");
    core_testing::LanguageScope chinese(localization::Language::ZH_CN);
    // In Chinese the appended number follows without a space.
    EXPECT_EQ(helpers::uniqueName({"field"}, "field", false), "field2");
}

TEST(DisplayTexts, NamesAndNumbers)
{
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(helpers::layerTypeDisplayName(application::ImageLayerType::ORTHOMOSAIC), "Orthomosaic");
    EXPECT_EQ(helpers::layerTypeDisplayName(application::ImageLayerType::DSM), "Surface model");
    // Values without a name of their own give an empty text, not a placeholder.
    EXPECT_EQ(helpers::layerTypeDisplayName(application::ImageLayerType::EMPTY), "");
    EXPECT_EQ(helpers::layerCreationTypeName(application::LayerCreationType::BASEMAP), "Basemap layer");
    EXPECT_EQ(helpers::layerCreationTypeName(application::LayerCreationType::UNKNOWN), "");
    EXPECT_EQ(helpers::indexName(10), "NDMI");
    EXPECT_EQ(helpers::indexName(16), "SWIR band");
    // Two spellings of the mode are accepted, but the match is not free of case: all capitals
    // count as unknown.
    EXPECT_EQ(helpers::radiometricCorrectionName("camera"), helpers::radiometricCorrectionName("Camera"));
    EXPECT_EQ(helpers::radiometricCorrectionName("CAMERA"), "Unknown");
    EXPECT_EQ(helpers::radiometricCorrectionName("None"), "None");
    EXPECT_EQ(helpers::dataTypeName(1), "UInt16");
    EXPECT_EQ(helpers::dataTypeName(7), "Int32");
    EXPECT_DOUBLE_EQ(helpers::megapixels(4000, 3000), 12.0);
    // 5472 * 3648 is 19,961,856 pixels, which is rounded to two decimals.
    EXPECT_DOUBLE_EQ(helpers::megapixels(5472, 3648), 19.96);
    EXPECT_EQ(helpers::capitalized("hELLO"), "Hello");
    // Sizes are divided by 1024, so 1536 bytes are 1.5 KiB; the second argument sets the decimals.
    EXPECT_EQ(helpers::formatDataSize(1536, 1), "1.5 KiB");
    EXPECT_EQ(helpers::approximateDataSize(1536, 1), "about 1.5 KiB");
    // The photos of a flight: 64,898,696 bytes are 61.89 MiB (64.90 MB).
    EXPECT_EQ(helpers::formatDataSize(64898696, 2), "61.89 MiB");
    EXPECT_EQ(helpers::toStringList({"ä", "b"}), (QStringList{"ä", "b"}));
    EXPECT_GT(helpers::devicePixelRatio(), 0.0);
}

TEST(DisplayTexts, RadiometricTextsGroupBandsByMode)
{
    using corv::image::BandInfo;
    using corv::image::BandType;
    std::vector<BandInfo> bands(3);
    bands[0].type = BandType::Custom;
    bands[0].name = "Green";
    bands[1].type = BandType::Custom;
    bands[1].name = "Red";
    bands[2].type = BandType::Custom;
    bands[2].name = "NIR";
    // Bands 0 and 2 share a mode and are joined into one line, although band 1 lies between them.
    const QStringList texts = helpers::radiometricCorrectionTexts({"camera", "none", "camera"}, bands);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], "Green, NIR: Camera Only");
    EXPECT_EQ(texts[1], "Red: None");
    // A single mode for three bands is stated without band names.
    EXPECT_EQ(helpers::radiometricCorrectionTexts({"camera"}, bands), QStringList{"Camera Only"});
}

// The current time is passed in, so the limit can be checked to the second. It is exclusive: 119
// seconds ahead counts as about to expire, 120 does not. A time already past counts too, whereas
// an invalid time never does.
TEST(Expiration, TwoMinutesBeforeOrPast)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    EXPECT_TRUE(helpers::datetime::isAboutToExpire(now.addSecs(119), now));
    EXPECT_FALSE(helpers::datetime::isAboutToExpire(now.addSecs(120), now));
    EXPECT_TRUE(helpers::datetime::isAboutToExpire(now.addSecs(-5), now));
    EXPECT_FALSE(helpers::datetime::isAboutToExpire(QDateTime(), now));
}
