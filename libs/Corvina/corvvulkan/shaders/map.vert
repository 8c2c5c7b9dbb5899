#version 450
#extension GL_GOOGLE_include_directive : require
#extension GL_EXT_shader_16bit_storage : require
#extension GL_EXT_shader_explicit_arithmetic_types_int16 : require
// Draws each camera's ground footprint and hands its parameters to the mapping fragment shaders.

struct CameraMappingData {
    int cameraIndex;
    float focalLength;
    uint maskRowBeginsOffset;
    int16_t maskRowBegin;
    int16_t maskRowEnd;
    vec2 bounds;
    vec4 center;
    mat4 proj;
    vec4 searchPosOrRay;
};

layout(std140, set = 0, binding = 0) readonly buffer AllCameras { CameraMappingData cameras[]; };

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
layout(location = 2) in vec3 prevRay;
layout(location = 3) in vec3 thisRay;
layout(location = 4) in vec3 nextRay;

layout(location = 0) out vec2 outPosition;
layout(location = 1) flat out int outCameraIndex;
layout(location = 2) flat out vec3 outCenter;
layout(location = 3) flat out vec2 outBounds;
layout(location = 4) flat out mat4x3 outProj;
layout(location = 8) flat out vec3 outSearchPosOrRay;
layout(location = 9) flat out float outFocalLength;
layout(location = 10) flat out uint outCameraMaskRowBeginsOffset;
layout(location = 11) flat out int outCameraMaskRowBegin;
layout(location = 12) flat out int outCameraMaskRowEnd;

void main()
{
    const vec2 pos = cornerPos(thisRay, prevRay, nextRay, center, pcs.minHeight, pcs.maxHeight);
    gl_Position = vec4(pcs.viewportScale * pos + pcs.viewportOffset, 0.0, 1.0);
    outPosition = pos;
    const CameraMappingData cam = cameras[indexToCameraInBuffer];
    outCameraIndex = cam.cameraIndex;
    outCenter = cam.center.xyz;
    outBounds = cam.bounds;
    outProj = mat4x3(cam.proj[0].xyz, cam.proj[1].xyz, cam.proj[2].xyz, cam.proj[3].xyz);
    outSearchPosOrRay = cam.searchPosOrRay.xyz;
    outFocalLength = cam.focalLength;
    outCameraMaskRowBeginsOffset = cam.maskRowBeginsOffset;
    outCameraMaskRowBegin = int(cam.maskRowBegin);
    outCameraMaskRowEnd = int(cam.maskRowEnd);
}
