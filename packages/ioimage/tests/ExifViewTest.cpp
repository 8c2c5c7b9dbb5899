/*
 * Exercises the typed view over Exif and Xmp metadata: reading values as numbers, text and lists,
 * setting, erasing and merging them, passing them through Xmp packets, and reading and writing
 * real files. Checks that need no file start from an empty view, fill it by decoding a small
 * packet or by setting keys, then read the entries back as several types. Two exceptions are kept
 * apart throughout: InvalidExifKey for a malformed or absent key, InvalidExifKeyFormat for a value
 * that does not suit the type or key. The log handler used at the end is shared by the whole
 * process, so that test has to put it back.
 */
#include "testing/Command.h"
#include "ioimage/Errors.h"
#include "utils/Log.h"
#include "ioimage/Library.h"
#include "ioimage/metadata/ExifView.h"

#include "testing/SharedData.h"
#include "testing/SmallStack.h"
#include "testing/TempDir.h"
#include "../src/ExifViewAccess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <optional>
#include <sstream>

using namespace kwarel::ioimage;
using namespace kwarel::ioimage::metadata;

namespace {

// Both arguments go into the XML unescaped: namespaces lands inside the rdf:Description start tag
// and must declare each prefix that body uses, and body must itself be well-formed.
std::string packet(const std::string& namespaces, const std::string& body)
{
    return "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
           "<rdf:Description rdf:about=\"\" " +
           namespaces + ">" + body + "</rdf:Description></rdf:RDF></x:xmpmeta>";
}

// Decoding into an empty view means that the entries come from body alone. The URI declared here
// is also the one that the concurrent test looks for in the encoded packet.
ExifView viewOf(const std::string& body)
{
    ExifView view = emptyMetadata();
    view.decodeXmpPacket(packet("xmlns:Camera=\"http://ns.kwarel.com/camera/1.0/\"", body));
    return view;
}

std::string run(const std::string& command) { return tillora::testing::runCommand(command); }

// The typed read of a key; nothing when the value does not convert.
template <typename T>
std::optional<T> attempt(const ExifView& view, const std::string& key)
{
    try {
        return view.get<T>(key);
    } catch (const InvalidExifKeyFormat&) {
        // Only a failed conversion becomes an empty result. A wrong or absent key raises
        // InvalidExifKey, which passes through, so a mistyped key is not mistaken for an
        // unreadable value.
        return std::nullopt;
    }
}

} // namespace

TEST(ExifView, KeysNeedTheirPrefix)
{
    ExifView view = emptyMetadata();
    // The view holds no entries, so these three lines check that a missing prefix, a lower-case
    // prefix and an unknown group give false rather than an exception.
    EXPECT_FALSE(view.hasKey("Make"));
    EXPECT_FALSE(view.hasKey("exif.Image.Make"));
    EXPECT_FALSE(view.hasKey("Exif.NoSuchGroup.Make"));
    try {
        view.get<std::string>("Make");
        // FAIL records the failure and returns from the test body; it throws nothing, so the
        // handler below cannot swallow it.
        FAIL();
    } catch (const InvalidExifKey& error) {
        EXPECT_STREQ(error.what(), "Key Make not starting with Exif/Xmp tag");
    }
    try {
        // A well-formed key without a value raises the same exception type as a malformed one;
        // only the message tells them apart.
        view.get<std::string>("Xmp.Camera.BandName");
        FAIL();
    } catch (const InvalidExifKey& error) {
        EXPECT_STREQ(error.what(), "Key Xmp.Camera.BandName not found in Exif.");
    }
    try {
        view.get<std::string>("Xmp.NotRegistered.X");
        FAIL();
    } catch (const InvalidExifKey& error) {
        // Searching backwards from position 0 can match only at the start, so this tests the
        // beginning of the message and leaves the rest free.
        EXPECT_EQ(std::string(error.what()).rfind("Incorrect Exif key: ", 0), 0u);
    }
    // Erasing an absent key does nothing, while a key without a known prefix is refused by erase
    // and set alike.
    EXPECT_NO_THROW(view.erase("Exif.Image.Make"));
    EXPECT_THROW(view.erase("Foo.Bar"), InvalidExifKey);
    EXPECT_THROW(view.set("Foo.Bar", std::string("x")), InvalidExifKey);
}

