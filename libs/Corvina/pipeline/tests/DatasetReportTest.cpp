/*
 * Checks the text form of a dataset report and of import failures and warnings. Reports are filled
 * by hand, without the builder, so each test sets just the fields whose wording it looks at. Some
 * tests compare the whole text; others search for fragments, so that the rest of the report can
 * vary.
 */
#include "pipeline/DatasetReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace corv::pipeline;

namespace {

// A supported capture with one file and fixed position and time. The default band numbers 3, 5 and
// 7 are printed as Red, Green and Blue.
DatasetReport::CaptureData capture(std::string file, std::vector<std::uint32_t> bandTypes = {3, 5, 7})
{
    DatasetReport::CaptureData c;
    c.latitude = 40.5;
    c.longitude = -96.25;
    c.altitude = 198.6;
    c.time = "2021-06-01 10:00:00";
    c.files = {std::move(file)};
    for (auto t : bandTypes) c.bands.push_back(corv::image::BandInfo(static_cast<corv::image::BandType>(t)));
    return c;
}

// Returns the text from the first match of start up to the end of that line, without the newline,
// or an empty string when there is no match. On a last line without a newline substr stops at the
// end of the text.
std::string line(const std::string& text, const std::string& start)
{
    const auto at = text.find(start);
    if (at == std::string::npos) return {};
    return text.substr(at, text.find('\n', at) - at);
}

} // namespace

TEST(DatasetReportTest, EmptyReportReadsZeros)
{
    // The second argument asks for the "All captures" listing. Its heading is printed even when
    // there are no captures.
    const auto text = toString(DatasetReport{}, true);
    EXPECT_EQ(text,
              " Number of processed files: 0\n"
              " Number of valid captures: 0\n"
              " Number of unsupported captures: 0\n"
              " Captures without GPS info: 0\n"
              " Cameras found: 0\n"
              " Band configurations: 0\n"
              "Radiometric correction: unsupported\n"
              "Panchromatic sharpening: unsupported\n"
              "Independent rig alignment: not needed\n"
              " -------------------\n"
              " All captures:\n"
              " -------------------\n"
              "0 import failures\n\n"
              "0 import warnings\n\n");
}

TEST(DatasetReportTest, CaptureListingWidthAndValues)
{
    // Indices are padded to the number of digits in the capture count, not in the largest index:
    // with 10 captures the last index is 9, yet the first is written 00.
    for (std::size_t n : {9u, 10u}) {
        DatasetReport report;
        for (std::size_t i = 0; i < n; ++i) report.captures.push_back(capture("/p/" + std::to_string(i) + ".JPG"));
        // The mark goes between the index and the time; supported captures carry no mark.
        report.captures[1].supported = false;
        const auto text = toString(report, true);
        EXPECT_NE(text.find(" Number of unsupported captures: 1\n"), std::string::npos);
        if (n == 9) {
            EXPECT_EQ(line(text, "   0 "),
                      "   0 2021-06-01 10:00:00 lat: 40.50000000 lng: -96.25000000 alt: 198.60 bands 3 [Red, Green, Blue] /p/0.JPG");
            EXPECT_NE(text.find("   1 UNSUPPORTED 2021"), std::string::npos);
        } else {
            EXPECT_NE(text.find("   00 2021"), std::string::npos);
            EXPECT_NE(text.find("   09 2021"), std::string::npos);
        }
    }
}

