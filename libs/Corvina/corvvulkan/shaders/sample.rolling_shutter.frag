// Rolling-shutter correction: finds the readout time whose displaced projection lands on the
// image row read at that time (needs `ubo` and the projection unit).

const int RS_MAX_ITERATIONS = 10;
const float RS_CONVERGENCE = 0.00001;
const float RS_NON_CONVERGENCE = 0.1;

vec2 displacedPixel(vec3 x, mat3 R, vec3 t)
{
    return cameraPlaneToDistorted(lensProjection(x - R * t));
}

bool distortWithRollingShutter(vec3 x, out vec2 pixel)
{
    const mat3 R = mat3(ubo.cam.rigCamProjection);
    const vec3 m = ubo.cam.rollingShutterMotion.xyz;
    const float rows = float(ubo.cam.distortedRowsCols.x);
    float lambdaLow = -1.0;
    float lambdaHigh = 1.0;
    vec2 dLow = vec2(0.0);
    vec2 dHigh = vec2(0.0);
    for (int i = 0; i < RS_MAX_ITERATIONS; ++i) {
        dLow = displacedPixel(x, R, m * lambdaLow);
        dHigh = displacedPixel(x, R, m * lambdaHigh);
        lambdaLow = 2.0 * dLow.y / (rows - 1.0) - 1.0;
        lambdaHigh = 2.0 * dHigh.y / (rows - 1.0) - 1.0;
        if (abs(dLow.y - dHigh.y) < RS_CONVERGENCE) {
            break;
        }
    }
    pixel = 0.5 * (dLow + dHigh);
    return abs(lambdaHigh - lambdaLow) <= RS_NON_CONVERGENCE;
}
