/*
 * Follows a formula from text to result: tokenize splits it, buildEvaluationOrder turns the tokens
 * into postfix order, parseFormula adds a check of the operands, and evaluate computes the queue
 * once its variables hold values. Errors travel as a status with a code and a character position,
 * while a name missing from the registry throws. The helpers stop after different stages, so the
 * tests can tell which stage finds which problem. The registry of function nodes is passed along
 * and has to match in the stages that look names up.
 */
#include "agIndex/formula/Formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <regex>
#include <string>
#include <vector>

using namespace corv::agIndex;

namespace {

// The postfix order as text, or the error as "E<code>@<position>".
std::string order(const std::string& formula)
{
    // Runs the first two stages only and leaves out the operand check of parseFormula. That is why
    // "a+*b" has an order here but is an error in parse.
    const auto registry = buildFunctionRegistry();
    TokenQueue tokens, queue;
    auto status = tokenize(formula, functionNames(registry), tokens);
    if (status.error == corv::agIndex::FormulaError::None)
        status = buildEvaluationOrder(tokens, registry, queue);
    if (status.error != corv::agIndex::FormulaError::None)
        return "E" + std::to_string(static_cast<int>(status.error)) + "@" + std::to_string(status.position);
    std::string text;
    for (const auto& t : queue)
        text += (text.empty() ? "" : " ") + t.text;
    return text;
}

FormulaStatus parse(const std::string& formula)
{
    TokenQueue queue;
    return parseFormula(formula, buildFunctionRegistry(), queue);
}

// Evaluates with the variables a and b bound to one-row arrays.
Eigen::ArrayXXf run(const std::string& formula, const Eigen::ArrayXXf& a, const Eigen::ArrayXXf& b,
                    FormulaStatus* statusOut = nullptr)
{
    const auto registry = buildFunctionRegistry();
    TokenQueue queue;
    auto status = parseFormula(formula, registry, queue);
    Eigen::ArrayXXf out;
    if (status.error == corv::agIndex::FormulaError::None) {
        // Variables must receive their values between parsing and evaluation. A name other than
        // "a" gets the values of b, so test formulas should use these two names alone.
        for (auto& t : queue)
            if (t.type == TokenType::Variable)
                t.values = t.text == "a" ? a : b;
        MaskArray mask = MaskArray::Constant(a.rows(), a.cols(), true);
        status = evaluate(queue, registry, mask, out);
    }
    // On an error the returned array is empty, so callers pass a status to tell failure from a
    // result.
    if (statusOut)
        *statusOut = status;
    return out;
}

std::string err(FormulaError e, std::int64_t position)
{
    return "E" + std::to_string(static_cast<int>(e)) + "@" + std::to_string(position);
}

} // namespace

TEST(Formula, EvaluationOrder)
{
    // In the expected order "~" is the unary minus, and a unary plus leaves no token. Subtraction
    // groups to the left and "^" to the right; "^" also binds tighter than the sign before it, so
    // "-2^2" becomes "2 2 ^ ~", which is -4. A comma is a decimal mark and ";" separates
    // arguments. "LOG" is a plain variable because function names are case-sensitive.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a-b-c", "a b - c -"},
        {"2^3^2", "2 3 2 ^ ^"},
        {"a--b", "a b ~ -"},
        {"+a", "a"},
        {"-a", "a ~"},
        {"-2^2", "2 2 ^ ~"},
        {"2^-2", "2 2 ~ ^"},
        {"a\n-b", "a b -"},
        {"max(min(a;b);c)", "a b min c max"},
        {"(nir - red) / (nir + red)", "nir red - nir red + /"},
        {"a+b*c", "a b c * +"},
        {"log(a)*2", "a log 2 *"},
        {"a+*b", "a b * +"},
        {"max(1,5;2)", "1,5 2 max"},
        {"LOG", "LOG"},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(order(formula), expected) << formula;
}

