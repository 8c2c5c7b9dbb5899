#include "utils/RotatingLogFile.h"

#include "utils/FileUtils.h"

#include "sys/file/FileSystem.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corv::utils {
namespace file = kwarel::sys::file;

namespace {
constexpr const char* kDefaultExtension = ".log";

// Logs name the user's account and fields: with the usual umask every other account
// of the machine could read them. Every file the sink writes, the fresh one after a rotation too,
// is the user's alone (0600) whatever the umask; a file an earlier version left with wider modes
// is narrowed. A file system without modes keeps what it has.
void makeOwnerOnly(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
}

bool pathExists(const std::string& path)
{
    try {
        return file::exists(file::toPath(path));
    } catch (const std::exception&) {
        return false;
    }
}
} // namespace

RotatingLogFile::RotatingLogFile(std::string directory, const std::string& fileName, std::int64_t maxBytes,
                                 int maxFiles)
    : directory_(std::move(directory)),
      maxBytes_(maxBytes),
      maxFiles_(maxFiles)
{
    if (!directory_.empty() && directory_.back() != '/') directory_ += '/';
    const auto dot = fileName.rfind('.');
    if (dot == std::string::npos) {
        stem_ = fileName;
        extension_ = kDefaultExtension;
    } else {
        stem_ = fileName.substr(0, dot);
        extension_ = fileName.substr(dot);
    }
    fileName_ = stem_ + extension_;
    path_ = directory_ + fileName_;
}

RotatingLogFile::~RotatingLogFile() = default;

std::string RotatingLogFile::rolledFileName(int index) const
{
    return directory_ + stem_ + "." + std::to_string(index) + extension_;
}

void RotatingLogFile::write(const std::string& text)
{
    prepareForWrite();
    if (!stream_.is_open()) return;
    stream_ << text;
    stream_.flush();
}

bool RotatingLogFile::needsRotation() const
{
    try {
        std::ifstream in = file::openInputStream(file::toPath(path_), std::ios::binary);
        if (!in.is_open()) return false;
        in.seekg(0, std::ios::end);
        const auto size = static_cast<std::int64_t>(in.tellg());
        return size >= 0 && size >= maxBytes_;
    } catch (const std::exception&) {
        return false;
    }
}

bool RotatingLogFile::rotate()
{
    const std::string oldest = rolledFileName(maxFiles_ - 1);
    if (pathExists(oldest)) removeFile(oldest);
    for (int n = maxFiles_ - 2; n >= 0; --n) {
        const std::string rolled = rolledFileName(n);
        if (pathExists(rolled)) renameFile(rolled, rolledFileName(n + 1));
    }
    const bool moved = renameFile(path_, rolledFileName(0));
    // Rolled files an earlier version left with wider modes are narrowed as they move up.
    for (int n = 0; n < maxFiles_; ++n)
        ::chmod(rolledFileName(n).c_str(), S_IRUSR | S_IWUSR);
    return moved;
}

void RotatingLogFile::open(bool truncate)
{
    makeOwnerOnly(path_);
    try {
        stream_ = std::ofstream(file::toStdPath(file::toPath(path_)),
                                std::ios::binary | (truncate ? std::ios::trunc : std::ios::app));
    } catch (const std::exception&) {
        stream_ = std::ofstream();
    }
}

void RotatingLogFile::prepareForWrite()
{
    if (stream_.is_open()) {
        if (!needsRotation()) return;
        stream_.close();
        // When the full file could not be moved aside, keep appending to it rather than truncating it.
        open(rotate());
        return;
    }
    if (!pathExists(path_)) {
        open(true);
    } else if (needsRotation()) {
        open(rotate());
    } else {
        open(false);
    }
}

void logToRotatingFile(const std::string& directory, const std::string& fileName, std::int64_t maxBytes,
                       int maxFiles)
{
    installLogFileSink(std::make_unique<RotatingLogFile>(directory, fileName, maxBytes, maxFiles));
}

} // namespace corv::utils
