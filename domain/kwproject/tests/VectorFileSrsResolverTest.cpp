/*
 * Checks how a vector file that names no coordinate system is given one. A shapefile loses its
 * .prj, the resolver reports that no system is known, and urlWithWgs84() writes a virtual file
 * into the temporary folder that points at the source and declares WGS 84. That file takes the
 * source's base name, so sources of the same name share it, and in the first test it is gone once
 * its resolver is. A source that cannot be read, or whose name XML cannot hold, gives an empty url
 * instead.
 */
#include "kwproject/helpers/VectorFileSrsResolver.h"

#include "core/ApplicationPaths.h"
#include "geometryio/ShapeFileWrapper.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

using kwproject::VectorFileSrsResolver;

namespace {
// A shapefile of the two North Rhine-Westphalian fields without its projection file, named with
// characters that must be escaped in XML.
std::string shapefileWithoutPrj(const tillora::testing::TempDir& temp, const std::filesystem::path& source)
{
    const std::string path = (temp.path() / "Fields & <Crops>.shp").string();
    // The source fields are written anew as a shapefile; an empty path tells the caller that this
    // failed.
    if (!corv::geometryio::writeShapeFile(path, corv::geometryio::readVectorFile(source.string())))
        return {};
    // The .prj is the part of a shapefile that holds its coordinate system, so without it the
    // coordinates remain but their meaning is open.
    QFile::remove(QString::fromStdString((temp.path() / "Fields & <Crops>.prj").string()));
    return path;
}
} // namespace

TEST(VectorFileSrsResolverTest, ShapefileWithoutProjectionIsReadThroughAWgs84VirtualFile)
{
    TILLORA_REQUIRE_SHARED_DATA(source, "fiboa_fields/de_nrw_example.geojson");
    tillora::testing::TempDir temp;
    const std::string shapefile = shapefileWithoutPrj(temp, source);
    ASSERT_FALSE(shapefile.empty());

    QString vrtPath;
    {
        // The inner scope ends the resolver's life before the last check, which expects the
        // virtual file to be gone with it.
        VectorFileSrsResolver resolver(QUrl::fromLocalFile(QString::fromStdString(shapefile)));
        EXPECT_FALSE(resolver.hasSrs());
        const QUrl vrt = resolver.urlWithWgs84();
        ASSERT_TRUE(vrt.isLocalFile());
        vrtPath = vrt.toLocalFile();
        // The file name keeps & and < as they are; only the text inside the file needs them
        // escaped.
        EXPECT_EQ(vrtPath, ApplicationPaths::tempPath() + QStringLiteral("Fields & <Crops>.vrt"));

        GDALAllRegister();
        // Declared after the resolver and so destroyed before it: the dataset is closed by the
        // time the virtual file is removed.
        std::unique_ptr<GDALDataset> dataset(static_cast<GDALDataset*>(
            GDALOpenEx(vrtPath.toUtf8().constData(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr)));
        ASSERT_TRUE(dataset);
        OGRLayer* layer = dataset->GetLayer(0);
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->GetFeatureCount(), 2);
        ASSERT_TRUE(layer->GetSpatialRef());
        EXPECT_STREQ(layer->GetSpatialRef()->GetAuthorityCode(nullptr), "4326");

        // The program's own vector reader opens it (it refuses virtual files from elsewhere).
        const auto fields = corv::geometryio::readVectorFile(vrtPath.toStdString());
        ASSERT_EQ(fields.size(), 2u);

        // ogrinfo, when installed, reads the same file.
        const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
        if (!ogrinfo.isEmpty()) {
            QProcess process;
            process.start(ogrinfo, {QStringLiteral("-so"), QStringLiteral("-al"), vrtPath});
            ASSERT_TRUE(process.waitForFinished(30000));
            const QString output = QString::fromUtf8(process.readAllStandardOutput());
            EXPECT_TRUE(output.contains(QStringLiteral("Feature Count: 2"))) << output.toStdString();
            // Either form will do, the EPSG code or the name of the system, since ogrinfo's
            // wording may vary.
            EXPECT_TRUE(output.contains(QStringLiteral("EPSG\",4326")) || output.contains(QStringLiteral("WGS 84")));
        }
    }
    EXPECT_FALSE(QFile::exists(vrtPath));
}

