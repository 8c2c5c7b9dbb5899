/*
 * Reads an eight-band calibration image into one parameter set per spectral band, keyed by the
 * camera's body serial number and the band name. Bands are taken in pairs: the first is the dark
 * pattern, the second holds a header in row 0 and two blocks side by side below it. Image library
 * failures and format mismatches both surface as Error, and a table is returned only when the four
 * pairs have passed.
 */
#include "radiometry/SequoiaPlusParameters.h"

#include "radiometry/Errors.h"

#include "ioimage/Errors.h"
#include "ioimage/converters/Conversions.h"
#include "ioimage/metadata/ExifView.h"
#include "ioimage/readers/ImageReaderDriver.h"

#include <array>
#include <cmath>
#include <functional>

namespace kwarel::radiometry::optical {
namespace {

constexpr std::array<const char*, 4> kBandNames{"Green", "Red", "Red edge", "NIR"};
constexpr float kFormatMark = 1.42f;

} // namespace

// A header with a zero block size leaves two patterns empty, so its entry is in the table but
// fails this test.
bool isUsable(const SequoiaPlusParameters& p)
{
    return p.deltaExposurePattern.size() > 0 && p.vignettingPattern.size() > 0 && p.darkPattern.size() > 0 &&
           p.sensitivityScale > 0.0;
}

size_t SequoiaPlusKeyHash::operator()(const SequoiaPlusKey& key) const
{
    const size_t a = std::hash<std::string>{}(key.first);
    return a ^ (std::hash<std::string>{}(key.second) + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
}

// A read failure becomes an empty string, which readSequoiaPlusParameterFile rejects as a format
// error.
std::string readBodySerialNumber(const std::string& path)
{
    try {
        return ioimage::metadata::readMetadata(path).get<std::string>("Exif.Photo.BodySerialNumber");
    } catch (const ioimage::Exception&) {
        return {};
    }
}

SequoiaPlusParameterTable readSequoiaPlusParameterFile(const std::string& path)
{
    ioimage::converters::BandList bands;
    try {
        const auto drivers = ioimage::readers::defaultDrivers();
        const auto image = ioimage::readers::openImage(drivers, {path, 0}, ioimage::ReadOptions::None, std::nullopt);
        bands = ioimage::converters::toScaledBands(*image, {1.0, 0.0});
    } catch (const ioimage::Exception& e) {
        throw Error(std::string("Unable to read parameter file: ") + e.what());
    }
    const Error badFormat("Incorrect format of parameter file " + path);
    if (bands.size() != 8) throw badFormat;
    const std::string serial = readBodySerialNumber(path);
    if (serial.empty()) throw badFormat;

    SequoiaPlusParameterTable table;
    for (size_t k = 0; k < kBandNames.size(); ++k) {
        const auto& a = bands[2 * k];
        const auto& b = bands[2 * k + 1];
        // The header needs its five values and the format mark: a narrower band would be read past
        // its end.
        if (b.rows() < 1 || b.cols() < 5) throw badFormat;
        const auto h = [&](Eigen::Index column) { return b(0, column); };
        // The mark sits in the last column of row 0. Neighbouring floats near 1.42 are one such
        // epsilon apart, so this demands an exact match, and the negated comparison rejects NaN
        // too.
        if (!(std::abs(kFormatMark - h(b.cols() - 1)) < 1.1920929e-7f)) throw badFormat;
        SequoiaPlusParameters p;
        p.darkOffset = static_cast<double>(h(0)) * 1000.0;
        p.darkPattern = a;
        p.darkTemperatureCoefficient = h(1);
        // Sizes are stored in hundredths: 0.25 means 25 rows.
        const auto height = static_cast<Eigen::Index>(h(4) * 100.0f);
        const auto width = static_cast<Eigen::Index>(h(3) * 100.0f);
        // The header's block size must fit in the band that holds the blocks (the blocks would be
        // read past its end): such a file is rejected like any other malformed one.
        if (height < 0 || width < 0 || height + 1 > b.rows() || 2 * width > b.cols()) throw badFormat;
        // With height 2 and width 3, rows 1 and 2 hold the exposure pattern in columns 0 to 2 and
        // the vignetting pattern in columns 3 to 5.
        if (height > 0 && width > 0) {
            p.deltaExposurePattern = b.block(1, 0, height, width) * 1e-4f;
            p.vignettingPattern = b.block(1, width, height, width);
        }
        p.sensitivityScale = static_cast<double>(h(2)) * 100000.0;
        table[{serial, kBandNames[k]}] = std::move(p);
    }
    return table;
}

} // namespace kwarel::radiometry::optical
