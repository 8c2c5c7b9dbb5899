/*
 * Checks how a value is looked up through an ordered list of metadata keys, with an optional
 * predicate, limit and fixed value to fall back on. Most tests build a small in-memory metadata
 * view from XMP text and pass it to the lookup functions, so no image file is needed. The keys are
 * tried first; the fixed value counts only when they yield nothing. The variants differ in how
 * they report the outcome: an empty optional, an exception, or the value paired with where it came
 * from.
 */
#include "cameracreation/ExifKeyLookup.h"
#include "cameracreation/SensorModel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kwarel::cameracreation;
using kwarel::ioimage::metadata::ExifView;

namespace {

// The body goes in unescaped as child elements of the description, so it must be well-formed XML
// using the Camera prefix declared here. An element Camera:Zero is then found under the key
// Xmp.Camera.Zero.
ExifView view(const std::string& body)
{
    ExifView v = kwarel::ioimage::metadata::emptyMetadata();
    v.decodeXmpPacket("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                      "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
                      "xmlns:Camera=\"http://ns.kwarel.com/camera/1.0/\">" +
                      body + "</rdf:Description></rdf:RDF></x:xmpmeta>");
    return v;
}

} // namespace

TEST(ExifKeyLookup, FirstPresentAcceptedKeyWins)
{
    auto v = view("<Camera:FocalLength>8.8</Camera:FocalLength><Camera:Bad>abc</Camera:Bad>"
                  "<Camera:Zero>0</Camera:Zero>");
    // The view holds XMP only, so the Exif key is absent and the search moves on to the second
    // key.
    EXPECT_EQ(toOptionalValue<double>({{"Exif.Photo.FocalLength", "Xmp.Camera.FocalLength"}}, v), 8.8);
    // An unreadable value ends the lookup although a later key holds a good number.
    EXPECT_FALSE(toOptionalValue<double>({{"Xmp.Camera.Bad", "Xmp.Camera.FocalLength"}}, v));
    // A rejected value lets the next key be tried.
    const Validator<double> positive = [](const double& d) { return isPositiveFinite(d); };
    EXPECT_EQ(toOptionalValue<double>({{"Xmp.Camera.Zero", "Xmp.Camera.FocalLength"}}, v, positive), 8.8);
    // An empty key name throws once the search reaches it. On the next line the first key already
    // gives 8.8, so the empty name behind it does no harm.
    EXPECT_THROW(toOptionalValue<double>({{"", "Exif.Image.Make"}}, v), std::runtime_error);
    EXPECT_EQ(toOptionalValue<double>({{"Xmp.Camera.FocalLength", ""}}, v), 8.8);
}

TEST(ExifKeyLookup, FallbacksLimitsAndOrigins)
{
    auto v = view("<Camera:Zero>0.0</Camera:Zero><Camera:Half>0.5</Camera:Half><Camera:NaN>nan</Camera:NaN>"
                  "<Camera:List>1, 5</Camera:List><Camera:Three>1, 2, 3</Camera:Three><Camera:Minus>-1</Camera:Minus>");
    const Validator<float> positive = [](const float& f) { return isPositiveFinite(f); };
    // The inner braces hold the keys, the fixed value and the limit, in that order. Zero is read
    // as 0, the predicate refuses it, and 8.8 stands in.
    EXPECT_FLOAT_EQ(toValue<float>({{{"Xmp.Camera.Zero"}}, 8.8f, std::nullopt}, v, positive), 8.8f);
    // The limit is a threshold and a replacement, not a range: 0.5 is below 1.0, so it becomes 4.5
    // and is not raised to 1.0.
    EXPECT_DOUBLE_EQ(toValue<double>({{{"Xmp.Camera.Half"}}, std::nullopt, ExifValueLimit<double>{1.0, 4.5}}, v), 4.5);

    // For lists the limit works element by element: 1 is below 2 and becomes 3, while 5 stays. One
    // replaced element is enough to make the origin Configuration.
    ExifKeyAndOrValue<std::vector<double>> list{{{"Xmp.Camera.List"}}, std::nullopt,
                                                ExifValueLimit<std::vector<double>>{{2, 2}, {3, 3}}};
    const auto limited = toOptionalValueWithOrigin<std::vector<double>>(list, v);
    // Stops the test here when there is no value, since the lines below dereference the optional.
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->value, (std::vector<double>{3, 5}));
    EXPECT_EQ(limited->origin, ValueOrigin::Configuration);
    // Three limits cannot be paired with the two elements read, and this throws instead of giving
    // an empty result.
    list.exifValueLimit = ExifValueLimit<std::vector<double>>{{2, 2, 2}, {3, 3, 3}};
    EXPECT_THROW(toOptionalValueWithOrigin<std::vector<double>>(list, v), std::invalid_argument);

    // The limit applies to values read from metadata only: the fixed 0.1 stays although it is
    // below 1.0.
    ExifKeyAndOrValue<double> fallbackBelowLimit{{}, 0.1, ExifValueLimit<double>{1.0, 4.5}};
    const auto fallback = toOptionalValueWithOrigin<double>(fallbackBelowLimit, v);
    ASSERT_TRUE(fallback);
    EXPECT_DOUBLE_EQ(fallback->value, 0.1);
    EXPECT_EQ(fallback->origin, ValueOrigin::Configuration);

    // Three elements do not fit an array of two, which gives no value and no exception. The extra
    // parentheses keep the comma in the template arguments from splitting the macro's arguments.
    EXPECT_FALSE((toOptionalValue<std::array<double, 2>>({{"Xmp.Camera.Three"}}, v)));
    // A negative number is not refused for an unsigned type; -1 wraps to 2^64 - 1.
    EXPECT_EQ(toOptionalValue<uint64_t>({{"Xmp.Camera.Minus"}}, v), 18446744073709551615ull);
    try {
        // With no keys the joined key list is empty, hence the bare pair of quotes in the expected
        // message.
        toValue<double>({{}, std::nullopt, std::nullopt}, v);
        FAIL();
    } catch (const kwarel::ioimage::ExifError& error) {
        EXPECT_STREQ(error.what(), "Exif key(s) \"\" not found or have invalid value and no value was provided.");
    }
}

