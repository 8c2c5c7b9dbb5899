#pragma once

#include <QString>

namespace import {

// Crash tests stop a run at a chosen moment: when the environment variable TILLORA_TEST_KILL_AT
// names the given stage, the process kills itself at once (SIGKILL, as a user's kill -9 would).
// The stages are the pipeline's state names ("BUNDLE_ADJUSTMENT", "DSM", "STITCH", ...) and
// "OVERVIEWS" (overview building of the results) and "RESULTS" (results handed to the project).
void killIfRequestedAt(const QString& stage);

} // namespace import
