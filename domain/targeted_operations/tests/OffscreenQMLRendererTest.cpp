/*
 * Loads small QML files from a temporary folder into an offscreen renderer and checks single
 * pixels of the image it draws. Items loaded one after another are drawn together by one render
 * call, and load returns false for a file that yields no visual item.
 */
#include "targeted_operations/helpers/OffscreenQMLRenderer.h"

#include "testing/TempDir.h"

#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

using tops::helpers::OffscreenQMLRenderer;

namespace {

class OffscreenQMLRendererTest : public tillora::testing::TempDirTest {
protected:
    QString qmlFile(const std::string& name, const std::string& text)
    {
        return QUrl::fromLocalFile(QString::fromStdString(tempDir.writeFile(name, text).string())).toString();
    }
};

TEST_F(OffscreenQMLRendererTest, NothingLoadedGivesATransparentImage)
{
    OffscreenQMLRenderer renderer;
    const QImage image = renderer.render({40, 30}, 1.0F);
    ASSERT_EQ(image.size(), QSize(40, 30));
    EXPECT_EQ(qAlpha(image.pixel(20, 15)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}

TEST_F(OffscreenQMLRendererTest, ItemsAreDrawnFromTheCentreInLoadOrder)
{
    OffscreenQMLRenderer renderer;
    const QString square = qmlFile("Square.qml", "import QtQuick\nRectangle { property color fill: \"red\"; color: fill }\n");
    // The centre of the 40 x 40 image is (20, 20), so red covers 20 to 29 and blue 20 to 24 in
    // both directions. The file's own default is red, so the blue square also proves that passed
    // properties reach the item.
    ASSERT_TRUE(renderer.load(square, {10, 10}, {{"fill", QColor(Qt::red)}}));
    ASSERT_TRUE(renderer.load(square, {5, 5}, {{"fill", QColor(Qt::blue)}}));
    const QImage image = renderer.render({40, 40}, 1.0F).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(image.pixelColor(22, 22), QColor(Qt::blue)); // the second over the first
    EXPECT_EQ(image.pixelColor(27, 27), QColor(Qt::red));
    EXPECT_EQ(qAlpha(image.pixel(10, 10)), 0); // left of and above the centre: nothing
}

TEST_F(OffscreenQMLRendererTest, FilesThatGiveNoItemAreRefused)
{
    OffscreenQMLRenderer renderer;
    // This one is valid QML, but a QtObject cannot be drawn; the next two fail on syntax and on a
    // missing file.
    EXPECT_FALSE(renderer.load(qmlFile("Plain.qml", "import QtQml\nQtObject {}\n"), {10, 10}, {}));
    EXPECT_FALSE(renderer.load(qmlFile("Broken.qml", "import QtQuick\nRectangle { width: \n"), {10, 10}, {}));
    EXPECT_FALSE(renderer.load(QStringLiteral("file:///nonexistent/Missing.qml"), {10, 10}, {}));
}

} // namespace
