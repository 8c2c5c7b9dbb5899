#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kwarel::cameracreation {

// Root of the camera-creation errors.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    Error(const Error&) = default;
    ~Error() override = default;
};

// A problem with one file; what() ends with " in " and the path.
class FileAccessError : public Error {
public:
    FileAccessError(const std::string& message, std::string path)
        : Error(message + " in " + path), path_(std::move(path))
    {
    }
    FileAccessError(const FileAccessError&) = default;
    ~FileAccessError() override = default;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class DatabaseError : public FileAccessError {
public:
    DatabaseError(const std::string& message, const std::string& path) : FileAccessError(message, path) {}
    DatabaseError(const DatabaseError&) = default;
    ~DatabaseError() override = default;
};

// Camera display name -> problems found for that camera (cameras of one name merged).
using CameraProblems = std::map<std::string, std::vector<std::string>>;

// Every problem of a user camera file at once.
class UserConfigError : public FileAccessError {
public:
    UserConfigError(const std::string& path, const std::vector<std::string>& failedCameras,
                    const CameraProblems& problems);
    UserConfigError(const UserConfigError&) = default;
    ~UserConfigError() override = default;

private:
    static std::string report(const std::vector<std::string>& failedCameras, const CameraProblems& problems);
};

} // namespace kwarel::cameracreation
