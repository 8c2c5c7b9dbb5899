// The capture-event circle item: colours, the back end's signals, and the geometry it builds (four
// vertices and six indices per circle, coloured by state, selection and highlight).
#include "SGCaptureEventCircles.h"

#include "import/CaptureEventCircleRenderBackend.h"

#include <QSGGeometryNode>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Calls the scene-graph update as the render thread does.
class TestCircles : public SGCaptureEventCircles {
public:
    QSGNode* paint(QSGNode* old) { return updatePaintNode(old, nullptr); }
};

struct Vertex {
    float x, y, radius, r, g, b, corner;
};

corv::pipeline::DatasetReport::CaptureData capture(double latitude, double longitude, double altitude)
{
    corv::pipeline::DatasetReport::CaptureData c;
    c.latitude = latitude;
    c.longitude = longitude;
    c.altitude = altitude;
    c.files = {QString("/f/%1.JPG").arg(latitude).toStdString()};
    c.supported = true;
    return c;
}

} // namespace

TEST(SGCaptureEventCircles, ColoursMarkTheMaterialDirtyOnlyWhenTheyChange)
{
    TestCircles item;
    EXPECT_TRUE(item.flags().testFlag(QQuickItem::ItemHasContents));
    std::unique_ptr<QSGNode> node(item.paint(nullptr));
    auto* geometryNode = static_cast<QSGGeometryNode*>(node.get());
    const QSGMaterial* first = geometryNode->material();
    ASSERT_NE(first, nullptr);
    item.paint(node.get());
    EXPECT_EQ(geometryNode->material(), first) << "no colour changed: the material stays";
    QSignalSpy fill(&item, &SGCaptureEventCircles::fillColorChanged);
    item.setFillColor(Qt::green);
    item.setFillColor(Qt::green);
    EXPECT_EQ(fill.count(), 1);
    item.paint(node.get());
    EXPECT_NE(geometryNode->material(), first) << "a colour change makes a new material";
    const QSGMaterial* second = geometryNode->material();
    item.paint(node.get());
    EXPECT_EQ(geometryNode->material(), second);

    // The back end: null emits nothing; the same one again reconnects and emits again.
    QSignalSpy backendChanged(&item, &SGCaptureEventCircles::circleRenderBackendChanged);
    item.setCircleRenderBackend(nullptr);
    EXPECT_EQ(backendChanged.count(), 0);
    CaptureEventCircleRenderBackend backend(nullptr);
    item.setCircleRenderBackend(&backend);
    item.setCircleRenderBackend(&backend);
    EXPECT_EQ(backendChanged.count(), 2);
    EXPECT_EQ(item.circleRenderBackend(), &backend);
}

TEST(SGCaptureEventCircles, GeometryPerCircleByStateSelectionAndHighlight)
{
    corv::pipeline::DatasetReport report;
    report.captures.push_back(capture(45.0, 8.0, 300.0));
    report.captures.push_back(capture(45.0001, 8.0001, qQNaN())); // no altitude: an error circle
    report.captures.push_back(capture(45.0002, 8.0002, 300.0));
    CaptureEventCircleRenderBackend backend(nullptr);
    backend.setDatasetReport(&report);
    backend.recompute(19.0);

    TestCircles item;
    item.setFillColor(QColor(0, 0, 255));
    item.setErrorColor(QColor(255, 0, 0));
    item.setHighlightColor(QColor(255, 255, 255));
    item.setBorderColor(QColor(0, 255, 0));

    // Without a back end: a node with its material, nothing to draw.
    std::unique_ptr<QSGNode> node(item.paint(nullptr));
    auto* geometryNode = static_cast<QSGGeometryNode*>(node.get());
    ASSERT_NE(geometryNode->material(), nullptr);
    EXPECT_EQ(geometryNode->geometry(), nullptr);

    item.setCircleRenderBackend(&backend);
    ASSERT_TRUE(backend.selectEvent(QGeoCoordinate(45.0002, 8.0002)));
    QSGNode* same = item.paint(node.get());
    ASSERT_EQ(same, node.get());
    const QSGGeometry* geometry = geometryNode->geometry();
    ASSERT_NE(geometry, nullptr);
    ASSERT_EQ(geometry->vertexCount(), 12);
    ASSERT_EQ(geometry->indexCount(), 18);
    EXPECT_EQ(geometry->sizeOfVertex(), 28);
    EXPECT_EQ(geometry->drawingMode(), QSGGeometry::DrawTriangles);
    const auto* v = static_cast<const Vertex*>(geometry->vertexData());
    const quint32* idx = geometry->indexDataAsUInt();
    for (int circle = 0; circle < 3; ++circle) {
        for (int corner = 0; corner < 4; ++corner) {
            const Vertex& vertex = v[4 * circle + corner];
            EXPECT_EQ(vertex.corner, float(corner + 1));
            EXPECT_EQ(vertex.radius, 6.0f);
            EXPECT_EQ(vertex.x, float(backend.circleCentres()[size_t(circle)].x()));
        }
        const quint32 b = quint32(4 * circle);
        const quint32 expected[6] = {b, b + 1, b + 2, b + 2, b + 1, b + 3};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(idx[6 * circle + k], expected[k]);
    }
    // Fill for a usable event, error for the one without altitude, highlight for the selected one.
    EXPECT_EQ(v[0].b, 1.0f);
    EXPECT_EQ(v[0].r, 0.0f);
    EXPECT_EQ(v[4].r, 1.0f);
    EXPECT_EQ(v[4].b, 0.0f);
    EXPECT_EQ(v[8].r, 1.0f);
    EXPECT_EQ(v[8].g, 1.0f);

    // A colour change makes a new material; the geometry follows the back end.
    auto* before = geometryNode->material();
    item.setFillColor(QColor(0, 128, 0));
    item.paint(node.get());
    EXPECT_NE(geometryNode->material(), before);
    v = static_cast<const Vertex*>(geometryNode->geometry()->vertexData());
    EXPECT_NEAR(v[0].g, 128.0f / 255.0f, 1e-6);
}
