/*
 * Compares the library's own decoder for simple XMP packets with the XMP toolkit behind Exiv2.
 * Each packet goes through both, and entriesOf turns the results into lists that must be equal in
 * keys, types, texts and order. Packets the simple decoder does not handle must make
 * decodeSimpleXmp return false and leave its output alone. Further tests cover the rewriting of
 * namespace declarations, which precedes decoding, and the reading of whole photos by
 * readMetadata.
 */
#include "../src/XmpRegistry.h"
#include "../src/XmpSimpleDecoder.h"

#include "ioimage/metadata/ExifView.h"

#include "testing/SharedData.h"
#include "../src/ExifViewAccess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <vector>

using namespace kwarel::ioimage::metadata;

namespace {

using Entries = std::vector<std::tuple<std::string, int, std::string>>;

// Flattens the data into comparable tuples in iteration order. The type id is included because a
// list and a plain text can print the same.
Entries entriesOf(const Exiv2::XmpData& xmp)
{
    Entries entries;
    for (const auto& datum : xmp) entries.emplace_back(datum.key(), datum.typeId(), datum.toString());
    return entries;
}

// What the XMP toolkit makes of the packet, through Exiv2's own decoder.
std::optional<Entries> toolkitEntries(const std::string& packet)
{
    Exiv2::XmpData xmp;
    // A failed decode gives no value, which keeps it apart from a packet that decodes to no
    // properties.
    if (Exiv2::XmpParser::decode(xmp, packet) != 0) return std::nullopt;
    return entriesOf(xmp);
}

// Wraps the parts into a complete packet with one rdf:Description: namespaces goes into its start
// tag, body between its tags. Both are inserted unescaped, so a case can also pass broken XML.
std::string packet(const std::string& namespaces, const std::string& body)
{
    return "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
           "<rdf:Description rdf:about=\"\" " + namespaces + ">" + body +
           "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>";
}

// Declares the prefixes used by the bodies below; a case with another prefix appends its own
// declaration.
const std::string kNamespaces = "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                                "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
                                "xmlns:drone-dji=\"http://www.dji.com/drone-dji/1.0/\"";

} // namespace

// Photos' packets: decoded on the calling thread exactly as the toolkit decodes them.
TEST(XmpSimpleDecoder, RealPhotoPacketsDecodeLikeTheToolkit)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "brighton_beach");
    int photos = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // The comparison is case-sensitive, so files ending in ".jpg" are passed over.
        if (entry.path().extension() != ".JPG") continue;
        SCOPED_TRACE(entry.path().filename().string());
        auto image = Exiv2::ImageFactory::open(entry.path().string());
        image->readMetadata();
        // Both decoders get the rewritten text; otherwise a difference could come from the
        // namespaces and not from the decoding.
        const std::string text = normalizeXmpNamespaces(image->xmpPacket());
        const auto expected = toolkitEntries(text);
        ASSERT_TRUE(expected);
        Exiv2::XmpData xmp;
        ASSERT_TRUE(decodeSimpleXmp(text, xmp));  // the fast path is taken for them
        EXPECT_EQ(entriesOf(xmp), *expected);
        // Two empty lists would also be equal, so a minimum number of properties is required.
        EXPECT_GT(xmp.count(), 10);
        ++photos;
    }
    // Without this count the test would pass if the loop found no photo at all.
    EXPECT_EQ(photos, 18);
}

TEST(XmpSimpleDecoder, PlainFormsMatchTheToolkit)
{
    // The forms covered are plain text with outer blanks, an empty element, the three RDF
    // containers, language alternatives, and entities with a character reference.
    const std::string bodies[] = {
        "<drone-dji:GimbalYawDegree>+42.80</drone-dji:GimbalYawDegree>",
        "<xmp:Rating>  5 </xmp:Rating><xmp:Label></xmp:Label>",
        "<dc:subject><rdf:Bag><rdf:li>field</rdf:li><rdf:li>a &amp; b</rdf:li></rdf:Bag></dc:subject>",
        "<dc:creator><rdf:Seq><rdf:li>one</rdf:li></rdf:Seq></dc:creator>",
        "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">T</rdf:li><rdf:li xml:lang=\"de\">Ü</rdf:li></rdf:Alt></dc:title>",
        "<dc:type><rdf:Alt><rdf:li>a</rdf:li><rdf:li>b</rdf:li></rdf:Alt></dc:type>",
        "<xmp:CreatorTool>&#x4e2d;&lt;x&gt;</xmp:CreatorTool>",
    };
    for (const auto& body : bodies) {
        SCOPED_TRACE(body);
        const std::string text = packet(kNamespaces, body);
        const auto expected = toolkitEntries(text);
        // The value is dereferenced below, so the test must stop here if the toolkit refused the
        // packet.
        ASSERT_TRUE(expected);
        Exiv2::XmpData xmp;
        ASSERT_TRUE(decodeSimpleXmp(text, xmp));
        EXPECT_EQ(entriesOf(xmp), *expected);
    }
    // Attribute form, several descriptions and schemas in the toolkit's order.
    const std::string attributes =
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
        "<rdf:Description rdf:about=\"\" " + kNamespaces + " drone-dji:AbsoluteAltitude=\"+198.61\" xmp:Rating=\"1\" "
        "drone-dji:FlightYawDegree=\"+40.10\"/><rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
        "<dc:format>image/jpg</dc:format></rdf:Description></rdf:RDF></x:xmpmeta>";
    Exiv2::XmpData xmp;
    // The two drone-dji attributes stand on either side of xmp:Rating and dc comes from a second
    // description, so document order alone need not give the expected sequence.
    ASSERT_TRUE(decodeSimpleXmp(attributes, xmp));
    EXPECT_EQ(entriesOf(xmp), *toolkitEntries(attributes));
}

