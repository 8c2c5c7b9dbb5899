// Lens projection and distortion of the sampled camera (needs `ubo` and `checkForFisheye`).

const float PI = 3.14159265358979323846;

// Equidistant fisheye: a ray at 90 degrees from the axis lands at radius 1.
vec2 fisheyeProjection(vec3 x)
{
    const vec3 n = x / length(x);
    const float r = length(n.xy);
    const float f = r > 0.000001 ? atan(r, n.z) / r : 1.0;
    return (2.0 / PI) * f * n.xy;
}

vec2 lensProjection(vec3 x)
{
    if (checkForFisheye && ubo.cam.isFisheye != 0u) {
        return fisheyeProjection(x);
    }
    return x.xy / x.z;
}

// Radial polynomial of degree 6 and tangential terms, then the camera matrix.
vec2 cameraPlaneToDistorted(vec2 p)
{
    const vec4 k = ubo.cam.radial1;
    const vec3 k2 = ubo.cam.radial2.xyz;
    const float r = length(p);
    const float radial = k.x + r * (k.y + r * (k.z + r * (k.w + r * (k2.x + r * (k2.y + r * k2.z)))));
    const float t1 = ubo.cam.tangential.x;
    const float t2 = ubo.cam.tangential.y;
    const float s = p.x * p.y;
    const float r2 = dot(p, p);
    const vec2 tangentialTerm = vec2(2.0 * t1 * s + t2 * (r2 + 2.0 * p.x * p.x),
                                     2.0 * t2 * s + t1 * (r2 + 2.0 * p.y * p.y));
    const vec2 d = p * radial + tangentialTerm;
    const mat3 K = mat3(ubo.cam.intrinsics[0].xyz, ubo.cam.intrinsics[1].xyz, ubo.cam.intrinsics[2].xyz);
    return (K * vec3(d, 1.0)).xy;
}
