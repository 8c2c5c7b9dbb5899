#pragma once

#include "imageio/Metadata.h"
#include "ioimage/metadata/ExifView.h"

#include <functional>
#include <string>
#include <vector>

namespace corv::imageio {

// Reads single keys of a metadata view into record members: a key that is absent or does not
// convert leaves its member as it was.
class ExifParser {
public:
    using View = kwarel::ioimage::metadata::ExifView;

    // The key's value; an error of the view is logged and the member stays.
    template <class T, class M>
    static void getValue(const View& view, M& member, const std::string& key);
    // The same without the per-key catch: an error ends the whole parse.
    template <class T, class M>
    static void getValueOrThrow(const View& view, M& member, const std::string& key);
    // The first key, in list order, whose value passes `valid`.
    template <class T, class M>
    static void getFirstNonEmptyValue(const View& view, M& member, const std::vector<std::string>& keys,
                                      const std::function<bool(const T&)>& valid);
    // The tag's components joined with single spaces.
    static void getJoinedValue(const View& view, std::string& member, const std::string& key);
    // Wavelengths in nanometres: negative values become 0, the rest go to the nearest integer.
    static void getWavelengths(const View& view, std::vector<std::int32_t>& member, const std::string& key);
};

} // namespace corv::imageio

namespace corv::imageio::exif {

using View = ExifParser::View;

// Fill the record from a view; keys missing in the view leave their members unchanged.
void parseExifData(const View& view, image::Metadata& record);
void parseXmpData(const View& view, image::Metadata& record);
// Writes the system's band and acquisition keys; every other key of the view stays.
void writeXmpData(const image::Metadata& record, View& view);

} // namespace corv::imageio::exif
