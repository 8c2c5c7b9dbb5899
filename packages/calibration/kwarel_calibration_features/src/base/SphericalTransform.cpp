/*
 * Rearranges an equirectangular image of twice its height in width into a feature image with less
 * distortion near the poles, and takes keypoints found there back to the original. The feature
 * image has the middle latitudes on top, with wrapped side margins, and below them one disc for
 * each pole, projected onto the plane touching the sphere there. transformKeypoints relies on the
 * flag set by the latest transformImage call, so it has to follow the call for the same image.
 * buildFeatureImage and spherical::mapBack encode the same geometry separately, and a change to
 * one needs the matching change in the other.
 */
#include "kwarel_calibration_features/Transforms.h"

#include "base/SphericalMapping.h"

#include <algorithm>
#include <cmath>

namespace kwarel::calibration {

namespace {

constexpr double kPi = 3.14159265358979323846;

long nearest(double v)
{
    return std::lround(v); // halves away from zero
}

template <class Matrix>
void buildFeatureImage(const Matrix& in, Matrix& out)
{
    const long W = static_cast<long>(in.cols());
    const long H = static_cast<long>(in.rows());
    const double S = static_cast<double>(W) / (2.0 * kPi);
    const double E = static_cast<double>(H) / kPi;
    // For a 2000 x 1000 image the margin m is 25, the band has 550 rows, the disc radius r is 350
    // and the result measures 2050 x 1250.
    const long m = nearest(H * 0.5 * 0.1 * 0.5);
    const long bandRows = nearest(H * 0.5) + 2 * m;
    const double f = 1.1 * static_cast<double>(W) / (2.0 * kPi);
    const long r = nearest(f);
    const long outRows = nearest(2.0 * f + (2.0 * static_cast<double>(m) + 0.5 * static_cast<double>(H)));
    const long outCols = W + nearest(2.0 * static_cast<double>(m));
    out.setZero(outRows, outCols);

    // The band starts m rows above the quarter height, at row 225 for a height of 1000. Its left
    // margin repeats the last m columns and its right margin the first m, so a feature on the seam
    // appears whole.
    const long r0 = nearest(H * 0.5 * 0.5 - static_cast<double>(m));
    const long o = nearest(static_cast<double>(W - m));
    for (long i = 0; i < bandRows && i < outRows; ++i) {
        const long s = std::clamp(r0 + i, 0L, H - 1);
        for (long j = 0; j < m; ++j)
            out(i, j) = in(s, std::min(o + j, W - 1));
        for (long j = 0; j < W; ++j)
            out(i, m + j) = in(s, j);
        for (long j = 0; j < m && m + W + j < outCols; ++j)
            out(i, m + W + j) = in(s, j);
    }

    const double halfPi = kPi / 2.0;
    const double sinTop = std::sin(halfPi);
    const double cosTop = std::cos(halfPi);
    const double sinBottom = std::sin(-halfPi);
    const double cosBottom = std::cos(-halfPi);
    const long centreRow = nearest(static_cast<double>(bandRows) + f);
    auto sample = [&](double X, double Y, double Z) {
        const double lambda = std::atan2(Y, X);
        const double theta = std::asin(Z / std::sqrt(X * X + Y * Y + Z * Z));
        // The remainder keeps the sign of its operand, hence the correction below; longitude pi
        // gives W and wraps to column 0.
        long c = nearest(lambda * S + static_cast<double>(W) / 2.0) % W;
        if (c < 0)
            c += W;
        const long s = std::clamp(nearest(theta * E + static_cast<double>(H) / 2.0), 0L, H - 1);
        return in(s, c);
    };
    for (long i = -r; i < r; ++i) {
        const long R = std::clamp(i + centreRow, 0L, outRows - 1);
        // The rounded radius r can exceed f, and the square root of the negative rest would give
        // a NaN half-width, whose rounding is undefined.
        const long L = nearest(std::sqrt(std::max(0.0, f * f - static_cast<double>(i * i))));
        for (long j = -L; j < L; ++j) {
            const double P = static_cast<double>(i) / E;
            const double Y = static_cast<double>(j) / S;
            // The upper pole's disc is centred on column r, the lower pole's on outCols - r.
            // sinTop is 1 and cosTop practically 0, so the sampled direction is about (P, Y, -1),
            // a point on the plane at the upper pole.
            out(R, std::clamp(r + j, 0L, outCols - 1)) = sample(P * sinTop + cosTop, Y, P * cosTop - sinTop);
            out(R, std::clamp(outCols - r + j, 0L, outCols - 1)) =
                sample(P * sinBottom + cosBottom, Y, P * cosBottom - sinBottom);
        }
    }
}

} // namespace

// An empty image counts as not equirectangular: building its feature image would index row −1.
const FloatImage& SphericalTransform::transformImage(const FloatImage& image)
{
    // Set on each call, also to false, and shared with the byte overload: the last call of either
    // decides what transformKeypoints does. The result is either the argument itself or a buffer
    // that the next active call overwrites.
    active = image.rows() > 0 && image.cols() == 2 * image.rows();
    if (!active)
        return image;
    buildFeatureImage(image, floatImage);
    return floatImage;
}

const ByteImage& SphericalTransform::transformImage(const ByteImage& image)
{
    active = image.rows() > 0 && image.cols() == 2 * image.rows();
    if (!active)
        return image;
    buildFeatureImage(image, byteImage);
    return byteImage;
}

bool spherical::mapBack(double x, double y, double W, double H, double& outX, double& outY)
{
    const double S = W / (2.0 * kPi);
    const double E = H / kPi;
    const double h = H / 2.0;
    const double l = 1.1 * h;
    const double mu = 0.05 * h;
    const double f = 1.1 * W / (2.0 * kPi);
    // The divisor is 4 pi squared, so q is the square of S. Discs are drawn with 1.1 times that
    // radius but accepted only up to S, 45 degrees from the pole; the outer ring merely gives
    // filters some surroundings.
    const double q = W * W / 39.47841760435743;
    double xp = 0.0;
    double yp = 0.0;
    if (y < l) {
        if (x < mu || x > W + mu || y < mu || y > l - mu)
            return false;
        // Undoes the band's shift: for a height of 1000, y = 300 maps to 300 - 25 + 250 = 525.
        xp = x - mu;
        yp = y - mu + h / 2.0;
    } else {
        const double v = y - (f + l);
        const double P = v / E;
        if (x < 2.0 * f) {
            const double u = x - f;
            if (q < v * v + u * u)
                return false;
            const double Y = u / S;
            const double X = P * std::sin(kPi / 2.0) + std::cos(kPi / 2.0);
            const double Z = P * std::cos(kPi / 2.0) - std::sin(kPi / 2.0);
            xp = std::atan2(Y, X) * S + W / 2.0;
            yp = std::asin(Z / std::sqrt(X * X + Y * Y + Z * Z)) * E + h;
            // Accepts only the latitudes above the band's core, so that a point is not reported
            // from both places. The negated form also refuses NaN.
            if (!(yp <= h / 2.0))
                return false;
        } else {
            if (!(x > 2.0 * mu + W - 2.0 * f))
                return false;
            const double u = x - (2.0 * mu + W - f);
            if (q < v * v + u * u)
                return false;
            const double Y = u / S;
            const double X = P * std::sin(-kPi / 2.0) + std::cos(-kPi / 2.0);
            const double Z = P * std::cos(-kPi / 2.0) - std::sin(-kPi / 2.0);
            xp = std::atan2(Y, X) * S + W / 2.0;
            yp = std::asin(Z / std::sqrt(X * X + Y * Y + Z * Z)) * E + h;
            if (!(yp >= 3.0 * h / 2.0))
                return false;
        }
    }
    // Longitude pi yields exactly W, which is folded to column 0.
    xp = std::fmod(xp, W);
    if (yp < 0.0)
        yp = 0.0;
    else if (yp > H)
        yp = H;
    outX = xp;
    outY = yp;
    return true;
}

void SphericalTransform::transformKeypoints(const KeypointList& detected, KeypointList& kept, KeypointList& mapped,
                                            unsigned width, unsigned height)
{
    if (!active) {
        kept = detected;
        mapped = detected;
        return;
    }
    kept.clear();
    mapped.clear();
    kept.reserve(detected.size());
    mapped.reserve(detected.size());
    for (const auto& k : detected) {
        double x = 0.0;
        double y = 0.0;
        if (!spherical::mapBack(k.x, k.y, width, height, x, y))
            continue;
        // Both lists grow together, so equal indices mean the same keypoint: kept holds
        // feature-image coordinates, mapped those of the original image. Size and angle are
        // carried over unchanged.
        kept.push_back(k);
        DetectedKeypoint m = k;
        m.x = static_cast<float>(x);
        m.y = static_cast<float>(y);
        mapped.push_back(m);
    }
    kept.shrink_to_fit();
    mapped.shrink_to_fit();
}

} // namespace kwarel::calibration
