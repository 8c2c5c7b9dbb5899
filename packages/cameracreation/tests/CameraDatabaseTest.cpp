/*
 * Checks how the JSON camera databases are read, which errors they give and what the shipped files
 * contain. Most parsing tests start from minimalCamera or minimalRig, change a field or two, turn
 * the result into text with modelsText and then look at the parsed record or at the message from
 * failureOf. That works only while the unchanged records parse without error, so a newly required
 * field has to be added to the builders as well.
 */
#include "cameracreation/CameraDatabaseJson.h"
#include "CameraDatabaseJsonText.h"

#include <functional>
#include "cameracreation/CameraLookup.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace kwarel::cameracreation;
using nlohmann::json;
using tillora::testing::TempDirTest;

namespace {

// The build supplies this directory; the shipped databases are read from there and not from the
// temporary folder.
const std::string kShare = TILLORA_SOURCE_SHARE_DIR;

// A setting that names metadata keys but carries no literal "value". With an empty list it is the
// shortest form the parser accepts for such a field.
json key(std::vector<std::string> keys) { return {{"exifKey", keys}}; }

// Leaves out distortionType on purpose: the reading test expects the default radial3_tangential2
// in its place.
json perspectiveValue()
{
    return {{"focalLengthInMillimeters", {{"exifKey", json::array()}, {"value", 8.8}}},
            {"principalPointInMillimeters", key({})},
            {"distortion", key({})}};
}

// Image size, pixel size, proposed settings, readout time and geotag lag are left out because they
// are optional. Several tests rely on their absence, so they should not be added here.
json minimalCamera()
{
    return {{"makerAndModelNames", {{{"maker", {{"type", "EqualString"}, {"value", "DJI"}}},
                                     {"model", {{"type", "StartsWithString"}, {"value", "FC"}}}}}},
            {"bands", {{"names", key({})}, {"centralWaveLengths", key({})}, {"widths", key({})}, {"weights", json::array()}}},
            {"shutterType", "Global"},
            {"sensor", {{"type", "Perspective"}, {"value", perspectiveValue()}}},
            {"time", json::array()},
            {"heightAboveTakeOff", key({})},
            {"gps", json::array()},
            {"imu", json::array()},
            {"pixelRanges", json::object()}};
}

// The relative position is given as literal numbers and the rotation through a key, so that both
// ways of giving a value occur in one rig.
json minimalRig()
{
    json relative = {{"rigCameraIndex", 1},
                     {"rigRelativePosition", {1, 2, 3}},
                     {"rigRelativeRotation", key({"Xmp.Camera.RigRelatives"})},
                     {"rigRelativePositionTolerance", {0.1, 0.1, 0.1}},
                     {"rigRelativeRotationTolerance", {1, 1, 1}},
                     {"proposedSettings", {{"optimization", "None"}, {"ignore", false}}}};
    // The inner braces around `relative` make a list with one entry.
    return {{"rigName", "R"},
            {"rigCameraIndex", key({"Xmp.Camera.RigCameraIndex"})},
            {"rigReferenceCameraIndex", {{"exifKey", json::array()}, {"value", 0}}},
            {"rigRelatives", {relative}},
            {"captureUID", key({})},
            {"flightUID", key({})}};
}

// Wraps one camera, and a list of rigs if given, in a complete version 3 file.
std::string modelsText(const json& camera, const json& rigs = json::array())
{
    return json{{"version", 3}, {"cameras", {camera}}, {"rigs", rigs}}.dump();
}

// Returns the exception's text, or "no failure" when the text parses. Tests compare with that
// exact string to state that an input is accepted, so it must not be changed in one place only.
std::string failureOf(const std::string& text)
{
    try {
        parseCameraModelsDatabase(text);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no failure";
}

} // namespace

TEST(CameraDatabaseRecords, TextConversions)
{
    EXPECT_EQ(parseTimezone("unknown"), Timezone::unknown);
    EXPECT_EQ(parseTimezone("UTC"), Timezone::UTC);
    for (const char* bad : {"utc", ""}) {
        try {
            parseTimezone(bad);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Unknown timezone ") + bad);
        }
    }
    EXPECT_EQ(parsePixelType("UInt12"), kwarel::ioimage::PixelType::UInt12);
    // The lower-case spelling belongs to the user's XML files, where it is translated first; the
    // JSON spelling is matched exactly.
    EXPECT_THROW(parsePixelType("uint8"), std::runtime_error);
    EXPECT_EQ(parseShutterType("Rolling"), ShutterType::Rolling);
    EXPECT_THROW(parseShutterType("rolling"), std::runtime_error);
    // Here the type is std::invalid_argument, which does not derive from std::runtime_error, so a
    // handler for the latter would miss it.
    try {
        parseDistortionType("Radial3");
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid value \"Radial3\" for DistortionType");
    }
    EXPECT_EQ(orientationTypeName(OmegaPhiKappaConfig{}), "OmegaPhiKappa");
    // A fresh record holds the first alternative of the sensor variant, which must be the
    // perspective one.
    const CameraConfig camera;
    ASSERT_EQ(camera.sensor.index(), 0u);
    EXPECT_EQ(std::get<PerspectiveSensorConfig>(camera.sensor).distortionType, DistortionType::radial3_tangential2);
    EXPECT_FALSE(camera.imageWidth || camera.pixelSizeInMicrometers || camera.proposedSettings);
    // The two databases start from different versions, 1 and 0, when a file has not set one.
    EXPECT_EQ(InternalsDatabase{}.version, 1u);
    EXPECT_EQ(CameraModelsDatabase{}.version, 0u);
}

