/*
 * Checks how camera names and camera parameter files turn into an internals database, and which
 * messages come out when they don't. The name tests call the parser directly, one of them against
 * a regular-expression reference on randomly altered names. The file tests assemble XML text with
 * small helpers, write it to a temporary directory and load it from there, since the loader takes
 * a path. Failure tests turn the thrown exception into text and search it, so the wording of the
 * messages is part of what is fixed here.
 */
#include "cameracreation/UserCameraXml.h"
#include "testing/RandomText.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>

using namespace kwarel::cameracreation;
using tillora::testing::TempDirTest;

namespace {

// Mappings are placed before the cameras, so aliases name cameras that come later in the text.
// rootAttributes is glued straight onto the tag name and therefore has to start with a space.
// Nothing is escaped: the arguments must already be valid XML.
std::string document(const std::string& cameras, const std::string& mappings = "",
                     const std::string& rootAttributes = "")
{
    return "<?xml version=\"1.0\"?>\n<cameraModelDB" + rootAttributes + ">" + mappings + "<cameras>" + cameras +
           "</cameras></cameraModelDB>";
}

// Supplies a positive pixel size and focal length so that a test spells out only what it is about.
// The default size matches names ending in 4000x3000; a camera of another size has to pass its own
// elements.
std::string camera(const std::string& name, const std::string& body,
                   const std::string& size = "<imageWidth>4000</imageWidth><imageHeight>3000</imageHeight>")
{
    return "<camera name=\"" + name + "\">" + size + "<pixelSize>1.5</pixelSize><focalLengthmm>3.6</focalLengthmm>" +
           body + "</camera>";
}

// Every document of a test is written under the same file name, so a test should finish with one
// text before it writes the next.
class UserCameraXml : public TempDirTest {
protected:
    InternalsDatabase load(const std::string& text) { return loadUserConfigDatabase(write(text)); }
    std::string write(const std::string& text) { return tempDir.writeFile("cameras.xml", text).string(); }
    // A document that loads yields the fixed text "no failure" instead of an empty string. A
    // search for a message then fails as it should, but a check that some text is absent would
    // also pass on a successful load, so pair it with a check for a message that must be there.
    std::string failureOf(const std::string& text)
    {
        try {
            load(text);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no failure";
    }
};

} // namespace

TEST(CameraNames, PartsOfTheNameForm)
{
    // With no underscore left before the focal length, the whole remainder is the model and the
    // lens stays unset, which differs from an empty lens.
    const auto plain = parseCameraName("Alpha_3.6_4000x3000");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->model, "Alpha");
    EXPECT_FALSE(plain->lens);
    EXPECT_EQ(plain->focalLength, "3.6");
    // The unit after the focal length and the tail after the size are both accepted and dropped:
    // 0.0mm is read as 0.0, and _extra shows up in no part.
    const auto lens = parseCameraName("Beta_Wide_0.0mm_1280x960_extra");
    ASSERT_TRUE(lens);
    EXPECT_EQ(lens->model, "Beta");
    EXPECT_EQ(lens->lens, "Wide");
    EXPECT_EQ(lens->width, 1280);
    // The split falls at the last underscore, so Gam_Mid_Tele gives the model Gam_Mid and the lens
    // Tele. The capital X between width and height counts like the small one.
    const auto three = parseCameraName("Gam_Mid_Tele_4.5_100X100");
    ASSERT_TRUE(three);
    EXPECT_EQ(three->model, "Gam_Mid");
    EXPECT_EQ(three->lens, "Tele");
    EXPECT_FALSE(parseCameraName("Alpha_3.6"));
    // Very long names are refused.
    EXPECT_FALSE(parseCameraName(std::string(50000, 'a') + "_3.6_10x10"));
}

