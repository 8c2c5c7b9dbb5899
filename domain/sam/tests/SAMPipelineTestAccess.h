#pragma once

#include "kwsam/MapImageEncoder.h"
#include "kwsam/SAMPipeline.h"

namespace kwsam {

// The pipeline's state as the tests look at it: its encoder object, the kept image, whether an
// encoding timer is pending and whether it is started.
struct SAMPipelineTestAccess {
  static SAMPipeline::MapImageEncoderImpl* encoderObject(const SAMPipeline& pipeline) { return pipeline.encoder; }
  static const readImage::Result& currentImage(const SAMPipeline& pipeline) { return pipeline.currentImage; }
  static bool hasPendingEncoding(const SAMPipeline& pipeline) { return pipeline.timerId != 0; }
  static bool isStarted(const SAMPipeline& pipeline) { return pipeline.started; }
  static const EmbeddingsContainer& embeddings(const SAMPipeline::MapImageEncoderImpl& encoder)
  {
    return encoder.embeddingsContainer();
  }
  static const PlanePolygon& visibleArea(const SAMPipeline& pipeline) { return pipeline.encoder->visibleAreaPolygon(); }
};

}  // namespace kwsam
