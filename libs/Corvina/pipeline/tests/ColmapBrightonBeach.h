#pragma once

// COLMAP 3.8's reconstruction of the brighton_beach photos, the outside reference of the real-photo
// tests' camera rotations.
#include <Eigen/Geometry>

#include <array>

namespace pipeline_test {

// COLMAP 3.8's reconstruction of the same photos (feature_extractor, exhaustive_matcher, mapper,
// model_aligner to the GPS), its world -> camera rotations (w, x, y, z) of DJI_0018 ... DJI_0035.
// Note the photos' gimbal yaw turns by 180 degrees on the middle line, while the images do not.
inline const std::array<Eigen::Quaterniond, 18> kColmapRotations = {
    Eigen::Quaterniond(0.012658749894, 0.928538478271, -0.371016163051, -0.001748478177), // DJI_0018.JPG
    Eigen::Quaterniond(0.019002874281, 0.941585612049, -0.336236698818, -0.000555265054), // DJI_0019.JPG
    Eigen::Quaterniond(0.017202617873, 0.934814351146, -0.354719611275, 0.000442952975), // DJI_0020.JPG
    Eigen::Quaterniond(0.014228229556, 0.931135920195, -0.364393186358, 0.001030214847), // DJI_0021.JPG
    Eigen::Quaterniond(0.012411983490, 0.931134379937, -0.364464468388, 0.000600372519), // DJI_0022.JPG
    Eigen::Quaterniond(0.007003774366, 0.936045690108, -0.351803858424, 0.001859669997), // DJI_0023.JPG
    Eigen::Quaterniond(0.006807849998, 0.945245832281, -0.325953674464, 0.014770641079), // DJI_0024.JPG
    Eigen::Quaterniond(-0.009983689781, 0.905404729948, -0.424405155897, 0.004781691585), // DJI_0025.JPG
    Eigen::Quaterniond(-0.015132243107, 0.901347602477, -0.432824098488, 0.002610458928), // DJI_0026.JPG
    Eigen::Quaterniond(-0.015783540781, 0.901880193791, -0.431686073822, 0.003182696399), // DJI_0027.JPG
    Eigen::Quaterniond(-0.014174916922, 0.912121161855, -0.409654058231, 0.004196474830), // DJI_0028.JPG
    Eigen::Quaterniond(-0.011952534488, 0.906272433841, -0.422477239899, 0.006355654651), // DJI_0029.JPG
    Eigen::Quaterniond(-0.006318174330, 0.918653656312, -0.394837869237, -0.011772741128), // DJI_0030.JPG
    Eigen::Quaterniond(0.012829260177, 0.942028775490, -0.335207773474, -0.007276320080), // DJI_0031.JPG
    Eigen::Quaterniond(0.018596247544, 0.943786919588, -0.329987699017, -0.005343078628), // DJI_0032.JPG
    Eigen::Quaterniond(0.018886653061, 0.940521860660, -0.339147701382, -0.006384403145), // DJI_0033.JPG
    Eigen::Quaterniond(0.015479636071, 0.934270933181, -0.356127590098, -0.008446528926), // DJI_0034.JPG
    Eigen::Quaterniond(0.013188202520, 0.931786699478, -0.362650547514, -0.009175967459), // DJI_0035.JPG
};

} // namespace pipeline_test