// The reading of names by regular expressions that the scanner replaced, as a reference on short
// names (where the expressions' recursion is harmless).
std::optional<CameraNameParts> regexCameraName(const std::string& name)
{
    // The first group is greedy, so the last possible focal length and size win: a_1.1_1x1_2.2_3x3
    // gives the model part a_1.1_1x1, the focal length 2.2 and the size 3x3. The optional tail
    // needs at least one character after its underscore, which is why the seed a_1_1.1_1x1_ is no
    // camera name until a mutation changes it.
    static const std::regex form(R"(^(\S+)_(\d+.\d)m{0,2}_(\d+)(?:x|X)(\d+)(?:_.+)?$)");
    // Both sides must be non-empty. A_B therefore splits into A and B, while A_B_ splits into A
    // and B_, because nothing would be left for the lens after the last underscore.
    static const std::regex modelAndLens(R"(^(\S+)_(\S+)$)");
    std::smatch match;
    if (!std::regex_match(name, match, form)) return std::nullopt;
    CameraNameParts parts;
    const std::string modelPart = match[1].str();
    parts.focalLength = match[2].str();
    // std::stoi throws std::out_of_range for a number beyond int, so this reference can't judge
    // oversized resolutions; they get checks of their own.
    parts.width = std::stoi(match[3].str());
    parts.height = std::stoi(match[4].str());
    std::smatch split;
    if (std::regex_match(modelPart, split, modelAndLens)) {
        parts.model = split[1].str();
        parts.lens = split[2].str();
    } else {
        parts.model = modelPart;
    }
    return parts;
}

TEST(CameraNames, PartsAsTheRegularExpressionsRead)
{
    const std::vector<std::string> seeds = {"Alpha_3.6_4000x3000", "Beta_Wide_0.0mm_1280x960_extra",
                                            "Gam_Mid_Tele_4.5_100X100", "A_B_12.5m_1x2_c_d", "a_1_1.1_1x1_"};
    // The fixed seed makes the sequence of names the same on every run, so a reported mismatch can
    // be reproduced.
    std::mt19937 random(84);
    for (const auto& seed : seeds)
        for (int i = 0; i < 20000; ++i) {
            // The extra characters include a space and a line break, which \S refuses and which
            // "." treats differently, so the parser is also compared on whitespace inside a name.
            const std::string name = tillora::testing::mutatedText(random, seed, "Ab_1.3mxX \n");
            const auto parts = parseCameraName(name);
            const auto expected = regexCameraName(name);
            // An ASSERT is needed here: if only one side had parsed, the comparisons below would
            // dereference an empty optional. After it, testing parts alone is enough for both.
            ASSERT_EQ(parts.has_value(), expected.has_value()) << '"' << name << '"';
            if (!parts) continue;
            EXPECT_EQ(parts->model, expected->model) << name;
            EXPECT_EQ(parts->lens, expected->lens) << name;
            EXPECT_EQ(parts->focalLength, expected->focalLength) << name;
            EXPECT_EQ(parts->width, expected->width) << name;
            EXPECT_EQ(parts->height, expected->height) << name;
        }
    // Sizes no int holds make no camera name.
    EXPECT_FALSE(parseCameraName("A_3.6_" + std::string(300, '9') + "x10"));
}