TEST(Formula, SyntaxErrorsCarryCodeAndPosition)
{
    using E = FormulaError;
    // Positions count bytes from 0, and -1 means that no single place is at fault. An argument
    // count error points at the function name, an unclosed bracket at its opening. In "2e" the
    // number ends before the "e", since an exponent needs digits, so an operator is missing at 1.
    // In "max((a;b))" the separator belongs to the inner brackets and max still sees one argument.
    // "~" marks the unary minus internally but is not accepted as input.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", err(E::EmptyFormula, -1)},
        {" \t\r\n ", err(E::EmptyFormula, -1)},
        {"2x", err(E::MissingOperator, 1)},
        {"a b", err(E::MissingOperator, 2)},
        {"2(a)", err(E::MissingOperator, 1)},
        {"log 2", err(E::MissingFunctionBracket, 0)},
        {"max a", err(E::MissingFunctionBracket, 0)},
        {"a+", err(E::InvalidEnd, 1)},
        {"*a", err(E::MissingOperand, 0)},
        {"()", err(E::MissingOperand, 1)},
        {"max()", err(E::MissingOperand, 4)},
        {"a)", err(E::UnmatchedClosing, 1)},
        {"a;b", err(E::UnmatchedClosing, 1)},
        {"(a", err(E::UnclosedBracket, 0)},
        {"max(a)", err(E::ArgumentCount, 0)},
        {"max(a;b;c)", err(E::ArgumentCount, 0)},
        {"log(a;b)", err(E::ArgumentCount, 0)},
        {"max((a;b))", err(E::ArgumentCount, 0)},
        {"  ~a", err(E::InvalidCharacter, 2)},
        {"a[1]", err(E::InvalidCharacter, 1)},
        {"!a", err(E::InvalidCharacter, 0)},
        {"a % b", err(E::InvalidCharacter, 2)},
        {"2e", err(E::MissingOperator, 1)},
        {"LOG(a)", err(E::MissingOperator, 3)},
        {"a\xc3\xa9", err(E::InvalidCharacter, 1)},
    };
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(order(formula), expected) << formula;
}

TEST(Formula, DryRunFindsOperandProblems)
{
    // The order is "a b * +": "*" consumes both values and leaves one, so "+" at position 1 lacks
    // an operand.
    EXPECT_EQ(parse("a+*b"), (FormulaStatus{FormulaError::OperandCount, 1}));
    // Two values are left over at the end, with no single token to point at, hence -1.
    EXPECT_EQ(parse("(a;b)"), (FormulaStatus{FormulaError::OperandCount, -1}));
    EXPECT_EQ(parse("max(a;b)").error, corv::agIndex::FormulaError::None);
    EXPECT_EQ(parse("max(a)").error, FormulaError::ArgumentCount);
    EXPECT_EQ(parse("sqrt(abs(exp(log(x))))^2 - min(-a; 3,5e1)").error, corv::agIndex::FormulaError::None);

    TokenQueue empty;
    Eigen::ArrayXXf out;
    EXPECT_EQ(evaluate(empty, buildFunctionRegistry(), MaskArray(), out),
              (FormulaStatus{FormulaError::EmptyFormula, -1}));
    // A bracket cannot come out of a successful ordering, so the queue is built by hand to reach
    // this branch of evaluate.
    TokenQueue bracket(1);
    bracket[0].type = TokenType::LeftBracket;
    bracket[0].position = 4;
    EXPECT_EQ(evaluate(bracket, buildFunctionRegistry(), MaskArray(), out),
              (FormulaStatus{FormulaError::UnexpectedSymbol, 4}));
}

TEST(Formula, NumbersAndScalarResults)
{
    const auto registry = buildFunctionRegistry();
    TokenQueue tokens;
    ASSERT_EQ(tokenize("1,5 + 1.5 + 1e39 + 1e400 + ,25", functionNames(registry), tokens).error, corv::agIndex::FormulaError::None);
    // The numbers sit at the even indices, with the "+" tokens between them.
    EXPECT_EQ(tokens[0].value, 1.5f);
    EXPECT_EQ(tokens[2].value, 1.5f);
    // 1e39 fits a double but exceeds the float range and becomes infinity. 1e400 exceeds even a
    // double and becomes NaN. Neither is a syntax error.
    EXPECT_TRUE(std::isinf(tokens[4].value));
    EXPECT_TRUE(std::isnan(tokens[6].value));
    EXPECT_EQ(tokens[8].value, 0.25f);
    EXPECT_EQ(tokens[8].position, 27);

    TokenQueue queue;
    ASSERT_EQ(parseFormula("2*3", registry, queue).error, corv::agIndex::FormulaError::None);
    Eigen::ArrayXXf out;
    ASSERT_EQ(evaluate(queue, registry, MaskArray::Constant(2, 3, true), out).error, corv::agIndex::FormulaError::None);
    // A formula without variables has no array to take its size from, so its scalar 6 is spread
    // over the 2 by 3 shape of the mask.
    EXPECT_EQ(out.rows(), 2);
    EXPECT_EQ(out.cols(), 3);
    EXPECT_TRUE((out == 6.0f).all());
    ASSERT_EQ(parseFormula("2*3", registry, queue).error, corv::agIndex::FormulaError::None);
    ASSERT_EQ(evaluate(queue, registry, MaskArray(), out).error, corv::agIndex::FormulaError::None);
    // With an empty mask there is no shape to fill, and the scalar comes back as a single element.
    EXPECT_EQ(out.size(), 1);
}

