#version 440
// A ring inside one grid cell.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 u_pixelsPerGridCell;
    vec4 u_color;
    float u_radiusAsRatioOfGridCellWidth;
    float u_lineThicknessInPixels;
    float u_lineSmoothingInPixels;
};

void main()
{
    vec2 position = qt_TexCoord0 * u_pixelsPerGridCell;
    float r = u_radiusAsRatioOfGridCellWidth * u_pixelsPerGridCell.x;
    float t = min(u_lineThicknessInPixels, r / 4.0);
    float d = abs(distance(position, u_pixelsPerGridCell / 2.0) - r);
    float opacity = 1.0 - smoothstep(t, t + u_lineSmoothingInPixels, d);
    if (opacity <= 0.0)
        discard;
    fragColor = u_color * opacity * qt_Opacity;
}
