/*
 * Follows one image source as it publishes its picture through a provider under changing ids. Each
 * new id retires the one before, so a view that follows the URL fetches fresh pixels, while
 * requests for retired or unknown ids get a null image.
 */
#include "DisplayTestSupport.h"

#include "kwimage/ShaderTextureImageProvider.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using corv::image::ShaderTextureImageProvider;
using corv::image::ShaderTextureImageSource;

namespace {

// The provider expects only the id, the part after the last slash.
QString idOf(const QString& url)
{
    return url.section('/', -1);
}

} // namespace

TEST(ShaderTextureImageSource, RepublishesUnderFreshIds)
{
    ShaderTextureImageProvider provider("didar_adar_image_provider");
    auto image = std::make_shared<QImage>(2, 2, QImage::Format_ARGB32);
    image->fill(Qt::red);
    ShaderTextureImageSource source(&provider, image);
    QSize size;
    const QString first = source.url();
    EXPECT_TRUE(first.startsWith("image://didar_adar_image_provider/"));
    EXPECT_FALSE(provider.requestImage(idOf(first), &size, {}).isNull());
    EXPECT_EQ(size, QSize(2, 2));

    QSignalSpy urls(&source, &ShaderTextureImageSource::urlChanged);
    source.setImage(image);
    source.setImage(image);
    QThread::msleep(30);
    display_testing::waitFor([&] { return urls.count() > 0; }, 1000);
    // The condition is never true, so this waits out the time in which a second, uncoalesced
    // signal would arrive.
    display_testing::waitFor([] { return false; }, 60);
    EXPECT_EQ(urls.count(), 1); // coalesced

    const QString before = source.url();
    // Unlike setImage, refresh publishes before it returns, so no wait is needed.
    source.refresh();
    EXPECT_EQ(urls.count(), 2);
    EXPECT_TRUE(provider.requestImage(idOf(before), &size, {}).isNull());
    EXPECT_FALSE(provider.requestImage(idOf(source.url()), &size, {}).isNull());
    EXPECT_TRUE(provider.requestImage("unknown", &size, {}).isNull());
}
