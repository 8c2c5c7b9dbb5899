// Quadratic colour balance around the patch centre; NaN channels stay NaN.

vec4 applyColorBalance(vec4 col, vec2 g)
{
    const vec2 d = g - ubo.cam.patchCenter;
    const vec3 terms1 = vec3(1.0, d.x, d.y);
    const vec3 terms2 = vec3(d.x * d.x, d.y * d.y, d.x * d.y);
    vec4 result = vec4(0.0, 0.0, 0.0, 1.0);
    for (int j = 0; j < 3; ++j) {
        const float gain = dot(terms1, ubo.cam.colorBalanceParams1[j].xyz) + dot(terms2, ubo.cam.colorBalanceParams2[j].xyz);
        result[j] = isnan(col[j]) ? col[j] : max(0.0, col[j] * gain);
    }
    return result;
}
