// Constants shared by the mapping and sampling fragment shaders.
const int INVALID_CAMERA_INDEX = -1;
const uint OCCLUDED_CAMERA_WEIGHT = 0xffffu;
const float MAX_DEPTH = 1.0;
const float MAX_DEPTH_MINUS_ONE_EPS = 0.9999999;
const float MAX_DEPTH_MINUS_TWO_EPS = 0.9999998;
const float MAX_DEPTH_MINUS_THREE_EPS = 0.9999997;

// Altitude depth encoding: d = (z + constantDepthOffset - minHeight) * depthScale.
const float depthScale = 0.00001;
const float constantDepthOffset = 100.0;
