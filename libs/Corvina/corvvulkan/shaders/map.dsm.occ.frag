#version 450
#extension GL_GOOGLE_include_directive : require
// Occlusion query: flags the pixels whose selected camera cannot see the surface-model ground.

layout(set = 0, binding = 1) uniform sampler2D dsm;
layout(input_attachment_index = 0, set = 0, binding = 2) uniform isubpassInput inputMapping;

#include "stitching.push.glsl"
#include "map.inputs.glsl"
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
