#include "agIndex/formula/Formula.h"

#include "utils/MapLookup.h"
#include "utils/Numbers.h"

#include <algorithm>
#include <limits>

namespace corv::agIndex {
namespace {

using ArrayT = Eigen::ArrayXXf;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::size_t digitsFrom(std::string_view text, std::size_t i)
{
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

bool isOperand(const Token& t)
{
    return t.type == TokenType::Number || t.type == TokenType::Variable || t.type == TokenType::FunctionName ||
           t.type == TokenType::LeftBracket || (t.type == TokenType::Operator && t.text == "~");
}

} // namespace

namespace scan {

std::size_t operatorToken(std::string_view text)
{
    if (text.empty())
        return 0;
    const char c = text[0];
    return c == '^' || c == '*' || c == '/' || c == '+' || c == '-' ? 1 : 0;
}

std::size_t number(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i < text.size() && isDigit(text[i])) {
        // Digits, then an optional decimal mark with optional digits.
        i = digitsFrom(text, i);
        if (i < text.size() && (text[i] == ',' || text[i] == '.'))
            i = digitsFrom(text, i + 1);
    } else if (i + 1 < text.size() && (text[i] == ',' || text[i] == '.') && isDigit(text[i + 1])) {
        i = digitsFrom(text, i + 1);
    } else {
        return 0;
    }
    // The exponent counts only when it has digits.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j]))
            i = digitsFrom(text, j);
    }
    return i;
}

std::size_t identifier(std::string_view text)
{
    if (text.empty() || !isLetter(text[0]))
        return 0;
    std::size_t i = 1;
    while (i < text.size() && (isLetter(text[i]) || isDigit(text[i])))
        ++i;
    return i;
}

std::size_t bracketOrSeparator(std::string_view text)
{
    return !text.empty() && (text[0] == '(' || text[0] == ')' || text[0] == ';') ? 1 : 0;
}

} // namespace scan

FunctionRegistry buildFunctionRegistry()
{
    FunctionRegistry registry;
    registry.emplace("^", std::make_shared<Pow<ArrayT>>());
    registry.emplace("~", std::make_shared<Negation<ArrayT>>());
    registry.emplace("*", std::make_shared<Multiplication<ArrayT>>());
    registry.emplace("/", std::make_shared<Division<ArrayT>>());
    registry.emplace("+", std::make_shared<Addition<ArrayT>>());
    registry.emplace("-", std::make_shared<Substraction<ArrayT>>());
    registry.emplace("log", std::make_shared<Log<ArrayT>>());
    registry.emplace("exp", std::make_shared<Exp<ArrayT>>());
    registry.emplace("sqrt", std::make_shared<Sqrt<ArrayT>>());
    registry.emplace("abs", std::make_shared<Abs<ArrayT>>("abs"));
    registry.emplace("max", std::make_shared<Max<ArrayT>>());
    registry.emplace("min", std::make_shared<Min<ArrayT>>());
    return registry;
}

std::vector<std::string> functionNames(const FunctionRegistry& registry)
{
    std::vector<std::string> names;
    for (const auto& [name, node] : registry)
        if (name.size() > 1)
            names.push_back(name);
    return names;
}

std::vector<std::string> operatorSymbols(const FunctionRegistry& registry)
{
    std::vector<std::string> names;
    for (const auto& [name, node] : registry)
        if (name.size() == 1 && name != "~")
            names.push_back(name);
    return names;
}

