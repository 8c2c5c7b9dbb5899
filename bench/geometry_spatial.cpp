// Speed of the spatial indexes and the label layout: label layouts of 50, 200 and 1000 labels run
// to convergence as the map export does, and R-tree display clustering of 100k map points.
#include "spatial/LabelLayoutSolver.h"
#include "spatial/RTree.h"

#include <benchmark/benchmark.h>

#include <QGeoRectangle>

#include <memory>
#include <random>
#include <vector>

namespace {

struct LabelSet {
    std::vector<std::unique_ptr<LabelLayoutItem>> items;
    QList<LabelLayoutItem*> list;
};

// Labels of about 60 x 14 pixels above anchors spread over a 2000 x 1500 view, some with pins.
LabelSet makeLabels(int count)
{
    LabelSet set;
    std::mt19937 random(42);
    std::uniform_real_distribution<double> x(20, 1980);
    std::uniform_real_distribution<double> y(40, 1480);
    std::uniform_real_distribution<double> width(40, 90);
    for (int i = 0; i < count; ++i) {
        const QPointF anchor(x(random), y(random));
        const double w = width(random);
        QRectF pin;
        if (i % 3 == 0)
            pin = QRectF(anchor.x() - 6, anchor.y() - 16, 12, 16);
        set.items.push_back(std::make_unique<LabelLayoutItem>(
            LabelLayoutItem{QRectF(anchor.x() - w / 2, anchor.y() - 20, w, 14), anchor, pin}));
        set.list.append(set.items.back().get());
    }
    return set;
}

void BM_LabelLayout(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    int steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LabelSet labels = makeLabels(count);
        state.ResumeTiming();
        LabelLayoutSolver solver(labels.list);
        solver.setBounds(QRectF(0, 0, 2000, 1500));
        solver.setConvergenceThreshold(0.15);
        solver.setMaxIterations(5000);
        steps = 0;
        while (!solver.isDone()) {
            solver.step();
            ++steps;
        }
        benchmark::DoNotOptimize(labels.list.front()->label);
    }
    state.counters["steps"] = steps;
}
BENCHMARK(BM_LabelLayout)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// The tree set-up alone (fill and bottom-up rebuild), the part that was cubic.
void BM_LabelTreeSetUp(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    LabelSet labels = makeLabels(count);
    for (auto _ : state) {
        LabelLayoutSolver solver(labels.list);
        benchmark::DoNotOptimize(solver.isDone());
    }
}
BENCHMARK(BM_LabelTreeSetUp)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// One display frame: cluster 100k points over a view of part of the area with a 40-pixel
// marker size at about 2 m per pixel.
void BM_RTreeClusterFrame(benchmark::State& state)
{
    helpers::trees::RTree tree(4);
    std::mt19937 random(1);
    std::uniform_real_distribution<double> latitude(46.0, 46.1);
    std::uniform_real_distribution<double> longitude(7.0, 7.15);
    for (int i = 0; i < 100000; ++i)
        tree.insert(QGeoCoordinate(latitude(random), longitude(random)), i);
    const QGeoRectangle view(QGeoCoordinate(46.08, 7.02), QGeoCoordinate(46.03, 7.11));
    const double minimumDiagonal = static_cast<double>(state.range(0));
    qsizetype drawn = 0;
    for (auto _ : state) {
        const auto objects = tree.clusteredObjects(view, minimumDiagonal);
        drawn = objects.size();
        benchmark::DoNotOptimize(objects.data());
    }
    state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_RTreeClusterFrame)->Arg(0)->Arg(80)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_RTreeInsert100k(benchmark::State& state)
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> latitude(46.0, 46.1);
    std::uniform_real_distribution<double> longitude(7.0, 7.15);
    std::vector<QGeoCoordinate> points;
    for (int i = 0; i < 100000; ++i)
        points.emplace_back(latitude(random), longitude(random));
    for (auto _ : state) {
        helpers::trees::RTree tree(4);
        for (int i = 0; i < 100000; ++i)
            tree.insert(points[static_cast<std::size_t>(i)], i);
        benchmark::DoNotOptimize(tree.numberOfObjects());
    }
}
BENCHMARK(BM_RTreeInsert100k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
