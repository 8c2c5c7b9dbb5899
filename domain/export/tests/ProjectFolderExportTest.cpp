// A project folder written from a storage tree: layout, unsafe names and paths, cancel.
#include "export/project/ProjectFolderExport.h"

#include "testing/LogCapture.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>

using tillora::testing::TempDir;

namespace {

QString q(const std::filesystem::path& p)
{
    return QString::fromStdString(p.string());
}

} // namespace

TEST(ProjectFolderExport, LayoutUnsafePathsAndCancel)
{
    TempDir dir;
    dir.writeFile("storage/p1/ortho.tif", std::string(200000, 'x'));
    dir.writeFile("storage/p1/items/a.geojson", "{}");
    dir.writeFile("storage/p1/snapshot.png", "png");
    dir.writeFile("secret.txt", "do not copy");
    const QString root = q(dir / "storage") + "/";
    // Three entries can be copied, one has no file, and two point outside the storage root. The
    // export is still expected to succeed, so the last three are passed over, not treated as
    // errors.
    projectExporter::ProjectFiles project{"Farm",
                                          {"p1/ortho.tif", "p1/items/a.geojson", "p1/snapshot.png", "p1/missing.tif",
                                           "../secret.txt", "/etc/passwd"},
                                          QJsonObject{{"name", "Farm"}}};
    QDir().mkpath(q(dir / "out"));
    ASSERT_EQ(projectExporter::exportProjectFiles(project, root, q(dir / "out"), ".kwf", {}),
              application::Result::SUCCESS);
    EXPECT_TRUE(QFile::exists(q(dir / "out/Farm/Farm.kwf")));
    EXPECT_EQ(QJsonDocument::fromJson([&] {
                  QFile f(q(dir / "out/Farm/Farm.kwf"));
                  f.open(QIODevice::ReadOnly);
                  return f.readAll();
              }())["name"].toString(),
              "Farm");
    EXPECT_EQ(QFileInfo(q(dir / "out/Farm/Data/p1/ortho.tif")).size(), 200000);
    EXPECT_TRUE(QFile::exists(q(dir / "out/Farm/Data/p1/items/a.geojson")));
    // The snapshot goes beside the document, while the other files keep their relative path below
    // Data.
    EXPECT_TRUE(QFile::exists(q(dir / "out/Farm/snapshot.png")));
    EXPECT_FALSE(QFile::exists(q(dir / "out/Farm/Data/p1/snapshot.png")));
    // From the storage root, "../secret.txt" leads to a file that does exist, so it is missing
    // here because its path was refused, not because there was nothing to copy.
    EXPECT_FALSE(QFile::exists(q(dir / "out/secret.txt")));
    EXPECT_FALSE(QFile::exists(q(dir / "out/Farm/secret.txt")));

    // A chosen folder whose text ends with the name receives the project directly.
    QDir().mkpath(q(dir / "MyFarm"));
    ASSERT_EQ(projectExporter::exportProjectFiles(project, root, q(dir / "MyFarm"), ".kwf", {}),
              application::Result::SUCCESS);
    // "MyFarm" only ends with "Farm", so the match is on the text and not on a whole folder name.
    EXPECT_TRUE(QFile::exists(q(dir / "MyFarm/Farm.kwf")));

    // A name that is not one plain component writes nothing.
    for (const char* bad : {"../Farm", "a/b", "..", ""}) {
        projectExporter::ProjectFiles evil = project;
        evil.name = bad;
        EXPECT_EQ(projectExporter::exportProjectFiles(evil, root, q(dir / "evil"), ".kwf", {}),
                  application::Result::FAILED)
            << bad;
    }
    // The folder was not made beforehand, so it may be absent or empty. Only content in it fails
    // the check.
    EXPECT_FALSE(QDir(q(dir / "evil")).exists() && !QDir(q(dir / "evil")).isEmpty());

    // Cancelling during the large file: CANCELLED, its partial copy gone, no document.
    QDir().mkpath(q(dir / "cancel"));
    EXPECT_EQ(projectExporter::exportProjectFiles(project, root, q(dir / "cancel"), ".kwf",
                                                  [] { return projectExporter::FileProgress([](float f) { return f < 0.05f; }); }),
              application::Result::CANCELLED);
    EXPECT_FALSE(QFile::exists(q(dir / "cancel/Farm/Data/p1/ortho.tif")));
    EXPECT_FALSE(QFile::exists(q(dir / "cancel/Farm/Farm.kwf")));
}

// A regular file stands at the chosen destination, so no folder can be created below it.
TEST(ProjectFolderExport, FolderThatCannotBeMadeIsLoggedAsAnError)
{
    TempDir dir;
    dir.writeFile("storage/p1/a.geojson", "{}");
    dir.writeFile("taken", "a file where the folder would go");
    const projectExporter::ProjectFiles project{"Farm", {"p1/a.geojson"}, QJsonObject{{"name", "Farm"}}};
    // Started before the export so that its messages are caught. At this level, finding the text
    // also proves that it was logged as an error.
    tillora::testing::LogCapture log(1); // errors only
    EXPECT_EQ(projectExporter::exportProjectFiles(project, q(dir / "storage") + "/", q(dir / "taken"), ".kwf", {}),
              application::Result::FAILED);
    EXPECT_TRUE(log.contains("Project Export Failed: could not create destination directory.\n")) << log.text();
}
