// Custom-index formulas as a user types them: tokenized, put into evaluation order, checked by
// the dry run, evaluated on a small three-band image and checked against its band names. Every
// rejected formula must come back with a code 1-13 and a position inside the text (or -1).

#include "FuzzSupport.h"

#include "agIndex/formula/CustomFormula.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

using namespace corv;

void expectSound(const agIndex::FormulaStatus& status, std::size_t length)
{
    const auto code = static_cast<int>(status.error);
    if (code < 0 || code > 13)
        std::abort();
    if ((status.error == corv::agIndex::FormulaError::None) ? status.position != -1
                    : (code == 0 || status.position < -1 || status.position >= static_cast<std::int64_t>(length)))
        std::abort();
}

const image::Image<float>& sample()
{
    static const image::Image<float> image = [] {
        image::Image<float> img;
        img.resizeFilled(3, 3, 4, true, 0.0f);
        img.setBandInfos({image::BandInfo(image::BandType::Red), image::BandInfo(image::BandType::Green),
                          image::BandInfo(image::BandType::Nir)});
        const float values[] = {0.0f, -1.0f, 0.5f, 3.0e38f, std::numeric_limits<float>::quiet_NaN(), 1e-30f,
                                2.0f, -0.0f, 7.0f, std::numeric_limits<float>::infinity(), 100.0f, 0.25f};
        for (std::size_t b = 0; b < 3; ++b)
            for (int i = 0; i < 12; ++i)
                img.band(b).pixels.data()[i] = values[(i + 5 * b) % 12];
        return img;
    }();
    return image;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string formula(reinterpret_cast<const char*>(data), size);
    const auto registry = agIndex::buildFunctionRegistry();
    agIndex::TokenQueue tokens, queue;
    auto status = agIndex::tokenize(formula, agIndex::functionNames(registry), tokens);
    expectSound(status, size);
    if (status.error == corv::agIndex::FormulaError::None) {
        status = agIndex::buildEvaluationOrder(tokens, registry, queue);
        expectSound(status, size);
    }
    if (status.error == corv::agIndex::FormulaError::None) {
        status = agIndex::validateFormula(queue, registry);
        expectSound(status, size);
    }
    const auto& image = sample();
    const auto variables = agIndex::checkFormulaVariables(agIndex::bandVariableNames(image.bandInfos()), formula);
    expectSound(variables, size);
    const auto result = agIndex::computeCustomIndexImage(image, formula);
    // A formula that checks out against the image's bands must compute on it.
    if ((variables.error == corv::agIndex::FormulaError::None) != static_cast<bool>(result))
        std::abort();
    if (result && (result->rows() != image.rows() || result->cols() != image.cols()))
        std::abort();
    return 0;
}
