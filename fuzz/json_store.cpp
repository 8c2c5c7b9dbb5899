// Entity files of the JSON store, as found in the store folder at start-up.

#include "FuzzSupport.h"

#include "json_storage/JsonStorage.h"
#include "utils/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    corv::utils::setLogLevel(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto input = tillora::fuzz::select(data, size, 20);
    json_storage::JsonStorage storage(input.variant < 10 ? 0 : 1);
    const QStringList names = storage.fileNames();
    auto& scratch = tillora::fuzz::Scratch::instance();
    scratch.write(names[static_cast<qsizetype>(input.variant % 10)].toStdString(), input.data, input.size);
    if (!storage.open(QString::fromStdString(scratch.folder().string())))
        return 0;
    (void)storage.projects();
    (void)storage.layers();
    (void)storage.boundaries();
    (void)storage.indexFormulas();
    (void)storage.clients();
    (void)storage.companies();
    (void)storage.cropTypes();
    (void)storage.cropVarieties();
    (void)storage.farms();
    storage.close();
    return 0;
}
