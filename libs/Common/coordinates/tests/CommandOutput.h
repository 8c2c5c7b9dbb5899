#pragma once

#include "testing/Command.h"
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace coordinates_test {

// Standard output of a shell command, or nothing when it cannot run.
inline std::optional<std::string> commandOutput(const std::string& command)
{
    return tillora::testing::runCommandChecked(command);
}

// The numbers cs2cs prints for one input line "a b" converted from one system to another.
inline std::optional<std::vector<double>> cs2cs(const std::string& from, const std::string& to, double a, double b)
{
    std::ostringstream cmd;
    cmd.precision(17);
    cmd << "echo '" << a << ' ' << b << "' | cs2cs -f %.9f " << from << ' ' << to << " 2>/dev/null";
    const auto out = commandOutput(cmd.str());
    if (!out)
        return std::nullopt;
    std::istringstream in(*out);
    std::vector<double> values;
    std::string token;
    while (in >> token) {
        try {
            values.push_back(std::stod(token));
        } catch (...) {
            return std::nullopt;
        }
    }
    if (values.size() < 2)
        return std::nullopt;
    return values;
}

} // namespace coordinates_test
