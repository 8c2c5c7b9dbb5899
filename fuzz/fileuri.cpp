// File URIs as a user pastes or a project stores them.

#include "FuzzSupport.h"

#include "sys/file/FileUri.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kwarel::sys::file;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const FileUriResult parsed = parseFileUri(text);
    if (parsed) {
        (void)parsed.value().path;
    }
    (void)pathFromFileUri(text);
    try {
        (void)percentDecode(text);
    } catch (const InvalidPercentEscape&) {
    }
    (void)percentEncode(text);
    return 0;
}
