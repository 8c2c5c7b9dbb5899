#version 440
// Colouring of a single-band layer image: grey, red to green, yellow to purple, terrain or
// rainbow ramps, with an optional colour for values outside the user's range.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    int colorMode;
    float colorMapMinValue;
    float colorMapMaxValue;
    float colorMapImageMinValue;
    float colorMapImageMaxValue;
    vec4 colorMapOutOfBoundsColor;
    float widthInMeters;
    float heightInMeters;
    float altitudeScale;
};
layout(binding = 1) uniform sampler2D grayscaleImage;
layout(binding = 2) uniform sampler2D colorConversionImage;

float polynomial(float c, float k[8], int n)
{
    float result = k[n - 1];
    for (int i = n - 2; i >= 0; --i)
        result = k[i] + c * result;
    return result;
}

float hueOf(float c)
{
    if (c < 0.27058818)
        return polynomial(c, float[8](0.63303309, -1.1883460, 38.322849, -918.54779, 10204.030, -57401.218, 156623.09, -164767.5), 8);
    return polynomial(c, float[8](2.1101930, -16.879850, 65.265586, -136.47500, 157.40139, -94.073112, 22.679880, 0.0), 7);
}

float saturationOf(float c)
{
    if (c < 0.13725489)
        return 0.99990898;
    if (c < 0.27058818)
        return polynomial(c, float[8](9.2548522, -135.61140, 801.99468, -2132.8190, 2157.2460, 0.0, 0.0, 0.0), 5);
    if (c < 0.35686269)
        return polynomial(c, float[8](9.1607074, -102.91290, 387.48959, -459.10769, 0.0, 0.0, 0.0, 0.0), 4);
    if (c < 0.85882347)
        return polynomial(c, float[8](7.9845070, -80.039436, 373.41839, -909.48852, 1208.625, -828.83691, 229.72149, 0.0), 7);
    return 0.99999868;
}

float valueOf(float c)
{
    if (c < 0.17254899)
        return polynomial(c, float[8](0.97906768, -3.1104469, 1.9107799, 0.0, 0.0, 0.0, 0.0, 0.0), 3);
    if (c < 0.53333330)
        return polynomial(c, float[8](0.47041100, -1.3483849, 13.407560, -30.669120, 23.054010, 0.0, 0.0, 0.0), 5);
    if (c < 0.69803917)
        return polynomial(c, float[8](97.281478, -633.43908, 1540.875, -1647.3909, 654.51928, 0.0, 0.0, 0.0), 5);
    return 0.99997711;
}

vec3 hsvToRgb(float hue, float saturation, float value)
{
    if (saturation <= 0.0)
        return vec3(value);
    float h = hue / 60.0;
    float sector = floor(h);
    float f = h - sector;
    float p = value * (1.0 - saturation);
    float q = value * (1.0 - saturation * f);
    float t = value * (1.0 - saturation * (1.0 - f));
    int s = int(sector) % 6;
    if (s == 0) return vec3(value, t, p);
    if (s == 1) return vec3(q, value, p);
    if (s == 2) return vec3(p, value, t);
    if (s == 3) return vec3(p, q, value);
    if (s == 4) return vec3(t, p, value);
    return vec3(value, p, q);
}

vec3 terrain(float c)
{
    vec3 colors[11] = vec3[11](vec3(94, 79, 162), vec3(50, 136, 189), vec3(102, 194, 165), vec3(171, 221, 164),
                               vec3(230, 245, 152), vec3(255, 255, 194), vec3(254, 224, 139), vec3(253, 174, 97),
                               vec3(244, 109, 67), vec3(213, 62, 79), vec3(158, 1, 66));
    float i = c / 0.1;
    int lower = int(clamp(floor(i), 0.0, 10.0));
    int upper = min(lower + 1, 10);
    return clamp(mix(colors[lower], colors[upper], fract(i)) / 255.0, 0.0, 1.0);
}

void main()
{
    vec4 pixel = texture(grayscaleImage, qt_TexCoord0);
    float g = pixel.r;
    float value = colorMapImageMinValue + g * (colorMapImageMaxValue - colorMapImageMinValue);
    float c = texture(colorConversionImage, vec2(0.0, g)).r;
    vec4 color;
    if (pixel.a < 0.99) {
        color = vec4(0.0);
    } else if (colorMapOutOfBoundsColor.x >= 0.0 && (value < colorMapMinValue || value > colorMapMaxValue)) {
        color = colorMapOutOfBoundsColor;
    } else if (colorMode == -1) {
        color = vec4(c, c, c, 1.0);
    } else if (colorMode == 0) {
        color = c < 0.5 ? vec4(1.0, sqrt(2.0 * c), 0.0, 1.0) : vec4(sqrt(2.0 * (1.0 - c)), 1.0, 0.0, 1.0);
    } else if (colorMode == 1) {
        color = vec4(sqrt(c), c * c * c, max(0.0, sin(6.283185 * c)), 1.0);
    } else if (colorMode == 2) {
        color = vec4(terrain(c), 1.0);
    } else if (colorMode == 3) {
        color = vec4(hsvToRgb(clamp(hueOf(c), 0.0, 1.0) * 360.0, clamp(saturationOf(c), 0.0, 1.0),
                              clamp(valueOf(c), 0.0, 1.0)), 1.0);
    } else {
        color = pixel;
    }
    fragColor = color * qt_Opacity;
}
