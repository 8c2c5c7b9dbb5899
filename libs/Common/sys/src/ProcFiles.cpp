/*
 * Parses the text of Linux /proc files into memory, processor and load figures, with no file
 * access of its own. Data that is missing shows up as an empty optional, an empty string or a
 * count of zero, so a caller can choose a fallback. CPU times are counters, and a load only comes
 * from passing two parseProcStat results to loadPercent in time order.
 */
#include "sys/ProcFiles.h"

#include <set>
#include <sstream>

namespace kwarel::sys::proc {
namespace {

std::string trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// "key<blanks>: value" lines of /proc/cpuinfo.
bool splitKeyValue(const std::string& line, std::string& key, std::string& value)
{
    // Only the first colon separates, so a value may contain further colons.
    const auto colon = line.find(':');
    if (colon == std::string::npos)
        return false;
    key = trim(line.substr(0, colon));
    value = trim(line.substr(colon + 1));
    return true;
}

} // namespace

std::optional<MemoryStatus> parseMeminfo(const std::string& text)
{
    std::optional<std::uint64_t> totalKb;
    std::optional<std::uint64_t> availableKb;
    std::istringstream in(text);
    std::string key;
    std::uint64_t valueKb = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        // "MemTotal: 2048 kB" reads as the key with its colon and 2048; the unit is left unread.
        // Lines without a number in second place are skipped.
        if (!(fields >> key >> valueKb))
            continue;
        if (key == "MemTotal:")
            totalKb = valueKb;
        else if (key == "MemAvailable:")
            availableKb = valueKb;
    }
    if (!totalKb || !availableKb)
        return std::nullopt;
    return MemoryStatus{*availableKb * 1024, *totalKb * 1024};
}

std::string parseCpuModelName(const std::string& cpuinfo)
{
    std::istringstream in(cpuinfo);
    std::string line, key, value;
    while (std::getline(in, line)) {
        if (splitKeyValue(line, key, value) && key == "model name")
            return value;
    }
    return std::string();
}

// The id is repeated for each logical processor, so the set reduces them to distinct packages.
std::uint64_t countProcessorPackages(const std::string& cpuinfo)
{
    std::set<std::string> packages;
    std::istringstream in(cpuinfo);
    std::string line, key, value;
    while (std::getline(in, line)) {
        if (splitKeyValue(line, key, value) && key == "physical id")
            packages.insert(value);
    }
    return packages.size();
}

std::optional<CpuTimes> parseProcStat(const std::string& stat)
{
    std::istringstream in(stat);
    std::string line;
    while (std::getline(in, line)) {
        // The blank after "cpu" selects the summary line and passes over "cpu0", "cpu1" and so on.
        if (line.rfind("cpu ", 0) != 0)
            continue;
        std::istringstream fields(line.substr(4));
        // user nice system idle iowait irq softirq steal; guest times are already in user/nice.
        std::uint64_t values[8] = {};
        int read = 0;
        while (read < 8 && fields >> values[read])
            ++read;
        // The first four fields are required because idle is the fourth; later ones that are
        // absent count as zero.
        if (read < 4)
            return std::nullopt;
        CpuTimes times;
        times.idle = values[3] + values[4];
        for (const std::uint64_t v : values)
            times.total += v;
        return times;
    }
    return std::nullopt;
}

float loadPercent(const CpuTimes& before, const CpuTimes& after)
{
    // The counters are unsigned, so a backward step would wrap to a huge difference in the
    // subtractions below.
    if (after.total <= before.total || after.idle < before.idle)
        return 0.0f;
    const double total = static_cast<double>(after.total - before.total);
    const double idle = static_cast<double>(after.idle - before.idle);
    // If total grows by 200 and idle by 50, the load is 150 / 200, or 75 percent.
    const double busy = total > idle ? (total - idle) / total : 0.0;
    return static_cast<float>(100.0 * busy);
}

} // namespace kwarel::sys::proc