TEST(DatasetReportTest, CamerasConfigurationsAndTargets)
{
    DatasetReport report;
    for (int i = 0; i < 120; ++i) report.captures.push_back(capture("/p/" + std::to_string(i) + ".JPG"));
    report.processedFiles = 120;
    DatasetReport::CameraData fuzzy;
    fuzzy.fromDatabase = true;
    // The camera block is the same for a supported camera, as the expected text has no word about
    // it.
    fuzzy.supported = false;
    fuzzy.description.name = "FC6310";
    fuzzy.description.model = "FC6310";
    fuzzy.description.focalLength = "8.8";
    fuzzy.description.imageSize = "5472x3648";
    // The heading says "database" because fromDatabase is set, and a line of its own then gives
    // the exact source, database_fuzzy.
    fuzzy.source = CameraModelSource::database_fuzzy;
    fuzzy.captures = {0, 1};
    report.cameras.push_back(fuzzy);
    DatasetReport::BandConfiguration first;
    for (std::uint64_t i = 0; i < 100; ++i) first.captures.push_back(i);
    DatasetReport::BandConfiguration small, edge;
    // Captures 100 to 118, 19 in all. That is below a fifth of the 100 in the large configuration,
    // so their files are listed.
    for (std::uint64_t i = 100; i < 119; ++i) small.captures.push_back(i);
    report.bandConfigurations = {first, small};
    report.radiometricCorrectionAvailable = true;
    report.reflectanceTargetDetection = ReflectanceTargetDetectionType(1);
    // Two type names are joined by "and" in the sentence about targets.
    report.reflectanceTargetTypes = {"MicaSense", "custom"};
    report.independentRigAlignmentNeeded = true;
    const auto text = toString(report, false);
    EXPECT_NE(text.find("   Camera [FC6310], source: database used in 2 captures\n"
                        "     camera model source: database_fuzzy\n"
                        "    /p/0.JPG    /p/1.JPG\n"
                        "     model: FC6310\n"
                        "     focal length: 8.8\n"
                        "     image size: 5472x3648\n"),
              std::string::npos)
        << text;
    // The lens model was left empty, and an empty description field gets no line.
    EXPECT_EQ(text.find("lens model"), std::string::npos);
    EXPECT_NE(text.find("   [Red, Green, Blue] with 19 captures\n     /p/100.JPG\n"), std::string::npos);
    EXPECT_EQ(text.find("     /p/0.JPG\n"), std::string::npos);  // the large configuration is not listed
    EXPECT_NE(text.find("Reflectance targets of type MicaSense and custom were found and used.\n"), std::string::npos);
    EXPECT_NE(text.find("Independent rig alignment: needed\n"), std::string::npos);
    EXPECT_EQ(text.find("All captures"), std::string::npos);

    // 20 of 100 is not below a fifth: no listing.
    small.captures.push_back(119);
    // The fifth is taken of the 100 captures in the large configuration. Taken of all 120 captures
    // it would be 24, and 20 would still be listed.
    report.bandConfigurations = {first, small};
    EXPECT_EQ(toString(report, false).find("     /p/100.JPG\n"), std::string::npos);
    // The detection value still says that targets were found, but without radiometric correction
    // the sentence about them is left out.
    report.radiometricCorrectionAvailable = false;
    EXPECT_EQ(toString(report, false).find("Reflectance"), std::string::npos);
    report.radiometricCorrectionAvailable = true;
    report.reflectanceTargetDetection = ReflectanceTargetDetectionType(2);
    EXPECT_NE(toString(report, false).find(" were found, but not for all cameras.\n"), std::string::npos);
    report.reflectanceTargetDetection = ReflectanceTargetDetectionType(0);
    EXPECT_NE(toString(report, false).find("No reflectance targets found.\n"), std::string::npos);
}

TEST(DatasetReportTest, DiagnosticBlocksAndNames)
{
    ImportFailure failure;
    failure.kind = ImportFailureKind::DuplicateImage;
    // The identification holds the camera UID, 7, before the capture UID, 42, while the text
    // prints them the other way round. The second file has none, so its path stands alone.
    failure.files = {{"/p/a.JPG", ImportFile::CaptureIdentification{"DJI FC6310", 7, 42}, std::nullopt}, {"/p/b.JPG", std::nullopt, std::nullopt}};
    ImportFailure bare;
    // A value outside the named kinds prints "Unknown error" instead of failing. With no files,
    // the block is just its number and the error line.
    bare.kind = static_cast<ImportFailureKind>(17);
    std::ostringstream out;
    printImportFailures(out, {failure, bare});
    EXPECT_EQ(out.str(),
              "2 import failures\n\n"
              "#1\n/p/a.JPG\nDJI FC6310, Capture UID: 42, Camera UID: 7\n/p/b.JPG\nError details: Duplicate image\n\n"
              "#2\nError details: Unknown error\n\n");
    ImportWarning warning;
    warning.kind = ImportWarningKind::UndistortedImage;
    // Details follow the kind on a line of their own.
    warning.details = "already undistorted";
    std::ostringstream w;
    printImportWarnings(w, {warning});
    EXPECT_EQ(w.str(), "1 import warnings\n\n#1\nError details: Undistorted image\nalready undistorted\n\n");
    EXPECT_EQ(toString(CameraModelSource::mixpanel_database), "mixpanel_database");
    EXPECT_EQ(toString(CameraModelSource::generic_from_exif), "generic_from_exif");
    // An unknown camera model source throws, whereas an unknown failure or warning kind gets a
    // fallback text.
    EXPECT_THROW(toString(static_cast<CameraModelSource>(8)), std::logic_error);
    EXPECT_EQ(toString(static_cast<ImportWarningKind>(6)), "Unknown warning");
}
