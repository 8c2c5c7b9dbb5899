#version 450
#extension GL_GOOGLE_include_directive : require
// Renders the mesh into a depth image that holds the altitude in the altitude depth encoding.

#include "stitching.push.glsl"

layout(location = 0) in vec3 pos;

void main()
{
    gl_Position = vec4(pcs.viewportScale * pos.xy + pcs.viewportOffset, (pos.z + 100.0 - pcs.minHeight) * 0.00001, 1.0);
}
