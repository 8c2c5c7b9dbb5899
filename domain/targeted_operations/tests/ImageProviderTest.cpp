#include "targeted_operations/services/OperationModule.h"

#include "targeted_operations/entities/OperationLayer.h"

#include "kwproject/services/project/LayerService.h"

#include <gtest/gtest.h>

#include <memory>

using tops::services::ShaderTextureImageProvider;

namespace {

// A 100 x 100 image whose pixel (x, y) holds x + y (modulo 256).
std::shared_ptr<QImage> gradient()
{
    auto image = std::make_shared<QImage>(100, 100, QImage::Format_Grayscale8);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            image->scanLine(y)[x] = static_cast<uchar>((x + y) % 256);
    return image;
}

TEST(ImageProviderTest, CutOutsFollowTheSizeRule)
{
    ShaderTextureImageProvider provider(QString::fromLatin1(ShaderTextureImageProvider::mainProviderName));
    provider.insertImage(QStringLiteral("key"), gradient());
    const struct {
        const char* id;
        QSize requested;
        QSize expected;
    } cases[] = {
        {"key/0/0/9/9/5/5", {}, {5, 5}},           // smaller in both: squeezed
        {"key/0/0/9/9/20/5", {}, {10, 10}},        // larger in one, smaller in the other: unchanged
        {"key/0/0/9/9/20/20", {}, {20, 20}},       // larger in both: grown
        {"key/0/0/9/9/10/20", {}, {10, 10}},       // equal in one direction: unchanged
        {"key/0/0/9/9/-1/-1", {}, {10, 10}},       // invalid size: no scaling
        {"key/0/0/9/9/1/0", {}, {0, 0}},           // no rows: smaller in both, squeezed to nothing
        {"key/0/0/9/9/0/0", {}, {0, 0}},
        {"key/0/0/9/9/0/20", {}, {10, 10}},        // smaller in one, larger in the other: unchanged
        {"key/9/9/0/0/5/5", {}, {100, 100}},       // invalid rectangle: whole image at the requested size
        {"key", {50, 50}, {50, 50}},               // whole image, requested size
        {"key", {}, {100, 100}},
        {"key/0/0/9/9/5/5/extra", {}, {5, 5}},     // parts after the seventh are ignored
    };
    for (const auto& c : cases) {
        QSize size;
        const QImage image = provider.requestImage(QString::fromLatin1(c.id), &size, c.requested);
        EXPECT_EQ(image.size(), c.expected) << c.id;
        EXPECT_EQ(size, image.size()) << c.id;
    }
}

TEST(ImageProviderTest, NearestPixelScalingNeverBlendsZoneValues)
{
    ShaderTextureImageProvider provider(QStringLiteral("tops_image_provider"));
    auto image = std::make_shared<QImage>(4, 4, QImage::Format_Grayscale8);
    image->fill(1);
    image->scanLine(0)[0] = 7;
    provider.insertImage(QStringLiteral("zones"), image);
    const QImage grown = provider.requestImage(QStringLiteral("zones/0/0/1/1/8/8"), nullptr, {});
    ASSERT_EQ(grown.size(), QSize(8, 8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const int v = grown.constScanLine(y)[x];
            EXPECT_TRUE(v == 1 || v == 7) << x << "," << y << ": " << v;
        }
    EXPECT_EQ(grown.constScanLine(0)[0], 7);
    EXPECT_EQ(grown.constScanLine(7)[7], 1);
}

TEST(ImageProviderTest, UnknownKeysGiveANullImageAndLeaveTheSize)
{
    ShaderTextureImageProvider provider(QStringLiteral("tops_image_provider"));
    QSize size(3, 3);
    EXPECT_TRUE(provider.requestImage(QStringLiteral("missing"), &size, {}).isNull());
    EXPECT_EQ(size, QSize(3, 3));
    provider.insertImage(QStringLiteral("key"), gradient());
    // Four parts: looked up whole as a key, which nothing was published under.
    EXPECT_TRUE(provider.requestImage(QStringLiteral("key/0/0/9"), &size, {}).isNull());
    provider.insertImage(QStringLiteral("empty"), nullptr);
    EXPECT_TRUE(provider.requestImage(QStringLiteral("empty"), &size, {}).isNull());
    EXPECT_EQ(size, QSize(3, 3));
}

TEST(OperationModuleTest, RegistersTheOperationLayerFactory)
{
    operation::OperationModule module;
    auto record = std::make_unique<data::storage::Layer>();
    record->setLayerType(static_cast<int>(application::LayerType::TARGETED_OPERATION));
    record->setImageType(static_cast<int>(application::ImageLayerType::EMPTY));
    // An empty record without georeference: the operation factory refuses it (a plain image layer
    // factory would build a layer).
    const auto result = LayerService::instance().createLayer(QStringLiteral("/nonexistent/"), *record, nullptr);
    EXPECT_EQ(result.layer, nullptr);
}

// The module made at start-up registers the shared enumerations under their qualified names, by
// which queued signals and stored variants find them.
TEST(OperationModuleTest, RegistersTheSharedEnumerationsByTheirQualifiedNames)
{
    operation::OperationModule module;
    for (const char* name : {"tops::common::CreateOperationPageState", "tops::common::OperationFillingType",
                             "tops::common::ToolbarAction", "tops::common::PrescriptionUnit",
                             "tops::common::ExportFormat", "tops::common::ExportTarget",
                             "tops::common::ExportPageState"})
        EXPECT_TRUE(QMetaType::fromName(name).isValid()) << name;
}

} // namespace
