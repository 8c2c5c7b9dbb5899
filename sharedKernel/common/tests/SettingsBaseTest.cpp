#include "common/helpers/SettingsBase.h"
#include "common/Product.h"

#include "testing/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using common::helpers::CommonSettings;
using common::helpers::SettingsBase;

namespace {

// The application name of a store without suffix: the product's, or the program's own before a
// product is installed.
QString storeName()
{
    return Product::instance() ? Product::instance()->name() : QCoreApplication::applicationName();
}

// Every test writes its settings below its own temporary folder.
class SettingsBaseTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(tempDir.path().string()));
        QCoreApplication::setApplicationName(QStringLiteral("SettingsBaseTest"));
    }
};

} // namespace

TEST_F(SettingsBaseTest, GroupKeyAndSubKeyPaths)
{
    SettingsBase settings;
    settings.setValue("G", "K", 5, "S");
    EXPECT_EQ(settings.value("G", "K/S", 0).toInt(), 5);
    EXPECT_EQ(settings.value("G", "K", 0, "S").toInt(), 5);
    settings.setValue("", "K", "top", "ignored");
    EXPECT_EQ(settings.value("", "K", {}, "S").toString(), QStringLiteral("top"));
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(), storeName());
    EXPECT_EQ(raw.value("G/K/S").toInt(), 5);
    EXPECT_EQ(raw.value("K").toString(), QStringLiteral("top"));
}

TEST_F(SettingsBaseTest, MissingValueGivesDefault)
{
    SettingsBase settings;
    EXPECT_EQ(settings.value("Nothing", "Here", 42).toInt(), 42);
}

TEST_F(SettingsBaseTest, RemoveGroupKeyRemovesSubTree)
{
    SettingsBase settings;
    settings.setValue("G", "K", 1, "A");
    settings.setValue("G", "K", 2, "B");
    settings.setValue("G", "Other", 3);
    settings.setValue("", "Top", 4);
    settings.remove("G", "K");
    EXPECT_FALSE(settings.value("G", "K", {}, "A").isValid());
    EXPECT_EQ(settings.value("G", "Other").toInt(), 3);
    settings.remove("", "Top");
    EXPECT_FALSE(settings.value("", "Top").isValid());
    settings.remove("G");
    EXPECT_FALSE(settings.value("G", "Other").isValid());
}

TEST_F(SettingsBaseTest, SuffixNamesASeparateStore)
{
    SettingsBase plain;
    SettingsBase suffixed(QStringLiteral("x"));
    suffixed.setValue("G", "K", 1);
    EXPECT_FALSE(plain.value("G", "K").isValid());
    // The suffixed store is the product's name, "-" and the suffix.
    EXPECT_EQ(QSettings(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(), storeName() + "-x")
                  .value("G/K")
                  .toInt(),
              1);
}

TEST_F(SettingsBaseTest, StagingServersReadOnEveryCall)
{
    EXPECT_FALSE(CommonSettings::instance()->stagingServers());
    CommonSettings::instance()->setValue("Development", "StagingServers", true);
    EXPECT_TRUE(CommonSettings::instance()->stagingServers());
    CommonSettings::instance()->setValue("Development", "StagingServers", "false");
    EXPECT_FALSE(CommonSettings::instance()->stagingServers());
}

// A store that cannot be written (its folder is a plain file here) loses the write without a word.
TEST_F(SettingsBaseTest, UnwritableStoreLosesTheWriteSilently)
{
    SettingsBase settings;
    const QString folder = QString::fromStdString(tempDir.path().string()) + QLatin1Char('/') + Product::organizationName();
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    settings.setValue("G", "K", 5);
    settings.remove("G", "K");
    settings.remove("K");
    qInstallMessageHandler(previous);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(settings.value("G", "K", 0).toInt(), 0);
}

// The values go into the platform store's own file (native format under organisation and product
// name) and a fresh reader of that file sees them at once.
TEST_F(SettingsBaseTest, WriteGoesToTheNativeStoreAndReadsBack)
{
    SettingsBase settings;
    settings.setValue("G", "K", QStringLiteral("kept"), "S");
    const QSettings raw(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(),
                        storeName());
    EXPECT_EQ(QFileInfo(raw.fileName()).absolutePath(),
              QString::fromStdString(tempDir.path().string()) + QLatin1Char('/') + Product::organizationName());
    EXPECT_TRUE(QFileInfo::exists(raw.fileName()));
    const QSettings ini(raw.fileName(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("G/K/S").toString(), QStringLiteral("kept"));
    EXPECT_EQ(SettingsBase().value("G", "K", {}, "S").toString(), QStringLiteral("kept"));
}

// A write that the disk cuts short (here: a file-size limit far below the new contents) leaves the
// stored file and every value in it as it was, with no temporary file left behind.
TEST_F(SettingsBaseTest, WriteCutShortLeavesTheStoredValues)
{
    SettingsBase settings;
    settings.setValue("G", "A", 1);
    settings.setValue("G", "B", QStringLiteral("before"));
    const QString file = QSettings(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(),
                                   storeName()).fileName();
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray contents = before.readAll();
    before.close();
    ASSERT_FALSE(contents.isEmpty());

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    settings.setValue("G", "B", QString(4096, QLatin1Char('x')));
    settings.remove("G", "A");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), contents);
    // A copy of the file, read by a reader of its own (this process's store keeps the unsaved
    // change in memory and tries it again at the next write), holds the values as they were.
    const QString copy = QString::fromStdString(tempDir.path().string()) + QStringLiteral("/copy.ini");
    ASSERT_TRUE(QFile::copy(file, copy));
    const QSettings stored(copy, QSettings::IniFormat);
    EXPECT_EQ(stored.value("G/A").toInt(), 1);
    EXPECT_EQ(stored.value("G/B").toString(), QStringLiteral("before"));
    QFile::remove(copy);
    EXPECT_EQ(QFileInfo(file).dir().entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(file).fileName()});
}