TEST(CameraDatabaseErrors, TextsAndClassTree)
{
    const DatabaseError database("Unable to load camera database: inner", "/p/db.json");
    EXPECT_STREQ(database.what(), "Unable to load camera database: inner in /p/db.json");
    EXPECT_EQ(database.path(), "/p/db.json");
    const UserConfigError failedOnly("/u.xml", {"camera A"}, {});
    const std::string text = failedOnly.what();
    // rfind with position 0 can match only at the very start, so this is a test for the beginning
    // of the text.
    EXPECT_EQ(text.rfind("\n\nCould not read the following models from the user-provided config:\n" +
                             std::string(56, '-') + "\ncamera A\n",
                         0),
              0u);
    // With no problems the second section is left out together with its heading.
    EXPECT_EQ(text.find("Further parsing errors"), std::string::npos);
    // The suffix " in /u.xml" is ten characters long.
    EXPECT_EQ(text.substr(text.size() - 10), " in /u.xml");
    const UserConfigError problemsOnly("/u.xml", {}, {{"Alpha_3.6_10x10", {"p1", "p2"}}});
    EXPECT_EQ(std::string(problemsOnly.what()), "\n\nFurther parsing errors grouped by camera:\n" + std::string(41, '-') +
                                                    "\nAlpha_3.6_10x10\np1\np2\n\n in /u.xml");
    // Catch sites rely on the class tree.
    EXPECT_THROW(throw UserConfigError("x", {}, {}), FileAccessError);
    // EXPECT_THROW also accepts derived types, so throwing the derived error proves that handlers
    // for the base class catch it.
    EXPECT_THROW(throw DatabaseError("m", "x"), Error);
}

TEST(CameraDatabaseJson, ReadsCamerasAndRigs)
{
    json camera = minimalCamera();
    camera["imageWidth"] = 4000;
    camera["imageHeight"] = nullptr;  // optional: null leaves it empty
    camera["proposedSettings"] = {{"internalsOptimization", "All"}};
    // Reading stops after the first complete JSON value, so text behind it is no error.
    const auto db = parseCameraModelsDatabase(modelsText(camera, json::array({minimalRig()})) + " trailing text is not read");
    EXPECT_EQ(db.version, 3u);
    ASSERT_EQ(db.cameras.size(), 1u);
    const auto& c = db.cameras[0];
    EXPECT_EQ(c.imageWidth, 4000);
    EXPECT_FALSE(c.imageHeight);
    EXPECT_EQ(c.makerAndModelNames[0].model, MatchingString{StartsWithString{"FC"}});
    EXPECT_EQ(std::get<PerspectiveSensorConfig>(c.sensor).focalLengthInMillimeters.value, 8.8);
    EXPECT_EQ(std::get<PerspectiveSensorConfig>(c.sensor).distortionType, DistortionType::radial3_tangential2);
    EXPECT_EQ(c.proposedSettings->internalsOptimization, "All");
    ASSERT_EQ(db.rigs.size(), 1u);
    EXPECT_EQ(db.rigs[0].rigRelatives[0].rigRelativePosition, (Double3{1, 2, 3}));
    // An empty optional does not equal 0, so this also shows that a literal zero is kept and not
    // taken for a missing value.
    EXPECT_EQ(db.rigs[0].rigReferenceCameraIndex.value, 0u);
}

