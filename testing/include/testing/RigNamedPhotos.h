#pragma once

// Copies of multi-camera photos that name their rig in their metadata.
//
// The MicaSense RedEdge band files of the shared data come from a firmware that writes no
// "Xmp.Camera.RigName": capture assembly finds a rig by that name alone, so those files are single
// photos of five cameras. The copies carry the name of the shipped rig record, as the cameras'
// later firmware writes it, and are assembled into five-band rig captures. Header only: the tests
// that include it link the image package already.

#include "ioimage/metadata/ExifView.h"

#include <filesystem>
#include <string>

namespace tillora::testing {

inline constexpr char kRedEdgeRigName[] = "MicaSense_RedEdge";

// Copies every ".tif" file of `source` into `target` (created when missing) with
// "Xmp.Camera.RigName" set to `rigName`; returns `target`.
inline std::filesystem::path rigNamedCopies(const std::filesystem::path& source, const std::filesystem::path& target,
                                            const std::string& rigName = kRedEdgeRigName)
{
    std::filesystem::create_directories(target);
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".tif")
            continue;
        const std::filesystem::path copy = target / entry.path().filename();
        std::filesystem::copy_file(entry.path(), copy, std::filesystem::copy_options::overwrite_existing);
        auto view = kwarel::ioimage::metadata::readMetadata(copy.string());
        view.setXmpText("Xmp.Camera.RigName", rigName);
        kwarel::ioimage::metadata::writeMetadata(view, copy.string());
    }
    return target;
}

} // namespace tillora::testing
