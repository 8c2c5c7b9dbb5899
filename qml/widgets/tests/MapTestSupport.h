#pragma once

// Shared by the map-item tests: the one application of a test program, colour comparison for
// pixel checks, and the area covered by a list of triangles.

#include <QColor>
#include <QPointF>

#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tillora::testing {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { guiApplication(); }
};
// Registered once per test program, whichever files include this header.
inline const bool guiEnvironmentRegistered = (::testing::AddGlobalTestEnvironment(new GuiEnvironment), true);

inline bool near(QColor a, QColor b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

inline std::string text(QColor c)
{
    return c.name().toStdString();
}

inline double triangleArea(const std::vector<QPointF>& points, const std::vector<quint32>& indices)
{
    double area = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const QPointF a = points[indices[i]], b = points[indices[i + 1]], c = points[indices[i + 2]];
        area += std::abs((b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y())) / 2;
    }
    return area;
}

} // namespace tillora::testing
