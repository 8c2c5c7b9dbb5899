#pragma once

#include "bundle/Mesh.h"

#include <cmath>
#include <cstdint>

// Rolling ground of n x n cells of 10 m, two counter-clockwise faces per cell (2 n^2 faces).
inline corv::surface::Mesh rollingGround(int n)
{
    corv::surface::Mesh mesh;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            mesh.addVertex({10.0 * i, 10.0 * j, 3 * std::sin(0.7 * i) + 2 * std::cos(0.5 * j)});
    const auto at = [n](int i, int j) { return static_cast<std::uint64_t>(j * (n + 1) + i); };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            mesh.addFace(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            mesh.addFace(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    return mesh;
}
