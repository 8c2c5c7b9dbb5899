/*
 * Checks that the grid cell size is stored under the id of the signed-in user, by switching users
 * on the shared cloud settings and reading the size back.
 */
#include "targeted_operations/TOpsSettings.h"

#include "cloud/common/CloudSettings.h"
#include "common/utils/EncryptionUtils.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tops::common::TOpsSettings;

namespace {

void signIn(const QByteArray& userId)
{
    cloud::common::CloudSettings::instance()->setUserId(userId.isEmpty() ? QByteArray()
                                                                         : EncryptionUtils::encrypt(userId));
}

TEST(TOpsSettingsTest, CellSizeIsKeptPerUser)
{
    QTemporaryDir secrets;
    EncryptionUtils::setSecretsFilePath(secrets.filePath("secrets"));
    auto* settings = TOpsSettings::instance();

    // An empty id means signed out; the size is then kept under user "0" and is not passed on to
    // user 42.
    signIn({});
    EXPECT_EQ(settings->cellSize(), 0.0);
    settings->setCellSize(3.5);
    EXPECT_EQ(settings->value("UserSettings", "0", {}, "CellSize").toDouble(), 3.5);

    signIn("42");
    EXPECT_EQ(settings->cellSize(), 0.0);
    settings->setCellSize(10.0);
    signIn("7");
    settings->setCellSize(2.0);
    signIn("42");
    EXPECT_EQ(settings->cellSize(), 10.0);
    signIn("7");
    EXPECT_EQ(settings->cellSize(), 2.0);

    // Text that is no number reads as 0.0, the same as a size never set.
    settings->setValue("UserSettings", "7", "not a number", "CellSize");
    EXPECT_EQ(settings->cellSize(), 0.0);
    signIn({});
}

} // namespace
