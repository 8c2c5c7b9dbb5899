#version 450
#extension GL_GOOGLE_include_directive : require
// Samples the camera chosen for each pixel at this rank through its lens model.

layout(constant_id = 0) const bool checkForFisheye = true;
layout(constant_id = 1) const bool checkForRollingShutter = true;
layout(constant_id = 2) const bool writeBlendWeight = false;

struct CameraSamplingData {
    mat4 rigCamProjection;
    mat4 geocamProjection;
    mat3x4 intrinsics;
    vec4 radial1;
    vec4 radial2;
    vec4 tangential;
    vec4 rollingShutterMotion;
    ivec4 distortedRowsCols;
    mat3x4 colorBalanceParams1;
    mat3x4 colorBalanceParams2;
    vec2 patchCenter;
    uint isFisheye;
};

layout(std140, set = 0, binding = 0) uniform UniformBufferObject { CameraSamplingData cam; } ubo;
layout(input_attachment_index = 0, set = 0, binding = 1) uniform isubpassInput nearestMap;
layout(input_attachment_index = 1, set = 0, binding = 2) uniform subpassInput sceneAltitude;
layout(input_attachment_index = 2, set = 0, binding = 3) uniform usubpassInput inputBlendWeight;
layout(set = 0, binding = 4) uniform sampler2D image;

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

layout(location = 0) in vec2 position;
layout(location = 1) flat in uint indexToCameraInBuffer;
layout(location = 2) flat in int cameraIndex;

layout(location = 0) out vec4 outColor;
layout(location = 1) out float outBlendWeight;

#include "constants.frag"
#include "sample.projection.frag"
#include "sample.rolling_shutter.frag"
#include "sample.color_balance.frag"

vec2 pixelCoord(vec3 x)
{
    if (checkForRollingShutter && ubo.cam.rollingShutterMotion.xyz != vec3(0.0)) {
        vec2 corrected;
        if (distortWithRollingShutter(x, corrected)) {
            return corrected;
        }
    }
    return cameraPlaneToDistorted(lensProjection(x));
}

// Bilinear interpolation that leaves out NaN texels (texel centres at integer + 0.5).
vec4 getInterpolatedColor(vec2 c)
{
    const vec2 shifted = c - 0.5;
    const vec2 i = trunc(shifted);
    const vec2 f = shifted - i;
    const vec2 b = i + 0.5;
    const vec4 texels[4] = vec4[4](textureLod(image, b, 0.0), textureLod(image, b + vec2(1.0, 0.0), 0.0),
                                   textureLod(image, b + vec2(0.0, 1.0), 0.0), textureLod(image, b + vec2(1.0, 1.0), 0.0));
    const float weights[4] = float[4]((1.0 - f.x) * (1.0 - f.y), f.x * (1.0 - f.y), (1.0 - f.x) * f.y, f.x * f.y);
    vec4 sum = vec4(0.0);
    float weightSum = 0.0;
    for (int k = 0; k < 4; ++k) {
        const vec4 weighted = weights[k] * texels[k];
        if (!isnan(weighted.x)) {
            sum += weighted;
            weightSum += weights[k];
        }
    }
    return sum / weightSum;
}

void main()
{
    if (subpassLoad(nearestMap).x != cameraIndex) {
        discard;
    }
    const float altitude = subpassLoad(sceneAltitude).x / depthScale - (constantDepthOffset - pcs.minHeight);
    const vec4 groundPoint = vec4(position, altitude, 1.0);
    const vec3 x = (ubo.cam.rigCamProjection * groundPoint).xyz;
    const vec4 color = getInterpolatedColor(pixelCoord(x));
    if (writeBlendWeight) {
        if (isnan(color.x)) {
            discard;
        }
        float w = float(subpassLoad(inputBlendWeight).x);
        if (w == float(OCCLUDED_CAMERA_WEIGHT)) {
            w = exp2(-32.0);
        }
        w = w / 65535.0;
        outBlendWeight = w;
        outColor = color * w;
    } else {
        const vec3 g = (ubo.cam.geocamProjection * groundPoint).xyz;
        outColor = applyColorBalance(color, g.xy / g.z);
    }
}
