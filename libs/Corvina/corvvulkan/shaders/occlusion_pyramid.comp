#version 450
// One level of the surface model's max pyramid: each output texel holds the largest height of
// the 2 x 2 input texels it covers. NaN (no data) counts as the lowest finite float.

#define WORKGROUP_SIZE 32
#define FLT_LOWEST -3.402823466e+38

layout(local_size_x = WORKGROUP_SIZE, local_size_y = WORKGROUP_SIZE, local_size_z = 1) in;

layout(set = 0, binding = 0) uniform sampler2D inputLevel;
layout(set = 0, binding = 1, r32f) uniform writeonly image2D outputLevel;

layout(push_constant) uniform PushConsts {
    uint width;
    uint height;
} pushConsts;

void main()
{
    const uint outX = gl_GlobalInvocationID.x;
    const uint outY = gl_GlobalInvocationID.y;
    const uint inFirstX = 2 * outX;
    const uint inFirstY = 2 * outY;
    // The next level has the standard mip size of the input level.
    const uint outWidth = max(1u, pushConsts.width / 2);
    const uint outHeight = max(1u, pushConsts.height / 2);
    if (inFirstX >= pushConsts.width || inFirstY >= pushConsts.height || outX >= outWidth || outY >= outHeight) {
        return;
    }
    const uint inLastX = min(inFirstX + 1, pushConsts.width - 1);
    const uint inLastY = min(inFirstY + 1, pushConsts.height - 1);

    float imageBlock[4];
    imageBlock[0] = texelFetch(inputLevel, ivec2(inFirstX, inFirstY), 0).r;
    imageBlock[1] = texelFetch(inputLevel, ivec2(inLastX, inFirstY), 0).r;
    imageBlock[2] = texelFetch(inputLevel, ivec2(inFirstX, inLastY), 0).r;
    imageBlock[3] = texelFetch(inputLevel, ivec2(inLastX, inLastY), 0).r;

    float reduced = FLT_LOWEST;
    for (int i = 0; i < 4; ++i) {
        const float v = imageBlock[i];
        reduced = max(reduced, isnan(v) ? FLT_LOWEST : v);
    }
    imageStore(outputLevel, ivec2(outX, outY), vec4(reduced));
}
