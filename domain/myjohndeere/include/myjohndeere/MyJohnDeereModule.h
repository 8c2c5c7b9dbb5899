#pragma once

#include "common/interfaces/DomainModuleInterface.h"

namespace myjohndeere {

// The John Deere Operations Center connection in the shell's list of domain modules: no option and
// no operation of its own.
class MyJohnDeereModule : public common::interfaces::DomainModuleInterface {};

} // namespace myjohndeere
