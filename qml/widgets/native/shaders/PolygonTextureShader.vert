#version 440
layout(location = 0) in vec4 aVertexPosition;
layout(location = 1) in vec2 aVertexTexCoord;
layout(location = 0) out vec2 texCoord;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    vec2 originCoordinate;
    float zoomFactor;
    vec4 color;
    vec2 iTextureSize;
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    // Texture coordinates in pixels: the pattern keeps its pixel size and stays on the ground.
    texCoord = aVertexTexCoord * zoomFactor;
    // z stays 0: the scene graph's matrix turns it into the item's own depth in the drawing order,
    // which opaque fills (drawn without blending, with the depth test) need to stack as declared.
    gl_Position = matrix * vec4((aVertexPosition.xy - originCoordinate) * zoomFactor, 0.0, 1.0);
}
