#version 440
// Grid cells coloured through a colour map, with soft borders between different colours.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 u_numberOfRenderCells;
    vec2 u_pixelsPerRenderCell;
    vec2 u_numberOfGridCells;
    uint u_grayscaleGridImageValid;
    uint u_colorMapValid;
    int u_numberOfColors;
    int u_transparentColorIndex;
    float u_lineSmoothingInPixels;
    float u_opacity;
};
layout(binding = 1) uniform sampler2D u_grayscaleGridImage;
layout(binding = 2) uniform sampler2D u_colorMap;

int indexAt(vec2 q)
{
    if (u_grayscaleGridImageValid == 0u)
        return u_transparentColorIndex;
    vec2 cell = floor(q - 0.5);
    if (cell.x < 0.0 || cell.y < 0.0 || cell.x + 1.0 > u_numberOfGridCells.x || cell.y + 1.0 > u_numberOfGridCells.y)
        return u_transparentColorIndex;
    int index = int(texture(u_grayscaleGridImage, (q - 0.5) / u_numberOfGridCells).r * 255.0);
    return index >= u_numberOfColors ? u_transparentColorIndex : index;
}

vec4 colorOf(int index)
{
    if (u_colorMapValid == 0u)
        return vec4(0.0);
    return texelFetch(u_colorMap, ivec2(index, 0), 0);
}

void main()
{
    vec2 p = qt_TexCoord0 * u_numberOfRenderCells;
    int own = indexAt(p);
    vec4 color = colorOf(own);
    float border = own == 0 ? 0.0 : 1.0;
    int sum = own;
    vec2 directions[4] = vec2[4](vec2(0.0, -1.0), vec2(1.0, 0.0), vec2(0.0, 1.0), vec2(-1.0, 0.0));
    for (int i = 0; i < 4; ++i) {
        vec2 direction = directions[i];
        int neighbour = indexAt(p + direction * 0.25);
        sum += neighbour;
        vec2 quadrant = fract(2.0 * p);
        float along = direction.x != 0.0 ? quadrant.x : quadrant.y;
        float dist = (i == 0 || i == 3) ? along / 2.0 : (1.0 - along) / 2.0;
        float pixels = direction.x != 0.0 ? u_pixelsPerRenderCell.x : u_pixelsPerRenderCell.y;
        float s = u_lineSmoothingInPixels / pixels;
        float factor = max(0.52, smoothstep(-s, s, dist));
        if (neighbour != own)
            color = mix(colorOf(neighbour), color, factor);
        if (own == u_transparentColorIndex && neighbour != u_transparentColorIndex)
            border = max(border, 1.0 - factor);
    }
    if (sum == 0 || border == 0.0)
        discard;
    fragColor = color * border * u_opacity * qt_Opacity;
}
