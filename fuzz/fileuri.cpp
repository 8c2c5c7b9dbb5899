// File URIs as a user pastes or a project stores them.

#include "FuzzSupport.h"

#include "sys/file/FileUri.h"

#include <exception>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kwarel::sys::file;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A page number out of range, an escape without a number and decoded bytes that are not
    // UTF-8 raise the standard errors; nothing else may escape.
    try {
        const FileUriResult parsed = parseFileUri(text);
        if (parsed) {
            (void)parsed.value().path;
        }
        (void)pathFromFileUri(text);
    } catch (const std::exception&) {
    }
    try {
        (void)percentDecode(text);
    } catch (const std::exception&) {
    }
    (void)percentEncode(text);
    return 0;
}
