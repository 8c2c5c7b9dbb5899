#include "reflectancetarget/PanelCatalogue.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace kwarel::reflectancetarget {
namespace {

// Calibrated panels whose reflectance the panel maker published: the ten panels whose
// coefficients are known here, numbered 0 to 9 in catalogue order. Every other identifier misses
// the lookup, and detection leaves that panel's per-band table empty unless the panel's own text
// gives it, so its bands report a missing reflectance factor; coefficients made up for it would
// calibrate the whole flight to a wrong reflectance.
constexpr std::array<std::string_view, 10> panelIdentifiers{{
    "RP01-1528001-MS",
    "RP01-1531005-MS",
    "RP02-1532001-MS",
    "RP02-1533001-MS",
    "RP02-1533001-SC",
    "RP02-1533010-MS",
    "RP02-1603136",
    "RP02-1799999-SC",
    "RP03-1701027-SC",
    "RP03-1731350-SC",
}};
// Row n: c0, c1, c2 of R(nm) for the n-th identifier.
constexpr std::array<std::array<float, 3>, 10> panelCoefficients{{
    {0.92147726f, 0.00021213011f, -1.4919414e-07f},
    {0.8999853f, 0.00018321135f, -1.2202992e-07f},
    {0.7646592f, -0.0004269935f, 3.6237336e-07f},
    {0.5819055f, 8.340464e-05f, -2.911423e-08f},
    {0.40704903f, 0.0008893451f, -7.372068e-07f},
    {0.56849796f, 0.00016896748f, -1.1850061e-07f},
    {0.311778f, 0.0013641383f, -1.1518356e-06f},
    {0.43573523f, 0.0010208113f, -9.0837665e-07f},
    {0.31938618f, 0.00078909856f, -7.4708424e-07f},
    {0.40323246f, 0.00068133f, -6.71128e-07f},
}};
static_assert(panelIdentifiers.size() == panelCoefficients.size());

constexpr float kMinWavelength = 400.0f;
constexpr float kMaxWavelength = 845.0f;

// 64-bit FNV-1a over every byte of the identifier.
struct Fnv1a64 {
    size_t operator()(const std::string& text) const noexcept
    {
        uint64_t hash = 14695981039346656037ull;
        for (const unsigned char byte : text) {
            hash ^= byte;
            hash *= 1099511628211ull;
        }
        return static_cast<size_t>(hash);
    }
};

const std::unordered_map<std::string, int32_t, Fnv1a64> panelRowByIdentifier = [] {
    std::unordered_map<std::string, int32_t, Fnv1a64> rows;
    for (size_t i = 0; i < panelIdentifiers.size(); ++i)
        rows.emplace(std::string(panelIdentifiers[i]), static_cast<int32_t>(i));
    return rows;
}();

} // namespace

std::optional<ReflectancePolynomial> findPanelReflectance(const std::string& identifier)
{
    const auto found = panelRowByIdentifier.find(identifier);
    if (found == panelRowByIdentifier.end()) return std::nullopt;
    const auto& c = panelCoefficients[static_cast<size_t>(found->second)];
    ReflectancePolynomial polynomial;
    polynomial.coefficients = Eigen::Vector3f(c[0], c[1], c[2]);
    polynomial.minWavelength = kMinWavelength;
    polynomial.maxWavelength = kMaxWavelength;
    return polynomial;
}

} // namespace kwarel::reflectancetarget
