#pragma once

#include "agIndex/formula/FormulaNodes.h"
#include "image/Image.h"

#include <Eigen/Core>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The custom-index formula language: numbers, band names, ^ * / + - (and a unary minus), the
// functions log, exp, sqrt, abs, max and min, round brackets and ";" between arguments. A formula
// is tokenized, put into postfix order, checked by a dry run and evaluated over float arrays.
// User errors come back as statuses with a code and a byte offset, never as exceptions.
namespace corv::agIndex {

enum class TokenType : std::int32_t {
    Number = 0,
    Variable = 1,
    Operator = 2,
    FunctionName = 3,
    LeftBracket = 4,
    RightBracket = 5,
    Separator = 6,
};

struct Token {
    // The matched characters; "~" for the unary minus, "_" for an intermediate result.
    std::string text;
    TokenType type = TokenType::Number;
    std::int32_t associativity = 0; // 0 none, 1 left, 2 right
    std::int32_t precedence = 0;
    std::int64_t position = -1; // byte offset in the formula
    float value = 0.0f;         // a number, or a scalar result
    Eigen::ArrayXXf values;     // a variable's pixels, or an array result
};

using TokenQueue = std::deque<Token>;

enum class FormulaError : std::int32_t {
    None = 0,
    InvalidCharacter = 1,
    EmptyFormula = 2,
    MissingOperand = 3,
    InvalidEnd = 4,
    MissingOperator = 5,
    MissingFunctionBracket = 6,
    UnmatchedClosing = 7,
    UnclosedBracket = 8,
    ArgumentCount = 9,
    OperandCount = 10,
    UnexpectedSymbol = 11,
    InvalidOperand = 12,
    VariableNotAvailable = 13,
};

struct FormulaStatus {
    FormulaError error = FormulaError::None;
    std::int64_t position = -1;

    friend bool operator==(const FormulaStatus&, const FormulaStatus&) = default;
};

using FunctionRegistry = std::unordered_map<std::string, std::shared_ptr<Function<Eigen::ArrayXXf>>>;

// A new registry of the twelve operators and functions (new nodes on every call).
FunctionRegistry buildFunctionRegistry();
// Names longer than one character (the functions), in the registry's order.
std::vector<std::string> functionNames(const FunctionRegistry& registry);
// One-character names except "~", in the registry's order.
std::vector<std::string> operatorSymbols(const FunctionRegistry& registry);

// The four token rules: the length of the match at the very start of text, 0 when there is none.
// A regular-expression matcher of the C++ library recurses once per character, so a long pasted formula
// would crash the program with a stack overflow; these scanners give the same matches as the anchored
// ECMAScript expressions
// "^\^|^\*|^/|^\+|^-", "^[+-]?([0-9]+([,.][0-9]*)?|[,.][0-9]+)([eE][-+]?[0-9]+)?",
// "^[a-zA-Z_][a-zA-Z_0-9]*" and "^\(|^\)|^;".
namespace scan {
std::size_t operatorToken(std::string_view text);
std::size_t number(std::string_view text);
std::size_t identifier(std::string_view text);
std::size_t bracketOrSeparator(std::string_view text);
} // namespace scan

// Splits the formula into tokens (cleared first). Blanks, tabs and line breaks separate tokens;
// a comma in a number is its decimal point; an identifier listed in functionNameList is a
// function name. InvalidCharacter at the first byte that no rule matches.
FormulaStatus tokenize(const std::string& formula, const std::vector<std::string>& functionNameList,
                       TokenQueue& tokens);
// Shunting-yard conversion with the syntax checks; on success queue holds the postfix order.
FormulaStatus buildEvaluationOrder(TokenQueue tokens, const FunctionRegistry& registry, TokenQueue& queue);
// Evaluates a postfix queue (consumed) whose variables hold their pixels. A scalar result fills
// an output of the mask's size (at least 1 x 1).
FormulaStatus evaluate(TokenQueue& queue, const FunctionRegistry& registry, const MaskArray& mask,
                       Eigen::ArrayXXf& output);
// Dry run with empty arrays: finds operand-count and symbol errors without pixel data.
FormulaStatus validateFormula(TokenQueue queue, const FunctionRegistry& registry);
// tokenize, buildEvaluationOrder and validateFormula; queue keeps the order even when the dry run fails.
FormulaStatus parseFormula(const std::string& formula, const FunctionRegistry& registry, TokenQueue& queue);

// Band name -> band index, as the custom-index computation builds it.
using BandNameMap = std::map<std::string, std::size_t>;

// Gives every Variable token the pixels of its band as floats; false at the first name that the
// map lacks or whose index is not below the image's band count.
template <class T>
bool bindBandVariables(const image::Image<T>& image, const BandNameMap& bands, TokenQueue& queue);

extern template bool bindBandVariables(const image::Image<std::uint8_t>&, const BandNameMap&, TokenQueue&);
extern template bool bindBandVariables(const image::Image<std::uint16_t>&, const BandNameMap&, TokenQueue&);
extern template bool bindBandVariables(const image::Image<std::int32_t>&, const BandNameMap&, TokenQueue&);
extern template bool bindBandVariables(const image::Image<float>&, const BandNameMap&, TokenQueue&);

} // namespace corv::agIndex
