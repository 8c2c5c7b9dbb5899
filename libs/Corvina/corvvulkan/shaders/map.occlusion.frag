// Surface-model altitude and the occlusion march over its max pyramid (needs `dsm` and `pcs`).

const int LEVEL_STACK_CAPACITY = 5;

float getDsmAltitude(vec2 pos)
{
    return textureLod(dsm, pos * pcs.dsmTexScale + pcs.dsmTexOffset, 0.0).x;
}

// Smallest non-negative ray parameter at which point + lambda * ray reaches a texel border.
float getNextBorderStep(vec2 point, vec2 ray, int level)
{
    // The standard mip size from level 0: a size query with a run-time level gave wrong sizes on
    // the software device, so visible ground was reported occluded.
    const vec2 size = vec2(max(textureSize(dsm, 0) >> level, ivec2(1)));
    const vec2 p = point * size;
    const vec2 inv = 1.0 / (ray * size);
    const vec2 step = vec2(inv.x >= 0.0 ? ceil(p.x) - p.x : floor(p.x) - p.x,
                           inv.y >= 0.0 ? ceil(p.y) - p.y : floor(p.y) - p.y);
    const vec2 stepLambda = step * inv;
    return (stepLambda.x <= stepLambda.y || isnan(stepLambda.y)) ? stepLambda.x : stepLambda.y;
}

// True when the surface model blocks the line of sight from S to E.
bool isOccluded(vec3 S, vec3 E)
{
    const vec3 s = vec3(S.xy * pcs.dsmTexScale + pcs.dsmTexOffset, S.z);
    const vec3 e = vec3(E.xy * pcs.dsmTexScale + pcs.dsmTexOffset, E.z);
    const vec2 texel0 = 1.0 / vec2(textureSize(dsm, 0));
    const float eps = 0.5 * min(texel0.x, texel0.y);
    vec3 ray = e - s;
    const float n = length(ray.xy);
    if (n < eps) {
        return false;
    }
    ray = ray / n;
    const int maxLevel = textureQueryLevels(dsm) - 1;
    int level = maxLevel;
    float h = textureLod(dsm, s.xy, float(level)).x;
    if (isnan(h)) {
        return false;
    }
    const int stackSize = min(maxLevel, LEVEL_STACK_CAPACITY);
    float levelTarget[LEVEL_STACK_CAPACITY];
    for (int i = 0; i < LEVEL_STACK_CAPACITY; ++i) {
        levelTarget[i] = 0.0;
    }
    float lambda = 0.0;
    vec2 point = s.xy;
    const float target = n - eps - getNextBorderStep(e.xy, -ray.xy, 0);
    while (lambda <= target) {
        const float a = textureLod(dsm, point, float(level)).x;
        if (!isnan(a)) {
            h = a;
        }
        const float borderLambda = lambda + getNextBorderStep(point, ray.xy, level);
        const float nextLambda = borderLambda + eps;
        const bool visible = h < s.z + borderLambda * ray.z;
        if (visible) {
            lambda = nextLambda;
            point = s.xy + lambda * ray.xy;
            if (level < stackSize && lambda >= levelTarget[level]) {
                ++level;
            }
        } else if (level == 0) {
            return true;
        } else {
            --level;
            if (level < stackSize) {
                levelTarget[level] = nextLambda;
            }
        }
    }
    return false;
}