TEST(ExifView, TypedReadsOfTextValues)
{
    const auto view = viewOf("<Camera:A>35/10</Camera:A><Camera:B> -7/2 </Camera:B><Camera:C>1, 2, 3</Camera:C>"
                             "<Camera:D>0.5, 1/4</Camera:D><Camera:E>12abc</Camera:E><Camera:F>12  </Camera:F>"
                             "<Camera:G></Camera:G><Camera:H>1/0</Camera:H><Camera:I>a, b ,c</Camera:I>");
    // Fractions are cut towards zero for integers: 35/10 is 3.5 and gives 3, and -7/2 is -3.5 and
    // gives -3, not -4.
    EXPECT_EQ(view.get<int>("Xmp.Camera.A"), 3);
    EXPECT_EQ(view.get<unsigned int>("Xmp.Camera.A"), 3u);
    EXPECT_DOUBLE_EQ(view.get<double>("Xmp.Camera.A"), 3.5);
    EXPECT_EQ(view.get<int>("Xmp.Camera.B"), -3);
    // The cut value -3 wraps modulo 2^32 when read as unsigned: 4294967296 - 3 = 4294967293.
    EXPECT_EQ(view.get<unsigned int>("Xmp.Camera.B"), 4294967293u);
    EXPECT_EQ(view.get<std::vector<int>>("Xmp.Camera.C"), (std::vector<int>{1, 2, 3}));
    try {
        // A list of several numbers is not reduced to its first item when a single number is asked
        // for; the read fails and the message names both key and type.
        view.get<int>("Xmp.Camera.C");
        FAIL();
    } catch (const InvalidExifKeyFormat& error) {
        EXPECT_STREQ(error.what(), "Key Xmp.Camera.C cannot be converted to int");
    }
    // Each list item is parsed by itself, so decimals and fractions can be mixed: 1/4 becomes
    // 0.25.
    EXPECT_EQ(view.get<std::vector<double>>("Xmp.Camera.D"), (std::vector<double>{0.5, 0.25}));
    // Trailing letters spoil the whole number, whereas the trailing blanks of the next value are
    // ignored.
    EXPECT_THROW(view.get<int>("Xmp.Camera.E"), InvalidExifKeyFormat);
    EXPECT_EQ(view.get<int>("Xmp.Camera.F"), 12);
    // Empty text is a list of one empty string, not an empty list, yet as a number it is
    // malformed.
    EXPECT_EQ(view.get<std::vector<std::string>>("Xmp.Camera.G"), (std::vector<std::string>{""}));
    try {
        view.get<double>("Xmp.Camera.G");
        FAIL();
    } catch (const InvalidExifKeyFormat& error) {
        EXPECT_STREQ(error.what(), "Key Xmp.Camera.G cannot be converted to double");
    }
    // A zero denominator is a malformed value for integers, never an undefined conversion.
    EXPECT_THROW(view.get<int>("Xmp.Camera.H"), InvalidExifKeyFormat);
    EXPECT_THROW(view.get<unsigned int>("Xmp.Camera.H"), InvalidExifKeyFormat);
    EXPECT_EQ(view.get<std::vector<std::string>>("Xmp.Camera.I"), (std::vector<std::string>{"a", "b", "c"}));
}