// Only a name of the form whose width or height no int holds says why it gave no parts.
TEST(CameraNames, ResolutionThatNoIntHoldsGivesItsReason)
{
    // The expected error is empty both for a name that parses and for one that lacks the form;
    // only the parsed flag tells these two apart.
    struct Case {
        std::string name;
        bool parsed;
        std::string error;
    };
    const std::string tooWide = "A_3.6_" + std::string(300, '9') + "x10";
    // The limits sit on either side of the largest 32-bit int: 2147483647 parses and 2147483648
    // doesn't. One case overflows in the height, so both numbers are covered.
    const std::vector<Case> cases = {
        {"Alpha_3.6_4000x3000", true, ""},
        {"Alpha_3.6_2147483647x1", true, ""},
        {"Alpha_3.6_2147483648x1", false, "Could not parse resolution from exifID"},
        {"Alpha_3.6_10x99999999999", false, "Could not parse resolution from exifID"},
        {tooWide, false, "Could not parse resolution from exifID"},
        {"Alpha_3.6", false, ""},
        {"no form at all", false, ""},
    };
    for (const auto& c : cases) {
        // The overlong name runs to more than 300 characters, so the trace shows just its start.
        SCOPED_TRACE(c.name.substr(0, 40));
        // Declared inside the loop so that a message from one case can't be taken for the result
        // of the next.
        std::string error;
        EXPECT_EQ(parseCameraName(c.name, error).has_value(), c.parsed);
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(UserCameraXml, PerspectiveAndFisheyeCameras)
{
    // The first camera has a distortion count and the second polynomial terms; which sensor type
    // each becomes is checked through std::get, which throws if the variant holds the other one.
    const auto db = load(document(
        camera("Alpha_3.6_4000x3000", "<radialK1>0.1</radialK1><distortion>3</distortion>"
                                      "<principalPointXmm>3.0</principalPointXmm><shutterModel>2</shutterModel>"
                                      "<pixelValue min=\"0\" max=\"255\" pixelType=\"uint8\"/>"
                                      "<pixelValue min=\"1\" max=\"2\" pixelType=\"byte\"/>") +
        camera("Fish_Eye_2.0_4000x3000", "<npoly>2</npoly><poly2>0.5</poly2><symmetricAffine>true</symmetricAffine>"
                                         "<c>900</c><d>7</d>")));
    ASSERT_EQ(db.cameras.size(), 2u);
    const auto& alpha = db.cameras[0];
    EXPECT_EQ(alpha.focalLengthLabel, "3.6");
    EXPECT_FALSE(alpha.lensModel);
    EXPECT_EQ(alpha.makerAndModelNames[0].model, MatchingString{EqualString{"Alpha"}});
    // The name form has no place for a maker, so the camera is expected to match whatever maker an
    // image states.
    EXPECT_EQ(alpha.makerAndModelNames[0].maker, MatchingString{Anything{}});
    EXPECT_EQ(alpha.shutterType, "Rolling");
    const auto& p = std::get<PerspectiveSensorConfig>(alpha.sensor);
    EXPECT_EQ(p.distortionType, DistortionType::radial3);
    EXPECT_DOUBLE_EQ(p.distortion.value->radialK1, 0.1);
    // Only the X coordinate is in the document; the absent Y reads as 0.
    EXPECT_EQ(p.principalPointInMillimeters.value, (Double2{3.0, 0.0}));
    // The first pixel range of a type wins.
    EXPECT_FLOAT_EQ(std::get<PixelRangeConfig>(alpha.pixelRanges.at("UInt8")).max, 255.0f);

    const auto& f = std::get<FisheyeSensorConfig>(db.cameras[1].sensor);
    // Just poly2 is given for npoly 2, yet three coefficients come out: 0 and 1 for the constant
    // and linear terms, then the 0.5 from the file.
    EXPECT_EQ(f.polynomialCoefficients.value, (std::vector<double>{0, 1, 0.5}));
    // With symmetricAffine set, c fills both diagonal places and the d of 7 is ignored, hence 900,
    // 0, 0, 900.
    EXPECT_EQ(f.affineTransformation.value, (Double4{900, 0, 0, 900}));
    EXPECT_EQ(db.cameras[1].lensModel, "Eye");
}

// A user's camera parameters file as the import screens take it: an RGB camera with an alias and
// a four-band camera with its bands and pixel range.
TEST(UserCameraXmlFile, TheUsersFileReadsInFull)
{
    const auto db = loadUserConfigDatabase(USER_CAMERAS_XML);
    EXPECT_EQ(db.version, 1u);
    ASSERT_EQ(db.cameras.size(), 2u);
    const auto& rgb = db.cameras[0];
    EXPECT_EQ(rgb.imageWidth, 5472);
    EXPECT_EQ(rgb.imageHeight, 3648);
    EXPECT_DOUBLE_EQ(rgb.pixelSizeInMicrometers, 2.41);
    EXPECT_EQ(rgb.focalLengthLabel, "8.8");
    EXPECT_FALSE(rgb.lensModel);
    // The camera's own name comes first and the alias after it, so the order of this list is
    // checked as well as its length.
    ASSERT_EQ(rgb.makerAndModelNames.size(), 2u);
    EXPECT_EQ(rgb.makerAndModelNames[0].model, MatchingString{EqualString{"Skyview20R"}});
    EXPECT_EQ(rgb.makerAndModelNames[1].model, MatchingString{EqualString{"Skyview20"}});
    EXPECT_EQ(rgb.shutterType, "Rolling");
    const auto& p = std::get<PerspectiveSensorConfig>(rgb.sensor);
    EXPECT_EQ(p.focalLengthInMillimeters.value, 8.8);
    EXPECT_EQ(p.distortionType, DistortionType::radial3_tangential2);
    EXPECT_DOUBLE_EQ(p.distortion.value->radialK1, -0.0105);
    EXPECT_DOUBLE_EQ(p.distortion.value->tangentialT2, -0.0001);
    EXPECT_EQ(p.principalPointInMillimeters.value, (Double2{0.021, -0.034}));

    const auto& multi = db.cameras[1];
    EXPECT_EQ(multi.makerAndModelNames[0].model, MatchingString{EqualString{"AgroSpec4"}});
    EXPECT_EQ(multi.lensModel, "NarrowBand");
    EXPECT_EQ(multi.focalLengthLabel, "5.5");
    EXPECT_EQ(multi.shutterType, "Global");
    EXPECT_EQ(std::get<PerspectiveSensorConfig>(multi.sensor).distortionType, DistortionType::radial3);
    EXPECT_EQ(multi.bands.names.value, (std::vector<std::string>{"Green", "Red", "RedEdge", "NIR"}));
    EXPECT_EQ(multi.bands.centralWaveLengths.value, (std::vector<float>{550, 660, 735, 790}));
    EXPECT_EQ(multi.bands.widths.value, (std::vector<float>{40, 40, 10, 40}));
    EXPECT_EQ(multi.bands.weights, (std::vector<double>{0.25, 0.25, 0.25, 0.25}));
    EXPECT_FLOAT_EQ(std::get<PixelRangeConfig>(multi.pixelRanges.at("UInt16")).max, 65535.0f);
}

TEST_F(UserCameraXml, AliasesAndTheirProblems)
{
    // The second mapping has an empty exif name and is passed over without an error: two names
    // result, not three.
    const std::string mappings = "<mappings><mapping exif=\"Other_3.6_4000x3000\" camera=\"Alpha_3.6_4000x3000\"/>"
                                 "<mapping exif=\"\" camera=\"Alpha_3.6_4000x3000\"/></mappings>";
    const auto db = load(document(camera("Alpha_3.6_4000x3000", ""), mappings));
    ASSERT_EQ(db.cameras[0].makerAndModelNames.size(), 2u);
    EXPECT_EQ(db.cameras[0].makerAndModelNames[1].model, MatchingString{EqualString{"Other"}});

    // The first alias differs in height, 3000 against 2250. The second agrees in size, but its
    // focal length 0.0 stands for a wildcard while the camera has the fixed 3.6.
    const std::string bad = "<mappings><mapping exif=\"Other_3.6_4000x3000\" camera=\"Alpha_3.6_4000x2250\"/>"
                            "<mapping exif=\"Wild_0.0_4000x2250\" camera=\"Alpha_3.6_4000x2250\"/></mappings>";
    const std::string text = failureOf(document(
        camera("Alpha_3.6_4000x2250", "<pixelValue min=\"x\" max=\"9\" pixelType=\"uint16\"/>",
               "<imageWidth>4000</imageWidth><imageHeight>2250</imageHeight>"),
        bad));
    EXPECT_NE(text.find("Further parsing errors grouped by camera:"), std::string::npos);
    // One long string is searched for, so the test also holds the order: the camera's name, its
    // alias problems in mapping order, then the pixel range problem.
    EXPECT_NE(text.find("Alpha_3.6_4000x2250\nalias' Other_3.6_4000x3000 resolution does not match\n"
                        "alias Wild_0.0_4000x2250 has a wildcard focal length but the original camera has a fixed "
                        "focal length.\nCould not convert pixel range from input [min: x max: 9]\n"),
              std::string::npos)
        << text;
}

TEST_F(UserCameraXml, FailedCamerasAreListedTogether)
{
    // The resolution in these messages comes from the size elements and not from the name:
    // Round_3.6_10x10 is reported with 4000x3000.
    const std::string text = failureOf(document(camera("NoResolution_3.6", "") +
                                                camera("Round_3.6_10x10", "<lensType>spherical</lensType>") +
                                                camera("Zero_3.6_4000x3000", "<pixelSize>0</pixelSize>")));
    EXPECT_NE(text.find("ExifID does not match expected pattern: NoResolution_3.6, resolution: 4000x3000\n"),
              std::string::npos);
    EXPECT_NE(text.find("Spherical camera not supported: Round_3.6_10x10, resolution: 4000x3000\n"), std::string::npos);
    // The grouped section belongs to cameras with problems in their details; here it must stay
    // away.
    EXPECT_EQ(text.find("Further parsing errors"), std::string::npos);
}

TEST_F(UserCameraXml, NonPositivePixelSizeOrFocalLengthIsRefused)
{
    // Written out by hand because the camera helper always adds a pixel size. The element is
    // absent here, and that is refused like a value of zero.
    auto zeroPixel = "<camera name=\"Z_3.6_10x10\"><imageWidth>10</imageWidth><imageHeight>10</imageHeight>"
                     "<focalLengthmm>3.6</focalLengthmm></camera>";
    EXPECT_NE(failureOf(document(zeroPixel)).find("Pixel size is not positive: Z_3.6_10x10"), std::string::npos);
    auto zeroFocal = "<camera name=\"Z_3.6_10x10\"><imageWidth>10</imageWidth><imageHeight>10</imageHeight>"
                     "<pixelSize>2</pixelSize><focalLengthmm>-1</focalLengthmm></camera>";
    EXPECT_NE(failureOf(document(zeroFocal)).find("Focal length is not positive: Z_3.6_10x10"), std::string::npos);
}

TEST_F(UserCameraXml, FatalProblemsEndTheWholeFile)
{
    const std::string prefix = "Failed to read user config from '";
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with the prefix.
    EXPECT_EQ(failureOf("<other/>").rfind(prefix, 0), 0u);
    EXPECT_NE(failureOf("<other/>").find("', Reason: cameraModelDB tag was not found in the XML"), std::string::npos);
    // A default namespace on the root is enough for the tag to count as not found, although its
    // local name is right.
    EXPECT_NE(failureOf(document("", "", " xmlns=\"urn:x\"")).find("cameraModelDB tag was not found"), std::string::npos);
    EXPECT_NE(failureOf("<cameraModelDB/>").find("cameras tag was not found in the XML"), std::string::npos);
    EXPECT_NE(failureOf(document(camera("A_3.6_4000x3000", "<distortion>4</distortion>")))
                  .find("Unsupported distortion parameter count 4"),
              std::string::npos);
    EXPECT_NE(failureOf(document(camera("A_3.6_4000x3000", "<shutterModel>3</shutterModel>")))
                  .find("Unsupported shutter model 3"),
              std::string::npos);
    EXPECT_NE(failureOf(document(camera("A_3.6_4000x3000", "", "<imageWidth></imageWidth>")))
                  .find("Failed to parse tag 'imageWidth':\n"),
              std::string::npos);
    EXPECT_NE(failureOf(document(camera("A_3.6_4000x3000", "<p0zero>yes</p0zero><npoly>1</npoly>")))
                  .find("Cannot convert 'yes' to bool"),
              std::string::npos);
    // Two names but a single width: the counts in the message are 2, 0, 1 and 0. A property given
    // for only some of the bands is an error.
    EXPECT_NE(failureOf(document(camera("A_3.6_4000x3000", "<bandConfig><band name=\"a\" width=\"1\"/><band name=\"b\"/>"
                                                            "</bandConfig>")))
                  .find("inconsistent number of components: band names (2) central wave lengths(0) widths(1) weights(0)"),
              std::string::npos);
    // The counterpart to the case above: properties that no band gives are fine, so names alone
    // load.
    EXPECT_EQ(failureOf(document(camera("A_3.6_4000x3000", "<bandConfig><band name=\"a\"/><band name=\"b\"/>"
                                                            "</bandConfig>"))),
              "no failure");
    const std::string missing = (tempDir.path() / "none.xml").string();
    try {
        loadUserConfigDatabase(missing);
        // Reached only if loading a file that was never written doesn't throw. An exception of a
        // type outside std::runtime_error escapes the handler and fails the test too.
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  prefix + missing + "', Reason: File not found or permission denied.");
    }
}

TEST_F(UserCameraXml, ByteOrderMarkIsSkipped)
{
    // The mark is a literal of its own because a hex escape takes in every hex digit that follows
    // it.
    const auto db = load("\xEF\xBB\xBF" + document(camera("A_3.6_4000x3000", "")));
    EXPECT_EQ(db.cameras.size(), 1u);
}
