#pragma once

#include <Eigen/Core>

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

// The operators and functions of the index formula language. A node knows its name, its operand
// count and whether it reduces an array to one value; its operations compute on whole arrays or
// single floats. Nodes hold no operands and never change after construction, so any thread may
// use a shared node.
namespace corv::agIndex {

// The evaluation's pixel mask, passed through to every array operation.
using MaskArray = Eigen::Array<bool, Eigen::Dynamic, Eigen::Dynamic>;

// An operation that a node does not offer.
class NoFunctionImplemented : public std::exception {};

template <class ArrayT>
class Function {
public:
    // std::runtime_error "Invalid function defined <name>" for an aggregate of two operands.
    Function(std::string name_, int numParams_, bool returnsScalar_)
        : name(std::move(name_)), numParams(numParams_), returnsScalar(returnsScalar_)
    {
        if (returnsScalar && numParams > 1)
            throw std::runtime_error("Invalid function defined " + name);
    }
    virtual ~Function() = default;

    virtual float reduce(const ArrayT& values, const MaskArray& mask) const = 0;
    virtual ArrayT apply(const ArrayT& left, float right, const MaskArray& mask) const = 0;
    virtual ArrayT apply(float left, const ArrayT& right, const MaskArray& mask) const = 0;
    virtual ArrayT apply(const ArrayT& left, const ArrayT& right, const MaskArray& mask) const = 0;
    virtual float apply(float left, float right) const = 0;
    virtual ArrayT apply(const ArrayT& values, const MaskArray& mask) const = 0;
    virtual float apply(float value) const = 0;

    std::string name;
    int numParams;
    bool returnsScalar;
};

template <class ArrayT>
class FunctionOneParam : public Function<ArrayT> {
public:
    explicit FunctionOneParam(std::string name) : Function<ArrayT>(std::move(name), 1, false) {}

    float reduce(const ArrayT&, const MaskArray&) const override { throw NoFunctionImplemented(); }
    ArrayT apply(const ArrayT&, float, const MaskArray&) const override { throw NoFunctionImplemented(); }
    ArrayT apply(float, const ArrayT&, const MaskArray&) const override { throw NoFunctionImplemented(); }
    ArrayT apply(const ArrayT&, const ArrayT&, const MaskArray&) const override { throw NoFunctionImplemented(); }
    float apply(float, float) const override { throw NoFunctionImplemented(); }
    using Function<ArrayT>::apply;
};

template <class ArrayT>
class FunctionTwoParams : public Function<ArrayT> {
public:
    explicit FunctionTwoParams(std::string name) : Function<ArrayT>(std::move(name), 2, false) {}

    float reduce(const ArrayT&, const MaskArray&) const override { throw NoFunctionImplemented(); }
    ArrayT apply(const ArrayT&, const MaskArray&) const override { throw NoFunctionImplemented(); }
    float apply(float) const override { throw NoFunctionImplemented(); }
    using Function<ArrayT>::apply;
};

// One-operand nodes: f is applied element by element (arrays through Eigen where it can).
#define CORV_AGINDEX_ONE_PARAM_NODE(Class, defaultName, arrayExpr, scalarExpr)                       \
    template <class ArrayT>                                                                          \
    class Class : public FunctionOneParam<ArrayT> {                                                  \
    public:                                                                                          \
        explicit Class(std::string name = defaultName) : FunctionOneParam<ArrayT>(std::move(name)) {} \
        explicit Class(const FunctionOneParam<ArrayT>& base) : FunctionOneParam<ArrayT>(base) {}     \
        using FunctionOneParam<ArrayT>::apply;                                                       \
        ArrayT apply(const ArrayT& x, const MaskArray&) const override { return arrayExpr; }         \
        float apply(float x) const override { return scalarExpr; }                                   \
    };

CORV_AGINDEX_ONE_PARAM_NODE(Negation, "~", -x, -x)
CORV_AGINDEX_ONE_PARAM_NODE(Log, "log", x.log(), std::log(x))
CORV_AGINDEX_ONE_PARAM_NODE(Exp, "exp", x.exp(), std::exp(x))
CORV_AGINDEX_ONE_PARAM_NODE(Sqrt, "sqrt", x.sqrt(), std::sqrt(x))
CORV_AGINDEX_ONE_PARAM_NODE(Abs, "abs", x.abs(), std::fabs(x))
#undef CORV_AGINDEX_ONE_PARAM_NODE

// Two-operand nodes of plain arithmetic: the same expression for every operand kind.
#define CORV_AGINDEX_ARITHMETIC_NODE(Class, defaultName, op)                                          \
    template <class ArrayT>                                                                          \
    class Class : public FunctionTwoParams<ArrayT> {                                                 \
    public:                                                                                          \
        explicit Class(std::string name = defaultName) : FunctionTwoParams<ArrayT>(std::move(name)) {} \
        explicit Class(const FunctionTwoParams<ArrayT>& base) : FunctionTwoParams<ArrayT>(base) {}   \
        ArrayT apply(const ArrayT& l, float r, const MaskArray&) const override { return l op r; }   \
        ArrayT apply(float l, const ArrayT& r, const MaskArray&) const override { return l op r; }   \
        ArrayT apply(const ArrayT& l, const ArrayT& r, const MaskArray&) const override { return l op r; } \
        float apply(float l, float r) const override { return l op r; }                              \
        using FunctionTwoParams<ArrayT>::apply;                                                      \
    };

CORV_AGINDEX_ARITHMETIC_NODE(Addition, "+", +)
CORV_AGINDEX_ARITHMETIC_NODE(Substraction, "-", -)
CORV_AGINDEX_ARITHMETIC_NODE(Multiplication, "*", *)
CORV_AGINDEX_ARITHMETIC_NODE(Division, "/", /)
#undef CORV_AGINDEX_ARITHMETIC_NODE

// l raised to r by powf; an exponent of exactly 2 multiplies the base by itself.
template <class ArrayT>
class Pow : public FunctionTwoParams<ArrayT> {
public:
    explicit Pow(std::string name = "^") : FunctionTwoParams<ArrayT>(std::move(name)) {}
    explicit Pow(const FunctionTwoParams<ArrayT>& base) : FunctionTwoParams<ArrayT>(base) {}

