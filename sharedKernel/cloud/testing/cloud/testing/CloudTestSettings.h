#pragma once

#include "common/utils/EncryptionUtils.h"
#include "testing/TempDir.h"

#include <QSettings>

// Settings and settings-value secrets below the test's own temporary folder.
class CloudSettingsTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(tempDir.path().string()));
        EncryptionUtils::setSecretsFilePath(QString::fromStdString((tempDir / "secrets/key").string()));
    }
    void TearDown() override { EncryptionUtils::setSecretsFilePath({}); }
};
