// Archives a user opens or imports: listed, then extracted into a scratch folder.

#include "FuzzSupport.h"

#include "core/ArchiveService.h"
#include "utils/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    corv::utils::setLogLevel(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto& scratch = tillora::fuzz::Scratch::instance();
    const QString archivePath = QString::fromStdString(scratch.write("input.archive", data, size).string());
    const QString destination = QString::fromStdString((scratch.folder() / "out").string());
    (void)archiveService::listFiles(archivePath);
    archiveService::OperationProgressInfo info([](float) { return true; });
    (void)archiveService::extractFiles(destination, archivePath, info);
    return 0;
}
