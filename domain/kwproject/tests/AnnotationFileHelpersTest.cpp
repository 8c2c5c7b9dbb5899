#include "kwproject/helpers/AnnotationFileHelpers.h"

#include "ProjectDataFolder.h"
#include "kwproject/models/AnnotationItem.h"
#include "testing/Command.h"
#include "testing/LogCapture.h"
#include "testing/SharedData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using AnnotationFileHelpers::CreationStatus;

namespace {
using GeotaggedImageTest = ProjectDataFolderTest;

QUrl url(const std::filesystem::path& path) { return QUrl::fromLocalFile(QString::fromStdString(path.string())); }
} // namespace

TEST_F(GeotaggedImageTest, PhotographsBecomePointAnnotationsAtTheirGpsPositions)
{
    TILLORA_REQUIRE_SHARED_DATA(photos, "brighton_beach");
    auto result = AnnotationFileHelpers::createAnnotationFromGeotaggedImage(url(photos / "DJI_0019.JPG"),
                                                                            QColor("#40c4ff"), nullptr);
    ASSERT_EQ(result.status, CreationStatus::CREATED);
    std::unique_ptr<EditableAnnotationItem> item(result.item);
    EXPECT_EQ(item->displayName(), "DJI_0019");
    EXPECT_EQ(item->color().name(), "#40c4ff");
    ASSERT_NE(item->geometry(), nullptr);
    EXPECT_EQ(item->geometry()->type(), application::GeometryType::POINT);
    EXPECT_EQ(item->geometry()->visualType(), geometry::VisualGeometryType::ANNOTATION);
    EXPECT_EQ(item->geometry()->sizeInMetric(), 0.0);
    // exiftool -n: 46.8426906666667, -91.9944272777778
    EXPECT_NEAR(item->location().latitude(), 46.8426906666667, 1e-9);
    EXPECT_NEAR(item->location().longitude(), -91.9944272777778, 1e-9);
    ASSERT_EQ(item->numberOfAttachments(), 1);
    EXPECT_TRUE(item->attachmentModel()->canShowAttachment(0));
    EXPECT_TRUE(QFile::exists(data + item->attachmentModel()->attachments().first().filePath));

    // The whole flight: 18 photos, all in the area of the first.
    int made = 0;
    for (const auto& entry : std::filesystem::directory_iterator(photos)) {
        if (entry.path().extension() != ".JPG") {
            continue;
        }
        auto each = AnnotationFileHelpers::createAnnotationFromGeotaggedImage(url(entry.path()), Qt::red, nullptr);
        std::unique_ptr<EditableAnnotationItem> owned(each.item);
        ASSERT_EQ(each.status, CreationStatus::CREATED) << entry.path();
        EXPECT_LT(owned->location().distanceTo(item->location()), 500.0);
        ++made;
    }
    EXPECT_EQ(made, 18);
}

TEST_F(GeotaggedImageTest, NamesStopAtTheFirstDotAndFilesWithoutPositionsAreSkipped)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0019.JPG");
    const QString copy = dir.path() + "/north gate.v2.JPG";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(photo.string()), copy));
    auto result = AnnotationFileHelpers::createAnnotationFromGeotaggedImage(QUrl::fromLocalFile(copy), Qt::red, nullptr);
    std::unique_ptr<EditableAnnotationItem> item(result.item);
    ASSERT_EQ(result.status, CreationStatus::CREATED);
    EXPECT_EQ(item->displayName(), "north gate");

    QFile text(dir.path() + "/notes.jpg");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    const auto skipped =
        AnnotationFileHelpers::createAnnotationFromGeotaggedImage(QUrl::fromLocalFile(text.fileName()), Qt::red, nullptr);
    EXPECT_EQ(skipped.status, CreationStatus::SKIPPED);
    EXPECT_EQ(skipped.item, nullptr);
}

// A skipped file leaves one NOTICE line, which the default threshold keeps: a photograph tagged
// within a degree of (0, 0) has no usable position, a file that is no image has no metadata.
TEST_F(GeotaggedImageTest, SkippedFilesAreNamedAtNotice)
{
    TILLORA_REQUIRE_SHARED_DATA(photo, "brighton_beach/DJI_0019.JPG");
    if (!tillora::testing::hasCommand("exiftool"))
        GTEST_SKIP() << "exiftool is not installed";
    const QString nearNull = dir.path() + "/near null.JPG";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(photo.string()), nearNull));
    ASSERT_TRUE(tillora::testing::runCommandChecked("exiftool -q -overwrite_original -GPSLatitude=0.5 -GPSLatitudeRef=N "
                                                    "-GPSLongitude=0.5 -GPSLongitudeRef=E '" +
                                                    nearNull.toStdString() + "'"));
    const QString text = dir.path() + "/notes.jpg";
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    const struct {
        QString path;
        std::string line;
    } cases[] = {
        {nearNull, "NOTICE: AnnotationFileHelper: No GPS data found in file '" + nearNull.toStdString() + "'\n"},
        {text, "NOTICE: Could not load metadata from file '" + text.toStdString() + "'\n"},
    };
    for (const auto& c : cases) {
        tillora::testing::LogCapture log(corv::log::Notice);
        const auto skipped =
            AnnotationFileHelpers::createAnnotationFromGeotaggedImage(QUrl::fromLocalFile(c.path), Qt::red, nullptr);
        EXPECT_EQ(skipped.status, CreationStatus::SKIPPED) << c.line;
        EXPECT_EQ(skipped.item, nullptr);
        EXPECT_TRUE(log.contains(c.line)) << log.text();
    }
}