// A name with a character XML cannot hold (a control character) gives no virtual file, instead of
// one that no reader can open.
TEST(VectorFileSrsResolverTest, NameThatXmlCannotHoldGivesNoVirtualFile)
{
    TILLORA_REQUIRE_SHARED_DATA(source, "fiboa_fields/de_nrw_example.geojson");
    tillora::testing::TempDir temp;
    // The hex escape ends at the dot, which is no hex digit, so the name holds the single
    // character 1 after "Field".
    const std::string path = (temp.path() / "Field\x01.shp").string();
    ASSERT_TRUE(corv::geometryio::writeShapeFile(path, corv::geometryio::readVectorFile(source.string())));
    QFile::remove(QString::fromStdString((temp.path() / "Field\x01.prj").string()));
    VectorFileSrsResolver resolver(QUrl::fromLocalFile(QString::fromStdString(path)));
    // With a coordinate system still found, the case to be tested has not come about.
    if (resolver.hasSrs())
        GTEST_SKIP() << "the shapefile could not be written without its projection";
    EXPECT_TRUE(resolver.urlWithWgs84().isEmpty());
}

// The opposite case: the GeoJSON source and a shapefile written as a zip both bring their
// coordinate system along.
TEST(VectorFileSrsResolverTest, ZippedShapefileAndFilesWithCoordinateSystems)
{
    TILLORA_REQUIRE_SHARED_DATA(source, "fiboa_fields/de_nrw_example.geojson");
    VectorFileSrsResolver geojson(QUrl::fromLocalFile(QString::fromStdString(source.string())));
    EXPECT_TRUE(geojson.hasSrs());

    tillora::testing::TempDir temp;
    const std::string zipped = (temp.path() / "fields.zip").string();
    ASSERT_TRUE(corv::geometryio::writeShapeFile(zipped, corv::geometryio::readVectorFile(source.string())));
    VectorFileSrsResolver zip(QUrl::fromLocalFile(QString::fromStdString(zipped)));
    EXPECT_TRUE(zip.hasSrs());
    // Its first layer was found: a WGS 84 file can be made for it.
    EXPECT_FALSE(zip.urlWithWgs84().isEmpty());
}

TEST(VectorFileSrsResolverTest, UnreadableFileGoesToTheReaderWithoutAQuestion)
{
    tillora::testing::TempDir temp;
    const std::string path = (temp.path() / "broken.shp").string();
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a shapefile");
    // Closed first, so that the resolver meets the bytes on disk and not an empty file.
    file.close();
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
    auto resolver = std::make_shared<VectorFileSrsResolver>(url);
    EXPECT_FALSE(resolver->hasSrs());
    // No layer was found: no WGS 84 file can be made for it.
    EXPECT_TRUE(resolver->urlWithWgs84().isEmpty());
    // No question about WGS 84: the file goes to the reader as it is, which then names it.
    QList<QUrl> read;
    // The choice is handed over through the callback. The list is checked right after the call, so
    // the callback has to run before resolveSrs returns, and exactly once.
    kwproject::resolveSrs(resolver, url, [&read](const QUrl& chosen) { read << chosen; });
    EXPECT_EQ(read, QList<QUrl>({url}));
}

TEST(VectorFileSrsResolverTest, FilesWithTheSameBaseNameShareOneVirtualFile)
{
    TILLORA_REQUIRE_SHARED_DATA(source, "fiboa_fields/de_nrw_example.geojson");
    tillora::testing::TempDir first;
    tillora::testing::TempDir second;
    const std::string one = shapefileWithoutPrj(first, source);
    const std::string two = shapefileWithoutPrj(second, source);
    ASSERT_FALSE(one.empty());
    ASSERT_FALSE(two.empty());
    // Both resolvers stay alive to the end, so neither takes the shared file away before it is
    // read.
    VectorFileSrsResolver earlier(QUrl::fromLocalFile(QString::fromStdString(one)));
    VectorFileSrsResolver later(QUrl::fromLocalFile(QString::fromStdString(two)));
    const QUrl earlierUrl = earlier.urlWithWgs84();
    const QUrl laterUrl = later.urlWithWgs84();
    // Two empty urls would be equal too, so the comparison needs this first.
    ASSERT_FALSE(earlierUrl.isEmpty());
    EXPECT_EQ(earlierUrl, laterUrl);
    // The later one overwrote the file: it now names the second source.
    QFile file(laterUrl.toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The two sources differ only in their folders, so the whole path is looked for, escaped as it
    // stands in the XML.
    EXPECT_TRUE(text.contains(QString::fromStdString(two).toHtmlEscaped()));
    EXPECT_TRUE(text.startsWith(QStringLiteral("<OGRVRTDataSource><OGRVRTLayer name=\""))) << text.toStdString();
}
