#pragma once

#include "import/ProcessingPipeline.h"

namespace import {

// The processing pipeline of this build: a factory that makes one corv::pipeline::Pipeline per
// scan (default settings, the engine's default configuration and the user camera file) behind
// the ProcessingPipeline face.
PipelineFactory corvinaPipelineFactory();
// Installs it unless a factory is in place already.
void installDefaultPipelineFactory();

} // namespace import
