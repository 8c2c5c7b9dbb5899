/*
 * Finds a band's reflectance in a per-band table or from a polynomial over wavelength, and returns
 * nothing when the description does not cover the band.
 */
#include "reflectancetarget/Reflectance.h"

namespace kwarel::reflectancetarget {

std::optional<float> reflectanceFor(const ReflectanceDescription& description, const BandKey& band)
{
    if (const auto* table = std::get_if<BandReflectanceTable>(&description)) {
        const auto found = table->find(band);
        if (found == table->end()) return std::nullopt;
        return found->second;
    }
    const auto& polynomial = std::get<ReflectancePolynomial>(description);
    const auto x = static_cast<float>(band.centralWavelength);
    if (polynomial.coefficients.size() == 0 || x < polynomial.minWavelength || x > polynomial.maxWavelength)
        return std::nullopt;
    float value = 0.0f;
    // Horner's scheme from the highest power down: coefficients 1, 2, 3 at x = 2 give 3, 8, then
    // 17.
    for (Eigen::Index k = polynomial.coefficients.size() - 1; k >= 0; --k) value = value * x + polynomial.coefficients[k];
    return value;
}

} // namespace kwarel::reflectancetarget