TEST(CameraDatabaseJson, RejectsWhatTheFormatDoesNotAllow)
{
    // Null is not the same as absent here: a missing distortionType gets its default, while null
    // is refused. The optional imageHeight, in contrast, accepts null.
    json nullType = minimalCamera();
    nullType["sensor"]["value"]["distortionType"] = nullptr;
    // Messages of the JSON library carry a prefix of their own, so only a part is searched for;
    // the texts of the camera parser are compared whole.
    EXPECT_NE(failureOf(modelsText(nullType)).find("type must be string, but is null"), std::string::npos);

    json unknownSensor = minimalCamera();
    unknownSensor["sensor"]["type"] = "Pinhole";
    EXPECT_EQ(failureOf(modelsText(unknownSensor)), "Sensor type Pinhole not recognized.");

    // The sensor needs its "value" key even when there is nothing to say in it; an empty object is
    // enough.
    json spherical = minimalCamera();
    spherical["sensor"] = {{"type", "Spherical"}};
    EXPECT_NE(failureOf(modelsText(spherical)).find("key 'value' not found"), std::string::npos);
    spherical["sensor"]["value"] = json::object();
    EXPECT_EQ(failureOf(modelsText(spherical)), "no failure");

    // The three coordinates are taken by position: with two numbers the third is out of range,
    // while a fourth is ignored.
    json rig = minimalRig();
    rig["rigRelatives"][0]["rigRelativePosition"] = {1, 2};
    EXPECT_NE(failureOf(modelsText(minimalCamera(), json::array({rig}))).find("out of range"), std::string::npos);
    rig["rigRelatives"][0]["rigRelativePosition"] = {1, 2, 3, 4};
    EXPECT_EQ(failureOf(modelsText(minimalCamera(), json::array({rig}))), "no failure");

    // The fields of a gps entry stand beside "type", unlike those of a sensor, which stand under
    // "value". Placed one level too deep, they count as missing.
    json gpsUnderValue = minimalCamera();
    gpsUnderValue["gps"] = {{{"type", "geographic"}, {"value", json::object()}}};
    EXPECT_NE(failureOf(modelsText(gpsUnderValue)).find("key 'gpsLatitude' not found"), std::string::npos);

    json badMatching = minimalCamera();
    badMatching["makerAndModelNames"][0]["maker"]["type"] = "Regex";
    EXPECT_EQ(failureOf(modelsText(badMatching)), "MatchingString type Regex not recognized.");

    // The parser is used without its comment option, so a comment in front of the data is a parse
    // error.
    EXPECT_NE(failureOf("// comment\n" + modelsText(minimalCamera())).find("parse error"), std::string::npos);
}

// An entry of this kind lists plain model names without makers. Each name becomes a pair that
// accepts any maker and exactly that model, so "A" and "B" give two pairs. Shutter and bands are
// absent from the entry and get their defaults.
TEST(CameraDatabaseJson, InternalsEntriesWithModelNames)
{
    const json entry = {{"imageWidth", 640},
                        {"imageHeight", 512},
                        {"pixelSizeInMicrometers", 17},
                        {"modelNames", {"A", "B"}},
                        {"sensor", {{"type", "Perspective"}, {"value", perspectiveValue()}}},
                        {"pixelRanges", json::object()}};
    const auto db = parseInternalsDatabase(json{{"version", 2}, {"cameras", {entry}}}.dump());
    ASSERT_EQ(db.cameras.size(), 1u);
    const auto& c = db.cameras[0];
    ASSERT_EQ(c.makerAndModelNames.size(), 2u);
    EXPECT_EQ(c.makerAndModelNames[0].maker, MatchingString{Anything{}});
    EXPECT_EQ(c.makerAndModelNames[1].model, MatchingString{EqualString{"B"}});
    EXPECT_EQ(c.shutterType, "Global");
    EXPECT_TRUE(c.bands.weights.empty());
    EXPECT_FALSE(c.bands.names.value);
}

