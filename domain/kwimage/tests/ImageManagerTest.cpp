/*
 * Checks how images travel from the manager that owns them, through an id placed in a URL, to the
 * provider that answers requests for them. One group of tests works on in-memory images alone,
 * while another loads real rasters and covers ownership, the thread of destruction and the
 * information read from the file. Tests on real rasters ask for shared data first. Signals and
 * thread records serve as evidence where a return value would not show what happened.
 */
#include "kwimage/ImageManager.h"
#include "kwimage/ImageProvider.h"
#include "kwimage/ImageUrls.h"

#include "imageio/FilledCells.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

namespace {

QImage filled(QRgb colour)
{
    // Width and height differ on purpose, so a provider that swapped them would fail the QSize(4,
    // 3) check.
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(ImageUrls, ToggleTheTrailingQuestionMark)
{
    const auto id = QUuid::createUuid();
    const QString url = imageurls::imageUrl(id);
    EXPECT_EQ(url, "image://imageProvider/" + id.toString(QUuid::WithoutBraces));
    // The second argument is the URL shown now. An empty one gives the plain URL, the plain one
    // gains "?", and the one with "?" loses it again, so two successive URLs for an id always
    // differ and a QML Image, which caches by URL, loads the new pixels.
    EXPECT_EQ(imageurls::nextImageUrl(id, ""), url);
    EXPECT_EQ(imageurls::nextImageUrl(id, url), url + "?");
    EXPECT_EQ(imageurls::nextImageUrl(id, url + "?"), url);
    EXPECT_EQ(imageurls::imageUrl(QUuid()), "image://imageProvider/");
}

TEST(ImageProvider, ServesTheManagersImagesAndNothingOnceItIsGone)
{
    auto manager = std::make_shared<ImageManager>();
    const auto id = QUuid::createUuid();
    manager->addQImage(id, filled(qRgb(1, 2, 3)));
    ImageProvider provider;
    QSize size;
    EXPECT_TRUE(provider.requestImage(id.toString(QUuid::WithoutBraces), &size, {}).isNull()); // no manager yet
    provider.setImageManager(manager);
    const auto text = id.toString(QUuid::WithoutBraces);
    // Both spellings have to reach the same image, because the toggled URL hands its question mark
    // on to the provider as part of the id.
    for (const QString& request : {text, text + "?"}) {
        const QImage image = provider.requestImage(request, &size, QSize(1, 1));
        ASSERT_FALSE(image.isNull()) << request.toStdString();
        EXPECT_EQ(size, QSize(4, 3)); // the requested size is ignored
        EXPECT_EQ(image.pixel(0, 0), qRgb(1, 2, 3));
    }
    EXPECT_TRUE(provider.requestImage(QUuid::createUuid().toString(QUuid::WithoutBraces), &size, {}).isNull());
    // This drops the test's only reference. A provider that shared ownership would keep the
    // manager alive and still serve the image.
    manager.reset(); // the project closed
    EXPECT_TRUE(provider.requestImage(text, &size, {}).isNull());
}

TEST(ImageManager, QImagesAndColourConversionImages)
{
    ImageManager manager;
    QSignalSpy removed(&manager, &ImageManager::qImageIdRemoved);
    const auto layer = QUuid::createUuid(), shader = QUuid::createUuid(), other = QUuid::createUuid();
    EXPECT_TRUE(manager.qImage(layer).isNull());
    manager.addQImage(layer, filled(qRgb(9, 9, 9)));
    manager.addColorConversionShaderImage(shader, filled(qRgb(5, 0, 0)), layer);
    EXPECT_EQ(manager.colorConversionShaderImageId(layer), shader);
    // With true, the image derived from the layer survives, and so does its link to the layer:
    // after the layer is added again, the plain removal below takes the shader image along.
    EXPECT_TRUE(manager.removeQImage(layer, true));
    EXPECT_TRUE(manager.hasQImage(shader)); // kept on request
    manager.addQImage(layer, filled(qRgb(9, 9, 9)));
    EXPECT_TRUE(manager.removeQImage(layer));
    EXPECT_FALSE(manager.hasQImage(shader));
    EXPECT_TRUE(manager.colorConversionShaderImageId(layer).isNull());
    // One signal for each of the two removeQImage calls; the shader image that went with the
    // second adds none.
    EXPECT_EQ(removed.count(), 2);

    removed.clear();
    manager.addQImage(layer, filled(0));
    manager.addQImage(other, filled(0));
    // Three ids go in, but the unknown one is passed over without a signal, which leaves two.
    manager.removeQImages({layer, other, QUuid::createUuid()});
    EXPECT_EQ(removed.count(), 2);
}

TEST(ImageManager, GeoTiffImagesStayWhileShared)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageManager manager;
    const auto id = QUuid::createUuid();
    // A failed load must leave no entry behind, so the removal that follows reports false.
    EXPECT_FALSE(manager.addGeoTiffImage(id, "/nonexistent.tif"));
    EXPECT_FALSE(manager.hasGeoTiffImage(id));
    EXPECT_FALSE(manager.removeGeoTiffImage(id));
    ASSERT_TRUE(manager.addGeoTiffImage(id, QString::fromStdString(ortho.string())));
    auto held = manager.geoTiffImage(id);
    // True here does not mean the image is gone: while another shared pointer holds it, the
    // manager keeps its entry, and the removal has to be repeated after the holder lets go.
    EXPECT_TRUE(manager.removeGeoTiffImage(id));
    EXPECT_TRUE(manager.hasGeoTiffImage(id)); // a layer still holds it
    held.reset();
    EXPECT_TRUE(manager.removeGeoTiffImage(id));
    EXPECT_FALSE(manager.hasGeoTiffImage(id));
}

// A task on a pool thread that replaces or removes a layer's image leaves the old image to be
// destroyed on the application's thread, which delivers its events.
TEST(ImageManager, ImagesLetGoOnAPoolThreadAreDestroyedOnTheirOwn)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    const QString path = QString::fromStdString(ortho.string());
    ImageManager manager;
    const auto replacedId = QUuid::createUuid(), removedId = QUuid::createUuid();
    ASSERT_TRUE(manager.addGeoTiffImage(replacedId, path));
    ASSERT_TRUE(manager.addGeoTiffImage(removedId, path));
    QThread* const home = QThread::currentThread();
    std::map<QString, QThread*> destroyedOn;
    const auto watch = [&](const QUuid& id, const QString& name) {
        // The shared pointer is a temporary, so watching does not prolong the image's life. The
        // connection has no context object, so the lambda runs directly on whichever thread
        // destroys the image, which is the fact to record; a context object could move the call to
        // its own thread and hide a wrong one.
        QObject::connect(manager.geoTiffImage(id).get(), &QObject::destroyed, [&destroyedOn, name] {
            destroyedOn[name] = QThread::currentThread();
        });
    };
    watch(replacedId, "replaced");
    watch(removedId, "removed");
    QThreadPool::globalInstance()->start([&] {
        manager.addGeoTiffImage(replacedId, path);
        manager.removeGeoTiffImage(removedId);
    });
    QThreadPool::globalInstance()->waitForDone();
    // No event loop runs inside a test, so the pending destruction needs events processed by hand.
    // The limit of 100 rounds turns an image that is never destroyed into a failed assertion
    // instead of a hang.
    for (int i = 0; i < 100 && destroyedOn.size() < 2; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(destroyedOn.size(), 2u);
    EXPECT_EQ(destroyedOn["replaced"], home);
    EXPECT_EQ(destroyedOn["removed"], home);
    EXPECT_TRUE(manager.hasGeoTiffImage(replacedId));
    EXPECT_FALSE(manager.hasGeoTiffImage(removedId));
}

TEST(ImageManager, ImageInformation)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    ImageManager manager;
    const auto none = manager.imageInformation(QUuid::createUuid());
    // An unknown id gives a recognisable blank: EPSG -1 and an invalid size.
    EXPECT_EQ(none.epsg, -1);
    EXPECT_FALSE(none.dimensions.isValid());
    const auto id = QUuid::createUuid();
    ASSERT_TRUE(manager.addGeoTiffImage(id, QString::fromStdString(ortho.string())));
    const auto info = manager.imageInformation(id);
    EXPECT_EQ(info.dimensions, QSize(212, 212));
    EXPECT_EQ(info.epsg, 32615); // gdalinfo: ID["EPSG",32615]
    EXPECT_EQ(info.dataType, "UInt8");
    EXPECT_NEAR(info.gsd, 0.5002, 1e-3);
    EXPECT_EQ(info.fileSizeBytes, static_cast<qint64>(std::filesystem::file_size(ortho)));
    EXPECT_EQ(info.bandNameList.size(), 4);
}

