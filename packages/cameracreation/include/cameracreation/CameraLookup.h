#pragma once

#include "cameracreation/CameraDatabaseRecords.h"
#include "ioimage/ImageProperties.h"

#include <optional>
#include <string>
#include <vector>

namespace kwarel::cameracreation {

CameraConfig findCameraConfig(const std::vector<CameraConfig>& cameras, const CameraModelInfo& info,
                              const ioimage::ImageProperties& properties);
std::vector<CameraConfig> matchingCameraConfigs(const std::vector<CameraConfig>& cameras, const CameraModelInfo& info,
                                                const ioimage::ImageProperties& properties);
std::optional<CameraInternalsConfig> findCameraInternals(const std::vector<CameraInternalsConfig>& cameras,
                                                         const CameraModelInfo& info,
                                                         const ioimage::ImageProperties& properties);
std::vector<CameraInternalsConfig> matchingCameraInternals(const std::vector<CameraInternalsConfig>& cameras,
                                                           const CameraModelInfo& info,
                                                           const ioimage::ImageProperties& properties);
bool isGenericCamera(const CameraConfig& camera);
std::optional<RigConfig> findRigConfig(const std::vector<RigConfig>& rigs, const ioimage::metadata::ExifView& view);
// As above; an image without a rig name joins the first rig whose database entry lists its
// camera (the entry's optional "makerAndModelNames"), and has no rig when no entry does. The
// band files of a MicaSense RedEdge of older firmware name no rig: looked up by name alone, each
// band became a capture of its own (ten one-band captures instead of two five-band ones).
std::optional<RigConfig> findRigConfig(const std::vector<RigConfig>& rigs, const ioimage::metadata::ExifView& view,
                                       const CameraModelInfo& info);
bool isGenericRig(const RigConfig& rig);
std::optional<uint64_t> rigCameraIndexOf(const RigConfig& rig, const ioimage::metadata::ExifView& view,
                                         const std::optional<uint64_t>& defaultIndex);
std::optional<uint64_t> rigCaptureUid(const RigConfig& rig, const ioimage::metadata::ExifView& view);
std::optional<double> readHeightAboveTakeOff(const CameraConfig& camera, const ioimage::metadata::ExifView& view);
std::string removeWhitespace(const std::string& text);

} // namespace kwarel::cameracreation
