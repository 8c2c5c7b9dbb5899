#pragma once

#include "kwsam/SAMService.h"

namespace kwsam {

// The service's test hook: its model provider, to watch the download.
struct SAMServiceTestAccess {
  static SAMModelProvider* modelProvider(const SAMService& service) { return service.modelProvider(); }
};

}  // namespace kwsam
