// Inputs of the mapping fragment shaders, as map.vert writes them.
layout(location = 0) in vec2 position;
layout(location = 1) flat in int cameraIndex;
layout(location = 2) flat in vec3 center;
layout(location = 3) flat in vec2 bounds;
layout(location = 4) flat in mat4x3 proj;
layout(location = 8) flat in vec3 searchPosOrRay;
layout(location = 9) flat in float focalLength;
layout(location = 10) flat in uint cameraMaskRowBeginsOffset;
layout(location = 11) flat in int cameraMaskRowBegin;
layout(location = 12) flat in int cameraMaskRowEnd;
