/*
 * Switches the whole process to a German locale, whose numbers have a decimal comma, and builds
 * that locale in the given folder when it is not installed.
 */
#include "testing/DecimalCommaLocale.h"

#include "testing/Command.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>

namespace tillora::testing {

bool useDecimalCommaLocale(const std::string& folder)
{
    if (std::setlocale(LC_ALL, "de_DE.UTF-8"))
        return true;
    if (!hasCommand("localedef"))
        return false;
    std::filesystem::create_directories(folder);
    const std::string target = folder + "/de_DE.UTF-8";
    std::system(("localedef -i de_DE -f UTF-8 '" + target + "' >/dev/null 2>&1").c_str());
    // LOCPATH tells the C library where to look for compiled locales, so it is set only around the
    // second setlocale call.
    setenv("LOCPATH", folder.c_str(), 1);
    const bool made = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    return made;
}

} // namespace tillora::testing