// Callers handle only DatabaseError, so a file that cannot be opened and one that cannot be parsed
// must both arrive as that type, each with the opening words of its loader.
TEST_F(TempDirTest, LoadersWrapEveryFailureWithThePath)
{
    const std::string missing = (tempDir.path() / "missing.json").string();
    try {
        loadCameraDatabase(missing);
        ADD_FAILURE();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unable to load camera database: Database file cannot be opened in " + missing);
    }
    // Cut off in the middle of the list, so the file opens but does not parse.
    const auto broken = tempDir.writeFile("broken.json", "{\"version\": 1, \"cameras\": [");
    try {
        loadUserCameraDatabase(broken.string());
        ADD_FAILURE();
    } catch (const DatabaseError& e) {
        // Only the beginning is compared, since the rest is the parser's own text.
        EXPECT_EQ(std::string(e.what()).rfind("Unable to load legacy internals database: ", 0), 0u);
    }
}

// The camera search falls back on the generic record when no other fits, so there must be one, and
// exactly one, among the cameras and among the rigs.
TEST(CameraDatabaseJson, ShippedDatabasesLoadWithTheGenericRecords)
{
    const auto models = loadCameraDatabase(kShare + "/kwarelCameraModelsDB.json");
    EXPECT_EQ(std::count_if(models.cameras.begin(), models.cameras.end(), isGenericCamera), 1);
    EXPECT_EQ(std::count_if(models.rigs.begin(), models.rigs.end(), isGenericRig), 1);
    const auto legacy = loadUserCameraDatabase(kShare + "/kwarelLegacyInternalsDB.json");
    EXPECT_EQ(legacy.version, 1u);
}

// Numbers a field's type cannot hold are an error of the file, never a wrapped or undefined
// conversion; whole numbers written with a fraction or an exponent still read as before.
TEST(CameraDatabaseJson, NumbersOutsideTheirFieldsTypeAreRefused)
{
    struct Case {
        const char* what;
        std::string text;
        bool refused;
    };
    // Puts the number into the file as raw text, so that the parser sees "3.0" or "3.1e117"
    // exactly as written. The other two builders go through a JSON value.
    const auto withVersion = [](const std::string& version) {
        return R"({"version": )" + version + R"(, "cameras": [], "rigs": []})";
    };
    const auto withWidth = [](const json& width) {
        json camera = minimalCamera();
        camera["imageWidth"] = width;
        return modelsText(camera);
    };
    const auto withFocal = [](const json& focal) {
        json camera = minimalCamera();
        camera["sensor"]["value"]["focalLengthInMillimeters"]["value"] = focal;
        return modelsText(camera);
    };
    // The rows lie on both sides of the limits. A 32-bit int ends at 2147483647, so 5e9 is
    // refused, and so is -3000000000 at the other end. -1 is refused for the unsigned version but
    // accepted for the width, which is only checked against the range of its type.
    const Case cases[] = {
        {"version far beyond 64 bits", withVersion("3.1e117"), true},
        {"negative version", withVersion("-1"), true},
        {"version as 3.0", withVersion("3.0"), false},
        {"version 2^64 - 1", withVersion("18446744073709551615"), false},
        {"width beyond int", withWidth(5e9), true},
        {"width below int", withWidth(-3000000000LL), true},
        {"width negative but an int", withWidth(-1), false},
        {"width 4000.0", withWidth(4000.0), false},
        {"width as text", withWidth("4000"), true},
        {"focal length 1e300 fits a double", withFocal(1e300), false},
    };
    for (const Case& c : cases) {
        const std::string failure = failureOf(c.text);
        // Prints the row's label and the message, since a bare true or false would not tell which
        // case broke.
        EXPECT_EQ(failure != "no failure", c.refused) << c.what << ": " << failure;
    }
    EXPECT_EQ(parseCameraModelsDatabase(withVersion("3.0")).version, 3u);
    // Accepting the number is not enough: going through a double would round 2^64 - 1 up to 2^64,
    // so the exact value is compared.
    EXPECT_EQ(parseCameraModelsDatabase(withVersion("18446744073709551615")).version, UINT64_MAX);
    EXPECT_EQ(parseCameraModelsDatabase(withWidth(4000.0)).cameras.at(0).imageWidth, 4000);
}

