// The camera databases: the shipped JSON models database, the user's JSON internals and the
// user's XML camera file.

#include "FuzzSupport.h"

#include "CameraDatabaseJsonText.h"
#include "cameracreation/CameraDatabaseJson.h"
#include "cameracreation/UserCameraXml.h"

#include <exception>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kwarel::cameracreation;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    const bool xml = first != std::string::npos && text[first] == '<';
    auto guarded = [](auto&& read) {
        try {
            read();
        } catch (const std::exception&) {
            // Every database error derives from std::exception; there is no partial result.
        }
    };
    if (xml) {
        guarded([&] {
            (void)loadUserConfigDatabase(tillora::fuzz::Scratch::instance().write("cameras.xml", data, size).string());
        });
    } else {
        guarded([&] { (void)parseCameraModelsDatabase(text); });
        guarded([&] { (void)parseInternalsDatabase(text); });
    }
    guarded([&] { (void)parseCameraName(text.substr(0, 256)); });
    return 0;
}
