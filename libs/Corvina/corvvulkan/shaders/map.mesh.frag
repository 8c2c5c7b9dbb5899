#version 450
#extension GL_GOOGLE_include_directive : require
// Mapping over a mesh: ranks and weights the cameras with the altitude from the mesh depth.

layout(constant_id = 0) const uint nearestImageIdx = 0;
layout(constant_id = 1) const bool useNadirWeight = false;

layout(input_attachment_index = 0, set = 0, binding = 1) uniform subpassInput meshAltitude;
layout(input_attachment_index = 1, set = 0, binding = 2) uniform subpassInput inputDistance;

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
#include "map.common.frag"

layout(location = 0) out int outIndex;
layout(location = 1) out uint outWeight;

void main()
{
    const float altitude = subpassLoad(meshAltitude).x / 0.00001 - (100.0 - pcs.minHeight);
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
    outWeight = computeWeight(P, q, D, Dmin, 1.0);
    gl_FragDepth = D;
    outIndex = cameraIndex;
}
