#pragma once

#include "common/interfaces/DomainModuleInterface.h"

namespace zonation {

// The zonation domain in the shell's list of domain modules: no option and no operation of its own.
class ZonationModule : public common::interfaces::DomainModuleInterface {};

} // namespace zonation
