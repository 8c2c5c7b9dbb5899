#pragma once

// The photos a run set aside, by file path, each with why in words a user can act on.
#include <map>
#include <string>
#include <vector>

namespace corv::pipeline {

using LeftOutImages = std::map<std::string, std::string>;

// Every file of a set-aside capture gets the reason; a file keeps the first reason it was given.
inline void leaveOut(LeftOutImages& leftOut, const std::vector<std::string>& files, const std::string& reason)
{
    for (const std::string& file : files)
        leftOut.emplace(file, reason);
}

// The photos set aside, as a failed run's error names them after its reason, in the words a run
// that succeeds gives them: "; <file> left out: <why>" for each, in path order; empty for none.
inline std::string leftOutText(const LeftOutImages& leftOut)
{
    std::string text;
    for (const auto& [file, why] : leftOut)
        text += "; " + file + " left out: " + why;
    return text;
}

} // namespace corv::pipeline
