#pragma once

// How many threads the processing steps use and how their idle OpenMP workers wait.

#include <cstdint>

namespace corv::pipeline {

// Threads a processing step spreads its work over: the user's OMP_NUM_THREADS when given, else the
// processors this program may run on (a CPU set or container limit counts, unlike the machine's
// core count), so a run confined to 4 cores does not start 15 threads that take turns.
unsigned workerThreads();

// True when the environment already fixes how idle OpenMP threads wait (OMP_WAIT_POLICY or
// GOMP_SPINCOUNT): the user's choice, which a program keeps.
bool waitPolicyChosen();

// The OpenMP runtime reads its wait policy once, while the program is being loaded, long before
// main(). Its default lets idle workers spin for a while after every parallel loop; on a machine
// that other work keeps busy those spinning threads take CPU from the threads that still have
// work, and a densification takes many times longer than the CPU it was given explains.
// When no wait policy was chosen, this starts the program again in the same process (same id,
// arguments and open files) with OMP_WAIT_POLICY=passive, so that idle workers block at once. Call
// it first thing in main(). It returns only when nothing had to be done or the program could not
// be started again; the program then goes on with whatever the runtime read.
void restartWithPassiveWaitUnlessChosen(char* argv[]);

} // namespace corv::pipeline
