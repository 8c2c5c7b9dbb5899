#pragma once

#include "testing/Command.h"
#include "srs/ProjEnvironment.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace srs_test {

// PROJ data of the system (Debian proj-data), plus its "grid-files" folder when present.
inline std::filesystem::path systemProjData() {
    if (const char* data = std::getenv("PROJ_DATA"); data && *data)
        return data;
    return "/usr/share/proj";
}

inline std::vector<std::filesystem::path> systemSearchPaths() {
    std::vector<std::filesystem::path> paths{systemProjData()};
    if (std::filesystem::is_directory(systemProjData() / "grid-files"))
        paths.push_back(systemProjData() / "grid-files");
    return paths;
}

inline void useSystemProjData() {
    kwarel::srs::setCustomGeoidDirectory(std::nullopt);
    kwarel::srs::setProjSearchPaths(systemSearchPaths());
}

// Fixture for every test that needs proj.db.
class ProjTest : public ::testing::Test {
protected:
    void SetUp() override {
        useSystemProjData();
        if (!std::filesystem::exists(systemProjData() / "proj.db"))
            GTEST_SKIP() << "proj.db not installed";
    }
};

// Runs a shell command and returns its standard output ("" when it cannot run).
inline std::string run(const std::string& command) { return tillora::testing::runCommand(command); }

inline bool haveTool(const std::string& tool) { return tillora::testing::hasCommand(tool); }

// Converts one point with cs2cs (same PROJ library and data, network off).
inline std::vector<double> cs2cs(const std::string& from, const std::string& to, const std::vector<double>& point) {
    std::ostringstream input;
    input.precision(17);
    for (double v : point)
        input << v << ' ';
    const std::string output =
        run("echo '" + input.str() + "' | PROJ_NETWORK=OFF cs2cs -f %.10f '" + from + "' '" + to + "' 2>/dev/null");
    std::istringstream values(output);
    std::vector<double> result;
    std::string token;
    while (values >> token) {
        try {
            result.push_back(std::stod(token));
        } catch (...) {
            result.push_back(std::numeric_limits<double>::quiet_NaN());
        }
    }
    return result;
}

inline std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// projinfo output with its heading line(s) removed.
inline std::string projinfo(const std::string& arguments) {
    const std::string output = run("PROJ_NETWORK=OFF projinfo " + arguments + " 2>/dev/null");
    const auto colon = output.find(":\n");
    return trim(colon == std::string::npos ? output : output.substr(colon + 2));
}

} // namespace srs_test
