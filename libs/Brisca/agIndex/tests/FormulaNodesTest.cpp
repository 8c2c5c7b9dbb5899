/*
 * Tests the formula's function nodes one by one, without a parser. Each node offers scalar and
 * array forms of the same operation, and the two must agree on NaN, infinities and signed zeros,
 * because a formula may mix both. Forms that a node does not support throw instead of returning a
 * value.
 */
#include "agIndex/formula/FormulaNodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corv::agIndex;
using A = Eigen::ArrayXXf;

namespace {
// An empty mask is enough here: the array forms below are expected to compute their elements
// without it.
const MaskArray kMask;
const float kNan = std::numeric_limits<float>::quiet_NaN();
} // namespace

TEST(FormulaNodes, PowSquaresExactlyTwoAndFollowsPowfOtherwise)
{
    Pow<A> pow;
    EXPECT_EQ(pow.apply(3.0f, 2.0f), 9.0f);
    // 2.0000002f is the next float above 2, so this exponent must go through pow and not the
    // squaring shortcut.
    EXPECT_EQ(pow.apply(3.0f, 2.0000002f), std::pow(3.0f, 2.0000002f));
    // A negative base with a fractional exponent is NaN, even where a real cube root exists.
    EXPECT_TRUE(std::isnan(pow.apply(-8.0f, 1.0f / 3.0f)));
    EXPECT_EQ(pow.apply(0.0f, -1.0f), INFINITY);
    EXPECT_EQ(pow.apply(kNan, 0.0f), 1.0f);
    A x(1, 2);
    x << -3, 0.5f;
    const A squared = pow.apply(x, 2.0f, kMask);
    EXPECT_EQ(squared(0, 0), 9.0f);
    EXPECT_EQ(squared(0, 1), 0.25f);
    // The scalar is the base and the array holds the exponents, so element 1 is 2 to the power
    // 0.5.
    EXPECT_EQ(pow.apply(2.0f, x, kMask)(0, 1), std::pow(2.0f, 0.5f));
}

TEST(FormulaNodes, MaxAndMinKeepTheLeftUnlessTheRightIsStrictlyBetter)
{
    Max<A> max;
    Min<A> min;
    // A comparison with NaN is false, so the left operand is kept: max(NaN, 3) is NaN but max(3,
    // NaN) is 3. Swapping operands changes the result.
    EXPECT_TRUE(std::isnan(max.apply(kNan, 3.0f)));
    EXPECT_EQ(max.apply(3.0f, kNan), 3.0f);
    EXPECT_TRUE(std::isnan(min.apply(kNan, 3.0f)));
    EXPECT_EQ(min.apply(3.0f, kNan), 3.0f);
    // The two zeros compare equal, so the left one stays, with its sign.
    EXPECT_TRUE(std::signbit(max.apply(-0.0f, 0.0f)));
    A x(1, 3);
    x << 1, kNan, 5;
    // max(s, A) is max(A, s): the array element is the left operand, so a NaN scalar yields the
    // array unchanged and a NaN element stays NaN.
    for (const auto* node : {static_cast<const Function<A>*>(&max), static_cast<const Function<A>*>(&min)}) {
        const A withNanScalar = node->apply(kNan, x, kMask);
        EXPECT_EQ(withNanScalar(0, 0), 1.0f) << node->name;
        EXPECT_TRUE(std::isnan(withNanScalar(0, 1))) << node->name;
        EXPECT_EQ(withNanScalar(0, 2), 5.0f) << node->name;
    }
    const A overTwo = max.apply(2.0f, x, kMask);
    EXPECT_EQ(overTwo(0, 0), 2.0f);
    EXPECT_TRUE(std::isnan(overTwo(0, 1)));
    EXPECT_EQ(overTwo(0, 2), 5.0f);
    const A underTwo = min.apply(2.0f, x, kMask);
    EXPECT_EQ(underTwo(0, 0), 1.0f);
    EXPECT_TRUE(std::isnan(underTwo(0, 1)));
    EXPECT_EQ(underTwo(0, 2), 2.0f);
    // The array on the left: its NaN stays.
    EXPECT_TRUE(std::isnan(max.apply(x, 2.0f, kMask)(0, 1)));
    EXPECT_EQ(max.name, "max");
    EXPECT_EQ(min.name, "min");
}

TEST(FormulaNodes, IeeeResultsPassUnchanged)
{
    Division<A> div;
    EXPECT_EQ(div.apply(1.0f, 0.0f), INFINITY);
    EXPECT_EQ(div.apply(-1.0f, 0.0f), -INFINITY);
    EXPECT_TRUE(std::isnan(div.apply(0.0f, 0.0f)));
    EXPECT_EQ(Log<A>().apply(0.0f), -INFINITY);
    EXPECT_TRUE(std::isnan(Log<A>().apply(-1.0f)));
    EXPECT_TRUE(std::isnan(Sqrt<A>().apply(-4.0f)));
    EXPECT_EQ(Exp<A>().apply(100.0f), INFINITY);
    // Negation flips the sign bit and yields -0; computing 0 - x would yield +0.
    EXPECT_TRUE(std::signbit(Negation<A>().apply(0.0f)));
    // The sign of -0 must be cleared too, which a test for x < 0 would miss.
    EXPECT_FALSE(std::signbit(Abs<A>("abs").apply(-0.0f)));
    A x(1, 2);
    x << 0, -1;
    const A logs = Log<A>().apply(x, kMask);
    EXPECT_EQ(logs(0, 0), -INFINITY);
    EXPECT_TRUE(std::isnan(logs(0, 1)));
}

TEST(FormulaNodes, MissingFormsThrowAndAggregatesTakeOneOperand)
{
    Addition<A> add;
    Log<A> log;
    A x = A::Ones(1, 1);
    EXPECT_THROW(add.apply(1.0f), NoFunctionImplemented);
    EXPECT_THROW(add.apply(x, kMask), NoFunctionImplemented);
    EXPECT_THROW(log.apply(1.0f, 2.0f), NoFunctionImplemented);
    EXPECT_THROW(log.apply(x, x, kMask), NoFunctionImplemented);
    EXPECT_THROW(add.reduce(x, kMask), NoFunctionImplemented);
    EXPECT_THROW(log.reduce(x, kMask), NoFunctionImplemented);
    try {
        EmptyFunction<A>("sum2", 2, true);
        // Reached only if the constructor accepts a scalar-returning function of two parameters;
        // it must throw and name the function.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid function defined sum2");
    }
    EXPECT_NO_THROW(EmptyFunction<A>("sum", 1, true));
    EmptyFunction<A> empty("x", 2, false);
    // The placeholder node computes nothing: its array form is empty and its scalar forms return
    // 0.
    EXPECT_EQ(empty.apply(x, x, kMask).size(), 0);
    EXPECT_EQ(empty.apply(3.0f, 4.0f), 0.0f);
    EXPECT_EQ(empty.reduce(x, kMask), 0.0f);
    // Nodes built from a prototype copy its members.
    const Addition<A> copy(static_cast<const FunctionTwoParams<A>&>(add));
    EXPECT_EQ(copy.name, "+");
    EXPECT_EQ(copy.numParams, 2);
}
