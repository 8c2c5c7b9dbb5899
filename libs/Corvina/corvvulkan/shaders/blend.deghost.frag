#version 450
#extension GL_GOOGLE_include_directive : require
#extension GL_EXT_nonuniform_qualifier : require
// Deghosting: robust weighted mean of up to 15 nearest cameras; colours farther than three
// median absolute deviations from the per-channel median lose their weight.

const int maxNumNearest = 15;
const int numNearest = 15;
const int minSampleSize = 3;
const float sigmaFactor = 3.0;

layout(input_attachment_index = 0, set = 0, binding = 0) uniform subpassInput nearestImages[numNearest];
layout(input_attachment_index = 15, set = 0, binding = 15) uniform usubpassInput nearestWeight[numNearest];

layout(location = 0) out vec4 outColor;

#include "blend.median.frag"

void main()
{
    vec3 samples[maxNumNearest];
    float weights[maxNumNearest];
    int count = 0;
    for (int rank = 0; rank < numNearest; ++rank) {
        const uint w = subpassLoad(nearestWeight[rank]).x;
        const vec3 c = subpassLoad(nearestImages[rank]).xyz;
        if (w == 0u || c == vec3(0.0)) {
            continue;
        }
        samples[count] = c;
        weights[count] = float(w) / 65535.0;
        ++count;
    }
    if (count == 0) {
        outColor = vec4(0.0);
        return;
    }
    if (count < minSampleSize) {
        outColor = vec4(samples[0], 1.0);
        return;
    }
    for (int k = count; k < maxNumNearest; ++k) {
        samples[k] = vec3(0.0);
    }
    const vec3 median = computeMedian(samples, count);
    vec3 deviations[maxNumNearest];
    for (int k = 0; k < maxNumNearest; ++k) {
        deviations[k] = k < count ? abs(samples[k] - median) : vec3(0.0);
    }
    const vec3 mad = computeMedian(deviations, count);
    const vec3 lower = median - sigmaFactor * mad;
    const vec3 upper = median + sigmaFactor * mad;
    bool anyValid = false;
    bool valid[maxNumNearest];
    for (int k = 0; k < count; ++k) {
        valid[k] = all(greaterThan(samples[k], lower)) && all(lessThan(samples[k], upper));
        anyValid = anyValid || valid[k];
    }
    vec3 sum = vec3(0.0);
    float weightSum = 0.0;
    for (int k = 0; k < count; ++k) {
        const float w = (anyValid && !valid[k]) ? 0.0 : weights[k];
        sum += w * samples[k];
        weightSum += w;
    }
    outColor = vec4(sum / weightSum, 1.0);
}
