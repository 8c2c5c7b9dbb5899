#version 440
// Capture-event circles: four vertices per circle, the corner chosen by aCornerId.
layout(location = 0) in vec2 aCenter;
layout(location = 1) in float aRadius;
layout(location = 2) in vec3 aColor;
layout(location = 3) in float aCornerId;
layout(location = 0) out vec2 corner2D;
layout(location = 1) out vec2 center2D;
layout(location = 2) out float radius;
layout(location = 3) out vec3 fillColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    vec4 opacityAndColor;
};

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    float R = aRadius + 2.0;
    vec2 offset;
    if (aCornerId < 1.5)
        offset = vec2(-R, -R);
    else if (aCornerId < 2.5)
        offset = vec2(R, -R);
    else if (aCornerId < 3.5)
        offset = vec2(-R, R);
    else
        offset = vec2(R, R);
    center2D = aCenter;
    corner2D = aCenter + offset;
    radius = aRadius;
    fillColor = aColor;
    gl_Position = qt_Matrix * vec4(corner2D, 0.0, 1.0);
}
