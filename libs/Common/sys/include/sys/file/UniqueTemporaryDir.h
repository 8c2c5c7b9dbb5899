#pragma once

#include "sys/file/Path.h"

#include <functional>
#include <string>

namespace kwarel::sys::file {

// Creates a new directory "kwarel.XXXXXX" under the system's temporary folder (TMPDIR, else /tmp)
// and returns its UTF-8 path. The name is chosen by the operating system (unpredictable, created
// atomically) and the directory is accessible to its owner only. Raises
// std::filesystem::filesystem_error ("temp_directory_path") when there is no temporary folder,
// or std::runtime_error("UniqueTemporaryDir failed to create directory with template: <template>,
// reason: <system message>") when the directory cannot be made.
std::string createUniqueTemporaryDirectory();

// A scratch directory that lives as long as this object; destruction removes it with everything
// in it. Removal problems go to the error callback as text; the destructor never throws.
class UniqueTemporaryDir {
public:
    using ErrorCallback = std::function<void(const std::string&)>;

    // An empty callback is replaced by writeToStandardError.
    explicit UniqueTemporaryDir(ErrorCallback onError = writeToStandardError);
    ~UniqueTemporaryDir();

    UniqueTemporaryDir(const UniqueTemporaryDir&) = delete;
    UniqueTemporaryDir& operator=(const UniqueTemporaryDir&) = delete;
    UniqueTemporaryDir(UniqueTemporaryDir&&) = delete;
    UniqueTemporaryDir& operator=(UniqueTemporaryDir&&) = delete;

    Path path() const { return path_; }

private:
    // Writes the text unchanged to the standard error stream.
    static void writeToStandardError(const std::string& message);

    Path path_;
    ErrorCallback onError_;
};

} // namespace kwarel::sys::file
