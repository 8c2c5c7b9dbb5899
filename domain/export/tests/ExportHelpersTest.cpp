// Output paths, the project-named export folder and the safe base names of exported files.
#include "export/utils/ExportHelpers.h"
#include "src/utils/SafeFileComponent.h"

#include "core/FileService.h"

#include "testing/TempDir.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using FileKind = FileExtensionHelper::Extension;

TEST(ExportHelpers, BuildExportFilePath)
{
    // Taken from the helper rather than written out, so the last case holds whichever spelling of
    // the JPG suffix is the default.
    const QString jpg = FileExtensionHelper::defaultSuffix(FileKind::JPG);
    struct Case {
        QString base;
        FileKind kind;
        QString suffix;
        QString expected;
    };
    // A base that already ends in the extension does not get it twice, INVALID adds none, and "%"
    // and "#" stay as typed because the result is a file path and not a URL.
    const Case cases[] = {
        {"Field 1", FileKind::TIF, ".rgb", "/data/Exports/Farm A/Field 1.rgb.tif"},
        {"Ortho", FileKind::TIF, ".data", "/data/Exports/Farm A/Ortho.data.tif"},
        {"Ortho.tif", FileKind::TIF, "", "/data/Exports/Farm A/Ortho.tif"},
        {"Ortho", FileKind::INVALID, "", "/data/Exports/Farm A/Ortho"},
        {"Ortho", FileKind::PNG, ".legend", "/data/Exports/Farm A/Ortho.legend.png"},
        {"100% ndvi #2", FileKind::JPG, "", "/data/Exports/Farm A/100% ndvi #2." + jpg},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exportHelpers::buildExportFilePath("/data/Exports/Farm A", c.base, c.kind, c.suffix).toStdString(),
                  c.expected.toStdString());
}

TEST(ExportHelpers, DisplayNamesNeverLeaveTheExportFolder)
{
    // Parent folders, both kinds of slash, a drive prefix, a control character, trailing dots,
    // characters reserved on Windows, and names that are empty or blank.
    const QString names[] = {"../../etc/passwd", "..", ".", "a/b", "a\\b", "C:evil", "tab\there", "dots...",
                             "<>:\"|?*", "", "   "};
    for (const QString& name : names) {
        const QString component = exportHelpers::safeFileComponent(name);
        EXPECT_TRUE(fileService::isSingleSafeComponent(component)) << name.toStdString() << " -> "
                                                                   << component.toStdString();
        // The full path is checked as well, since buildExportFilePath receives the raw name and
        // has to clean it itself. Any separator that survived would change the parent folder.
        const QString path = exportHelpers::buildExportFilePath("/out", name, FileKind::TIF, ".rgb");
        EXPECT_EQ(QFileInfo(path).absolutePath(), "/out") << path.toStdString();
    }
    // Each slash becomes an underscore and the dots stay, so the former path is now one odd but
    // single file name. An ordinary name with spaces and brackets is left alone.
    EXPECT_EQ(exportHelpers::safeFileComponent("../../etc/passwd"), ".._.._etc_passwd");
    EXPECT_EQ(exportHelpers::safeFileComponent("Field 1 (north)"), "Field 1 (north)");
}

TEST(ExportHelpers, WithDefaultSuffix)
{
    EXPECT_EQ(exportHelpers::withDefaultSuffix("/tmp/a/field", FileKind::JPG),
              "/tmp/a/field." + FileExtensionHelper::defaultSuffix(FileKind::JPG));
    // The existing suffix is recognised regardless of case and keeps its capitals.
    EXPECT_EQ(exportHelpers::withDefaultSuffix("/tmp/a/field.JPG", FileKind::JPG), "/tmp/a/field.JPG");
    EXPECT_EQ(exportHelpers::withDefaultSuffix("/tmp/a/field", FileKind::INVALID), "/tmp/a/field");
}

TEST(ExportHelpers, PrepareExportFolder)
{
    tillora::testing::TempDir dir;
    const QString root = QString::fromStdString(dir.path().string());

    // Already named after the project: used as it is, nothing created.
    const QString farm = root + "/out/Farm";
    // The last part of the path is compared with the project name. On a match the path comes back
    // even though the folder does not exist, so creating it is left to a later step.
    EXPECT_EQ(exportHelpers::prepareExportFolder(farm, "Farm"), farm);
    EXPECT_FALSE(QFileInfo::exists(farm));

    EXPECT_EQ(exportHelpers::prepareExportFolder(root + "/out", "Farm"), farm);
    EXPECT_TRUE(QFileInfo(farm).isDir());
    // Asking again with the parent folder gives the same path; an existing project folder is no
    // error.
    EXPECT_EQ(exportHelpers::prepareExportFolder(root + "/out", "Farm"), farm); // reused

    // Case-sensitive comparison.
    EXPECT_EQ(exportHelpers::prepareExportFolder(root + "/out/farm", "Farm"), root + "/out/farm/Farm");

    // A project name that is not one component is refused.
    EXPECT_TRUE(exportHelpers::prepareExportFolder(root + "/out", "../escape").isEmpty());

    // Root ignores permission bits, so the refusal could not be observed when the tests run as
    // root.
    if (geteuid() != 0) {
        const QString locked = root + "/locked";
        QDir().mkpath(locked);
        // Read and search rights without write: the folder can be entered, but "Farm" cannot be
        // created in it.
        chmod(locked.toLocal8Bit().constData(), 0500);
        EXPECT_TRUE(exportHelpers::prepareExportFolder(locked, "Farm").isEmpty());
        chmod(locked.toLocal8Bit().constData(), 0700);
    }
}

TEST(ExportHelpers, UsageTermsAndImageLayerCast)
{
    EXPECT_FALSE(exportHelpers::requiresUsageTerms(nullptr));
    // A QObject that is no image layer is treated like null: it needs no terms and casts to
    // nullptr.
    QObject plain;
    EXPECT_FALSE(exportHelpers::requiresUsageTerms(&plain));
    EXPECT_EQ(exportHelpers::toImageLayer(&plain), nullptr);
    EXPECT_EQ(exportHelpers::toImageLayer(nullptr), nullptr);

    // When no terms are needed, the callback runs before the call returns, which is why the flag
    // can be checked right after it.
    bool ran = false;
    exportHelpers::runAfterTermsAccepted(false, [&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(ExportHelpers, GdalTranslateErrors)
{
    // EXPECT_THROW checks the type but gives no access to the exception, so the call is repeated
    // below to compare the message. This first call is the one that fails the test if nothing is
    // thrown.
    EXPECT_THROW(gdalTranslate("/nonexistent/in.tif", "/tmp/out.tif", nullptr), std::runtime_error);
    try {
        gdalTranslate("/nonexistent/in.tif", "/tmp/out.tif", nullptr);
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot open file /nonexistent/in.tif");
    }
}
