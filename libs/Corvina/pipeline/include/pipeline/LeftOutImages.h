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

} // namespace corv::pipeline
