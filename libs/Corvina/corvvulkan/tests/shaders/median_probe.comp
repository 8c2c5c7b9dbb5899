#version 450
#extension GL_GOOGLE_include_directive : require
// Runs the deghosting pass's per-channel median on cases laid out by the host: case i holds 15
// colours at cases[16 i .. 16 i + 14] and its sample count in cases[16 i + 15].x.

layout(local_size_x = 1) in;
layout(std430, set = 0, binding = 0) readonly buffer Cases { vec4 cases[]; };
layout(std430, set = 0, binding = 1) writeonly buffer Medians { vec4 medians[]; };

#include "blend.median.frag"

void main()
{
    const uint base = gl_GlobalInvocationID.x * 16u;
    vec3 samples[15];
    for (int k = 0; k < 15; ++k) {
        samples[k] = cases[base + uint(k)].xyz;
    }
    medians[gl_GlobalInvocationID.x] = vec4(computeMedian(samples, int(cases[base + 15u].x)), 1.0);
}
