/*
 * Runs one block calibration from API captures and converts the result back to API types. Each
 * capture is reduced to its reference image, so capture, input, record and block camera share one
 * index up to the output step. There, images without a camera are left out, and an index table
 * moves the track observations to the shorter list. Refused captures, cancellation and block
 * errors come back as alternatives of the result.
 */
#include "kwarel_calibration_impl/Calibrate.h"

#include "kwarel_calibration_impl/BlockCalibration.h"
#include "kwarel_calibration_impl/InputValidation.h"

#include <stdexcept>

namespace kwarel::calibration::api {

CalibrationResult calibrate(std::vector<Capture> captures, const ControlPointConstraints& /*controlPoints*/,
                            const CalibrationSettings& settings, const Resources& resources,
                            const IntermediateResults& /*intermediate*/,
                            const std::optional<ApiDepthInputs>& /*depth*/, const StepFeedback& feedback,
                            const CancelCallback& cancel) {
  // Without a feedback callback the step is a default Feedback, and the tests on its log and
  // progress below keep empty callbacks from being called.
  Feedback step = feedback ? feedback(0, 1.0) : Feedback{};
  LoggerCallbacks logger;
  if (step.log) {
    const auto log = step.log;
    logger.info = [log](const std::string& text) { log(20, text); };
    logger.status = [log](const std::string& text) { log(15, text); };
    logger.warning = [log](const std::string& text) { log(30, text); };
    logger.error = [log](const std::string& text) { log(40, text); };
  }
  try {
    validateCaptures(captures);
  } catch (const std::invalid_argument& refused) {
    // Just std::invalid_argument becomes a CalibrationError here; another exception type passes on
    // to the caller.
    if (logger.error) logger.error(refused.what());
    return CalibrationError{refused.what()};
  }
  std::vector<BlockImageInput> inputs;
  // These pointers refer into captures, which must not be changed or moved while records is in
  // use.
  std::vector<const ImageRecord*> records;
  for (const Capture& capture : captures) {
    const ImageRecord& image = capture.images[capture.referenceImageIndex];
    BlockImageInput input;
    input.path = image.path;
    input.sensor = image.sensor;
    if (capture.geolocation) {
      input.geolocation = capture.geolocation->position;
      input.accuracy = capture.geolocation->accuracy;
    }
    inputs.push_back(std::move(input));
    records.push_back(&image);
  }
  BlockCalibrationSettings block;
  // A CPU limit of 0 still gives one thread.
  block.threads = std::max<uint64_t>(1, resources.maxCPUs);
  if (settings.numberKeypointsToSelect) block.maxFeatures = static_cast<std::size_t>(*settings.numberKeypointsToSelect);
  block.optimizeInternals = settings.internalsOptimization != 0;
  // Percentages are cut to whole numbers on the way out, so 99.9 is passed on as 99.
  const auto progress = step.progress;
  const auto result = calibrateBlock(
      inputs, block, logger, [progress](double percent) { if (progress) progress(static_cast<int32_t>(percent)); },
      cancel);
  if (std::holds_alternative<BlockCalibrationCanceled>(result)) return CalibrationCanceled{};
  if (const auto* error = std::get_if<BlockCalibrationError>(&result)) return CalibrationError{error->message};
  const auto& out = std::get<BlockCalibrationOutput>(result);
  CalibrationOutput output;
  // Maps input index to output index, -1 for an image without a camera: with cameras for inputs 0
  // and 2 of three, it holds 0, -1, 1.
  std::vector<int64_t> outputIndex(inputs.size(), -1);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (!out.cameras[i]) continue;
    const auto& camera = *out.cameras[i];
    CalibratedImage image;
    image.sensor = camera.sensor;
    image.position = camera.position;
    image.omega = camera.orientation.x();
    image.phi = camera.orientation.y();
    image.kappa = camera.orientation.z();
    image.imageId = records[i]->imageId;
    outputIndex[i] = static_cast<int64_t>(output.images.size());
    output.images.push_back(std::move(image));
  }
  for (const BlockTrack& track : out.tracks) {
    ReconstructedScene::Track converted;
    converted.position = track.position;
    for (const BlockObservation& o : track.observations)
      if (outputIndex[o.imageIndex] >= 0)
        converted.observations.push_back({static_cast<uint64_t>(outputIndex[o.imageIndex]), o.pixel});
    // Tested after the filtering: a track of three observations, two of them on images left out,
    // keeps one and is dropped.
    if (converted.observations.size() >= 2) output.tracks.push_back(std::move(converted));
  }
  return output;
}

}  // namespace kwarel::calibration::api
