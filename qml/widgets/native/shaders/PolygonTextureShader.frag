#version 440
layout(location = 0) in vec2 texCoord;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    vec2 originCoordinate;
    float zoomFactor;
    vec4 color;
    vec2 iTextureSize;
};
layout(binding = 1) uniform sampler2D qt_Texture;

void main()
{
    vec4 texColor = texture(qt_Texture, texCoord / iTextureSize);
    vec4 result = texColor * color;
    result.a = min(texColor.a, color.a);
    if (result.a < 0.01)
        discard;
    fragColor = result;
}