FormulaStatus tokenize(const std::string& formula, const std::vector<std::string>& functionNameList,
                       TokenQueue& tokens)
{
    tokens.clear();
    std::string_view rest(formula);
    std::int64_t counter = 0;
    while (!rest.empty()) {
        if (isBlank(rest.front())) {
            rest.remove_prefix(1);
            ++counter;
            continue;
        }
        Token token;
        token.position = counter;
        std::size_t length = 0;
        if ((length = scan::operatorToken(rest)) > 0) {
            token.text = std::string(rest.substr(0, length));
            const bool unary = tokens.empty() || tokens.back().type == TokenType::Operator ||
                               tokens.back().type == TokenType::LeftBracket ||
                               tokens.back().type == TokenType::Separator;
            rest.remove_prefix(length);
            counter += static_cast<std::int64_t>(length);
            if (unary && token.text == "+")
                continue;
            if (unary && token.text == "-")
                token.text = "~";
            token.type = TokenType::Operator;
            token.associativity = 1;
            switch (token.text[0]) {
            case '*':
            case '/': token.precedence = 3; break;
            case '+':
            case '-': token.precedence = 2; break;
            case '^':
            case '~':
                token.associativity = 2;
                token.precedence = 4;
                break;
            default: return {FormulaError::InvalidCharacter, token.position};
            }
        } else if ((length = scan::number(rest)) > 0) {
            token.text = std::string(rest.substr(0, length));
            token.type = TokenType::Number;
            std::string copy = token.text;
            std::replace(copy.begin(), copy.end(), ',', '.');
            const auto parsed = utils::parseFiniteDouble(copy);
            // Narrowing keeps IEEE semantics: beyond the float range gives an infinity.
            token.value = parsed ? static_cast<float>(*parsed) : std::numeric_limits<float>::quiet_NaN();
            rest.remove_prefix(length);
            counter += static_cast<std::int64_t>(length);
        } else if ((length = scan::identifier(rest)) > 0) {
            token.text = std::string(rest.substr(0, length));
            const bool isFunction =
                std::find(functionNameList.begin(), functionNameList.end(), token.text) != functionNameList.end();
            token.type = isFunction ? TokenType::FunctionName : TokenType::Variable;
            token.precedence = isFunction ? 5 : 0;
            rest.remove_prefix(length);
            counter += static_cast<std::int64_t>(length);
        } else if ((length = scan::bracketOrSeparator(rest)) > 0) {
            token.text = std::string(rest.substr(0, length));
            if (token.text == "(") {
                token.type = TokenType::LeftBracket;
                token.associativity = 1;
            } else {
                token.type = token.text == ")" ? TokenType::RightBracket : TokenType::Separator;
            }
            rest.remove_prefix(length);
            counter += static_cast<std::int64_t>(length);
        } else {
            return {FormulaError::InvalidCharacter, counter};
        }
        tokens.push_back(std::move(token));
    }
    return {};
}

FormulaStatus buildEvaluationOrder(TokenQueue tokens, const FunctionRegistry& registry, TokenQueue& queue)
{
    if (tokens.empty())
        return {FormulaError::EmptyFormula, -1};
    if (!isOperand(tokens.front()))
        return {FormulaError::MissingOperand, tokens.front().position};
    const TokenType last = tokens.back().type;
    if (last != TokenType::Number && last != TokenType::Variable && last != TokenType::RightBracket)
        return {FormulaError::InvalidEnd, tokens.back().position};

    queue.clear();
    TokenQueue stack;
    auto pushOperator = [&](Token&& t) {
        while (!stack.empty()) {
            const Token& s = stack.back();
            if (s.precedence > t.precedence || (s.precedence == t.precedence && t.associativity == 1)) {
                queue.push_back(std::move(stack.back()));
                stack.pop_back();
            } else {
                break;
            }
        }
        stack.push_back(std::move(t));
    };
    while (!tokens.empty()) {
        Token t = std::move(tokens.front());
        tokens.pop_front();
        const Token* n = tokens.empty() ? nullptr : &tokens.front();
        if ((t.type == TokenType::LeftBracket || t.type == TokenType::Separator) && n && !isOperand(*n))
            return {FormulaError::MissingOperand, n->position};
        switch (t.type) {
        case TokenType::Number:
        case TokenType::Variable:
            if (n && (n->type == TokenType::Number || n->type == TokenType::Variable ||
                      n->type == TokenType::FunctionName || n->type == TokenType::LeftBracket))
                return {FormulaError::MissingOperator, n->position};
            queue.push_back(std::move(t));
            break;
        case TokenType::FunctionName:
            if (n && n->type != TokenType::LeftBracket)
                return {FormulaError::MissingFunctionBracket, t.position};
            pushOperator(std::move(t));
            break;
        case TokenType::Operator: pushOperator(std::move(t)); break;
        case TokenType::LeftBracket: stack.push_back(std::move(t)); break;
        case TokenType::RightBracket: {
            if (stack.empty())
                return {FormulaError::UnmatchedClosing, t.position};
            std::size_t separators = 0;
            while (!stack.empty() && stack.back().type != TokenType::LeftBracket) {
                if (stack.back().type == TokenType::Separator)
                    ++separators;
                else
                    queue.push_back(std::move(stack.back()));
                stack.pop_back();
            }
            if (stack.empty())
                return {FormulaError::UnmatchedClosing, t.position};
            stack.pop_back();
            if (!stack.empty() && stack.back().type == TokenType::FunctionName) {
                const Token& f = stack.back();
                if (static_cast<std::size_t>(utils::lookup(registry, f.text)->numParams) != separators + 1)
                    return {FormulaError::ArgumentCount, f.position};
            }
            break;
        }
        case TokenType::Separator: {
            if (stack.empty())
                return {FormulaError::UnmatchedClosing, t.position};
            while (!stack.empty() && stack.back().type != TokenType::LeftBracket &&
                   stack.back().type != TokenType::Separator) {
                queue.push_back(std::move(stack.back()));
                stack.pop_back();
            }
            if (stack.empty())
                return {FormulaError::UnmatchedClosing, t.position};
            stack.push_back(std::move(t));
            break;
        }
        }
    }
    while (!stack.empty()) {
        if (stack.back().type == TokenType::LeftBracket)
            return {FormulaError::UnclosedBracket, stack.back().position};
        queue.push_back(std::move(stack.back()));
        stack.pop_back();
    }
    return {};
}

