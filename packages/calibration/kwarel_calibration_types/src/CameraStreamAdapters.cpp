/*
 * Reads and writes cameras and rigs on the work-file streamer through a wrapper that lives for one
 * call. The reader's version must already be set, because the record layouts depend on it.
 */
#include "kwarel_calibration_types/CameraStreamAdapters.h"

#include "CameraStreamWrappers.h"

namespace kwarel::calibration {

CalibCamera readCalibCamera(BinReader& reader) {
  CameraBinReaderWrapper wrapper(reader);
  return CalibCamera(wrapper);
}

void writeCalibCamera(const CalibCamera& camera, BinWriter& writer) {
  CameraBinWriterWrapper wrapper(writer);
  camera.write(wrapper);
}

CameraRig readRig(BinReader& reader) {
  CameraBinReaderWrapper wrapper(reader);
  return CameraRig(wrapper);
}

void writeRig(const CameraRig& rig, BinWriter& writer) {
  CameraBinWriterWrapper wrapper(writer);
  rig.write(wrapper);
}

}  // namespace kwarel::calibration
