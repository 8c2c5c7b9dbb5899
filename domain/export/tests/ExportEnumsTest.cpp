// The shared export value sets: their conversions and key texts.
#include "export/ExportEnums.h"

#include <gtest/gtest.h>

using namespace application::exports;

TEST(ExportEnums, ScaleDivisorExtensionAndPageSize)
{
    // The divisor applies to each side, so 25 percent means dividing by 4. A value outside the
    // enum falls back to 1, the full size.
    EXPECT_EQ(scaleDivisor(ImageScale::SCALE_25), 4.0);
    EXPECT_EQ(scaleDivisor(ImageScale::SCALE_50), 2.0);
    EXPECT_EQ(scaleDivisor(ImageScale::SCALE_100), 1.0);
    EXPECT_EQ(scaleDivisor(static_cast<ImageScale>(17)), 1.0);

    EXPECT_EQ(imageFormatExtension(ImageFormat::JPEG), FileExtensionHelper::Extension::JPG);
    EXPECT_EQ(imageFormatExtension(ImageFormat::PNG), FileExtensionHelper::Extension::PNG);
    // An unknown format falls back to PNG.
    EXPECT_EQ(imageFormatExtension(static_cast<ImageFormat>(5)), FileExtensionHelper::Extension::PNG);

    EXPECT_EQ(toPageSize(PaperSize::A4).id(), QPageSize::A4);
    EXPECT_EQ(toPageSize(PaperSize::Letter).id(), QPageSize::Letter);
    // The numeric values have to equal Qt's page size ids, so that a stored number means the same
    // paper in both enums.
    EXPECT_EQ(static_cast<int>(PaperSize::A4), int(QPageSize::A4));
    EXPECT_EQ(static_cast<int>(PaperSize::Letter), int(QPageSize::Letter));
}

TEST(ExportEnums, KeysAreTheAnalyticsTexts)
{
    EXPECT_EQ(keyOf(LayerExportType::BOTH), "BOTH");
    EXPECT_EQ(keyOf(OverviewsType::EMBEDDED), "EMBEDDED");
    EXPECT_EQ(keyOf(SnapshotExportType::FULL_MAP), "FULL_MAP");
    EXPECT_EQ(keyOf(ImageFormat::JPEG), "JPEG");
    // A number without an enumerator has no key, which gives an empty text.
    EXPECT_TRUE(keyOf(static_cast<ImageFormat>(9)).isEmpty());
    // The meta-types carry the qualified names and print their keys.
    EXPECT_STREQ(QMetaType::fromType<SnapshotLabelSize>().name(), "application::exports::SnapshotLabelSize");
    // Asking for the id registers the type, and the lookup by name on the next line depends on
    // that.
    EXPECT_NE(QMetaType::fromType<PaperSize>().id(), 0);
    EXPECT_NE(QMetaType::fromName("application::exports::PaperSize").id(), 0);
    QString printed;
    // The temporary QDebug writes its text out when it is destroyed at the end of the statement,
    // so `printed` can be read afterwards.
    QDebug(&printed) << LayerExportType::DATA;
    EXPECT_TRUE(printed.contains("DATA")) << printed.toStdString();
}
