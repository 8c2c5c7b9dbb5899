#include "sys/file/UniqueTemporaryDir.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>

namespace kwarel::sys::file {

namespace {

constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kAttempts = 256;

std::mutex& nameMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Seeded once, on first use, with the calendar time in seconds.
std::mt19937& nameGenerator()
{
    static std::mt19937 generator(static_cast<std::uint32_t>(std::time(nullptr)));
    return generator;
}

} // namespace

std::string createUniqueTemporaryDirectory()
{
    const Path folder = toPath(std::filesystem::temp_directory_path());
    std::string text = toUtf8String(joinPath(folder, toPath("kwarel.XXXXXX")));
    std::uniform_int_distribution<int> index(0, static_cast<int>(sizeof(kAlphabet)) - 2);
    int error = EEXIST;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        {
            const std::lock_guard lock(nameMutex());
            for (std::size_t i = text.size() - 6; i < text.size(); ++i)
                text[i] = kAlphabet[index(nameGenerator())];
        }
        // Owner-only (0700): the folder sits in the shared temporary folder and receives the
        // user's files (an exported shapefile) before they are packed.
        if (::mkdir(text.c_str(), S_IRWXU) == 0)
            return text;
        error = errno;
        if (error != EEXIST)
            break;
    }
    throw std::runtime_error("UniqueTemporaryDir failed to create directory with template: " + text +
                             ", reason: " + std::generic_category().message(error));
}

void UniqueTemporaryDir::writeToStandardError(const std::string& message) { std::cerr << message; }

UniqueTemporaryDir::UniqueTemporaryDir(ErrorCallback onError)
    : path_(toPath(createUniqueTemporaryDirectory()))
    , onError_(onError ? std::move(onError) : ErrorCallback(writeToStandardError))
{
}

UniqueTemporaryDir::~UniqueTemporaryDir()
{
    try {
        try {
            std::filesystem::remove_all(toStdPath(path_));
        } catch (const std::filesystem::filesystem_error& error) {
            onError_("failed to remove temporary directory. \n" + std::string(error.what()) + "\n");
        } catch (...) {
            onError_("failed to remove temporary directory: " + toUtf8String(path_) + "\n");
        }
    } catch (...) {
        // A throwing callback must not take the destructor down with it.
    }
}

} // namespace kwarel::sys::file
