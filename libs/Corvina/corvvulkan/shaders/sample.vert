#version 450
#extension GL_GOOGLE_include_directive : require
// Draws each camera's footprint again for the sampling pass.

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
#include "camera_region.frag"

layout(location = 0) in uint indexToCameraInBuffer;
layout(location = 1) in vec3 center;
layout(location = 2) in vec3 thisRay;
layout(location = 3) in int cameraIndex;
layout(location = 4) in vec3 prevRay;
layout(location = 5) in vec3 nextRay;

layout(location = 0) out vec2 outPosition;
layout(location = 1) flat out uint outIndexToCameraInBuffer;
layout(location = 2) flat out int outCameraIndex;

void main()
{
    const vec2 pos = cornerPos(thisRay, prevRay, nextRay, center, pcs.minHeight, pcs.maxHeight);
    gl_Position = vec4(pcs.viewportScale * pos + pcs.viewportOffset, 0.0, 1.0);
    outPosition = pos;
    outIndexToCameraInBuffer = indexToCameraInBuffer;
    outCameraIndex = cameraIndex;
}