// Anything beyond plain properties is left to the toolkit, and the data stays as it was.
TEST(XmpSimpleDecoder, OtherFormsAreLeftToTheToolkit)
{
    // Some cases start with a readable property and fail later, such as the repeated xmp:Rating or
    // the loose text after it. They catch a decoder that writes entries before it has accepted the
    // whole packet.
    const std::string cases[] = {
        packet(kNamespaces, "<xmp:Thumb rdf:parseType=\"Resource\"><xmp:W>1</xmp:W></xmp:Thumb>"),
        packet(kNamespaces, "<xmp:Label xml:lang=\"en\">x</xmp:Label>"),
        packet(kNamespaces, "<xmp:BaseURL rdf:resource=\"http://example.com/\"/>"),
        packet(kNamespaces, "<xmp:Thumb><rdf:Description><xmp:W>1</xmp:W></rdf:Description></xmp:Thumb>"),
        packet(kNamespaces + " xmlns:new=\"http://example.com/unknown/1.0/\"", "<new:Thing>1</new:Thing>"),
        packet(kNamespaces, "<xmp:Rating>1</xmp:Rating><xmp:Rating>2</xmp:Rating>"),
        packet(kNamespaces, "<dc:subject><rdf:Bag/></dc:subject>"),
        packet(kNamespaces, "<dc:title><rdf:Alt><rdf:li xml:lang=\"en\">a</rdf:li><rdf:li>b</rdf:li></rdf:Alt></dc:title>"),
        packet(kNamespaces, "<dc:subject><rdf:Bag><rdf:li><rdf:Seq><rdf:li>x</rdf:li></rdf:Seq></rdf:li></rdf:Bag></dc:subject>"),
        packet(kNamespaces, "<xmp:Rating>1</xmp:Rating> loose text"),
        packet(kNamespaces, "<xmp:Rating>1</xmp:Rating"),
        "not xml at all",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        Exiv2::XmpData xmp;
        // This entry shows that a refusal neither clears the data nor adds to it.
        xmp["Xmp.xmp.Nickname"] = "kept";
        EXPECT_FALSE(decodeSimpleXmp(text, xmp));
        // Must hold before begin() is dereferenced in the next check, since an empty set has no
        // first entry.
        ASSERT_EQ(xmp.count(), 1);
        EXPECT_EQ(xmp.begin()->toString(), "kept");
    }
}

TEST(XmpNamespaces, DeclarationsOfOurPrefixesAreRewritten)
{
    // The one form a declaration is rewritten to, whatever URI, quotes or blanks around the equals
    // sign it had.
    const std::string ours = "xmlns:Camera=\"http://ns.kwarel.com/camera/1.0/\"";
    // The prefix must match in full, so Cameras is left alone. Nested declarations are each
    // rewritten, and a value without a closing quote leaves the text unchanged because its end is
    // unknown.
    const std::pair<std::string, std::string> cases[] = {
        {"<a xmlns:Camera=\"http://pix4d.com/camera/1.0/\"/>", "<a " + ours + "/>"},
        {"<a xmlns:Camera = 'http://pix4d.com/camera/1.0/' b='1'/>", "<a " + ours + " b='1'/>"},
        {"<a xmlns:Cameras=\"http://other/\"/>", "<a xmlns:Cameras=\"http://other/\"/>"},
        {"<a xmlns:Camera=\"x\"><b xmlns:Camera=\"y\"/></a>", "<a " + ours + "><b " + ours + "/></a>"},
        {"<a xmlns:Camera=\"unterminated/>", "<a xmlns:Camera=\"unterminated/>"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(normalizeXmpNamespaces(input), expected) << input;
}

// Reading a JPEG from the segments before its scan, with its packet decoded apart, gives what
// Exiv2 gives when it reads the whole file itself.
TEST(XmpSimpleDecoder, PhotoMetadataEqualsExiv2sOwnReading)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "brighton_beach");
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".JPG") continue;
        SCOPED_TRACE(entry.path().filename().string());
        // This image is the reference: Exiv2 opens and reads the file by itself, independently of
        // the view made below.
        auto image = Exiv2::ImageFactory::open(entry.path().string());
        image->readMetadata();
        const ExifView view = readMetadata(entry.path().string());
        Entries exif, expectedExif;
        for (const auto& datum : ExifViewAccess::exifData(view)) exif.emplace_back(datum.key(), datum.typeId(), datum.toString());
        for (const auto& datum : image->exifData())
            expectedExif.emplace_back(datum.key(), datum.typeId(), datum.toString());
        // The lists are compared in order, so an entry that is present but moved also fails.
        EXPECT_EQ(exif, expectedExif);
        EXPECT_EQ(entriesOf(ExifViewAccess::xmpData(view)), entriesOf(image->xmpData()));
        EXPECT_FALSE(ExifViewAccess::isTiff(view));
    }
}
