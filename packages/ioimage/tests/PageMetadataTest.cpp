/*
 * Checks how the metadata of a multi-page image is narrowed to one page and how decimal texts
 * become rationals. The page tests fill an ExifView with entries for several pages, pass it with a
 * page number to pageMetadata, and check which keys the result holds and with what values.
 * decimalToRational, whose rules also show in the camera values, is compared with fixed cases,
 * with a regular-expression reference on random texts, and with texts of 30000 characters. The
 * last test ties contentHash to the pixel buffer alone.
 */
#include "ioimage/metadata/PageMetadata.h"

#include "ioimage/readers/ImageReaderDriver.h"

#include "testing/RandomText.h"
#include "testing/SharedData.h"
#include "../src/ExifViewAccess.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>

using namespace kwarel::ioimage;
using namespace kwarel::ioimage::metadata;

namespace {

// Builds one view with entries for several pages: Exif.Image holds the values of page 0,
// Exif.Image2 those of page 2, and BandName, PrincipalPoint and ExposureTimes hold one item per
// page. The lists differ in length, so page 2 has a band name but no principal point of its own.
ExifView tiffView()
{
    ExifView view = emptyMetadata();
    ExifViewAccess::setTiff(view, true);
    ExifViewAccess::exifData(view)["Exif.Image.Model"] = std::string("first");
    ExifViewAccess::exifData(view)["Exif.Image2.Model"] = std::string("third");
    ExifViewAccess::exifData(view)["Exif.Image.ExposureTime"] = Exiv2::URational(1, 100);
    ExifViewAccess::exifData(view)["Exif.Photo.FNumber"] = Exiv2::URational(28, 10);
    view.set("Xmp.Camera.BandName", std::vector<std::string>{"Blue", "Green", "Red"});
    view.set("Xmp.Camera.PrincipalPoint", std::vector<std::string>{"1.2,3.4", "5.6,7.8"});
    view.set("Xmp.Camera.ExposureTimes", std::vector<std::string>{"0.001", "0.002"});
    view.set("Xmp.Camera.ThermalFocalPlaneResolution", std::vector<std::string>{"0.017"});
    // This is a single text and not a list, so there is no item to pick for a page; the camera-key
    // test expects it unchanged under its XMP key.
    view.set("Xmp.Camera.FocalLength", std::string("5.5"));
    return view;
}

} // namespace

TEST(PageMetadata, ImageDirectoriesAreRemappedPerPage)
{
    const auto source = tiffView();
    const auto page2 = pageMetadata(source, 2);
    // The Exif.Image2 value takes over the Exif.Image key, so "third" replaces "first" and a
    // reader of the page needs no knowledge of its number.
    EXPECT_EQ(page2.get<std::string>("Exif.Image.Model"), "third");
    // The Exif.Photo group carries no page number, so its entries come along to page 2 as well.
    EXPECT_TRUE(page2.hasKey("Exif.Photo.FNumber"));
    const auto page0 = pageMetadata(source, 0);
    EXPECT_EQ(page0.get<std::string>("Exif.Image.Model"), "first");
    // Directories of other pages must not leak into the result, or page 0 would still show the
    // model of page 2.
    EXPECT_FALSE(page0.hasKey("Exif.Image2.Model"));
    // Page 1 breaks the numbering scheme: Exiv2 calls the second directory Thumbnail, not Image1.
    EXPECT_EQ(pageGroupPrefix(1), "Exif.Thumbnail.");
}

