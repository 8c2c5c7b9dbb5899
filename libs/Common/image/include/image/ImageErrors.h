#pragma once

#include <exception>
#include <typeinfo>

namespace corv::image {

// Base of the image library's own errors.
class ImageError : public std::exception {};

// A band of a required type is absent.
class NonExistentBandError : public ImageError {};

// An image was taken as a pixel type it does not have.
class BadImageCast : public std::bad_cast {
public:
    BadImageCast(int actual, int expected) noexcept : actual_(actual), expected_(expected) {}
    int actual() const noexcept { return actual_; }
    int expected() const noexcept { return expected_; }
    // "bad image cast, expected <expected>, was <actual>" for the codes 0-3.
    const char* what() const noexcept override;

private:
    int actual_;
    int expected_;
};

} // namespace corv::image
