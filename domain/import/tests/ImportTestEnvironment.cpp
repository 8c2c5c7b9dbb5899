// One QCoreApplication for the test executable (event loops, queued signals, the pool's
// completions), in a sandbox home so that settings and project folders stay out of the user's.
#include "testing/SandboxedHome.h"
#include "core/StorageProvider.h"
#include "ioimage/Library.h"
#include "json_storage/JsonStorage.h"
#include "srs/ProjEnvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class ImportTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        home_ = std::make_unique<tillora::testing::SandboxedHome>();
        static int argc = 1;
        static char name[] = "domain_import_tests";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QCoreApplication>(argc, argv);
        kwarel::ioimage::initialize();
        // PROJ's database, as the application finds it, for the captures' coordinate systems.
        const char* projData = std::getenv("PROJ_DATA");
        kwarel::srs::setProjSearchPaths(std::vector<std::string>{projData && *projData ? projData : "/usr/share/proj"});
        // Projects store their layers as the application's do.
        auto* storage = new json_storage::JsonStorage(1);
        if (storage->open(QString::fromStdString((home_->path() / "db").string()) + "/"))
            StorageProvider::setStorage(storage);
        else
            delete storage;
    }
    void TearDown() override
    {
        StorageProvider::setStorage(nullptr);
        kwarel::ioimage::deinitialize();
        application_.reset();
        home_.reset();
    }

private:
    std::unique_ptr<QCoreApplication> application_;
    std::unique_ptr<tillora::testing::SandboxedHome> home_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ImportTestEnvironment);

} // namespace