TEST(PageMetadata, PerBandItemsAndCameraKeys)
{
    const auto source = tiffView();
    const auto page1 = pageMetadata(source, 1);
    // The band name stays a list, now with one item, while the principal point below changes its
    // type to plain text.
    EXPECT_EQ(page1.get<std::vector<std::string>>("Xmp.Camera.BandName"), (std::vector<std::string>{"Green"}));
    EXPECT_EQ(page1.findDatum("Xmp.Camera.PrincipalPoint").typeId(), Exiv2::xmpText);
    EXPECT_EQ(page1.get<std::string>("Xmp.Camera.PrincipalPoint"), "5.6,7.8");
    // Item 1 of ExposureTimes, "0.002", lands in Exif.Photo. The older 1/100 in Exif.Image has to
    // go with it, otherwise the page would carry two contradicting exposure times.
    EXPECT_DOUBLE_EQ(page1.get<double>("Exif.Photo.ExposureTime"), 0.002);
    EXPECT_FALSE(page1.hasKey("Exif.Image.ExposureTime"));
    EXPECT_FALSE(page1.hasKey("Xmp.Camera.ExposureTimes"));
    // The thermal resolution has one item, so page 1 gets no value from it; page 0 below does.
    EXPECT_FALSE(page1.hasKey("Exif.Photo.FocalPlaneXResolution"));
    EXPECT_EQ(page1.get<std::string>("Xmp.Camera.FocalLength"), "5.5");  // plain text stays XMP
    EXPECT_FALSE(page1.hasKey("Exif.Photo.FocalLength"));
    const auto page0 = pageMetadata(source, 0);
    EXPECT_DOUBLE_EQ(page0.get<double>("Exif.Photo.FocalPlaneXResolution"), 0.017);
    EXPECT_EQ(page0.get<int>("Exif.Photo.FocalPlaneResolutionUnit"), 4);
    // Page 5 lies past the three band names. The key is dropped, and neither the whole list nor a
    // neighbour's name is handed out.
    EXPECT_FALSE(pageMetadata(source, 5).hasKey("Xmp.Camera.BandName"));
}

TEST(PageMetadata, DecimalToRational)
{
    // The digits are joined as written and the fraction is not reduced: "0.0025" gives "0" and
    // "0025", hence 00025, over a 1 with four zeros. A text that is already a fraction only loses
    // its outer blanks.
    const std::pair<const char*, const char*> cases[] = {
        {"0.0025", "00025/10000"}, {"4.5", "45/10"}, {"12", "12/1"}, {"12.", "12/1"}, {" 3/4 ", "3/4"},
        // Any finite decimal gets a rational form; text that is no number gives nothing.
        {"1e-3", "1/1000"}, {".5", "5/10"}, {"-1.5", "-15/10"}, {"abc", ""}, {"", ""}};
    for (const auto& [in, out] : cases) EXPECT_EQ(decimalToRational(in), out) << in;
}

// The reading of decimals by regular expressions that the scanners replaced, as a reference on
// short texts (where the expressions' recursion is harmless).
std::string regexDecimalToRational(const std::string& input)
{
    static const std::regex rational(R"(^\s*([+-]?\d+)/(\d+)\s*$)");
    static const std::regex plain(R"(^(\d+)\.?(\d*)$)");
    static const std::regex general(R"(^([+-]?)(\d*)\.?(\d*)(?:[eE]([+-]?\d+))?$)");
    const char* blanks = " \t\n\v\f\r";
    // A text of blanks alone becomes empty here and then fails the digit check further down, so it
    // yields an empty result.
    const auto first = input.find_first_not_of(blanks);
    const std::string text = first == std::string::npos ? "" : input.substr(first, input.find_last_not_of(blanks) - first + 1);
    // A fraction is returned as it stands, sign included: "+1/2" keeps its plus, unlike a signed
    // decimal.
    if (std::regex_match(text, rational)) return text;
    std::smatch match;
    // Unsigned decimals without an exponent take this branch, which sets no limit on the number of
    // decimals. "4.5" splits into "4" and "5" and gives 45 over 1 followed by one zero.
    if (std::regex_match(text, match, plain))
        return match[1].str() + match[2].str() + "/1" + std::string(match[2].length(), '0');
    // The general form can match without any digit, as in "", "-" or "e5", so the lengths of both
    // digit groups are checked as well.
    if (!std::regex_match(text, match, general) || match[2].length() + match[3].length() == 0) return {};
    std::string digits = match[2].str() + match[3].str();
    // Each decimal place lowers the power of ten by one: "1.5e-3" has digits 15 and exponent -1 -
    // 3 = -4, which gives 15/10000.
    long exponent = -static_cast<long>(match[3].length());
    // std::stol throws when the value does not fit a long; the reference is therefore only fit for
    // short texts.
    if (match[4].matched) exponent += std::stol(match[4].str());
    // Powers beyond 18 give nothing, so "1e18" is still converted and "1e19" is not. The limit
    // holds for this branch only, that is for texts with a sign, a leading point or an exponent.
    if (exponent > 18 || exponent < -18) return {};
    // A plus sign is dropped, so "+5" and "5" both give 5/1.
    const std::string sign = match[1].str() == "-" ? "-" : "";
    if (exponent >= 0) return sign + digits + std::string(static_cast<size_t>(exponent), '0') + "/1";
    return sign + digits + "/1" + std::string(static_cast<size_t>(-exponent), '0');
}

