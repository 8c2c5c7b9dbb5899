#include "pipeline/WorkerThreads.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <omp.h>
#include <unistd.h>

namespace corv::pipeline {

unsigned workerThreads() { return static_cast<unsigned>(std::max(1, omp_get_max_threads())); }

bool waitPolicyChosen()
{
    return std::getenv("OMP_WAIT_POLICY") != nullptr || std::getenv("GOMP_SPINCOUNT") != nullptr;
}

void restartWithPassiveWaitUnlessChosen(char* argv[])
{
    if (waitPolicyChosen()) return;
    // Set before the attempt, so the restarted program never tries again, and so that after a
    // failed attempt the programs this one starts still wait passively.
    if (setenv("OMP_WAIT_POLICY", "passive", 1) != 0) return;
    execv("/proc/self/exe", argv);
    std::fprintf(stderr, "could not start again with a passive OpenMP wait policy: idle worker threads may spin\n");
}

} // namespace corv::pipeline
