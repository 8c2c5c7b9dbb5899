// Ground footprint corners of a camera whose ground lies between minHeight and maxHeight.

// Ground position, relative to the camera, where a ray from the camera meets the plane at the
// relative height h; the ray must point towards that plane (ray.z and h of the same sign).
vec2 intersectRay(vec3 ray, float h)
{
    return ray.xy * (h / ray.z);
}

// The set of points p with dot(n, p) = a.
struct Line2 {
    vec2 n;
    float a;
};

// Line of ground points (x, y) for which some height in [hMin, hMax] lies on the plane through
// the camera and the two corner rays.
Line2 lineFromCornerRays(vec3 r0, vec3 r1, float hMin, float hMax)
{
    const vec3 cp = cross(r0, r1);
    return Line2(cp.xy, cp.z >= 0.0 ? cp.z * (-hMin) : cp.z * (-hMax));
}

vec2 intersectLines(Line2 l0, Line2 l1)
{
    const mat2 rows = transpose(mat2(l0.n, l1.n));
    return inverse(rows) * vec2(l0.a, l1.a);
}

vec2 relCornerPos(vec3 thisRay, vec3 prevRay, vec3 nextRay, float hMin, float hMax)
{
    hMax = min(0.0, hMax);
    hMin = min(-0.1, hMin);
    if (thisRay.z >= 0.0 && prevRay.z >= 0.0 && nextRay.z >= 0.0) {
        return thisRay.xy * (100.0 * (-hMin) / length(thisRay.xy));
    }
    if (thisRay.z >= 0.0 && (prevRay.z >= 0.0 || nextRay.z >= 0.0)) {
        const vec3 good = prevRay.z < 0.0 ? prevRay : nextRay;
        const float alpha = (-0.001 - thisRay.z) / (good.z - thisRay.z);
        thisRay.xy = thisRay.xy + alpha * (good - thisRay).xy;
        thisRay.z = -0.001;
    }
    const Line2 prevLine = lineFromCornerRays(prevRay, thisRay, hMin, hMax);
    const Line2 nextLine = lineFromCornerRays(thisRay, nextRay, hMin, hMax);
    return intersectLines(prevLine, nextLine);
}

vec2 cornerPos(vec3 thisRay, vec3 prevRay, vec3 nextRay, vec3 c, float minHeight, float maxHeight)
{
    return c.xy + relCornerPos(thisRay, prevRay, nextRay, minHeight - c.z, maxHeight - c.z);
}