    ArrayT apply(const ArrayT& l, float r, const MaskArray&) const override
    {
        if (r == 2.0f)
            return l * l;
        ArrayT out(l.rows(), l.cols());
        for (Eigen::Index i = 0; i < l.size(); ++i)
            out.data()[i] = std::pow(l.data()[i], r);
        return out;
    }
    ArrayT apply(float l, const ArrayT& r, const MaskArray&) const override
    {
        ArrayT out(r.rows(), r.cols());
        for (Eigen::Index i = 0; i < r.size(); ++i)
            out.data()[i] = std::pow(l, r.data()[i]);
        return out;
    }
    ArrayT apply(const ArrayT& l, const ArrayT& r, const MaskArray&) const override
    {
        ArrayT out(l.rows(), l.cols());
        for (Eigen::Index i = 0; i < l.size(); ++i)
            out.data()[i] = std::pow(l.data()[i], r.data()[i]);
        return out;
    }
    float apply(float l, float r) const override { return r == 2.0f ? l * l : std::pow(l, r); }
    using FunctionTwoParams<ArrayT>::apply;
};

// Max and Min keep the left operand unless the right one compares strictly greater (Max) or
// smaller (Min): a NaN on the left stays, a NaN on the right gives the left value. The scalar-array
// form is the array-scalar one, so there the array element is the left operand.
#define CORV_AGINDEX_EXTREMUM_NODE(Class, nodeName, better)                                            \
    template <class ArrayT>                                                                          \
    class Class : public FunctionTwoParams<ArrayT> {                                                 \
    public:                                                                                          \
        Class() : FunctionTwoParams<ArrayT>(nodeName) {}                                             \
        explicit Class(const FunctionTwoParams<ArrayT>& base) : FunctionTwoParams<ArrayT>(base) {}   \
        static float pick(float l, float r) { return r better l ? r : l; }                           \
        ArrayT apply(const ArrayT& l, float r, const MaskArray&) const override                      \
        {                                                                                            \
            return l.unaryExpr([r](float x) { return pick(x, r); });                                 \
        }                                                                                            \
        /* The array-scalar form with the operands exchanged: the array element is the left one. */ \
        ArrayT apply(float l, const ArrayT& r, const MaskArray& mask) const override                 \
        {                                                                                            \
            return apply(r, l, mask);                                                                \
        }                                                                                            \
        ArrayT apply(const ArrayT& l, const ArrayT& r, const MaskArray&) const override              \
        {                                                                                            \
            return l.binaryExpr(r, [](float x, float y) { return pick(x, y); });                     \
        }                                                                                            \
        float apply(float l, float r) const override { return pick(l, r); }                          \
        using FunctionTwoParams<ArrayT>::apply;                                                      \
    };

CORV_AGINDEX_EXTREMUM_NODE(Max, "max", >)
CORV_AGINDEX_EXTREMUM_NODE(Min, "min", <)
#undef CORV_AGINDEX_EXTREMUM_NODE

// Stands in for a node in the dry run: keeps the operand kinds, computes nothing.
template <class ArrayT>
class EmptyFunction : public Function<ArrayT> {
public:
    EmptyFunction(std::string name, int numParams, bool returnsScalar)
        : Function<ArrayT>(std::move(name), numParams, returnsScalar)
    {
    }
    float reduce(const ArrayT&, const MaskArray&) const override { return 0.0f; }
    ArrayT apply(const ArrayT&, float, const MaskArray&) const override { return ArrayT(); }
    ArrayT apply(float, const ArrayT&, const MaskArray&) const override { return ArrayT(); }
    ArrayT apply(const ArrayT&, const ArrayT&, const MaskArray&) const override { return ArrayT(); }
    float apply(float, float) const override { return 0.0f; }
    ArrayT apply(const ArrayT&, const MaskArray&) const override { return ArrayT(); }
    float apply(float) const override { return 0.0f; }
};

} // namespace corv::agIndex
