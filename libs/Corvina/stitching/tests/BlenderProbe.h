#pragma once

#include "stitching/Blender.h"

namespace corv::stitching {

// What the tests read of a blender that its interface keeps to itself.
struct BlenderProbe {
    template <class T>
    static double windowAmount(const BlenderWindow<T>& blender)
    {
        return blender.windowAmount;
    }
};

} // namespace corv::stitching
