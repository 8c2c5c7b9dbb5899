/*
 * Stores a list of band descriptions as one property of an XMP packet. Both functions decode the
 * packet into a temporary metadata view and work on the key there; the writer then encodes the
 * view again. Standard exceptions from the view end here as an empty list or false.
 */
#include "BandDescriptionXmp.h"

#include "ioimage/metadata/ExifView.h"

#include <exception>

namespace corv::imageio {

namespace {

namespace md = kwarel::ioimage::metadata;

const std::string kBandDescriptionKey = "Xmp.kwarel.BandDescription";

} // namespace

std::vector<std::string> readBandDescriptionList(const std::string& packet)
{
    try {
        auto view = md::emptyMetadata();
        md::setXmpPacket(view, packet);
        if (view.hasKey(kBandDescriptionKey))
            return view.get<std::vector<std::string>>(kBandDescriptionKey);
    } catch (const std::exception&) {
        // The record's own parse of the same packet reports what is wrong with it.
    }
    return {};
}

bool writeBandDescriptionList(const std::vector<std::string>& descriptions, std::string& packet)
{
    if (descriptions.empty())
        return true;
    try {
        auto view = md::emptyMetadata();
        md::setXmpPacket(view, packet);
        view.setXmpList(kBandDescriptionKey, descriptions);
        // Assigned only once encoding has succeeded, so an exception leaves the caller's packet
        // untouched.
        packet = md::xmpPacket(view);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace corv::imageio
