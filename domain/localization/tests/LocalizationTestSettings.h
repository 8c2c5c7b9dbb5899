/*
 * Base fixture that gives a test the process's Qt application, a temporary folder for settings and
 * secrets, and a way to sign a user in.
 */
#pragma once

#include "cloud/entities/UserInfo.h"
#include "common/utils/EncryptionUtils.h"
#include "testing/TempDir.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

// Settings, settings-value secrets and a Qt application for the localization tests.
class LocalizationTest : public tillora::testing::TempDirTest {
protected:
    static QCoreApplication* app()
    {
        // QCoreApplication keeps references to argc and argv, so they are static and live as long
        // as it does. The application is created on the first call and shared by later ones, since
        // a process may have only one.
        static int argc = 1;
        static char name[] = "localization_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication* application = new QCoreApplication(argc, argv);
        return application;
    }
    void SetUp() override
    {
        app();
        // Affects only QSettings objects created afterwards, so it has to run before a test
        // touches the settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(tempDir.path().string()));
        EncryptionUtils::setSecretsFilePath(QString::fromStdString((tempDir / "secrets/key").string()));
    }
    void TearDown() override { EncryptionUtils::setSecretsFilePath({}); }
    static void signIn(int userId) { cloud::entities::UserInfo::storeUserId(userId); }
};
