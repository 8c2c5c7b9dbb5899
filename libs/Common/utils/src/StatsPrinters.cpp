#include "utils/StatsPrinters.h"

#include <mutex>
#include <vector>

namespace corv::utils {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<StatsPrinter> printers;
};

Registry& registry()
{
    // Never destroyed: printers may be asked to print while static objects are being torn down.
    static auto* instance = new Registry;
    return *instance;
}

} // namespace

void registerStatsPrinter(StatsPrinter printer)
{
    std::lock_guard lock(registry().mutex);
    registry().printers.push_back(std::move(printer));
}

void printAllStats(corv::log::LogLevel level)
{
    if (static_cast<int>(level) > logLevel()) return;
    std::vector<StatsPrinter> copy;
    {
        std::lock_guard lock(registry().mutex);
        copy = registry().printers;
    }
    for (const auto& printer : copy) printer(level);
}

} // namespace corv::utils
