#pragma once

#include "cameracreation/CaptureAssembly.h"
#include "cameracreation/SensorModel.h"

#include <functional>
#include <string>

namespace corv::pipeline {

using CameraModelSource = kwarel::cameracreation::CameraModelSource;

// std::logic_error "Invalid CameraModelSource" for a value above 7, in all three.
// False for database_fuzzy and generic_guess: such cameras are not processed.
bool isSupported(CameraModelSource source);
// True for the database, user_database and legacy_database sources.
bool isFromCameraDatabase(CameraModelSource source);
std::string toString(CameraModelSource source);

// Capture creation's feedback for a progress function: creation's percentage p reaches
// progress(p * weight / 100), and a false answer makes the next cancellation query true. `cancelled`
// must outlive the feedback. An empty progress function gives feedback that ignores progress.
struct ProgressWrapper {
    static kwarel::cameracreation::Feedback makeFeedback(const std::function<bool(float)>& progress, float weight,
                                                         bool& cancelled);
};

} // namespace corv::pipeline
