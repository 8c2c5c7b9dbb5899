#pragma once

#include <string>

namespace corv::utils {

// Name and version stamped into the files the engine writes. Set once at start-up, before worker
// threads start; read without locking afterwards.
std::string softwareName();
std::string softwareVersion();
void setSoftwareName(const std::string& name);
void setSoftwareVersion(const std::string& version);

} // namespace corv::utils
