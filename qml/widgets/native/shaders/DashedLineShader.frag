#version 440
layout(location = 0) in vec2 texCoord;
layout(location = 1) in float direction;
layout(location = 2) flat in float innerLeftToRightHalfLength;
layout(location = 3) flat in float innerTopToBottomHalfLength;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    vec2 originCoordinate;
    float zoomFactor;
    float width;
    vec4 color;
    float dashSize;
    float gapSize;
    float margin;
};

void main()
{
    float scale;
    float coordinate;
    float end;
    if (direction > 0.0) {
        scale = innerLeftToRightHalfLength + width;
        coordinate = texCoord.x;
        end = 2.0 * innerLeftToRightHalfLength + width;
    } else {
        scale = innerTopToBottomHalfLength + width;
        coordinate = texCoord.y;
        end = 2.0 * innerTopToBottomHalfLength + width;
    }
    float d = abs(scale * (coordinate + 1.0));
    float period = dashSize + gapSize;
    // Without a dash pattern (both sizes 0) the frame is solid: a division by zero has no
    // defined result in GLSL, and a driver may then drop every fragment of the frame.
    if (d < end && period > 0.0 && fract(d / period) > dashSize / period)
        discard;
    fragColor = color;
}
