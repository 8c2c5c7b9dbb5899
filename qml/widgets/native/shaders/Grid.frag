#version 440
// Outlines of grid cells with an optional glow and a circular brush. Render cells are the grid
// cells shifted by half a cell, so each render cell is centred on a grid corner.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 u_numberOfRenderCells;
    vec2 u_pixelsPerRenderCell;
    vec2 u_numberOfGridCells;
    uint u_gridCellsValid;
    vec4 u_color;
    float u_lineThicknessInPixels;
    float u_lineSmoothingInPixels;
    float u_gridCellGlowOpacity;
    float u_gridCellGlowWidthInPixels;
    int u_predictionsBrushSize;
    vec2 u_hoveredGridCell;
    uint u_opacityHandlingEnabled;
};
layout(binding = 1) uniform sampler2D u_gridCells;

bool cellOn(vec2 g)
{
    if (g.x < 0.0 || g.y < 0.0 || g.x >= u_numberOfGridCells.x || g.y >= u_numberOfGridCells.y)
        return false;
    if (u_predictionsBrushSize > 0 && distance(g, u_hoveredGridCell) > float(u_predictionsBrushSize) / 2.0)
        return false;
    if (u_gridCellsValid != 0u) {
        vec3 texel = texture(u_gridCells, (g + 0.5) / u_numberOfGridCells).rgb;
        return texel.r != 0.0 || texel.g != 0.0 || texel.b != 0.0;
    }
    return true;
}

float segment(vec2 f, vec2 end)
{
    // Distance in pixels from f to the segment from the centre (0.5, 0.5) to end.
    vec2 a = vec2(0.5) * u_pixelsPerRenderCell;
    vec2 b = end * u_pixelsPerRenderCell;
    vec2 p = f * u_pixelsPerRenderCell;
    vec2 ab = b - a;
    float t = clamp(dot(p - a, ab) / max(dot(ab, ab), 1e-12), 0.0, 1.0);
    float d = distance(p, a + t * ab);
    return 1.0 - smoothstep(u_lineThicknessInPixels, u_lineThicknessInPixels + u_lineSmoothingInPixels, d);
}

void main()
{
    vec2 p = qt_TexCoord0 * u_numberOfRenderCells;
    vec2 f = fract(p);
    vec2 base = floor(p) - 1.0;
    bool topLeft = cellOn(base);
    bool topRight = cellOn(base + vec2(1.0, 0.0));
    bool bottomRight = cellOn(base + vec2(1.0, 1.0));
    bool bottomLeft = cellOn(base + vec2(0.0, 1.0));

    float opacity = 0.0;
    if (topLeft || topRight)
        opacity = max(opacity, segment(f, vec2(0.5, 0.0)));
    if (topRight || bottomRight)
        opacity = max(opacity, segment(f, vec2(1.0, 0.5)));
    if (bottomRight || bottomLeft)
        opacity = max(opacity, segment(f, vec2(0.5, 1.0)));
    if (bottomLeft || topLeft)
        opacity = max(opacity, segment(f, vec2(0.0, 0.5)));

    bool under = f.x < 0.5 ? (f.y < 0.5 ? topLeft : bottomLeft) : (f.y < 0.5 ? topRight : bottomRight);
    if (under) {
        if (u_gridCellGlowOpacity > 0.0) {
            vec2 fromCentre = abs(f - 0.5) * u_pixelsPerRenderCell;
            opacity = max(opacity, u_gridCellGlowOpacity * (1.0 - smoothstep(0.0, u_gridCellGlowWidthInPixels, fromCentre.x)));
            opacity = max(opacity, u_gridCellGlowOpacity * (1.0 - smoothstep(0.0, u_gridCellGlowWidthInPixels, fromCentre.y)));
        }
        if (u_predictionsBrushSize > 0)
            opacity = 1.0;
    }
    if (opacity <= 0.0)
        discard;
    float o = qt_Opacity;
    if (u_opacityHandlingEnabled != 0u)
        o = min(min(u_pixelsPerRenderCell.x, u_pixelsPerRenderCell.y) / 16.0, 1.0) * qt_Opacity;
    fragColor = u_color * opacity * o;
}