// Settles which fields take true as 1 and false as 0: int and float fields do, double and unsigned
// 64-bit fields do not. Changing a field from float to double therefore changes which files are
// accepted.
TEST(CameraDatabaseJson, BooleansCountAsNumbersOnlyForIntAndFloatFields)
{
    json camera = minimalCamera();
    camera["imageWidth"] = true;
    camera["imageHeight"] = false;
    camera["gps"] = {{{"type", "geographic"},
                      {"gpsLatitude", key({})},
                      {"gpsLongitude", key({})},
                      {"gpsAltitude", key({})},
                      {"gpsLatitudeAccuracy", {{"exifKey", json::array()}, {"value", true}}},
                      {"gpsLongitudeAccuracy", key({})},
                      {"gpsAltitudeAccuracy", key({})},
                      {"gpsLatitudeRef", key({})},
                      {"gpsLongitudeRef", key({})},
                      {"gpsAltitudeRef", key({})},
                      {"horizontalCrsId", key({})},
                      {"verticalCrsId", key({})}}};
    const auto db = parseCameraModelsDatabase(modelsText(camera));
    const CameraConfig& read = db.cameras.at(0);
    EXPECT_EQ(read.imageWidth, 1);
    // False must arrive as a present 0, not as an empty width or height.
    EXPECT_EQ(read.imageHeight, 0);
    const auto& gps = std::get<GeographicGeolocationConfig>(read.gps.at(0));
    // Asserted first because the next line dereferences the optional.
    ASSERT_TRUE(gps.gpsLatitudeAccuracy.value.has_value());
    EXPECT_EQ(*gps.gpsLatitudeAccuracy.value, 1.0f);
    // The float fields of the pixel ranges and of a yaw-pitch-roll entry alike.
    json floats = minimalCamera();
    // Both kinds of range are covered, the fixed one with min and max and the dynamic one with its
    // percentile.
    floats["pixelRanges"] = {{"UInt8", {{"type", "PixelRange"}, {"value", {{"min", false}, {"max", true}}}}},
                             {"UInt16", {{"type", "DynamicRange"}, {"value", {{"percentileToIgnore", true}}}}}};
    floats["imu"] = {{{"type", "YawPitchRoll"},
                      {"yaw", key({})},
                      {"pitch", key({})},
                      {"roll", key({})},
                      {"yawAccuracy", key({})},
                      {"pitchAccuracy", key({})},
                      {"rollAccuracy", key({})},
                      {"pitchOffset", true},
                      {"imageSourceToRollOffset", {{"wide", true}}}}};
    const CameraConfig withFloats = parseCameraModelsDatabase(modelsText(floats)).cameras.at(0);
    EXPECT_EQ(std::get<PixelRangeConfig>(withFloats.pixelRanges.at("UInt8")).max, 1.0f);
    EXPECT_EQ(std::get<PixelRangeConfig>(withFloats.pixelRanges.at("UInt8")).min, 0.0f);
    EXPECT_EQ(std::get<DynamicRangeConfig>(withFloats.pixelRanges.at("UInt16")).percentileToIgnore, 1.0f);
    const auto& ypr = std::get<YawPitchRollConfig>(withFloats.imu.at(0));
    EXPECT_EQ(ypr.pitchOffset, 1.0f);
    EXPECT_EQ(ypr.imageSourceToRollOffset.at("wide"), 1.0f);

    // A double or an unsigned 64-bit field takes numbers only.
    EXPECT_NE(failureOf(R"({"version": true, "cameras": [], "rigs": []})").find("type must be number, but is boolean"),
              std::string::npos);
    json focal = minimalCamera();
    focal["sensor"]["value"]["focalLengthInMillimeters"]["value"] = true;
    EXPECT_NE(failureOf(modelsText(focal)).find("type must be number, but is boolean"), std::string::npos);
    // The other double fields alike: the pixel size, a distortion coefficient, a band weight.
    const std::vector<std::function<void(json&)>> doubles = {
        [](json& c) { c["pixelSizeInMicrometers"] = true; },
        [](json& c) { c["sensor"]["value"]["distortion"]["value"] = {{"radialK1", true}, {"radialK2", 0}, {"radialK3", 0},
                                                                     {"tangentialT1", 0}, {"tangentialT2", 0}}; },
        [](json& c) { c["bands"]["weights"] = {true}; },
    };
    // A fresh camera in each round keeps the fields apart, so the error can come only from the one
    // just set; the index printed on failure tells which.
    for (std::size_t i = 0; i < doubles.size(); ++i) {
        json camera = minimalCamera();
        doubles[i](camera);
        EXPECT_NE(failureOf(modelsText(camera)).find("type must be number, but is boolean"), std::string::npos) << i;
    }
    // A maker-and-model list that is not an array fails with the array type error.
    json names = minimalCamera();
    names["makerAndModelNames"] = json::object();
    EXPECT_NE(failureOf(modelsText(names)).find("type must be array, but is object"), std::string::npos);
}

