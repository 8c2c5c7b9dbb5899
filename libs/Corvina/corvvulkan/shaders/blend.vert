#version 450
// One triangle that covers the whole framebuffer; drawn with three vertices and no buffer.

void main()
{
    const vec2 corners[3] = vec2[3](vec2(-10.0, -10.0), vec2(-10.0, 10.0), vec2(10.0, 0.0));
    gl_Position = vec4(corners[gl_VertexIndex], 0.0, 1.0);
}