// Numeric texts are read in one pass whatever their length, on a worker's small stack too: a value
// no number type holds is a malformed value, never a crash.
TEST(ExifView, NumericTextsOfAnyLength)
{
    const std::string digits(30000, '7');
    struct Case {
        std::string text;
        std::optional<double> asDouble;
        std::optional<float> asFloat;
        std::optional<int> asInt;
    };
    // An empty expectation means that the read must throw InvalidExifKeyFormat. Integers accept
    // whole numbers and fractions but neither a decimal point nor an exponent, so 1e3 is 1000 as a
    // double and nothing as an int. 1e39 fits a double but exceeds the largest float, about
    // 3.4e38, and 1e400 exceeds the largest double, about 1.8e308. Blanks are allowed around a
    // number, not inside a fraction.
    const std::vector<Case> cases = {
        {"42.5", 42.5, 42.5f, std::nullopt},
        {" 35/10 ", 3.5, 3.5f, 3},
        {"-7/2", -3.5, -3.5f, -3},
        {"+12", 12.0, 12.0f, 12},
        {"1e3", 1000.0, 1000.0f, std::nullopt},
        {"1e39", 1e39, std::nullopt, std::nullopt},
        {"1e400", std::nullopt, std::nullopt, std::nullopt},
        {digits, std::nullopt, std::nullopt, std::nullopt},
        {"-" + digits, std::nullopt, std::nullopt, std::nullopt},
        {digits + "/1", std::nullopt, std::nullopt, std::nullopt},
        {"1/" + digits, std::nullopt, std::nullopt, std::nullopt},
        {"0." + digits, 0.7777777777777778, 0.7777778f, std::nullopt},
        {std::string(30000, ' ') + "5", 5.0, 5.0f, 5},
        {"5" + std::string(30000, '/'), std::nullopt, std::nullopt, std::nullopt},
        {std::string(30000, '-'), std::nullopt, std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt, std::nullopt},
        {"12/", std::nullopt, std::nullopt, std::nullopt},
        {"/5", std::nullopt, std::nullopt, std::nullopt},
        {"1 / 2", std::nullopt, std::nullopt, std::nullopt},
    };
    tillora::testing::runOnSmallStack([&] {
        for (const auto& c : cases) {
            // A fresh view for each row keeps the value of an earlier row from being read in place
            // of this one.
            ExifView view = emptyMetadata();
            view.set("Xmp.drone-dji.GimbalYawDegree", c.text);
            // Keeps failure messages short, as some texts run to 30000 characters.
            const std::string shown = c.text.substr(0, 40);
            const char* key = "Xmp.drone-dji.GimbalYawDegree";
            const auto asDouble = attempt<double>(view, key);
            const auto asFloat = attempt<float>(view, key);
            const auto asFloats = attempt<std::vector<float>>(view, key);
            EXPECT_EQ(asDouble.has_value(), c.asDouble.has_value()) << shown;
            // Both sides must hold a value before they are dereferenced; a mismatch has already
            // been reported by the check above.
            if (asDouble && c.asDouble) {
                EXPECT_DOUBLE_EQ(*asDouble, *c.asDouble) << shown;
            }
            EXPECT_EQ(asFloat.has_value(), c.asFloat.has_value()) << shown;
            if (asFloat && c.asFloat) {
                EXPECT_FLOAT_EQ(*asFloat, *c.asFloat) << shown;
            }
            // The same text as the item of a list.
            EXPECT_EQ(asFloats, asFloat ? std::optional(std::vector<float>{*asFloat}) : std::nullopt) << shown;
            EXPECT_EQ(attempt<int>(view, key), c.asInt) << shown;
        }
    });
}

TEST(ExifView, SequencesAndTextLists)
{
    ExifView view = emptyMetadata();
    view.set("Xmp.Camera.BandName", std::vector<std::string>{"Red", "Green", "Blue"});
    // Setting a key again replaces its list instead of extending it: after the round trip two
    // names are expected, not five.
    view.set("Xmp.Camera.BandName", std::vector<std::string>{"NIR", "Red edge"});
    view.set("Xmp.Camera.Weights", std::vector<std::string>{"0.5", "1.5", "2"});
    view.set("Xmp.Camera.Comma", std::vector<std::string>{"1,5", "2"});
    ExifView decoded = emptyMetadata();
    // The reads below go through an encoded packet, so they check that item boundaries survive the
    // encoding and not just the memory of the first view.
    decoded.decodeXmpPacket(view.encodeXmpPacket());
    EXPECT_EQ(decoded.get<std::vector<std::string>>("Xmp.Camera.BandName"),
              (std::vector<std::string>{"NIR", "Red edge"}));
    EXPECT_EQ(decoded.get<std::vector<float>>("Xmp.Camera.Weights"), (std::vector<float>{0.5f, 1.5f, 2.0f}));
    EXPECT_THROW(decoded.get<float>("Xmp.Camera.Weights"), InvalidExifKeyFormat);
    // The comma in "1,5" belongs to the item. It stays one text item, as the next line shows, and
    // is therefore no valid number.
    EXPECT_THROW(decoded.get<std::vector<double>>("Xmp.Camera.Comma"), InvalidExifKeyFormat);
    EXPECT_EQ(decoded.get<std::vector<std::string>>("Xmp.Camera.Comma"), (std::vector<std::string>{"1,5", "2"}));
    try {
        view.set("Exif.Image.Make", std::vector<std::string>{"a"});
        FAIL();
    } catch (const InvalidExifKeyFormat& error) {
        EXPECT_STREQ(error.what(), "Key Exif.Image.Make does not support a vector of strings. Use an Xmp key.");
    }
}

