// A project folder written from a storage tree: layout, unsafe names and paths, cancel.
#include "export/project/ProjectFolderExport.h"

#include "testing/Command.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <algorithm>
#include <sstream>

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
    EXPECT_TRUE(QFile::exists(q(dir / "out/Farm/snapshot.png")));
    EXPECT_FALSE(QFile::exists(q(dir / "out/Farm/Data/p1/snapshot.png")));
    EXPECT_FALSE(QFile::exists(q(dir / "out/secret.txt")));
    EXPECT_FALSE(QFile::exists(q(dir / "out/Farm/secret.txt")));

    // A chosen folder whose text ends with the name receives the project directly.
    QDir().mkpath(q(dir / "MyFarm"));
    ASSERT_EQ(projectExporter::exportProjectFiles(project, root, q(dir / "MyFarm"), ".kwf", {}),
              application::Result::SUCCESS);
    EXPECT_TRUE(QFile::exists(q(dir / "MyFarm/Farm.kwf")));

    // A name that is not one plain component writes nothing.
    for (const char* bad : {"../Farm", "a/b", "..", ""}) {
        projectExporter::ProjectFiles evil = project;
        evil.name = bad;
        EXPECT_EQ(projectExporter::exportProjectFiles(evil, root, q(dir / "evil"), ".kwf", {}),
                  application::Result::FAILED)
            << bad;
    }
    EXPECT_FALSE(QDir(q(dir / "evil")).exists() && !QDir(q(dir / "evil")).isEmpty());

    // Cancelling during the large file: CANCELLED, its partial copy gone, no document.
    QDir().mkpath(q(dir / "cancel"));
    EXPECT_EQ(projectExporter::exportProjectFiles(project, root, q(dir / "cancel"), ".kwf",
                                                  [](float f) { return f < 0.05f; }),
              application::Result::CANCELLED);
    EXPECT_FALSE(QFile::exists(q(dir / "cancel/Farm/Data/p1/ortho.tif")));
    EXPECT_FALSE(QFile::exists(q(dir / "cancel/Farm/Farm.kwf")));
}

TEST(ProjectArchiveExport, StoredZipReadByBsdtarAndPython)
{
    if (!tillora::testing::hasCommand("bsdtar") || !tillora::testing::hasCommand("python3"))
        GTEST_SKIP() << "bsdtar or python3 missing";
    TempDir dir;
    dir.writeFile("location/Data/p1/ortho.tif", std::string(300000, 'o'));
    dir.writeFile("location/Data/p1/items/a.geojson", "{}");
    dir.writeFile("location/secret.txt", "do not pack");
    QDir().mkpath(q(dir / "work"));
    const projectExporter::ProjectFiles project{
        "Farm", {"p1/ortho.tif", "p1/items/a.geojson", "p1/missing.tif", "../secret.txt"}, QJsonObject{{"name", "Farm"}}};
    std::vector<float> fractions;
    const auto [archive, result] = projectExporter::exportProjectArchive(
        project, 300002, q(dir / "location"), q(dir / "work"), ".kwf", "kwz", false, [&](float f) {
            fractions.push_back(f);
            return true;
        });
    ASSERT_EQ(result, application::Result::SUCCESS);
    EXPECT_EQ(archive, q(dir / "work") + "/Farm.kwz");
    EXPECT_TRUE(QFile::exists(q(dir / "work/Farm.kwf"))) << "the document stays in the work folder";
    // The document at the top, the data under "Data", nothing from outside the data folder.
    std::string listing = tillora::testing::runCommand("bsdtar -tf '" + archive.toStdString() + "'");
    std::vector<std::string> entries;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);)
        entries.push_back(line);
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"Data/p1/items/a.geojson", "Data/p1/ortho.tif", "Farm.kwf"}));
    // Stored, not compressed.
    const std::string methods = tillora::testing::runCommand(
        "python3 -c \"import zipfile,sys; print(sorted({i.compress_type for i in zipfile.ZipFile(sys.argv[1]).infolist()}))\" '" +
        archive.toStdString() + "'");
    EXPECT_EQ(methods, "[0]\n");
    ASSERT_FALSE(fractions.empty());
    EXPECT_NEAR(fractions.back(), 1.0f, 0.02f);

    // Without data: the document alone.
    const auto [bare, bareResult] = projectExporter::exportProjectArchive(project, 300002, q(dir / "location"),
                                                                          q(dir / "work2"), ".kwf", "kwz", true, {});
    EXPECT_EQ(bareResult, application::Result::FAILED) << "no work folder: the document cannot be written";
    QDir().mkpath(q(dir / "work2"));
    const auto [onlyDocument, onlyResult] = projectExporter::exportProjectArchive(project, 300002, q(dir / "location"),
                                                                                  q(dir / "work2"), ".kwf", "kwz", true, {});
    ASSERT_EQ(onlyResult, application::Result::SUCCESS);
    EXPECT_EQ(tillora::testing::runCommand("bsdtar -tf '" + onlyDocument.toStdString() + "'"), "Farm.kwf\n");
    // A name that is not a plain file name packs nothing.
    projectExporter::ProjectFiles evil = project;
    evil.name = "../Farm";
    EXPECT_EQ(projectExporter::exportProjectArchive(evil, 0, q(dir / "location"), q(dir / "work"), ".kwf", "kwz", true, {})
                  .second,
              application::Result::FAILED);
    EXPECT_FALSE(QFile::exists(q(dir / "Farm.kwf")));
}
