#version 440
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    vec2 originCoordinate;
    float zoomFactor;
    vec4 color;
};

void main()
{
    fragColor = color;
}
