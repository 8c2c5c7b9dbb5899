#version 440
// A filled disc filling its item.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float u_radiusInPixels;
    vec4 u_color;
    float u_edgeSmoothingInPixels;
};

void main()
{
    vec2 position = qt_TexCoord0 * 2.0 * u_radiusInPixels;
    float d = distance(position, vec2(u_radiusInPixels));
    float opacity = 1.0 - smoothstep(u_radiusInPixels - u_edgeSmoothingInPixels, u_radiusInPixels, d);
    if (opacity <= 0.0)
        discard;
    fragColor = u_color * opacity * qt_Opacity;
}
