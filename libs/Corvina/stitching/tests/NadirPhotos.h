#pragma once
// Nadir cameras over flat ground, each holding a real photo reduced eightfold and written as PNG
// into a private temporary folder; and the context selector of the tests' software Vulkan device.

#include "TestCameras.h"

#include "corvvulkan/VulkanBase.h"
#include "stitching/TileData.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

struct NadirPhotos {
    std::filesystem::path folder;
    std::vector<cv::Mat> photos; // RGB as on disk
    std::vector<std::unique_ptr<corv::geocamera::GeolocatedCamera>> owned;
    corv::stitching::CameraMap cameras;
    // Single-band 8-bit photos (grey) instead of RGB.
    bool gray = false;

    // Cameras 20 m apart along x, 100 m up, each seeing its part of one photo reduced fourfold
    // (0.2 m per pixel) as if it lay flat on the ground: the views agree where they overlap.
    bool loadCrops(const std::filesystem::path& data, const std::string& name, const Eigen::Vector2d& site,
                   int count = 3)
    {
        const cv::Mat whole = cv::imread((data / name).string(), cv::IMREAD_REDUCED_COLOR_4);
        if (whole.empty() || whole.cols < 500 + 100 * (count - 1) || whole.rows < 375) return false;
        std::vector<cv::Mat> crops;
        std::vector<std::string> names;
        std::vector<Eigen::Vector2d> offsets;
        const int first = (whole.cols - 500 - 100 * (count - 1)) / 2, top = (whole.rows - 375) / 2;
        for (int k = 0; k < count; ++k) {
            crops.push_back(whole(cv::Rect(first + 100 * k, top, 500, 375)).clone());
            names.push_back("crop" + std::to_string(k) + ".png");
            offsets.emplace_back(20.0 * (k - (count - 1) / 2.0), 0.0);
        }
        return load(crops, names, site, offsets, 100.0);
    }

    // Camera k looks down from site + offsets[k] at height, with id firstId + k * idStep.
    bool load(const std::filesystem::path& data, const std::vector<std::string>& names, const Eigen::Vector2d& site,
              const std::vector<Eigen::Vector2d>& offsets, double height, std::size_t firstId = 10,
              std::size_t idStep = 7)
    {
        std::vector<cv::Mat> images;
        for (const auto& name : names) {
            images.push_back(cv::imread((data / name).string(), cv::IMREAD_REDUCED_COLOR_8));
            if (images.back().empty()) return false;
        }
        std::vector<std::string> files;
        for (const auto& name : names) files.push_back(name + ".png");
        return load(images, files, site, offsets, height, firstId, idStep);
    }

    // The same from photos (BGR) in memory, written under the given file names.
    bool load(const std::vector<cv::Mat>& images, const std::vector<std::string>& names, const Eigen::Vector2d& site,
              const std::vector<Eigen::Vector2d>& offsets, double height, std::size_t firstId = 10,
              std::size_t idStep = 7)
    {
        static int serial = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("nadir-photos-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(folder);
        for (std::size_t k = 0; k < names.size(); ++k) {
            const cv::Mat& bgr = images[k];
            const std::string path = (folder / names[k]).string();
            cv::Mat rgb;
            if (gray) {
                cv::cvtColor(bgr, rgb, cv::COLOR_BGR2GRAY);
                cv::imwrite(path, rgb);
            } else {
                cv::imwrite(path, bgr);
                cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
            }
            photos.push_back(rgb);
            const int cols = bgr.cols, rows = bgr.rows;
            auto lens = pinholeLens();
            lens.internals.focalLength = cols;
            lens.internals.principalPoint = {cols / 2.0, rows / 2.0};
            lens.rows = rows, lens.cols = cols;
            using corv::image::BandInfo;
            using corv::image::BandType;
            lens.bands = gray ? std::vector<BandInfo>{BandInfo(BandType::Gray)}
                              : std::vector<BandInfo>{BandInfo(BandType::Red), BandInfo(BandType::Green),
                                                      BandInfo(BandType::Blue)};
            const Eigen::Vector3d position(site.x() + offsets[k].x(), site.y() + offsets[k].y(), height);
            auto camera = std::make_unique<corv::geocamera::GeolocatedCamera>(
                std::vector<std::unique_ptr<corv::image::ImageBase>>{},
                std::vector<corv::geocamera::PlacedRigCamera>{lens}, double(cols), rows, cols, position,
                Eigen::Quaterniond::Identity(), std::vector<std::string>{path},
                lens.bands, corv::image::UInt8, 0, 0, 0, 0, "", "camera");
            camera->setPose(true, position, Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())));
            cameras[firstId + k * idStep] = camera.get();
            owned.push_back(std::move(camera));
        }
        return true;
    }
    ~NadirPhotos()
    {
        std::error_code error;
        if (!folder.empty()) std::filesystem::remove_all(folder, error);
    }
};

// Takes the first CPU Vulkan device (Mesa's software rasteriser), which the standard choice never
// takes.
inline std::size_t softwareDevice(const std::vector<vk::PhysicalDevice>& devices)
{
    for (std::size_t i = 0; i < devices.size(); ++i)
        if (devices[i].getProperties().deviceType == vk::PhysicalDeviceType::eCpu) return i;
    throw std::runtime_error("no CPU Vulkan device");
}
