#version 450
// Full blending: accumulated weighted colour divided by the accumulated weight. A weight of 0
// (no valid camera) or NaN gives alpha 0.

layout(input_attachment_index = 0, set = 0, binding = 0) uniform subpassInput accumulatedImage;
layout(input_attachment_index = 1, set = 0, binding = 1) uniform subpassInput accumulatedWeight;

layout(location = 0) out vec4 outColor;

void main()
{
    const vec3 c = subpassLoad(accumulatedImage).xyz;
    const float w = subpassLoad(accumulatedWeight).x;
    outColor.xyz = c / w;
    outColor.w = (isnan(w) || w == 0.0) ? 0.0 : 1.0;
}
