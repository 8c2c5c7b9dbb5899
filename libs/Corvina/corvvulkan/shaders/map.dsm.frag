#version 450
#extension GL_GOOGLE_include_directive : require
#extension GL_EXT_shader_16bit_storage : require
#extension GL_EXT_shader_8bit_storage : require
// Mapping over a surface model: ranks the cameras by distance (one subpass per rank), weights
// them, records the ground altitude and optionally tests occlusion and the image mask.

layout(constant_id = 0) const uint nearestImageIdx = 0;
layout(constant_id = 1) const bool useNadirWeight = false;
layout(constant_id = 2) const bool checkOcclusion = false;
layout(constant_id = 3) const bool checkOccludedFlag = false;
layout(constant_id = 4) const bool fillOcclusionHoles = false;

layout(set = 0, binding = 1) uniform sampler2D dsm;
layout(input_attachment_index = 0, set = 0, binding = 2) uniform subpassInput inputDistance;
layout(input_attachment_index = 1, set = 0, binding = 3) uniform usubpassInput inputOccluded;

// Push constants of the stitching shaders (48 bytes, vertex and fragment stages).
layout(push_constant) uniform PushConsts {
    vec2 viewportScale;
    vec2 viewportOffset;
    vec2 dsmTexScale;
    vec2 dsmTexOffset;
    float pixelSize;
    float minHeight;
    float maxHeight;
    float blendWindow;
} pcs;
// Inputs of the mapping fragment shaders, as map.vert writes them.
layout(location = 0) in vec2 position;
layout(location = 1) flat in int cameraIndex;
layout(location = 2) flat in vec3 center;
layout(location = 3) flat in vec2 bounds;
layout(location = 4) flat in mat4x3 proj;
layout(location = 8) flat in vec3 searchPosOrRay;
layout(location = 9) flat in float focalLength;
layout(location = 10) flat in uint cameraMaskRowBeginsOffset;
layout(location = 11) flat in int cameraMaskRowBegin;
layout(location = 12) flat in int cameraMaskRowEnd;
#include "constants.frag"
#include "map.common.frag"
#include "map.mask.frag"
#include "map.occlusion.frag"

layout(location = 0) out int outCameraIndex;
layout(location = 1) out uint outWeight;
layout(location = 2) out float outDsmAltitude;

void main()
{
    if (checkOccludedFlag && subpassLoad(inputOccluded).x == 0u) {
        discard;
    }
    const float altitude = getDsmAltitude(position);
    if (isnan(altitude)) {
        discard;
    }
    const vec3 P = vec3(position, altitude);
    const float D = computeDistance(P);
    float Dmin = 0.0;
    if (nearestImageIdx > 0u) {
        Dmin = subpassLoad(inputDistance).x;
        if (D <= Dmin) {
            discard;
        }
    }
    vec2 q;
    if (isOutsideBounds(P, q)) {
        discard;
    }
    const float mask = getMaskValue(q);
    if (mask <= 0.0) {
        discard;
    }
    if (nearestImageIdx == 0u) {
        outDsmAltitude = (altitude + constantDepthOffset - pcs.minHeight) * depthScale;
    }
    if (checkOcclusion && isOccluded(center, P)) {
        if (fillOcclusionHoles) {
            outCameraIndex = cameraIndex;
            gl_FragDepth = MAX_DEPTH_MINUS_ONE_EPS;
        } else {
            outCameraIndex = INVALID_CAMERA_INDEX;
            gl_FragDepth = MAX_DEPTH_MINUS_THREE_EPS;
        }
        outWeight = OCCLUDED_CAMERA_WEIGHT;
        return;
    }
    outWeight = computeWeight(P, q, D, Dmin, mask);
    gl_FragDepth = D;
    outCameraIndex = cameraIndex;
}
