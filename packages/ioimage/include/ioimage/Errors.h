/*
 * Declares the image library's exception types as one tree under a single root, so a caller can
 * catch one precise failure, a group of them or everything. The types add no data; the message
 * passed at the throw is all they carry.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace kwarel::ioimage {

// Root of the image library's errors; never thrown itself.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Leaves out the final semicolon, which each use supplies. Base must already be declared.
#define KWAREL_IOIMAGE_ERROR(Name, Base) \
    class Name : public Base {           \
    public:                              \
        using Base::Base;                \
    }

// A metadata (Exif/XMP) value cannot be obtained or used.
KWAREL_IOIMAGE_ERROR(ExifError, Exception);
// Caught by an ExifError handler too, so a handler for this type must come before it.
KWAREL_IOIMAGE_ERROR(InvalidExifKey, ExifError);
KWAREL_IOIMAGE_ERROR(InvalidExifKeyFormat, ExifError);
KWAREL_IOIMAGE_ERROR(ExifWritingException, ExifError);
KWAREL_IOIMAGE_ERROR(FormatError, Exception);
KWAREL_IOIMAGE_ERROR(FileAccessError, Exception);
KWAREL_IOIMAGE_ERROR(FormatNotSupported, Exception);
KWAREL_IOIMAGE_ERROR(InvalidArguments, Exception);
KWAREL_IOIMAGE_ERROR(InvalidCast, Exception);
KWAREL_IOIMAGE_ERROR(InvalidChannel, Exception);
KWAREL_IOIMAGE_ERROR(InconsistentConversionParameters, Exception);
KWAREL_IOIMAGE_ERROR(UnknownPixelType, Exception);

#undef KWAREL_IOIMAGE_ERROR

} // namespace kwarel::ioimage
