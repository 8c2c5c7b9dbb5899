// The compiled-QML cache folder of a build: one per executable, the others removed.
#include "shell/QmlDiskCache.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// A rebuilt program (other size or other time) gets another folder; the same program the same.
TEST(QmlDiskCache, OneFolderPerExecutable)
{
    QTemporaryDir dir;
    const QString root = dir.filePath("cache");
    writeFile(dir.filePath("a"), "program one");
    writeFile(dir.filePath("b"), "program one, rebuilt");
    const QString a = shell::qmlDiskCacheFolder(root, QFileInfo(dir.filePath("a")));
    EXPECT_TRUE(a.startsWith(root + "/qmlcache/")) << a.toStdString();
    EXPECT_EQ(shell::qmlDiskCacheFolder(root, QFileInfo(dir.filePath("a"))), a);
    EXPECT_NE(shell::qmlDiskCacheFolder(root, QFileInfo(dir.filePath("b"))), a);

    // Same size, installed later: another folder.
    QFile same(dir.filePath("a"));
    ASSERT_TRUE(same.open(QIODevice::ReadWrite));
    ASSERT_TRUE(same.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    same.close();
    EXPECT_NE(shell::qmlDiskCacheFolder(root, QFileInfo(dir.filePath("a"))), a);
}

// The program's folder is made and handed to the engine; other builds' folders go; a folder the
// user set is kept.
TEST(QmlDiskCache, ThisBuildsFolderIsUsedAndOthersRemoved)
{
    QTemporaryDir dir;
    const QByteArray previousCache = qgetenv("XDG_CACHE_HOME");
    const QByteArray previousPath = qgetenv("QML_DISK_CACHE_PATH");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath("xdg")));

    qputenv("QML_DISK_CACHE_PATH", "/somewhere/chosen");
    shell::useQmlDiskCacheOfThisBuild();
    EXPECT_EQ(qgetenv("QML_DISK_CACHE_PATH"), "/somewhere/chosen");

    qunsetenv("QML_DISK_CACHE_PATH");
    const QString root = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString stale = root + "/qmlcache/old-build";
    ASSERT_TRUE(QDir().mkpath(stale));
    writeFile(stale + "/unit.qmlc", "compiled by an older build");
    shell::useQmlDiskCacheOfThisBuild();
    const QString used = QFile::decodeName(qgetenv("QML_DISK_CACHE_PATH"));
    EXPECT_EQ(used, shell::qmlDiskCacheFolder(root, QFileInfo(QCoreApplication::applicationFilePath())));
    EXPECT_TRUE(QFileInfo(used).isDir());
    EXPECT_FALSE(QFileInfo::exists(stale));

    if (previousCache.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", previousCache);
    if (previousPath.isNull())
        qunsetenv("QML_DISK_CACHE_PATH");
    else
        qputenv("QML_DISK_CACHE_PATH", previousPath);
}