TEST(Formula, OperandFormsKeepTheOrder)
{
    Eigen::ArrayXXf a(1, 3), b(1, 3);
    a << 1, 4, 9;
    b << 3, 2, 0;
    // Covers scalar with array, array with scalar, and array with array. "2-a" and "a-2" differ in
    // sign, so an implementation that swaps operands to reuse one form fails here. 9 / 0 stays
    // infinite.
    const std::vector<std::pair<std::string, std::vector<float>>> cases = {
        {"2-a", {1, -2, -7}},
        {"a-2", {-1, 2, 7}},
        {"2/a", {2, 0.5f, 2.0f / 9.0f}},
        {"-a", {-1, -4, -9}},
        {"a/b", {1.0f / 3.0f, 2, INFINITY}},
        {"(a - b) / (a + b)", {-0.5f, 2.0f / 6.0f, 1}},
        {"max(a;b)", {3, 4, 9}},
        {"min(5;a)", {1, 4, 5}},
        {"sqrt(a)", {1, 2, 3}},
        {"a^2", {1, 16, 81}},
        {"2^b", {8, 4, 1}},
        {"-2^2 + a", {-3, 0, 5}},
    };
    for (const auto& [formula, expected] : cases) {
        FormulaStatus status;
        const auto out = run(formula, a, b, &status);
        ASSERT_EQ(status.error, corv::agIndex::FormulaError::None) << formula;
        // The size is asserted before the loop so that a short result does not lead to reads
        // beyond its end.
        ASSERT_EQ(out.size(), 3) << formula;
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(out(0, i), expected[i]) << formula << " at " << i;
    }
}

TEST(Formula, BindingNeedsEveryVariable)
{
    corv::image::Image<std::uint16_t> img;
    img.resizeFilled(2, 2, 2, true, 65535);
    TokenQueue queue;
    ASSERT_EQ(parseFormula("a + b", buildFunctionRegistry(), queue).error, corv::agIndex::FormulaError::None);
    // "b" has no entry in the map, so binding must report failure.
    EXPECT_FALSE(bindBandVariables(img, {{"a", 0}}, queue));
    // Band index 2 is one past the end of an image with two bands.
    EXPECT_FALSE(bindBandVariables(img, {{"a", 0}, {"b", 2}}, queue));
    EXPECT_TRUE(bindBandVariables(img, {{"a", 0}, {"b", 1}}, queue));
    // 65535 is the largest 16-bit value and must arrive as an unsigned one.
    EXPECT_EQ(queue[0].values(0, 0), 65535.0f);
    TokenQueue constant;
    ASSERT_EQ(parseFormula("1+2", buildFunctionRegistry(), constant).error, corv::agIndex::FormulaError::None);
    // A formula without variables binds trivially, even with an empty map.
    EXPECT_TRUE(bindBandVariables(img, {}, constant));

    corv::image::Image<std::int32_t> big;
    big.resizeFilled(1, 1, 1, true, 16777217);
    TokenQueue one;
    ASSERT_EQ(parseFormula("x", buildFunctionRegistry(), one).error, corv::agIndex::FormulaError::None);
    ASSERT_TRUE(bindBandVariables(big, {{"x", 0}}, one));
    // 16777217 is 2^24 + 1, the first integer a float cannot hold; it rounds to 2^24. Large 32-bit
    // values therefore lose precision when bound.
    EXPECT_EQ(one[0].values(0, 0), 16777216.0f);
}

// Very long names, numbers and bracket nests are scanned and ordered without deep recursion.
TEST(Formula, LongInputsDoNotExhaustTheStack)
{
    const std::string name(200000, 'n');
    EXPECT_EQ(order(name), name);
    const std::string number(200000, '7');
    // The number is far beyond the float range, yet its size does not make the formula invalid.
    EXPECT_EQ(parse(number + "+" + name).error, corv::agIndex::FormulaError::None);
    const std::string nested = std::string(50000, '(') + "a" + std::string(50000, ')');
    EXPECT_EQ(parse(nested).error, corv::agIndex::FormulaError::None);
    // "^" groups to the right, so none of the 50000 operators can be output before the end of the
    // text: the waiting operators pile up to their greatest depth.
    std::string chain = "a";
    for (int i = 0; i < 50000; ++i)
        chain += "^a";
    EXPECT_EQ(parse(chain).error, corv::agIndex::FormulaError::None);
}

