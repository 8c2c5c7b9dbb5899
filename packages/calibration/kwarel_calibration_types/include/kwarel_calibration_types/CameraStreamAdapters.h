#pragma once

// Reading and writing calibrated cameras and rig definitions through the work-file streamer.

#include "kwarel_calibration_ioutils/BinStreamer.h"
#include "kwarel_calibration_types/CalibCamera.h"
#include "kwarel_calibration_types/CameraRig.h"

namespace kwarel::calibration {

CalibCamera readCalibCamera(BinReader& reader);
void writeCalibCamera(const CalibCamera& camera, BinWriter& writer);
CameraRig readRig(BinReader& reader);
void writeRig(const CameraRig& rig, BinWriter& writer);

}  // namespace kwarel::calibration