TEST(ExifView, ExifValuesAndRationals)
{
    ExifView view = emptyMetadata();
    view.set("Exif.Photo.FocalPlaneResolutionUnit", uint16_t{4});
    EXPECT_EQ(view.get<int>("Exif.Photo.FocalPlaneResolutionUnit"), 4);
    view.set("Xmp.Camera.R", std::vector<UnsignedRational>{{1, 2}, {3, 4}});
    // Rationals set under an Xmp key read back as text separated by blanks, while the Exif
    // rational below refuses to be read as a string.
    EXPECT_EQ(view.get<std::string>("Xmp.Camera.R"), "1/2 3/4");
    view.set("Exif.Photo.FNumber", std::vector<UnsignedRational>{{28, 10}});
    EXPECT_FLOAT_EQ(view.get<float>("Exif.Photo.FNumber"), 2.8f);
    EXPECT_DOUBLE_EQ(view.get<double>("Exif.Photo.FNumber"), 2.8);
    // 28/10 is 2.8, cut to 2 as for text values.
    EXPECT_EQ(view.get<int>("Exif.Photo.FNumber"), 2);
    EXPECT_THROW(view.get<std::string>("Exif.Photo.FNumber"), InvalidExifKeyFormat);
    // An absent key and an unknown group both give an empty result here, where get would throw.
    EXPECT_FALSE(view.getOptionalRawBytes("Exif.Image.OpcodeList3"));
    EXPECT_FALSE(view.getOptionalRawBytes("Exif.NoSuchGroup.X"));
}

TEST(ExifView, MalformedPacketKeepsTheOldEntries)
{
    ExifView view = viewOf("<Camera:A>1</Camera:A>");
    const std::string bad = "<x:xmpmeta><unclosed";
    try {
        view.decodeXmpPacket(bad);
        FAIL();
    } catch (const FormatError& error) {
        // The message quotes the packet that could not be parsed.
        EXPECT_NE(std::string(error.what()).find(bad), std::string::npos);
    }
    // A failed decode must leave the view as it was, so a caller can catch the error and go on
    // using the earlier entries.
    EXPECT_EQ(view.get<int>("Xmp.Camera.A"), 1);
}

TEST(ExifView, MergeMissingNeverOverwrites)
{
    ExifView source = viewOf("<Camera:A>1</Camera:A><Camera:B>2</Camera:B>");
    ExifView target = viewOf("<Camera:A>9</Camera:A>");
    // The source comes first and the target second. A exists in both and stays 9; B is missing
    // from the target and is copied as 2.
    ExifView::mergeMissing(source, target);
    EXPECT_EQ(target.get<int>("Xmp.Camera.A"), 9);
    EXPECT_EQ(target.get<int>("Xmp.Camera.B"), 2);
}

TEST(ExifView, CameraKeysAreFoundWhateverUriTheFileDeclares)
{
    ExifView view = emptyMetadata();
    // The URI differs from the one in viewOf while the prefix is the same, so the key has to be
    // found through its prefix.
    view.decodeXmpPacket(packet("xmlns:Camera=\"http://example.org/another-camera/2.0/\"",
                                "<Camera:BandName>Red edge</Camera:BandName>"));
    EXPECT_EQ(view.get<std::string>("Xmp.Camera.BandName"), "Red edge");
}

TEST(ExifView, RealMultispectralBandMetadata)
{
    TILLORA_REQUIRE_SHARED_DATA(band5, "micasense_rededge/IMG_0000_5.tif");
    const auto view = readMetadata(band5.string());
    EXPECT_TRUE(ExifViewAccess::isTiff(view));
    EXPECT_EQ(view.get<std::string>("Xmp.Camera.BandName"), "Red edge");
    EXPECT_EQ(view.get<int>("Xmp.Camera.CentralWavelength"), 717);
    EXPECT_EQ(view.get<std::string>("Exif.Image.Make"), "MicaSense");
    EXPECT_EQ(view.get<std::vector<double>>("Xmp.Camera.VignettingPolynomial").size(), 6u);
}

TEST(ExifView, RealDronePhotoMetadata)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0019.JPG");
    const auto view = readMetadata(photo.string());
    EXPECT_FALSE(ExifViewAccess::isTiff(view));
    EXPECT_TRUE(view.hasKey("Exif.Image.Make"));
    EXPECT_DOUBLE_EQ(view.get<double>("Xmp.drone-dji.RelativeAltitude"), 40.10);
    EXPECT_DOUBLE_EQ(view.get<double>("Xmp.drone-dji.GimbalPitchDegree"), -89.90);
}