TEST(PageMetadata, DecimalToRationalReadsAsTheRegularExpressionsDid)
{
    // The fixed seed makes each run draw the same texts, so a mismatch can be reproduced.
    std::mt19937 random(84);
    for (int i = 0; i < 100000; ++i) {
        const std::string text = tillora::testing::randomText(random, "0123456789.+-eE/ \tx", 8);
        ASSERT_EQ(decimalToRational(text), regexDecimalToRational(text)) << '"' << text << '"';
    }
}

// Texts of any length are read in one pass: long digit runs keep their digits, an exponent no
// rational form holds gives nothing.
TEST(PageMetadata, DecimalToRationalOfLongTexts)
{
    // The exponents of 30000 sevens must be refused without overflowing, whereas 30000 zeros
    // followed by 5 is simply exponent 5. An exponent has to be judged by its value and not by its
    // length.
    const std::string digits(30000, '7');
    const std::pair<std::string, std::string> cases[] = {
        {digits, digits + "/1"},
        {"0." + digits, "0" + digits + "/1" + std::string(30000, '0')},
        {digits + "/" + digits, digits + "/" + digits},
        {"1e" + digits, ""},
        {"1e-" + digits, ""},
        {"-" + digits, "-" + digits + "/1"},
        {"1e" + std::string(30000, '0') + "5", "100000/1"},
        {std::string(30000, '.'), ""},
        {std::string(30000, '-'), ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(decimalToRational(in), out) << in.substr(0, 40);
}

// Camera texts become unsigned rationals from any finite decimal; a text that gives none (a
// negative value, no number) writes no entry at all and the entry it would replace stays.
TEST(PageMetadata, CameraTextsWriteOnlyReadableRationals)
{
    struct Case {
        const char* xmpKey;
        std::vector<std::string> items;
        uint32_t page;
        std::vector<std::pair<const char*, const char*>> written;  // Exif key, value text
        std::vector<const char*> absent;
        // Keys set before the call that must still be there afterwards, because nothing was
        // written in their place.
        std::vector<const char*> kept;
    };
    // Values pass through decimalToRational and are then stored as numbers, so leading zeros
    // vanish: "0.002" becomes 0002/1000 and reads back as 2/1000. "-0.5" does have a rational
    // form, but not an unsigned one, and is refused like "abc".
    const Case cases[] = {
        {"Xmp.Camera.ExposureTimes", {"-0.5"}, 0, {}, {"Exif.Photo.ExposureTime"}, {"Exif.Image.ExposureTime"}},
        {"Xmp.Camera.ExposureTimes", {"-1/2"}, 0, {}, {"Exif.Photo.ExposureTime"}, {"Exif.Image.ExposureTime"}},
        {"Xmp.Camera.ExposureTimes", {"1e-3", "0.002"}, 0, {{"Exif.Photo.ExposureTime", "1/1000"}},
         {"Exif.Image.ExposureTime"}, {}},
        {"Xmp.Camera.ExposureTimes", {"1e-3", "0.002"}, 1, {{"Exif.Photo.ExposureTime", "2/1000"}},
         {"Exif.Image.ExposureTime"}, {}},
        // The focal length is read as the exposure times are, decimals included.
        {"Xmp.Camera.FocalLength", {"55/10", "4.5"}, 0,
         {{"Exif.Image.FocalLength", "55/10"}, {"Exif.Photo.FocalLength", "55/10"}},
         {"Exif.Photo.FocalLengthIn35mmFilm"}, {}},
        {"Xmp.Camera.FocalLength", {"55/10", "4.5"}, 1,
         {{"Exif.Image.FocalLength", "45/10"}, {"Exif.Photo.FocalLength", "45/10"}},
         {"Exif.Photo.FocalLengthIn35mmFilm"}, {}},
        {"Xmp.Camera.FocalLength", {"abc"}, 0, {}, {"Exif.Image.FocalLength", "Exif.Photo.FocalLength"},
         {"Exif.Photo.FocalLengthIn35mmFilm"}},
        // Both axes of the thermal resolution, or neither.
        {"Xmp.Camera.ThermalFocalPlaneResolution", {"0.017"}, 0,
         {{"Exif.Photo.FocalPlaneXResolution", "17/1000"}, {"Exif.Photo.FocalPlaneYResolution", "17/1000"},
          {"Exif.Photo.FocalPlaneResolutionUnit", "4"}},
         {}, {}},
        {"Xmp.Camera.ThermalFocalPlaneResolution", {"0.017", "x"}, 0, {},
         {"Exif.Photo.FocalPlaneXResolution", "Exif.Photo.FocalPlaneYResolution",
          "Exif.Photo.FocalPlaneResolutionUnit"},
         {}},
    };
    for (const auto& c : cases) {
        ExifView view = emptyMetadata();
        // This entry and the next are in every view, so each case can show whether its camera text
        // displaces them.
        ExifViewAccess::exifData(view)["Exif.Image.ExposureTime"] = Exiv2::URational(1, 100);
        ExifViewAccess::exifData(view)["Exif.Photo.FocalLengthIn35mmFilm"] = uint16_t(28);
        // The items are stored as a list even when there is just one. That is why FocalLength is
        // converted here, while the plain text in tiffView stays XMP.
        view.set(c.xmpKey, c.items);
        const auto page = pageMetadata(view, c.page);
        const std::string label = std::string(c.xmpKey) + " page " + std::to_string(c.page);
        // The camera key is gone from the page even when its text could not be read.
        EXPECT_FALSE(page.hasKey(c.xmpKey)) << label;
        for (const auto& [key, text] : c.written) {
            ASSERT_TRUE(page.hasKey(key)) << label << ' ' << key;
            const auto& datum = page.findDatum(key);
            // The page gets one rational, not the values of all pages.
            EXPECT_EQ(datum.count(), 1) << label << ' ' << key;
            EXPECT_EQ(datum.toString(), text) << label << ' ' << key;
        }
        for (const char* key : c.absent) EXPECT_FALSE(page.hasKey(key)) << label << ' ' << key;
        for (const char* key : c.kept) EXPECT_TRUE(page.hasKey(key)) << label << ' ' << key;
    }
}

TEST(PageMetadata, ContentHashIgnoresMetadata)
{
    TILLORA_REQUIRE_SHARED_DATA(band, "micasense_rededge/IMG_0000_1.tif");
    const auto a = readers::readImage({band.string(), 0});
    auto b = a->clone();
    // The clone now differs in its properties but not in its pixels, so the hashes must still
    // agree.
    b->properties().topLeftCorner = {5, 5};
    EXPECT_EQ(contentHash(*a), contentHash(*b));
    // Flipping one bit of the first byte is the smallest change of content. It also needs a clone
    // with its own buffer: with a shared one both hashes would change together and stay equal.
    b->buffer().data()[0] ^= 1;
    EXPECT_NE(contentHash(*a), contentHash(*b));
}
