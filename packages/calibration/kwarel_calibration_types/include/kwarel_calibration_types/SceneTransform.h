#pragma once

// One similarity transform applied to a whole calibrated scene: the poses of the enabled images
// and the positions of tracks, tie points and control points, so that every part stays in one
// frame. The operations are members of the records they move (CameraImage, PointTrackVector,
// IntersectionTrackVector); this header gathers what they need.

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/RigidTransform.h"
#include "kwarel_calibration_types/TrackFiles.h"
