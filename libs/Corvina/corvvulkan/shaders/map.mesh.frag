#version 450
#extension GL_GOOGLE_include_directive : require
// Mapping over a mesh: ranks and weights the cameras with the altitude from the mesh depth.

layout(constant_id = 0) const uint nearestImageIdx = 0;
layout(constant_id = 1) const bool useNadirWeight = false;

layout(input_attachment_index = 0, set = 0, binding = 1) uniform subpassInput meshAltitude;
layout(input_attachment_index = 1, set = 0, binding = 2) uniform subpassInput inputDistance;

#include "stitching.push.glsl"
#include "map.inputs.glsl"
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
