/*
 * Runs command lines through the shell with popen or system, collecting piped output in blocks of
 * up to 4096 bytes until end of file; standard error is not captured.
 */
#include "testing/Command.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tillora::testing {

std::string runCommand(const std::string& command)
{
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) return output;
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) output.append(buffer, read);
    return output;
}

std::optional<std::string> runCommandChecked(const std::string& command)
{
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string output;
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
    // pclose waits for the command and gives its wait status, so a non-zero exit or death by a
    // signal discards the output already read.
    if (::pclose(pipe) != 0) return std::nullopt;
    return output;
}

bool hasCommand(const std::string& program)
{
    return std::system(("command -v '" + program + "' >/dev/null 2>&1").c_str()) == 0;
}

} // namespace tillora::testing