TEST(ExifView, MissingFileAndRemotePaths)
{
    try {
        readMetadata("/no/such/file.jpg");
        FAIL();
    } catch (const FileAccessError& error) {
        EXPECT_NE(std::string(error.what()).find("\"/no/such/file.jpg\""), std::string::npos);
    }
    // A URL ends in the same exception as a missing local file, so callers can handle both in one
    // place.
    EXPECT_THROW(readMetadata("http://127.0.0.1:9/photo.jpg"), FileAccessError);
}

// Tests that write files use this fixture for its tempDir, which keeps the shared data unchanged.
class ExifWriteTest : public tillora::testing::TempDirTest {};

TEST_F(ExifWriteTest, WrittenValuesReadBackWithExiftool)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "webodm_fixtures/tiny_drone_image_multispec.tif");
    if (std::system("command -v exiftool >/dev/null 2>&1") != 0) GTEST_SKIP() << "exiftool is not installed";
    const auto copy = tempDir / "copy.tif";
    // writeMetadata changes the file it is given, so it works on a copy and never on the shared
    // photo.
    std::filesystem::copy_file(photo, copy);
    ExifView view = readMetadata(copy.string());
    view.set("Xmp.kwarel.Note", std::string("written by the test"));
    view.set("Xmp.Camera.BandName", std::string("Green"));
    writeMetadata(view, copy.string());
    // Exiftool reads the value independently of the code under test. The -s3 option prints the
    // bare value, hence the expected text is just the name and a line break.
    EXPECT_EQ(run("exiftool -s3 -XMP-Camera:BandName '" + copy.string() + "'"), "Green\n");
    EXPECT_EQ(readMetadata(copy.string()).get<std::string>("Xmp.kwarel.Note"), "written by the test");
}

TEST(ExifView, ConcurrentReadsOfFilesWithForeignCameraUrisStayConsistent)
{
    TILLORA_REQUIRE_SHARED_DATA(band, "micasense_rededge/IMG_0001_3.tif");
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // The loop variable is captured by value because it changes while threads are starting.
        // The rest is captured by reference, which holds because the threads are joined before
        // those locals go away.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 40; ++i) {
                try {
                    // Even threads read the file while odd ones decode and encode a packet with
                    // its own URI, 8 x 40 = 320 rounds in all. State shared between the two kinds
                    // of work would show up as a wrong band name or a changed URI.
                    if (t % 2 == 0) {
                        const auto view = readMetadata(band.string());
                        if (view.get<std::string>("Xmp.Camera.BandName") != "Red") ++failures;
                    } else {
                        const auto view = viewOf("<Camera:BandName>NIR</Camera:BandName>");
                        if (!view.hasKey("Xmp.Camera.BandName") || view.encodeXmpPacket().find("ns.kwarel.com") ==
                                                                        std::string::npos)
                            ++failures;
                    }
                } catch (...) {
                    // An exception that leaves a thread's function ends the whole process, so it
                    // is counted as a failure instead.
                    ++failures;
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
}

TEST_F(ExifWriteTest, FilesOfUnknownTypeFailCleanly)
{
    const auto text = tempDir.writeFile("notes.tif", "not an image at all, just some text");
    // The .tif extension does not help: the content decides. Reading and writing the same file
    // fail with different exception types.
    EXPECT_THROW(readMetadata(text.string()), FileAccessError);
    EXPECT_THROW(writeMetadata(emptyMetadata(), text.string()), ExifWritingException);
}

// A GeoTIFF with four overviews has five directories, one more than Exiv2's tree names: its note
// on that file reaches a handler set with setExiv2LogHandler, and the reading succeeds.
TEST(ExifView, Exiv2NotesReachTheHandlerSet)
{
    TILLORA_REQUIRE_SHARED_DATA(satellite, "satellite/L7_ETMs.tif");
    std::vector<std::string> notes;
    // The handler keeps a reference to notes, so it must be removed before this test returns.
    kwarel::ioimage::setExiv2LogHandler([&notes](int, const std::string& message) { notes.push_back(message); });
    // A non-fatal check, so a throw is reported and the two resets below still run; a fatal one
    // would return with the handler still pointing at a destroyed vector.
    EXPECT_NO_THROW(metadata::readMetadata(satellite.string()));
    kwarel::ioimage::setExiv2LogHandler({});
    // Puts Exiv2's own default handler back for whatever runs later in this process.
    Exiv2::LogMsg::setHandler(Exiv2::LogMsg::defaultHandler);
    bool told = false;
    for (const auto& note : notes)
        told = told || note.find("Directory Image3 has an unexpected next pointer; ignored.") != std::string::npos;
    EXPECT_TRUE(told);
}
