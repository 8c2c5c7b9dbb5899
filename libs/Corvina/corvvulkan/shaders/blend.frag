#version 450
// Fast blending: weighted mean of the two nearest cameras. The nearest camera's border weight
// decides inside the blending window; outside it the second camera keeps its seam weight.

layout(input_attachment_index = 0, set = 0, binding = 0) uniform subpassInput nearestImages[2];
layout(input_attachment_index = 2, set = 0, binding = 2) uniform usubpassInput nearestWeights[2];
layout(input_attachment_index = 4, set = 0, binding = 4) uniform isubpassInput nearestMappings[2];

layout(location = 0) out vec4 outColor;

const uint FULL_WEIGHT = 65535u;

void main()
{
    const int i0 = subpassLoad(nearestMappings[0]).x;
    const int i1 = subpassLoad(nearestMappings[1]).x;
    const vec3 c0 = subpassLoad(nearestImages[0]).xyz;
    const vec3 c1 = subpassLoad(nearestImages[1]).xyz;
    if (i0 < 0) {
        outColor = vec4(0.0);
        return;
    }
    if (i1 < 0) {
        outColor = vec4(c0, 1.0);
        return;
    }
    if (any(isnan(c0))) {
        outColor = vec4(c1, 1.0);
        return;
    }
    if (any(isnan(c1))) {
        outColor = vec4(c0, 1.0);
        return;
    }
    uint w0 = subpassLoad(nearestWeights[0]).x;
    uint w1 = subpassLoad(nearestWeights[1]).x;
    if (w0 == FULL_WEIGHT) {
        w0 = FULL_WEIGHT - w1;
    } else {
        w1 = FULL_WEIGHT - w0;
    }
    const float fw0 = float(w0);
    const float fw1 = float(w1);
    outColor = vec4((c0 * fw0 + c1 * fw1) / (fw0 + fw1), 1.0);
}
