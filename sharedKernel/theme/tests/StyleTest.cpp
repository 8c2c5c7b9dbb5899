#include "style/Annotation.h"
#include "style/Fonts.h"
#include "style/Palette.h"

#include "testing/Command.h"
#include "testing/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {


// The program's fonts folder as the build fills it.
QString shippedFonts()
{
    return QStringLiteral(TILLORA_FONTS_DIR);
}

} // namespace

TEST(Style, PaletteAndFixedColours)
{
    EXPECT_EQ(DarkPalette::neutralDarkest(), QColor("#121212"));
    EXPECT_EQ(DarkPalette::selectionDark(), QColor("#38536D"));
    EXPECT_EQ(DarkPalette::dataHoverFuchsiaColor(), style::Boundary::color());
    EXPECT_EQ(style::TargetedOperation::boundaryColor(), QColor("#48EDDD"));
    EXPECT_EQ(style::TargetedOperation::emptyCellsColor(), QColor("#ff5252"));
    EXPECT_EQ(style::CursorShape::holdingMapItem(), Qt::ClosedHandCursor);
    EXPECT_EQ(style::annotation::defaultColor(), QColor("#40C4FF"));
}

TEST(Style, AnnotationColours)
{
    const QList<ColorItem*> items = style::annotation::Annotation::colorObjectsList();
    ASSERT_EQ(items.size(), 10);
    EXPECT_EQ(items.first()->colorNameTitleCase(), "Magenta");
    EXPECT_EQ(items.last()->colorNameTitleCase(), "Red");
    EXPECT_EQ(style::annotation::Annotation::colorList().at(5), QColor("#6fff4b"));
    EXPECT_EQ(style::annotation::findColorItem(QColor("#FF4081")), items.first());
    EXPECT_EQ(style::annotation::findColorItem(QColor("#123456")), nullptr);
    EXPECT_EQ(style::annotation::colorName(10), "");
    EXPECT_EQ(style::annotation::colorName(9), "Bright green");
}

TEST(Style, FontsAreFreshWithFallbacks)
{
    const QFont a = style::Fonts::light10();
    const QFont b = style::Fonts::light10();
    EXPECT_EQ(a, b);
    ASSERT_EQ(a.families().size(), 4);
    EXPECT_EQ(a.families().first(), "Roboto-Light");
    EXPECT_EQ(a.families().last(), "Noto Sans KR Light");
    EXPECT_EQ(style::Fonts::light12().weight(), 500);
    EXPECT_EQ(style::Fonts::bold14().weight(), 600);
    EXPECT_EQ(style::Fonts::boldUpper16().capitalization(), QFont::AllUppercase);
    EXPECT_EQ(style::Fonts::normal13().pixelSize(), 13);
    EXPECT_EQ(int(style::Fonts::normal13().styleStrategy()), 0x840);
    EXPECT_EQ(style::Fonts::regularFamilies().first(), "Roboto-Regular");
}

// With the shipped files loaded, the Roboto faces resolve by family and weight.
TEST(Style, ShippedFontsLoadAndResolve)
{
    tillora::testing::guiApplication();
    if (!QFile::exists(shippedFonts() + "/Roboto-Regular.ttf"))
        GTEST_SKIP() << "fonts-roboto-unhinted not installed";
    // fc-scan names the families the files declare.
    if (tillora::testing::hasCommand("fc-scan")) {
        const std::string light = tillora::testing::runCommand(
            "fc-scan --format '%{family}\\n' " + (shippedFonts() + "/Roboto-Light.ttf").toStdString());
        EXPECT_NE(light.find("Roboto Light"), std::string::npos) << light;
    }
    ASSERT_TRUE(StyleHelpers::loadFonts(shippedFonts()));
    EXPECT_TRUE(QFontDatabase::families().contains("Roboto"));
    EXPECT_EQ(QFontInfo(style::Fonts::light14()).family(), "Roboto Light");
    EXPECT_EQ(QFontInfo(style::Fonts::bold16()).family(), "Roboto");
    EXPECT_EQ(QFontInfo(style::Fonts::bold16()).weight(), 700);
    EXPECT_EQ(QFontInfo(style::Fonts::normal14()).weight(), 400);
}

TEST(Style, LoadingStopsAtTheFirstBadFile)
{
    tillora::testing::guiApplication();
    tillora::testing::TempDir dir;
    EXPECT_TRUE(StyleHelpers::loadFonts(QString::fromStdString(dir.path().string())));  // empty folder
    EXPECT_TRUE(StyleHelpers::loadFonts(QString::fromStdString((dir / "missing").string())));
    QFile readme(QString::fromStdString((dir / "README").string()));
    ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
    readme.write("not a font");
    readme.close();
    EXPECT_FALSE(StyleHelpers::loadFonts(QString::fromStdString(dir.path().string())));
}

// The language list names Chinese, Japanese and Korean in their own scripts: the interface falls
// back to a system font with those characters (a Debian dependency of the program), never to
// empty boxes.
TEST(Style, ChineseJapaneseAndKoreanNamesHaveAFontWithTheirCharacters)
{
    tillora::testing::guiApplication();
    const struct {
        QFontDatabase::WritingSystem system;
        QString name;
    } cases[] = {{QFontDatabase::SimplifiedChinese, QStringLiteral("中文")},
                 {QFontDatabase::Japanese, QStringLiteral("日本語")},
                 {QFontDatabase::Korean, QStringLiteral("한국어")}};
    for (const auto& c : cases) {
        const QStringList families = QFontDatabase::families(c.system);
        ASSERT_FALSE(families.isEmpty()) << c.name.toStdString();
        bool drawn = false;
        for (const QString& family : families) {
            const QFontMetrics metrics{QFont(family)};
            drawn = drawn || std::all_of(c.name.begin(), c.name.end(), [&](QChar ch) { return metrics.inFont(ch); });
        }
        EXPECT_TRUE(drawn) << c.name.toStdString();
    }
}
