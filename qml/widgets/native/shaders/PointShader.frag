#version 440
layout(location = 0) in vec2 center2D;
layout(location = 1) in vec2 corner2D;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    vec2 originCoordinate;
    float zoomFactor;
    float antialiasRadius;
    vec4 color;
    vec4 highlightColor;
    uint highlightEnabled;
    float highlightWidth;
    float radius;
};

void main()
{
    float full = radius + (highlightEnabled != 0u ? highlightWidth : 0.0) + antialiasRadius;
    float d = distance(center2D, corner2D);
    if (d > full)
        discard;
    float r = d / full;
    vec4 result = color;
    if (highlightEnabled != 0u) {
        float t = radius / full;
        result = mix(color, highlightColor, smoothstep(t - 0.1, t + 0.1, r));
    }
    fragColor = result * min(1.0, 1.0 - smoothstep(1.0 - 2.0 * antialiasRadius / full, 1.0, r));
}
