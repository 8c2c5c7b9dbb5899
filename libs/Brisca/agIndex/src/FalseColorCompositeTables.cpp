/*
 * Builds the fixed tables that say which bands feed the red, green and blue display channels of a
 * false color composite. Small helpers make one ChannelSource per channel, either by band type or
 * by band position, and composite() joins three of them under the output channel they drive. The
 * multispectral, RGB and satellite tables share the numeric keys of compositeNames(), so a new
 * composite needs an entry in its table and a name under the same value. Every table is a
 * function-local static, built on first call and returned by reference.
 */
#include "agIndex/FalseColorCompositeTables.h"

#include <initializer_list>

namespace corv::falseColorComposite {

namespace {
namespace pixel {
std::uint8_t red(std::uint8_t r, std::uint8_t, std::uint8_t) { return r; }
std::uint8_t green(std::uint8_t, std::uint8_t g, std::uint8_t) { return g; }
std::uint8_t blue(std::uint8_t, std::uint8_t, std::uint8_t b) { return b; }
std::uint8_t meanOfRedAndGreen(std::uint8_t r, std::uint8_t g, std::uint8_t)
{
    // The sum is taken as int, since two bytes can exceed 255; the shift then rounds down: (200 +
    // 101) >> 1 = 150.
    return static_cast<std::uint8_t>((static_cast<int>(r) + static_cast<int>(g)) >> 1);
}

std::uint8_t toByte(float x)
{
    // Limits come before the cast because converting an out-of-range float to a byte is undefined.
    // In range the fraction is cut off, so 0.5 gives 127.5 and is stored as 127.
    if (x > 1.0f)
        return 255;
    if (x < 0.0f)
        return 0;
    return static_cast<std::uint8_t>(x * 255.0f);
}

std::uint8_t greenMinusRed(std::uint8_t r, std::uint8_t g, std::uint8_t)
{
    // Maps the difference range -100 to 100 onto 0 to 255 and saturates beyond it. With g = r = 50
    // the value is (100 - 50 + 100) / 200 = 0.75, stored as 191.
    return toByte(static_cast<float>(2 * int(g) - int(r) + 100) / 200.0f);
}

std::uint8_t excessGreen(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // Any grey pixel has 2g - r - b = 0 and lands on 100 / 200 = 0.5, stored as 127; greener
    // pixels are brighter, others darker.
    return toByte(static_cast<float>(2 * int(g) - int(r) - int(b) + 100) / 200.0f);
}
} // namespace pixel

using image::BandType;
// A composite type by its value; the enumerators are those of the common enums.
constexpr application::FalseColorCompositeType t(int value)
{
    return static_cast<application::FalseColorCompositeType>(value);
}

using PixelFunction = std::uint8_t (*)(std::uint8_t, std::uint8_t, std::uint8_t);

ChannelSource byTypes(const char* label, std::initializer_list<BandType> types, PixelFunction function = nullptr)
{
    ChannelSource source;
    source.bandTypes = types;
    source.label = label;
    // Without a function the member keeps the default of ChannelSource; the multispectral sources
    // rely on this.
    if (function)
        source.pixelFunction = function;
    return source;
}

// Picks a band by its position in the image instead of its type, so the entry only fits images
// with exactly that band order.
ChannelSource byIndex(const char* label, std::uint64_t index)
{
    ChannelSource source;
    source.label = label;
    source.bandIndex = index;
    return source;
}

// The map key is the display channel, not the band shown in it: composite(redEdge(), nir(),
// green()) stores the red edge source under BandType::Red. Sources are taken by value, so they can
// be moved into the map.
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
// Either the wide or the narrow variant is listed as a match, so one table serves cameras with
// either kind.
ChannelSource green() { return byTypes("Green", {BandType::Green, BandType::GreenNarrow}); }
ChannelSource red() { return byTypes("Red", {BandType::Red, BandType::RedNarrow}); }
ChannelSource blue() { return byTypes("Blue", {BandType::Blue, BandType::BlueNarrow}); }

} // namespace

const std::unordered_map<application::FalseColorCompositeType, std::string>& compositeNames()
{
    static const std::unordered_map<application::FalseColorCompositeType, std::string> names{
        {t(0), "Default"},
        {t(1), "Red Edge Composite"},
        {t(2), "Agricultural Stress Composite"},
        {t(3), "Traditional MSP"},
        {t(4), "False Color"},
        {t(5), "Red Edge Emphasis"},
        {t(6), "Minimal Vegetation Contrast"},
        {t(7), "NIR_RE_Green"},
        {t(8), "NIR_Green_Red"},
        {t(9), "RE_NIR_Red"},
        {t(101), "SWIR"},
        {t(102), "Agriculture"},
        {t(103), "Geology"},
        {t(104), "[B08, B06, B04]"},
        {t(105), "[B08, B05, B04]"},
        {t(106), "[B08, B11, B04]"},
        {t(107), "[B08, B11, B12]"},
        {t(108), "[B11, B08, B03]"},
        {t(200), "Yellow Composite"},
        {t(201), "RBG Composite"},
        {t(202), "GRB Inverted Composite"},
        {t(203), "Excess Green Composite"},
        {t(204), "Color Infrared Simulated"},
        {t(205), "Red only"},
        {t(206), "Green only"},
        {t(207), "Blue only"},
    };
    return names;
}

const std::map<application::FalseColorCompositeType, FalseColorCompositeData>& multispectralComposites()
{
    static const std::map<application::FalseColorCompositeType, FalseColorCompositeData> table{
        {t(0), FalseColorCompositeData{}},
        {t(1), composite(redEdge(), nir(), green())},
        {t(2), composite(nir(), redEdge(), red())},
        {t(3), composite(nir(), blue(), green())},
        {t(4), composite(nir(), red(), green())},
        {t(5), composite(redEdge(), red(), green())},
        {t(6), composite(red(), green(), redEdge())},
        {t(7), composite(nir(), redEdge(), green())},
        {t(8), composite(nir(), green(), red())},
        {t(9), composite(redEdge(), nir(), red())},
    };
    return table;
}

const std::map<application::FalseColorCompositeType, FalseColorCompositeData>& rgbComposites()
{
    const auto r = [] { return byTypes("Red", {BandType::Red}, &pixel::red); };
    const auto g = [] { return byTypes("Green", {BandType::Green}, &pixel::green); };
    const auto b = [] { return byTypes("Blue", {BandType::Blue}, &pixel::blue); };
    // The pixel functions receive all three color values, so a computed channel can mix them
    // whatever band type it names. Composite 203, for instance, shows excess green as red, green
    // as green and red as blue.
    static const std::map<application::FalseColorCompositeType, FalseColorCompositeData> table{
        {t(0), FalseColorCompositeData{}},
        {t(200), composite(r(), g(), byTypes("(Red + Green) / 2", {BandType::Green}, &pixel::meanOfRedAndGreen))},
        {t(201), composite(r(), b(), g())},
        {t(202), composite(g(), r(), b())},
        {t(203), composite(byTypes("2 * Green - Blue - Red", {BandType::Blue}, &pixel::excessGreen), g(), r())},
        {t(204), composite(r(), g(), byTypes("2 * Green - Red", {BandType::Red}, &pixel::greenMinusRed))},
        {t(205), composite(r(), r(), r())},
        {t(206), composite(g(), g(), g())},
        {t(207), composite(b(), b(), b())},
    };
    return table;
}

const std::map<application::FalseColorCompositeType, FalseColorCompositeData>& satelliteComposites()
{
    // There is no entry for type 0 here, unlike in the other two tables, so a lookup of the
    // default type must handle a miss.
    static const std::map<application::FalseColorCompositeType, FalseColorCompositeData> table{
        {t(101), composite(byIndex("SWIR-2202", 9), byIndex("NIR", 6), byIndex("Red", 2))},
        {t(102), composite(byIndex("SWIR-1613", 8), byIndex("NIR", 6), byIndex("Blue", 0))},
        {t(103), composite(byIndex("SWIR-2202", 9), byIndex("SWIR-1613", 8), byIndex("Blue", 0))},
        {t(104), composite(byIndex("NIR", 6), byIndex("Red edge-740", 4), byIndex("Red", 2))},
        {t(105), composite(byIndex("NIR", 6), byIndex("Red edge-782", 3), byIndex("Red", 2))},
        {t(106), composite(byIndex("NIR", 6), byIndex("SWIR-1613", 8), byIndex("Red", 2))},
        {t(107), composite(byIndex("NIR", 6), byIndex("SWIR-1613", 8), byIndex("SWIR-2202", 9))},
        {t(108), composite(byIndex("SWIR-1613", 8), byIndex("NIR", 6), byIndex("Green", 1))},
    };
    return table;
}

} // namespace corv::falseColorComposite
