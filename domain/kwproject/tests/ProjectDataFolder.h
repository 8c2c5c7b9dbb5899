#pragma once

// Tests whose files go into the projects data folder: each test gets its own projects location
// in a temporary folder (inside the test program's sandbox home).
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ProjectDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ApplicationSettings::instance()->setProjectsLocation(dir.path() + "/projects");
        data = ApplicationPaths::projectsDataPath();
        QDir().mkpath(data);
    }

    QTemporaryDir dir;
    QString data; // the projects data folder, with a trailing '/'
};
