/*
 * Prepares the process in which the tests run and provides their helpers for settings, log capture
 * and language. Before the first test it redirects the home and XDG folders to a sandbox, then
 * creates the Qt application, and then the test product. That order matters, because Qt reads the
 * environment and the application name comes from the product. The helpers rely on this setup
 * having run.
 */
#include "TestEnvironment.h"

#include "TestProduct.h"

#include "localization/LocalizationService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

namespace core_testing {
namespace {

std::filesystem::path makeSandbox()
{
    // mkdtemp replaces the X's in place, so the pattern must be a writable string. The result
    // points into that string and is copied to a path before it goes out of scope.
    std::string pattern = (std::filesystem::temp_directory_path() / "core-tests-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    return made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        const std::filesystem::path home = sandboxHome();
        for (const char* sub : {"config", "data", "cache", "runtime", "tmp"})
            std::filesystem::create_directories(home / sub);
        // The XDG rules require a runtime folder that only its owner can access.
        std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
        ::setenv("TMPDIR", (home / "tmp").c_str(), 1);
        // A platform chosen by the caller wins; otherwise no display is needed.
        if (!std::getenv("QT_QPA_PLATFORM"))
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // QGuiApplication keeps references to argc and argv, so they must outlive this method.
        static int argc = 1;
        static char name[] = "domain_core_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
        QCoreApplication::setOrganizationName(Product::organizationName());
        Product::setInstance(std::make_unique<TestProduct>());
        QCoreApplication::setApplicationName(Product::instance()->name());
        corv::utils::setLogLevel(corv::log::Verbose);
    }

    void TearDown() override
    {
        Product::setInstance(nullptr);
        app_.reset();
        // The error code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(sandboxHome(), ignored);
    }

private:
    std::unique_ptr<QGuiApplication> app_;
};

// Registers the environment during static initialization, before the tests run. GoogleTest takes
// ownership, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace

const std::filesystem::path& sandboxHome()
{
    // Made once, on the first call. SetUp makes that call before it changes TMPDIR, so the sandbox
    // does not end up inside itself.
    static const std::filesystem::path home = makeSandbox();
    return home;
}

void clearSettings()
{
    // Clears both the product's own settings and those stored under its name with "-test" added.
    for (const QString& suffix : {QString(), QStringLiteral("-test")}) {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(),
                           Product::instance()->name() + suffix);
        settings.clear();
    }
}

// Collects the log text. The mutex is needed because lines may be written from one thread while a
// test reads from another.
struct LogCapture::Sink : corv::utils::LogFileSink {
    std::mutex mutex;
    std::string text;
    void write(const std::string& line) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        text += line;
    }
};

namespace {
// The installed sink is owned by the log library; the capture keeps a pointer to read it back.
struct Forwarder : corv::utils::LogFileSink {
    explicit Forwarder(LogCapture::Sink* target) : target(target) {}
    void write(const std::string& line) override { target->write(line); }
    LogCapture::Sink* target;
};
} // namespace

LogCapture::LogCapture() : sink_(new Sink)
{
    corv::utils::installLogFileSink(std::make_unique<Forwarder>(sink_));
}

LogCapture::~LogCapture()
{
    // The log must leave the Forwarder before sink_ is deleted, because the Forwarder writes
    // through a bare pointer to it.
    corv::utils::logToConsole();
    delete sink_;
}

QString LogCapture::text() const
{
    std::lock_guard<std::mutex> lock(sink_->mutex);
    return QString::fromStdString(sink_->text);
}

int LogCapture::count(const QString& needle) const { return text().count(needle); }

struct LanguageScope::Service {
    LocalizationService localization{QCoreApplication::instance()};
};

LanguageScope::LanguageScope(localization::Language language) : service_(new Service)
{
    service_->localization.setLanguage(language, LocalizationService::NO_SAVE);
}

LanguageScope::~LanguageScope()
{
    // Resets the language while the service still exists; NO_SAVE keeps both changes out of the
    // settings.
    service_->localization.setLanguage(localization::Language::NONE, LocalizationService::NO_SAVE);
    delete service_;
}

} // namespace core_testing