TEST(ExifKeyLookup, PositiveFinite)
{
    EXPECT_FALSE(isPositiveFinite(0.0f));
    // Positive, but below the float epsilon of about 1.19e-7, so it counts as zero.
    EXPECT_FALSE(isPositiveFinite(1e-8f));
    EXPECT_FALSE(isPositiveFinite(INFINITY));
    EXPECT_FALSE(isPositiveFinite(NAN));
    EXPECT_TRUE(isPositiveFinite(1e-6f));
    // Each type is judged at its own epsilon.
    for (const double d : {0.0, -1.0, 1e-8, double(INFINITY), double(NAN)})
        EXPECT_FALSE(isPositiveFinite(float(d))) << d;
    // 2.2e-16 lies just under the double epsilon of about 2.22e-16, and 2.3e-16 below lies just
    // over it.
    for (const double d : {0.0, -1.0, 2.2e-16, double(INFINITY), double(NAN)})
        EXPECT_FALSE(isPositiveFinite(d)) << d;
    for (const double d : {1e-8, 1.0})
        EXPECT_TRUE(isPositiveFinite(d)) << d;
    EXPECT_TRUE(isPositiveFinite(2.3e-16));
    // The same number passes as a double and fails as a float, so changing an argument's type can
    // change the answer.
    EXPECT_FALSE(isPositiveFinite(2.3e-16f));
    EXPECT_TRUE(isPositiveFinite(1.2e-7f));
    EXPECT_FALSE(isPositiveFinite(1.1e-7f));
    // The camera-model code's name for it answers the same.
    for (const double d : {0.0, 2.2e-16, 2.3e-16, 1.0, double(NAN)}) {
        EXPECT_EQ(isStrictlyPositive(d), isPositiveFinite(d)) << d;
        EXPECT_EQ(isStrictlyPositive(float(d)), isPositiveFinite(float(d))) << d;
    }
}

