#pragma once

#include "bundle/Mesh.h"

// Two faces over the rectangle [x0, x1] × [y0, y1], the height running linearly in x from z0 to z1.
inline corv::surface::Mesh planeMesh(double x0, double y0, double x1, double y1, double z0, double z1)
{
    corv::surface::Mesh mesh;
    mesh.addVertex({x0, y0, z0});
    mesh.addVertex({x1, y0, z1});
    mesh.addVertex({x1, y1, z1});
    mesh.addVertex({x0, y1, z0});
    mesh.addFace(0, 1, 2);
    mesh.addFace(0, 2, 3);
    return mesh;
}
