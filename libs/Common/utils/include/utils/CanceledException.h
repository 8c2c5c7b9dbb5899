#pragma once

#include <exception>

namespace corv::utils {

// Ends work whose progress callback asked to stop. Caught by type; the text is fixed.
class CanceledException : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled by user"; }
};

} // namespace corv::utils
