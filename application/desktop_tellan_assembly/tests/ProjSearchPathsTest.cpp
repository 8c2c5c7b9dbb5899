// The PROJ search folders the shell sets at start-up.
#include "InitializationTestAccess.h"

#include "srs/ProjEnvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

using application::services::ApplicationInitializationServiceTestAccess;

// Configures the search folders twice from one temporary folder, before and after a grid-files
// subfolder exists in it, and expects the second call to replace the list rather than add to it.
TEST(ProjSearchPaths, GridFilesFolderOnlyWhenItExists)
{
    const auto previous = kwarel::srs::projSearchPaths();
    QTemporaryDir proj;
    ASSERT_TRUE(proj.isValid());
    const std::filesystem::path folder(proj.path().toStdString());

    ApplicationInitializationServiceTestAccess::configureProjSearchPaths(proj.path());
    EXPECT_EQ(kwarel::srs::projSearchPaths(), (std::vector<std::filesystem::path>{folder}));

    std::filesystem::create_directory(folder / "grid-files");
    ApplicationInitializationServiceTestAccess::configureProjSearchPaths(proj.path());
    EXPECT_EQ(kwarel::srs::projSearchPaths(), (std::vector<std::filesystem::path>{folder, folder / "grid-files"}));

    // The list is shared beyond this test, so the value saved at the start goes back.
    kwarel::srs::setProjSearchPaths(previous);
}
