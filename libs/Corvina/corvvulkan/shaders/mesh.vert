#version 450
#extension GL_GOOGLE_include_directive : require
// Renders the mesh into a depth image that holds the altitude in the altitude depth encoding.

// Push constants of the stitching shaders (48 bytes, vertex and fragment stages).
layout(push_constant) uniform PushConsts {
    vec2 viewportScale;
    vec2 viewportOffset;
    vec2 dsmTexScale;
    vec2 dsmTexOffset;
    float pixelSize;
    float minHeight;
    float maxHeight;
    float blendWindow;
} pcs;

layout(location = 0) in vec3 pos;

void main()
{
    gl_Position = vec4(pcs.viewportScale * pos.xy + pcs.viewportOffset, (pos.z + 100.0 - pcs.minHeight) * 0.00001, 1.0);
}
