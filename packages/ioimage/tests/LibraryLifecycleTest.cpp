#include "ioimage/Library.h"
#include "ioimage/gdal/GdalSetup.h"
#include "ioimage/metadata/ExifView.h"

#include <gtest/gtest.h>

#include <gdal_priv.h>

using namespace kwarel::ioimage;

namespace {

bool prefixKnown(const char* prefix)
{
    try {
        return !Exiv2::XmpProperties::ns(prefix).empty();
    } catch (const Exiv2::AnyError&) {
        return false;
    }
}

// GDAL is set up while its drivers are registered.
bool gdalSetUp() { return GDALGetDriverCount() > 0; }

} // namespace

// The test program starts the library once; nested starts and stops only count.
TEST(LibraryLifecycle, SetUpOnceAndTearDownOnce)
{
    ASSERT_TRUE(gdalSetUp());
    initialize();
    EXPECT_TRUE(gdalSetUp());
    deinitialize();
    EXPECT_TRUE(gdalSetUp());
    for (const auto& ns : metadata::xmpNamespaces()) EXPECT_TRUE(prefixKnown(ns.prefix)) << ns.prefix;

    // The last stop removes our prefixes and stops GDAL; the next start brings both back.
    deinitialize();
    EXPECT_FALSE(gdalSetUp());
    for (const auto& ns : metadata::xmpNamespaces()) EXPECT_FALSE(prefixKnown(ns.prefix)) << ns.prefix;
    initialize();
    EXPECT_TRUE(gdalSetUp());
    EXPECT_NE(GetGDALDriverManager()->GetDriverByName("GTiff"), nullptr);
    for (const auto& ns : metadata::xmpNamespaces()) EXPECT_TRUE(prefixKnown(ns.prefix)) << ns.prefix;
    auto view = metadata::emptyMetadata();
    view.decodeXmpPacket(
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
        "<rdf:Description rdf:about=\"\" xmlns:MicaSense=\"http://micasense.com/MicaSense/1.0/\" "
        "MicaSense:CaptureId=\"abc\"/></rdf:RDF></x:xmpmeta>");
    EXPECT_EQ(view.get<std::string>("Xmp.MicaSense.CaptureId"), "abc");
}
