#version 440
layout(location = 0) in vec2 corner2D;
layout(location = 1) in vec2 center2D;
layout(location = 2) in float radius;
layout(location = 3) in vec3 fillColor;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    vec4 borderColor4;
};

void main()
{
    float d = distance(center2D, corner2D);
    float r = radius;
    if (d > r + 2.0)
        discard;
    vec3 border = borderColor4.xyz;
    float opacity = borderColor4.w;
    if (d < r + 1.0)
        fragColor = vec4(mix(fillColor, border, smoothstep(r, r + 1.0, d)), 1.0) * opacity;
    else
        fragColor = vec4(border, 1.0) * opacity * (1.0 - smoothstep(r + 1.0, r + 2.0, d));
}
