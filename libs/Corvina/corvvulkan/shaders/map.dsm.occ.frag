#version 450
#extension GL_GOOGLE_include_directive : require
// Occlusion query: flags the pixels whose selected camera cannot see the surface-model ground.

layout(set = 0, binding = 1) uniform sampler2D dsm;
layout(input_attachment_index = 0, set = 0, binding = 2) uniform isubpassInput inputMapping;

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
#include "map.occlusion.frag"

layout(location = 0) out uint outOccluded;

void main()
{
    if (subpassLoad(inputMapping).x != cameraIndex) {
        discard;
    }
    const vec3 P = vec3(position, getDsmAltitude(position));
    if (!isOccluded(center, P)) {
        discard;
    }
    outOccluded = 1u;
    gl_FragDepth = MAX_DEPTH_MINUS_TWO_EPS;
}
