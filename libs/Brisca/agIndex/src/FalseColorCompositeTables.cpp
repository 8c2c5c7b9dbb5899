#include "agIndex/FalseColorCompositeTables.h"

#include <initializer_list>

namespace corv::falseColorComposite {

namespace pixel {
std::uint8_t red(std::uint8_t r, std::uint8_t, std::uint8_t) { return r; }
std::uint8_t green(std::uint8_t, std::uint8_t g, std::uint8_t) { return g; }
std::uint8_t blue(std::uint8_t, std::uint8_t, std::uint8_t b) { return b; }
std::uint8_t meanOfRedAndGreen(std::uint8_t r, std::uint8_t g, std::uint8_t)
{
    return static_cast<std::uint8_t>((static_cast<int>(r) + static_cast<int>(g)) >> 1);
}

namespace {
std::uint8_t toByte(float x)
{
    if (x > 1.0f)
        return 255;
    if (x < 0.0f)
        return 0;
    return static_cast<std::uint8_t>(x * 255.0f);
}
} // namespace

std::uint8_t greenMinusRed(std::uint8_t r, std::uint8_t g, std::uint8_t)
{
    return toByte(static_cast<float>(2 * int(g) - int(r) + 100) / 200.0f);
}

std::uint8_t excessGreen(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return toByte(static_cast<float>(2 * int(g) - int(r) - int(b) + 100) / 200.0f);
}
} // namespace pixel

namespace {

using image::BandType;
using PixelFunction = std::uint8_t (*)(std::uint8_t, std::uint8_t, std::uint8_t);

ChannelSource byTypes(const char* label, std::initializer_list<BandType> types, PixelFunction function = nullptr)
{
    ChannelSource source;
    source.bandTypes = types;
    source.label = label;
    if (function)
        source.pixelFunction = function;
    return source;
}

ChannelSource byIndex(const char* label, std::uint64_t index)
{
    ChannelSource source;
    source.label = label;
    source.bandIndex = index;
    return source;
}

// Every entry keeps the description's version 1: the tables' true flag, held as the integer the
// renderer reads.
FalseColorCompositeData composite(ChannelSource red, ChannelSource green, ChannelSource blue)
{
    FalseColorCompositeData data;
    data.channels.emplace(BandType::Red, std::move(red));
    data.channels.emplace(BandType::Green, std::move(green));
    data.channels.emplace(BandType::Blue, std::move(blue));
    return data;
}

ChannelSource redEdge() { return byTypes("Red Edge", {BandType::RedEdge}); }
ChannelSource nir() { return byTypes("NIR", {BandType::Nir}); }
ChannelSource green() { return byTypes("Green", {BandType::Green, BandType::GreenNarrow}); }
ChannelSource red() { return byTypes("Red", {BandType::Red, BandType::RedNarrow}); }
ChannelSource blue() { return byTypes("Blue", {BandType::Blue, BandType::BlueNarrow}); }

} // namespace

const std::unordered_map<std::int32_t, std::string>& compositeNames()
{
    static const std::unordered_map<std::int32_t, std::string> names{
        {0, "Default"},
        {1, "Red Edge Composite"},
        {2, "Agricultural Stress Composite"},
        {3, "Traditional MSP"},
        {4, "False Color"},
        {5, "Red Edge Emphasis"},
        {6, "Minimal Vegetation Contrast"},
        {7, "NIR_RE_Green"},
        {8, "NIR_Green_Red"},
        {9, "RE_NIR_Red"},
        {101, "SWIR"},
        {102, "Agriculture"},
        {103, "Geology"},
        {104, "[B08, B06, B04]"},
        {105, "[B08, B05, B04]"},
        {106, "[B08, B11, B04]"},
        {107, "[B08, B11, B12]"},
        {108, "[B11, B08, B03]"},
        {200, "Yellow Composite"},
        {201, "RBG Composite"},
        {202, "GRB Inverted Composite"},
        {203, "Excess Green Composite"},
        {204, "Color Infrared Simulated"},
        {205, "Red only"},
        {206, "Green only"},
        {207, "Blue only"},
    };
    return names;
}

const std::map<std::int32_t, FalseColorCompositeData>& multispectralComposites()
{
    static const std::map<std::int32_t, FalseColorCompositeData> table{
        {0, FalseColorCompositeData{}},
        {1, composite(redEdge(), nir(), green())},
        {2, composite(nir(), redEdge(), red())},
        {3, composite(nir(), blue(), green())},
        {4, composite(nir(), red(), green())},
        {5, composite(redEdge(), red(), green())},
        {6, composite(red(), green(), redEdge())},
        {7, composite(nir(), redEdge(), green())},
        {8, composite(nir(), green(), red())},
        {9, composite(redEdge(), nir(), red())},
    };
    return table;
}

const std::map<std::int32_t, FalseColorCompositeData>& rgbComposites()
{
    const auto r = [] { return byTypes("Red", {BandType::Red}, &pixel::red); };
    const auto g = [] { return byTypes("Green", {BandType::Green}, &pixel::green); };
    const auto b = [] { return byTypes("Blue", {BandType::Blue}, &pixel::blue); };
    static const std::map<std::int32_t, FalseColorCompositeData> table{
        {0, FalseColorCompositeData{}},
        {200, composite(r(), g(), byTypes("(Red + Green) / 2", {BandType::Green}, &pixel::meanOfRedAndGreen))},
        {201, composite(r(), b(), g())},
        {202, composite(g(), r(), b())},
        {203, composite(byTypes("2 * Green - Blue - Red", {BandType::Blue}, &pixel::excessGreen), g(), r())},
        {204, composite(r(), g(), byTypes("2 * Green - Red", {BandType::Red}, &pixel::greenMinusRed))},
        {205, composite(r(), r(), r())},
        {206, composite(g(), g(), g())},
        {207, composite(b(), b(), b())},
    };
    return table;
}

const std::map<std::int32_t, FalseColorCompositeData>& satelliteComposites()
{
    static const std::map<std::int32_t, FalseColorCompositeData> table{
        {101, composite(byIndex("SWIR-2202", 9), byIndex("NIR", 6), byIndex("Red", 2))},
        {102, composite(byIndex("SWIR-1613", 8), byIndex("NIR", 6), byIndex("Blue", 0))},
        {103, composite(byIndex("SWIR-2202", 9), byIndex("SWIR-1613", 8), byIndex("Blue", 0))},
        {104, composite(byIndex("NIR", 6), byIndex("Red edge-740", 4), byIndex("Red", 2))},
        {105, composite(byIndex("NIR", 6), byIndex("Red edge-782", 3), byIndex("Red", 2))},
        {106, composite(byIndex("NIR", 6), byIndex("SWIR-1613", 8), byIndex("Red", 2))},
        {107, composite(byIndex("NIR", 6), byIndex("SWIR-1613", 8), byIndex("SWIR-2202", 9))},
        {108, composite(byIndex("SWIR-1613", 8), byIndex("NIR", 6), byIndex("Green", 1))},
    };
    return table;
}

std::optional<std::string> compositeName(std::int32_t type)
{
    const auto& names = compositeNames();
    const auto found = names.find(type);
    return found == names.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::optional<FalseColorCompositeData> findComposite(const std::map<std::int32_t, FalseColorCompositeData>& table,
                                                     std::int32_t type)
{
    const auto found = table.find(type);
    return found == table.end() ? std::nullopt : std::optional<FalseColorCompositeData>(found->second);
}

} // namespace corv::falseColorComposite
