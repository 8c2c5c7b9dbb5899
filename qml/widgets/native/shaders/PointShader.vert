#version 440
layout(location = 0) in vec2 aCenter;
layout(location = 0) out vec2 center2D;
layout(location = 1) out vec2 corner2D;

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

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    float full = radius + (highlightEnabled != 0u ? highlightWidth : 0.0) + antialiasRadius;
    vec2 c = (aCenter - originCoordinate) * zoomFactor;
    center2D = c;
    int corner = gl_VertexIndex % 4;
    vec2 offset;
    if (corner == 0)
        offset = vec2(-full, full);
    else if (corner == 1)
        offset = vec2(-full, -full);
    else if (corner == 2)
        offset = vec2(full, full);
    else
        offset = vec2(full, -full);
    corner2D = c + offset;
    gl_Position = matrix * vec4(corner2D, 0.0, 1.0);
}
