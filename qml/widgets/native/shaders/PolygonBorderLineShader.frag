#version 440
layout(location = 0) in float refVHalfLineWidth;
layout(location = 1) in float vUPos;
layout(location = 2) in float linePart;
layout(location = 3) in float circleX;
layout(location = 4) in float circleY;
layout(location = 5) in float refRadius;
layout(location = 6) in float refAngle;
layout(location = 7) in float vCumulativeLengthScreen;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    vec2 originCoordinate;
    float zoomFactor;
    float lineWidth;
    vec4 color;
    vec4 highlightColor;
    vec2 viewportSize;
    float antialiasRadius;
    float highlightWidth;
    float gapSize;
    float dashSize;
    uint highlightEnabled;
    uint showInnerHighlight;
};

vec4 draw(vec4 base, float relative, float referenceWidth)
{
    vec4 result = base;
    if (highlightEnabled != 0u && (vUPos >= 0.0 || showInnerHighlight != 0u)) {
        float t = (lineWidth / 2.0) / referenceWidth;
        result = mix(base, highlightColor, smoothstep(t - 0.3, t + 0.3, relative));
    }
    return result * min(1.0, 1.0 - smoothstep(1.0 - 2.0 * antialiasRadius / referenceWidth, 1.0, relative));
}

void main()
{
    const float pi = 3.14159265358979;
    vec2 polar = vec2(circleX, circleY) / refRadius;
    float radius = length(polar);
    float angle = radius == 0.0 ? 0.0 : acos(clamp(polar.x / radius, -1.0, 1.0));
    if (polar.y < 0.0)
        angle = -angle;

    bool dashed = dashSize > 0.0 && gapSize > 0.0;
    if (linePart > 0.0 && angle > refAngle && angle < pi - refAngle) {
        if (dashed)
            discard;
        fragColor = draw(color, radius, refRadius);
        return;
    }

    float alpha = 1.0;
    if (dashed && linePart == 0.0) {
        float position = mod(vCumulativeLengthScreen, dashSize + gapSize);
        if (position > dashSize)
            discard;
        float cap = refVHalfLineWidth;
        // smoothstep(dashSize, dashSize - cap, x) is undefined in GLSL (edge0 > edge1): its mirrored form.
        alpha = min(smoothstep(0.0, cap, position), 1.0 - smoothstep(dashSize - cap, dashSize, position));
        if (alpha < 0.01)
            discard;
    }
    fragColor = draw(color, abs(vUPos / refVHalfLineWidth), refVHalfLineWidth) * min(1.0, alpha);
}
