#pragma once

#include <filesystem>
#include <string>

// Small helpers of the tests that read exported files back with outside tools.
namespace exportChecks {

// The text single-quoted for the shell (paths of our own temporary folders, no quotes inside).
inline std::string shellQuoted(const std::string& text)
{
    return "'" + text + "'";
}

// A private copy of a shared data file, so no side file ever lands in the shared data.
inline std::string privateCopy(const std::filesystem::path& shared, const std::filesystem::path& folder,
                               const std::string& name)
{
    const std::filesystem::path copy = folder / name;
    std::filesystem::copy_file(shared, copy, std::filesystem::copy_options::overwrite_existing);
    return copy.string();
}

} // namespace exportChecks