// The hand-written scanners against the anchored expressions they replace, on short inputs.
TEST(Formula, ScannersMatchTheRegularExpressions)
{
    const std::regex op("^\\^|^\\*|^/|^\\+|^-");
    // The number pattern admits a leading sign, as the scanner does, although "2^-2" above comes
    // out with the sign as a token of its own.
    const std::regex number("^[+-]?([0-9]+([,.][0-9]*)?|[,.][0-9]+)([eE][-+]?[0-9]+)?");
    const std::regex identifier("^[a-zA-Z_][a-zA-Z_0-9]*");
    const std::regex bracket("^\\(|^\\)|^;");
    // Returns the length of the match at the start of the text, or 0 for none, which is what the
    // scanners return.
    auto reference = [](const std::regex& re, const std::string& text) -> std::size_t {
        std::smatch m;
        if (!std::regex_search(text, m, re) || m.position(0) != 0)
            return 0;
        return static_cast<std::size_t>(m.length(0));
    };
    // The characters are chosen to build near misses such as "1e+" or ",e", and include bytes
    // above 127, which a signed char turns negative.
    const std::string alphabet = "0123456789.,eE+-aZ_z(;)^*/ \n\t\x80\xff~";
    // The fixed seed repeats the same inputs in each run, so a failure can be reproduced.
    std::mt19937 random(1234);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    // Length 0 is included: the scanners must cope with empty text.
    std::uniform_int_distribution<int> length(0, 9);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        ASSERT_EQ(scan::operatorToken(text), reference(op, text)) << '"' << text << '"';
        ASSERT_EQ(scan::number(text), reference(number, text)) << '"' << text << '"';
        ASSERT_EQ(scan::identifier(text), reference(identifier, text)) << '"' << text << '"';
        ASSERT_EQ(scan::bracketOrSeparator(text), reference(bracket, text)) << '"' << text << '"';
    }
}

TEST(Formula, RegistryNames)
{
    const auto registry = buildFunctionRegistry();
    EXPECT_EQ(registry.size(), 12u);
    auto functions = functionNames(registry);
    auto operators = operatorSymbols(registry);
    // The registry is sorted by neither name nor kind, so the lists are sorted before they are
    // compared.
    std::sort(functions.begin(), functions.end());
    std::sort(operators.begin(), operators.end());
    // Six functions and five operator symbols cover eleven of the twelve entries; the remaining
    // one must appear in neither list.
    EXPECT_EQ(functions, (std::vector<std::string>{"abs", "exp", "log", "max", "min", "sqrt"}));
    EXPECT_EQ(operators, (std::vector<std::string>{"*", "+", "-", "/", "^"}));
    for (const auto& [name, node] : registry) {
        EXPECT_EQ(node->name, name);
        // No registered node reduces an array to a scalar.
        EXPECT_FALSE(node->returnsScalar);
    }
}

TEST(Formula, NameMissingFromTheRegistryThrowsTheLookupText)
{
    // The closing bracket of a call and the evaluation of an operator each look the name up; one
    // missing from the registry is refused with the same fixed text.
    const auto full = buildFunctionRegistry();
    auto registry = full;
    registry.erase("^");
    // Fails if the step returns normally. An exception of another type is not caught here and
    // fails the test as well.
    auto expectLookupText = [](auto&& step) {
        try {
            step();
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "invalid unordered_map<K, T> key");
        }
    };
    auto names = functionNames(registry);
    // The tokenizer now takes "foo" for a function, but the registry has no node for it, so the
    // lookup fails when its bracket closes.
    names.push_back("foo");
    TokenQueue tokens, queue;
    ASSERT_EQ(tokenize("foo(1)", names, tokens).error, corv::agIndex::FormulaError::None);
    expectLookupText([&] { (void)buildEvaluationOrder(tokens, registry, queue); });

    tokens.clear();
    ASSERT_EQ(tokenize("2^3", functionNames(full), tokens).error, corv::agIndex::FormulaError::None);
    // The order is built with the full registry, so that the missing "^" is first noticed during
    // evaluation.
    ASSERT_EQ(buildEvaluationOrder(tokens, full, queue).error, corv::agIndex::FormulaError::None);
    Eigen::ArrayXXf out;
    expectLookupText([&] { (void)evaluate(queue, registry, MaskArray::Constant(1, 1, true), out); });
}
