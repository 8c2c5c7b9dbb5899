#include "agIndex/formula/CustomFormula.h"

#include "image/BandNaming.h"
#include "image/ValidityMasks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace corv::agIndex {

std::vector<std::string> bandVariableNames(const std::vector<image::BandInfo>& infos)
{
    const auto names = image::bandNames(infos, true);
    std::vector<std::string> variables;
    for (std::size_t i = 0; i < infos.size() && i < names.size(); ++i)
        if (infos[i].type != image::BandType::Alpha)
            variables.push_back(names[i]);
    return variables;
}

BandNameMap bandIndexMap(const std::vector<image::BandInfo>& infos)
{
    const auto names = image::bandNames(infos, true);
    BandNameMap map;
    for (std::size_t i = 0; i < infos.size() && i < names.size(); ++i)
        if (infos[i].type != image::BandType::Alpha)
            map[names[i]] = i;
    return map;
}

std::vector<std::string> formulaKeywords()
{
    const auto registry = buildFunctionRegistry();
    std::vector<std::string> keywords = {"(", ")", ";"};
    for (auto& name : functionNames(registry))
        keywords.push_back(std::move(name));
    for (auto& symbol : operatorSymbols(registry))
        keywords.push_back(std::move(symbol));
    std::sort(keywords.begin(), keywords.end());
    return keywords;
}

FormulaStatus checkFormulaVariables(const std::vector<std::string>& identifiers, const std::string& formula)
{
    TokenQueue queue;
    const auto status = parseFormula(formula, buildFunctionRegistry(), queue);
    if (status.error != FormulaError::None)
        return status;
    for (const auto& token : queue)
        if (token.type == TokenType::Variable &&
            std::find(identifiers.begin(), identifiers.end(), token.text) == identifiers.end())
            return {FormulaError::VariableNotAvailable, token.position};
    return status;
}

FormulaStatus validateFormulaForBands(const std::vector<image::BandInfo>& infos, const std::string& formula)
{
    return checkFormulaVariables(bandVariableNames(infos), formula);
}

std::vector<std::size_t> usedBandIndices(const std::vector<image::BandInfo>& infos, const std::string& formula)
{
    const auto map = bandIndexMap(infos);
    TokenQueue queue;
    if (parseFormula(formula, buildFunctionRegistry(), queue).error != FormulaError::None)
        return {};
    std::set<std::size_t> used;
    for (const auto& token : queue) {
        if (token.type != TokenType::Variable)
            continue;
        const auto it = map.find(token.text);
        if (it == map.end() || it->second >= infos.size())
            return {};
        used.insert(it->second);
    }
    return {used.begin(), used.end()};
}

std::unique_ptr<image::Image<float>> computeCustomIndexImage(const image::ImageBase& image, const std::string& formula)
{
    const auto map = bandIndexMap(image.bandInfos());
    TokenQueue queue;
    if (parseFormula(formula, buildFunctionRegistry(), queue).error != FormulaError::None)
        return nullptr;
    bool bound = false;
    if (!image::visitImage(image, [&](const auto& typed) { bound = bindBandVariables(typed, map, queue); }) || !bound)
        return nullptr;

    const image::MaskMatrix valid = image::bandThresholdMask(image, -1.0);
    MaskArray mask(valid.rows(), valid.cols());
    for (Eigen::Index r = 0; r < valid.rows(); ++r)
        for (Eigen::Index c = 0; c < valid.cols(); ++c)
            mask(r, c) = valid(r, c) != 0;

    auto result = std::make_unique<image::Image<float>>();
    result->resizeFilled(1, image.rows(), image.cols(), true, 0.0f);
    Eigen::ArrayXXf values;
    if (evaluate(queue, buildFunctionRegistry(), mask, values).error != FormulaError::None)
        return nullptr;
    auto& out = result->band(0).pixels;
    if (values.size() != out.size())
        return nullptr;
    // Bound bands and results keep the band's storage order, so the copy back is element by element.
    const float* v = values.data();
    float* o = out.data();
    const std::uint8_t* m = valid.size() == out.size() ? valid.data() : nullptr;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Eigen::Index i = 0; i < out.size(); ++i)
        o[i] = (m == nullptr || m[i] != 0) && std::isfinite(v[i]) ? v[i] : nan;
    return result;
}

} // namespace corv::agIndex
