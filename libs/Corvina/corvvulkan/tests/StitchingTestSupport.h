#pragma once
// Two nadir cameras over flat ground, each showing a real photo, for the stitching pipeline and
// its benchmark; the host reference samples the nearest camera's photo with cv::remap.

#include "corvvulkan/StitchingPipeline.h"
#include "corvvulkan/Vertex.h"

#include <opencv2/imgproc.hpp>

#include <cstring>
#include <vector>

namespace corv::vulkan::testing {

struct FlatScene {
    std::vector<cv::Mat> photos; // RGBA, all the same size
    double height = 100.0;       // of the cameras above the ground (z = 0)
    std::vector<double> cameraX{-15.0, 15.0};
    double focal() const { return photos.front().cols; }
    uint32_t width() const { return uint32_t(photos.front().cols); }
    uint32_t rows() const { return uint32_t(photos.front().rows); }

    GpuCameraSet cameraSet(uint64_t layers = 1) const
    {
        GpuCameraSet set;
        const double f = focal();
        for (size_t k = 0; k < cameraX.size(); ++k) {
            GpuCamera camera;
            auto& m = camera.mapping;
            m.cameraIndex = int32_t(k);
            m.focalLength = float(f);
            m.bounds[0] = float(width() / 2.0 / f);
            m.bounds[1] = float(rows() / 2.0 / f);
            m.center[0] = float(cameraX[k]), m.center[2] = float(height), m.center[3] = 1;
            // Camera frame (x, -y, height - z) relative to the centre; column-major, rows 0-2 used.
            const float proj[16] = {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, float(-cameraX[k]), 0, float(height), 1};
            std::memcpy(m.proj, proj, sizeof(proj));
            m.searchPosOrRay[0] = float(cameraX[k]);
            CameraSamplingData s{};
            const float rig[16] = {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, float(-cameraX[k]), 0, float(height), 1};
            std::memcpy(s.rigCamProjection, rig, sizeof(rig));
            const float geo[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
            std::memcpy(s.geocamProjection, geo, sizeof(geo));
            const float K[9] = {float(f), 0, 0, 0, float(f), 0, width() / 2.0f, rows() / 2.0f, 1}; // column-major
            for (int col = 0; col < 3; ++col)
                for (int row = 0; row < 3; ++row) s.intrinsics[col * 4 + row] = K[col * 3 + row];
            s.radial1[0] = 1;
            s.distortedRowsCols[0] = int32_t(rows());
            for (int j = 0; j < 3; ++j) s.colorBalanceParams1[j * 4] = 1.0f;
            camera.samplingPerLayer.assign(layers, s);
            set.cameras.push_back(camera);
        }
        return set;
    }

    std::vector<CameraFootprint> footprints() const
    {
        std::vector<CameraFootprint> list;
        for (size_t k = 0; k < cameraX.size(); ++k)
            list.push_back({int32_t(k), k, {float(cameraX[k]), 0, float(height)}, {1, 0, 0, 0},
                            {double(width()), double(rows())}, focal()});
        return list;
    }

    ImageLoader imageLoader() const
    {
        return [this](size_t camera, size_t, size_t byteCount, void* destination) {
            const cv::Mat& p = photos.at(camera);
            const size_t bytes = p.total() * p.elemSize();
            if (bytes > byteCount) return false;
            std::memcpy(destination, p.data, bytes);
            return true;
        };
    }

    static DsmLoader flatGround()
    {
        return [](size_t, const Eigen::Vector2i&, HeightView heights) {
            heights.setZero();
            return true;
        };
    }

    // A tile of side pixels with pixel size ps whose top-left corner is at ground (x0, y0).
    static TileInfo tile(uint64_t index, double x0, double y0, uint32_t side, double ps, std::vector<uint64_t> cameras)
    {
        TileInfo t;
        t.index = index;
        t.bounds = Eigen::AlignedBox2d(Eigen::Vector2d(x0, y0 - side * ps), Eigen::Vector2d(x0 + side * ps, y0));
        t.width = t.height = side;
        t.cameras = std::move(cameras);
        return t;
    }

    // The nearest camera's photo sampled at every tile pixel centre (RGBA, 8 bits).
    // With perCamera, every camera's photo sampled over the whole tile as well.
    cv::Mat reference(const TileInfo& t, cv::Mat* nearest = nullptr, std::vector<cv::Mat>* perCamera = nullptr) const
    {
        const double ps = (t.bounds.max().x() - t.bounds.min().x()) / t.width;
        cv::Mat result(int(t.height), int(t.width), CV_8UC4);
        if (nearest) *nearest = cv::Mat(int(t.height), int(t.width), CV_32S);
        std::vector<cv::Mat> maps(cameraX.size() * 2);
        for (auto& m : maps) m = cv::Mat(int(t.height), int(t.width), CV_32F);
        cv::Mat choice(int(t.height), int(t.width), CV_32S);
        for (uint32_t r = 0; r < t.height; ++r)
            for (uint32_t c = 0; c < t.width; ++c) {
                const double x = t.bounds.min().x() + (c + 0.5) * ps, y = t.bounds.max().y() - (r + 0.5) * ps;
                int best = 0;
                for (size_t k = 0; k < cameraX.size(); ++k) {
                    if (std::abs(x - cameraX[k]) < std::abs(x - cameraX[best])) best = int(k);
                    // pixel of the photo; OpenCV puts texel centres on integers
                    maps[2 * k].at<float>(int(r), int(c)) = float(focal() * (x - cameraX[k]) / height + width() / 2.0 - 0.5);
                    maps[2 * k + 1].at<float>(int(r), int(c)) = float(focal() * (-y) / height + rows() / 2.0 - 0.5);
                }
                choice.at<int>(int(r), int(c)) = best;
            }
        for (size_t k = 0; k < cameraX.size(); ++k) {
            cv::Mat sampled;
            cv::remap(photos[k], sampled, maps[2 * k], maps[2 * k + 1], cv::INTER_LINEAR, cv::BORDER_CONSTANT);
            sampled.copyTo(result, choice == int(k));
            if (perCamera) perCamera->push_back(sampled);
        }
        if (nearest) choice.copyTo(*nearest);
        return result;
    }
};

} // namespace corv::vulkan::testing