// The resolved value tells whether it came from the configuration: a metadata value the limit
// left alone does not; one the limit replaced, and the fixed value, do.
TEST(ExifKeyLookup, ResolvedValueAndWhetherTheConfigurationGaveIt)
{
    auto v = view("<Camera:Half>0.5</Camera:Half><Camera:Two>2</Camera:Two><Camera:Zero>0</Camera:Zero>");
    const Validator<double> positive = [](const double& d) { return isPositiveFinite(d); };
    const ExifValueLimit<double> limit{1.0, 4.5};
    struct Case {
        ExifKeyAndOrValue<double> description;
        // The pair holds the value and whether the configuration gave it; an empty optional means
        // that nothing was found.
        std::optional<std::pair<double, bool>> expected;
    };
    // The fixed 7.0 is used only when the keys give nothing acceptable: 0.5 is read and becomes
    // the limit's 4.5, not 7.0. The last case has no keys, and its 0.25 passes the limit
    // untouched.
    const std::vector<Case> cases = {
        {{{{"Xmp.Camera.Two"}}, 7.0, limit}, std::pair{2.0, false}},
        {{{{"Xmp.Camera.Half"}}, 7.0, limit}, std::pair{4.5, true}},
        {{{{"Xmp.Camera.Zero"}}, 7.0, std::nullopt}, std::pair{7.0, true}},
        {{{{"Xmp.Camera.Missing"}}, std::nullopt, std::nullopt}, std::nullopt},
        {{{}, 0.25, limit}, std::pair{0.25, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(joinExifKeys(c.description.exifKey));
        EXPECT_EQ(resolveOptionalValue<double>(c.description, v, positive), c.expected);
    }
    const ExifKeyAndOrValue<std::vector<std::string>> names{{}, std::vector<std::string>{"Red", "Nir"}, std::nullopt};
    EXPECT_EQ(resolveOptionalValue(names, v), (std::pair{std::vector<std::string>{"Red", "Nir"}, true}));
}

TEST(ExifKeyLookup, ValueWithItsOrigin)
{
    // Pins the numbers behind the enumerators, so reordering them fails here.
    EXPECT_EQ(static_cast<int32_t>(ValueOrigin::Metadata), 0);
    EXPECT_EQ(static_cast<int32_t>(ValueOrigin::Configuration), 1);
    auto v = view("<Camera:On>1</Camera:On><Camera:Zero>0</Camera:Zero>");
    // The fixed value is false, so a true result can only have come from the second key.
    const auto read = toValueWithOrigin<bool>({{{"Xmp.Camera.Missing", "Xmp.Camera.On"}}, false, std::nullopt}, v);
    EXPECT_TRUE(read.value);
    EXPECT_EQ(read.origin, ValueOrigin::Metadata);
    // A value the validator refuses leaves the fixed one, which counts as the configuration's.
    const Validator<bool> onlyTrue = [](const bool& b) { return b; };
    // Zero is read as false, which the predicate refuses, so the fixed true is returned.
    const auto fixed = toValueWithOrigin<bool>({{{"Xmp.Camera.Zero"}}, true, std::nullopt}, v, onlyTrue);
    EXPECT_TRUE(fixed.value);
    EXPECT_EQ(fixed.origin, ValueOrigin::Configuration);
    try {
        toValueWithOrigin<bool>({{{"Xmp.Camera.A", "Xmp.Camera.B"}}, std::nullopt, std::nullopt}, v);
        FAIL();
    } catch (const kwarel::ioimage::ExifError& error) {
        EXPECT_STREQ(error.what(), "Exif key(s) \"Xmp.Camera.A, Xmp.Camera.B\" not found or have invalid value and no "
                                   "value was provided.");
    }
    // With neither a readable key nor a fixed value, the optional variant returns empty where
    // toValueWithOrigin throws.
    EXPECT_FALSE(toOptionalValueWithOrigin<bool>({{{"Xmp.Camera.A"}}, std::nullopt, std::nullopt}, v));
    EXPECT_TRUE(isPositiveFinite(2.3e-16));
    EXPECT_FALSE(isPositiveFinite(2.2e-16));
}

TEST(ExifKeyLookup, OptionalSingleKeyReads)
{
    auto v = view("<Camera:Text>abc</Camera:Text>");
    EXPECT_EQ(readOptionalKey<std::string>("Xmp.Camera.Text", v), "abc");
    EXPECT_FALSE(readOptionalKey<int>("Xmp.Camera.Text", v));  // not a number: no value
    EXPECT_FALSE(readOptionalKey<double>("Xmp.Camera.Missing", v));
    // A key name without a prefix gives no value here, not an exception.
    EXPECT_FALSE(v.getOptionalInt("NoPrefix"));
}

TEST(ExifKeyLookup, FixedValueAndNullKeyRules)
{
    auto v = view("<Camera:Three>1, 2, 3</Camera:Three><Camera:F>4.5</Camera:F>");
    // An absent key is skipped, an empty name stops the search although a later key has a value.
    EXPECT_THROW(toOptionalValue<double>({{"Xmp.Camera.Missing", "", "Xmp.Camera.F"}}, v), std::runtime_error);
    // A wrong-length list ends the search quietly; the fixed value then stands.
    const ExifKeyAndOrValue<std::array<double, 2>> pair{{{"Xmp.Camera.Three", "Xmp.Camera.F"}},
                                                       std::array<double, 2>{7, 8}, std::nullopt};
    EXPECT_EQ((toValue<std::array<double, 2>>(pair, v)), (std::array<double, 2>{7, 8}));
    // The predicate never applies to the fixed value.
    const Validator<float> positive = [](const float& f) { return isPositiveFinite(f); };
    EXPECT_FLOAT_EQ(toValue<float>({{}, 0.0f, std::nullopt}, v, positive), 0.0f);
    // The origin shows that the 0 is the fixed value, which the predicate would have refused had
    // it been read from metadata.
    const auto fixed = toOptionalValueWithOrigin<float>({{}, 0.0f, std::nullopt}, v, positive);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->origin, ValueOrigin::Configuration);
}
