// Camera distances and blending weights of the mapping pass (needs the mapping inputs, `pcs`
// and the constants `nearestImageIdx` and `useNadirWeight`).

const float distanceScale = 0.0001;

// Seam weight of the second-nearest camera: 0.5 where both distances are equal, falling to 0 at
// a distance difference of one blending window.
float computeSecondNearestWeight(float d0, float d1, float window)
{
    const float u = (d0 + d1 - window) / 2.0;
    if (d0 < u) {
        return 0.0;
    }
    return 1.0 - (d1 - u) / window;
}

float computeDistanceToBorder(vec2 q)
{
    const float b = min(min(abs(bounds.x - q.x), abs(bounds.y - q.y)), min(abs(-bounds.x - q.x), abs(-bounds.y - q.y)));
    return b * focalLength * pcs.pixelSize;
}

// Projects P; true when it lies behind the camera or outside the image (the bound is inside).
bool isOutsideBounds(vec3 P, out vec2 q)
{
    const vec3 p = proj * vec4(P, 1.0);
    q = p.xy / p.z;
    return p.z < 0.0 || q.x > bounds.x || q.y > bounds.y || q.x < -bounds.x || q.y < -bounds.y;
}

float distanceToCameraRay(vec3 P, vec3 ray)
{
    return length(cross(center - P, ray));
}

// Scaled by distanceScale into the depth range.
float computeDistance(vec3 P)
{
    if (abs(searchPosOrRay.z) > 0.000001) {
        return distanceToCameraRay(P, searchPosOrRay) * distanceScale;
    }
    return length(position - searchPosOrRay.xy) * distanceScale;
}

uint computeWeight(vec3 P, vec2 q, float D, float Dmin, float mask)
{
    const float W = pcs.blendWindow;
    if (useNadirWeight) {
        const float border = 1.0 - dot(q, q) / dot(bounds, bounds);
        const float maskFactor = sqrt(mask);
        const float nadir = normalize(center - P).z;
        const float w = exp(10.0 * (nadir * nadir * border * maskFactor - 1.0));
        return uint(65535.0 * w);
    }
    if (nearestImageIdx > 0u) {
        const float w1 = computeSecondNearestWeight(Dmin / distanceScale, D / distanceScale, W);
        return uint(65535.0 * w1);
    }
    float w = min(computeDistanceToBorder(q) / W, 1.0);
    const float m3 = min(1.0, 3.0 * mask);
    if (m3 < 0.5) {
        w = min(w, m3);
    } else {
        w = mix(min(w, 0.5), w, 2.0 * (m3 - 0.5));
    }
    return uint(w * 65535.0);
}
