#pragma once

namespace corv::bundle {

// Sends the solver library's log (Google logging) to the program's log, never to stderr nor to
// files of its own. Once per process; later calls do nothing.
void routeSolverLogging();

} // namespace corv::bundle
