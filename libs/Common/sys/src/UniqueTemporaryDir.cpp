#include "sys/file/UniqueTemporaryDir.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace kwarel::sys::file {

std::string createUniqueTemporaryDirectory()
{
    const Path folder = toPath(std::filesystem::temp_directory_path());
    const std::string pattern = toUtf8String(joinPath(folder, toPath("kwarel.XXXXXX")));

    // mkdtemp picks the six characters from [A-Za-z0-9] with the system's own unpredictable
    // source, retries on collisions itself and creates the directory with mode 0700. Names drawn
    // from a generator seeded with the clock could be guessed by another user of the shared
    // temporary folder, who could then take the name first and have the user's exported files
    // land in a folder of theirs.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) {
        const int error = errno;
        throw std::runtime_error("UniqueTemporaryDir failed to create directory with template: " + pattern
                                 + ", reason: " + std::generic_category().message(error));
    }
    return std::string(buffer.data());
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
