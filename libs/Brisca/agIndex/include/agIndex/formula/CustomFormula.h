#pragma once

#include "agIndex/formula/Formula.h"
#include "image/BandType.h"
#include "image/Image.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// Custom indices on images in memory, and the formula checks that the calculator uses.
namespace corv::agIndex {

// Formula variable names of the bands, in band order, Alpha bands left out ("red", "nir", "gray",
// "index", "dsm", "thermal", ...; colliding names carry their wavelength).
std::vector<std::string> bandVariableNames(const std::vector<image::BandInfo>& infos);
// Variable name -> band index over the non-Alpha bands (a later band with the same name wins).
BandNameMap bandIndexMap(const std::vector<image::BandInfo>& infos);
// "(", ")", ";", the operators (without "~") and the function names, sorted.
std::vector<std::string> formulaKeywords();

// The parse status, or VariableNotAvailable at the first variable that is not listed.
FormulaStatus checkFormulaVariables(const std::vector<std::string>& identifiers, const std::string& formula);
FormulaStatus validateFormulaForBands(const std::vector<image::BandInfo>& infos, const std::string& formula);
// Ascending distinct indices of the bands the formula names; empty when it does not parse or
// names something that is not a band.
std::vector<std::size_t> usedBandIndices(const std::vector<image::BandInfo>& infos, const std::string& formula);

// The formula over the image (any pixel type): one float band of its size, NaN where the alpha
// mask is off or the value is not finite; null when the formula cannot be computed on it.
std::unique_ptr<image::Image<float>> computeCustomIndexImage(const image::ImageBase& image, const std::string& formula);

} // namespace corv::agIndex
