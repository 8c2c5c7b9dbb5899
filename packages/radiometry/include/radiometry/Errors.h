#pragma once

#include <stdexcept>
#include <string>

namespace kwarel::radiometry {

// Base of the package's errors: failures that are neither bad input nor missing values.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    explicit Error(const char* message) : std::runtime_error(message) {}
};

// Input that is inconsistent or unusable.
class InvalidData : public Error {
public:
    using Error::Error;
};

// A value that the request needs is absent.
class MissingData : public Error {
public:
    using Error::Error;
};

} // namespace kwarel::radiometry