// A surface model whose file marks the cells filled from the ground model tells the shares in its
// information; one without the marks tells nothing of them.
TEST(ImageManager, ASurfaceModelsInformationTellsWhatThePhotosMeasured)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    tillora::testing::TempDir folder;
    const auto plain = folder / "plain.tif", marked = folder / "marked.tif";
    // Marking writes into the raster, so the test works on copies and leaves the shared file as it
    // was.
    std::filesystem::copy_file(dsm, plain);
    std::filesystem::copy_file(dsm, marked);
    // copy_file carries the permissions over, so a read-only original would give a copy that
    // cannot be marked.
    std::filesystem::permissions(marked, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    // The western 100 of the 559 columns measured (origin 296605.64, 3.4 cm cells).
    const auto shares = corv::imageio::markFilledCells(
        marked.string(), [](double x, double) { return x < 296605.64 + 100 * 0.034; }, "the ground plane");
    ASSERT_TRUE(shares.known());
    ImageManager manager;
    const auto plainId = QUuid::createUuid(), markedId = QUuid::createUuid();
    ASSERT_TRUE(manager.addGeoTiffImage(plainId, QString::fromStdString(plain.string())));
    ASSERT_TRUE(manager.addGeoTiffImage(markedId, QString::fromStdString(marked.string())));
    EXPECT_EQ(manager.imageInformation(plainId).surfaceModelShares, QString());
    const QString told = manager.imageInformation(markedId).surfaceModelShares;
    EXPECT_EQ(told, QString::fromStdString(corv::imageio::describeShares(shares)));
    // The text starts with a whole percentage, so a share of 17.6 would read as 18.
    EXPECT_TRUE(told.startsWith(QString::number(std::lround(shares.measuredPercent())) + " % measured by the photos"))
        << told.toStdString();
}
