#version 440
layout(location = 0) in vec4 vertexCoord;
layout(location = 1) in vec2 unusedVariable;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    vec2 originCoordinate;
    float zoomFactor;
    vec4 color;
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    // z stays 0: the scene graph's matrix turns it into the item's own depth in the drawing order,
    // which opaque fills (drawn without blending, with the depth test) need to stack as declared.
    gl_Position = matrix * vec4((vertexCoord.xy - originCoordinate) * zoomFactor, 0.0, 1.0);
}