FormulaStatus evaluate(TokenQueue& queue, const FunctionRegistry& registry, const MaskArray& mask,
                       Eigen::ArrayXXf& output)
{
    if (queue.empty())
        return {FormulaError::EmptyFormula, -1};
    std::vector<Token> stack;
    auto isScalar = [](const Token& t) { return t.type == TokenType::Number; };
    auto isArray = [](const Token& t) { return t.type == TokenType::Variable; };
    while (!queue.empty()) {
        Token t = std::move(queue.front());
        queue.pop_front();
        switch (t.type) {
        case TokenType::Number:
        case TokenType::Variable: stack.push_back(std::move(t)); break;
        case TokenType::Operator:
        case TokenType::FunctionName: {
            const auto& node = *utils::lookup(registry, t.text);
            if (stack.size() < static_cast<std::size_t>(std::max(node.numParams, 0)))
                return {FormulaError::OperandCount, t.position};
            if (node.numParams == 1) {
                Token& x = stack.back();
                if (isScalar(x)) {
                    x.value = node.apply(x.value);
                } else if (isArray(x) && node.returnsScalar) {
                    x.value = node.reduce(x.values, mask);
                    x.values = ArrayT();
                    x.type = TokenType::Number;
                } else if (isArray(x)) {
                    x.values = node.apply(x.values, mask);
                } else {
                    return {FormulaError::InvalidOperand, t.position};
                }
                x.text = "_";
            } else if (node.numParams == 2) {
                Token right = std::move(stack.back());
                stack.pop_back();
                Token& left = stack.back();
                if (isScalar(left) && isScalar(right)) {
                    left.value = node.apply(left.value, right.value);
                } else if (isScalar(left) && isArray(right)) {
                    left.values = node.apply(left.value, right.values, mask);
                    left.type = TokenType::Variable;
                } else if (isArray(left) && isScalar(right)) {
                    left.values = node.apply(left.values, right.value, mask);
                } else if (isArray(left) && isArray(right)) {
                    left.values = node.apply(left.values, right.values, mask);
                } else {
                    return {FormulaError::InvalidOperand, t.position};
                }
                left.text = "_";
            } else {
                return {FormulaError::OperandCount, t.position};
            }
            break;
        }
        default: return {FormulaError::UnexpectedSymbol, t.position};
        }
    }
    if (stack.size() != 1 || !(isScalar(stack.back()) || isArray(stack.back())))
        return {FormulaError::OperandCount, -1};
    Token& result = stack.back();
    if (isArray(result)) {
        output = std::move(result.values);
    } else {
        output.resize(std::max<Eigen::Index>(mask.rows(), 1), std::max<Eigen::Index>(mask.cols(), 1));
        output.setConstant(result.value);
    }
    return {};
}

FormulaStatus validateFormula(TokenQueue queue, const FunctionRegistry& registry)
{
    FunctionRegistry empty;
    for (const auto& [name, node] : registry)
        empty.emplace(name, std::make_shared<EmptyFunction<ArrayT>>(node->name, node->numParams, node->returnsScalar));
    ArrayT output;
    return evaluate(queue, empty, MaskArray(), output);
}

FormulaStatus parseFormula(const std::string& formula, const FunctionRegistry& registry, TokenQueue& queue)
{
    TokenQueue tokens;
    if (const auto status = tokenize(formula, functionNames(registry), tokens); status.error != FormulaError::None)
        return status;
    if (const auto status = buildEvaluationOrder(tokens, registry, queue); status.error != FormulaError::None)
        return status;
    return validateFormula(queue, registry);
}

template <class T>
bool bindBandVariables(const image::Image<T>& image, const BandNameMap& bands, TokenQueue& queue)
{
    for (auto& token : queue) {
        if (token.type != TokenType::Variable)
            continue;
        const auto it = bands.find(token.text);
        if (it == bands.end() || it->second >= image.bandCount())
            return false;
        const auto& pixels = image.band(it->second).pixels;
        token.values.resize(pixels.rows(), pixels.cols());
        const T* in = pixels.data();
        float* out = token.values.data();
        for (Eigen::Index i = 0; i < pixels.size(); ++i)
            out[i] = static_cast<float>(in[i]);
    }
    return true;
}

template bool bindBandVariables(const image::Image<std::uint8_t>&, const BandNameMap&, TokenQueue&);
template bool bindBandVariables(const image::Image<std::uint16_t>&, const BandNameMap&, TokenQueue&);
template bool bindBandVariables(const image::Image<std::int32_t>&, const BandNameMap&, TokenQueue&);
template bool bindBandVariables(const image::Image<float>&, const BandNameMap&, TokenQueue&);

} // namespace corv::agIndex
