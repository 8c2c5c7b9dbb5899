#version 440
layout(location = 0) in vec4 aVertexCoord;
layout(location = 1) in vec2 aSize;
layout(location = 0) out vec2 texCoord;
// Linear across the frame: w is 1 at every vertex (a flat 2-D projection), so the default
// interpolation is the unperspective one; the GLSL ES 3.0 build has no noperspective qualifier.
layout(location = 1) out float direction;
layout(location = 2) flat out float innerLeftToRightHalfLength;
layout(location = 3) flat out float innerTopToBottomHalfLength;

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

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    vec2 c = (aVertexCoord.xy - originCoordinate) * zoomFactor;
    float L = aSize.x * zoomFactor / 2.0 + margin;
    float T = aSize.y * zoomFactor / 2.0 + margin;
    float l = L / (L + width);
    float t = T / (T + width);
    innerLeftToRightHalfLength = L;
    innerTopToBottomHalfLength = T;
    float w = width;
    float m = margin;
    vec2 offset;
    int v = gl_VertexIndex % 16;
    if (v == 0) { offset = vec2(-w - m, -w - m); texCoord = vec2(-1.0, -1.0); direction = 0.0; }
    else if (v == 1) { offset = vec2(-w - m, -m); texCoord = vec2(-1.0, -t); direction = -1.0; }
    else if (v == 2) { offset = vec2(-m, -w - m); texCoord = vec2(-l, -1.0); direction = 1.0; }
    else if (v == 3) { offset = vec2(-m, -m); texCoord = vec2(-l, -t); direction = 0.0; }
    else if (v == 4) { offset = vec2(m, -w - m); texCoord = vec2(l, -1.0); direction = 1.0; }
    else if (v == 5) { offset = vec2(m, -m); texCoord = vec2(l, -t); direction = 0.0; }
    else if (v == 6) { offset = vec2(w + m, -w - m); texCoord = vec2(1.0, -1.0); direction = 0.0; }
    else if (v == 7) { offset = vec2(w + m, -m); texCoord = vec2(1.0, -t); direction = -1.0; }
    else if (v == 8) { offset = vec2(m, m); texCoord = vec2(l, t); direction = 0.0; }
    else if (v == 9) { offset = vec2(m, w + m); texCoord = vec2(l, 1.0); direction = 1.0; }
    else if (v == 10) { offset = vec2(w + m, m); texCoord = vec2(1.0, t); direction = -1.0; }
    else if (v == 11) { offset = vec2(w + m, w + m); texCoord = vec2(1.0, 1.0); direction = 0.0; }
    else if (v == 12) { offset = vec2(-w - m, m); texCoord = vec2(-1.0, t); direction = -1.0; }
    else if (v == 13) { offset = vec2(-w - m, w + m); texCoord = vec2(-1.0, 1.0); direction = 0.0; }
    else if (v == 14) { offset = vec2(-m, m); texCoord = vec2(-l, t); direction = 0.0; }
    else { offset = vec2(-m, w + m); texCoord = vec2(-l, 1.0); direction = 1.0; }
    gl_Position = matrix * vec4(c + offset, 0.0, 1.0);
}