TEST(CameraDatabaseJson, ReadoutTimeOfARollingShutter)
{
    json rolling = minimalCamera();
    rolling["shutterType"] = "Rolling";
    rolling["readoutTimeInMilliseconds"] = 47.5;
    EXPECT_EQ(parseCameraModelsDatabase(modelsText(rolling)).cameras[0].readoutTimeInMilliseconds, 47.5);
    EXPECT_FALSE(parseCameraModelsDatabase(modelsText(minimalCamera())).cameras[0].readoutTimeInMilliseconds);
    // Zero is refused like a negative number. A camera with no known readout time leaves the field
    // out, as the check above shows.
    for (const double bad : {0.0, -3.0}) {
        rolling["readoutTimeInMilliseconds"] = bad;
        EXPECT_EQ(failureOf(modelsText(rolling)), "readoutTimeInMilliseconds must be a positive number of milliseconds");
    }
    rolling["readoutTimeInMilliseconds"] = "47.5";
    EXPECT_NE(failureOf(modelsText(rolling)).find("type must be number"), std::string::npos);
}

TEST(CameraDatabaseJson, GeotagLagOfACameraThatFiresLate)
{
    json late = minimalCamera();
    EXPECT_FALSE(parseCameraModelsDatabase(modelsText(late)).cameras[0].geotagLagInMilliseconds);
    // Zero and negative lags are valid. Together with the next list this fixes the limit: 999 is
    // accepted and 1000 is not, in either direction.
    for (const double lag : {69.0, 0.0, -20.0, 999.0}) {
        late["geotagLagInMilliseconds"] = lag;
        EXPECT_EQ(parseCameraModelsDatabase(modelsText(late)).cameras[0].geotagLagInMilliseconds, lag) << lag;
    }
    // A second or more off is a clock set wrong, not a camera firing late.
    for (const double bad : {1000.0, -1500.0, 3600000.0}) {
        late["geotagLagInMilliseconds"] = bad;
        EXPECT_EQ(failureOf(modelsText(late)), "geotagLagInMilliseconds must be a number of milliseconds below one second")
            << bad;
    }
    late["geotagLagInMilliseconds"] = "69";
    EXPECT_NE(failureOf(modelsText(late)).find("type must be number"), std::string::npos);
}

TEST(CameraDatabaseJson, ShippedDatabaseKnowsTheSequoiasRollingRgbCamera)
{
    const auto models = loadCameraDatabase(kShare + "/kwarelCameraModelsDB.json");
    // Both lookups below use this same maker and model, so only the image size can make them
    // differ.
    const CameraModelInfo sequoia{"Parrot", "Sequoia", std::nullopt, "4.9", std::nullopt, std::nullopt};
    kwarel::ioimage::ImageProperties rgb;
    rgb.width = 4608;
    rgb.height = 3456;
    // At 4608 x 3456 the search must find the camera's own record and not the generic one.
    const auto camera = findCameraConfig(models.cameras, sequoia, rgb);
    EXPECT_FALSE(isGenericCamera(camera));
    EXPECT_EQ(camera.shutterType, "Rolling");
    EXPECT_EQ(camera.readoutTimeInMilliseconds, 47.5);
    // Its RGB photo is taken some 70 ms after the band cameras' capture whose geotag it carries.
    EXPECT_EQ(camera.geotagLagInMilliseconds, 69.0);
    // Its band cameras have global shutters and stay with the generic record.
    kwarel::ioimage::ImageProperties band = rgb;
    band.width = 1280;
    band.height = 960;
    const auto bandCamera = findCameraConfig(models.cameras, sequoia, band);
    // The same names with 1280 x 960 images must not match the RGB record, or the band photos
    // would be given its rolling shutter and its 69 ms lag.
    EXPECT_TRUE(isGenericCamera(bandCamera));
    EXPECT_FALSE(bandCamera.geotagLagInMilliseconds);
}
