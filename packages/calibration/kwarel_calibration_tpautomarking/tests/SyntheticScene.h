/*
 * Builds a small artificial survey for the tests: a textured ground plane photographed by a row of
 * cameras looking straight down. The texture is warped into each camera by the same projection
 * that the code under test uses, so the true pixel of any ground point is known. Set the cameras,
 * the texture and its origin before render(), and call render() before provider() or wholeView(),
 * which read the rendered images. makeScene does these steps in order.
 */
#pragma once

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <atomic>
#include <random>
#include <vector>

#include "testing/SharedData.h"
#include "kwarel_calibration_tpautomarking/PatchImages.h"

namespace kwarel::tpautomarking::testing {

// A pinhole camera 100 units above the ground plane z = 0, looking straight down.
inline camera::CameraParameters nadirCamera(double x, double y, uint64_t imageId, int width = 640, int height = 480,
                                            double focal = 600.0) {
  camera::CameraParameters record;
  record.sensor.name = "synthetic";
  record.sensor.width = width;
  record.sensor.height = height;
  camera::PerspectiveParameters lens;
  lens.focal = focal;
  // With the principal point in the middle, the ground point below the camera lands at (320, 240)
  // by default. Focal length 600 over height 100 gives 6 pixels per ground unit.
  lens.cx = width / 2.0;
  lens.cy = height / 2.0;
  record.sensor.sensorParameters = lens;
  record.shutter = camera::GlobalShutterParameters{};
  record.position = Eigen::Vector3d(x, y, 100.0);
  record.orientation = Eigen::Vector3d::Zero();  // photogrammetric angles: looking down
  record.imageId = imageId;
  return record;
}

// Ground texture: a crop of a real drone photo when the shared data is there, else smoothed noise.
inline cv::Mat groundTexture(int size) {
  if (const auto photo = tillora::testing::sharedData("brighton_beach/DJI_0019.JPG")) {
    const cv::Mat image = cv::imread(photo->string(), cv::IMREAD_COLOR);
    // A photo that cannot be read or is smaller than the crop falls through to the noise.
    if (!image.empty() && image.cols >= size && image.rows >= size) {
      const cv::Rect crop((image.cols - size) / 2, (image.rows - size) / 2, size, size);
      // The clone gives the crop its own pixels, so the full photo can be released.
      return image(crop).clone();
    }
  }
  // Noise at a quarter of the size, enlarged four times, gives smooth blobs that survive
  // resampling and pyramid halving. The fixed seed makes each run see the same ground.
  cv::Mat noise(size / 4, size / 4, CV_8UC3);
  cv::RNG rng(12345);
  rng.fill(noise, cv::RNG::UNIFORM, 0, 256);
  cv::Mat texture;
  cv::resize(noise, texture, cv::Size(size, size), 0, 0, cv::INTER_CUBIC);
  return texture;
}

// The ground plane textured with `texture` (texture pixel (u, v) at world (x0 + u g, y0 + v g))
// photographed by a row of nadir cameras.
struct SyntheticScene {
  cv::Mat texture;
  double groundSpacing = 0.15;
  Eigen::Vector2d textureOrigin{-60.0, -60.0};
  Cameras cameras;
  std::vector<cv::Mat> images;  // BGR
  // Held by pointer so that providers can count calls after being copied. Copies of a scene share
  // this counter too.
  std::shared_ptr<std::atomic<int>> providerCalls = std::make_shared<std::atomic<int>>(0);

  // Takes the index into cameras, not the image id.
  Eigen::Vector2d project(std::size_t camera, const Eigen::Vector3d& point) const {
    const CalibCamera calibrated(cameras[camera]);
    Eigen::Vector2d pixel;
    projectToImage(calibrated.internals(), calibrated.externals(), point, pixel, false);
    return pixel;
  }

  void render() {
    images.clear();
    for (std::size_t c = 0; c < cameras.size(); ++c) {
      std::vector<cv::Point2f> textureCorners;
      std::vector<cv::Point2f> pixels;
      // Four points are enough, because a pinhole camera maps a plane to its image by a
      // homography. The value 1000 only sets where the mapping is sampled and does not limit the
      // texture size.
      for (const auto& [u, v] : {std::pair{0.0, 0.0}, {1000.0, 0.0}, {1000.0, 1000.0}, {0.0, 1000.0}}) {
        const Eigen::Vector3d world(textureOrigin.x() + u * groundSpacing, textureOrigin.y() + v * groundSpacing, 0.0);
        const Eigen::Vector2d pixel = project(c, world);
        textureCorners.emplace_back(static_cast<float>(u), static_cast<float>(v));
        pixels.emplace_back(static_cast<float>(pixel.x()), static_cast<float>(pixel.y()));
      }
      const cv::Mat h = cv::getPerspectiveTransform(textureCorners, pixels);
      cv::Mat image;
      // Ground beyond the texture is filled by mirroring, so no black border appears in the
      // photos.
      cv::warpPerspective(texture, image, h, cv::Size(cameras[c].sensor.width, cameras[c].sensor.height),
                          cv::INTER_LINEAR, cv::BORDER_REFLECT);
      images.push_back(image);
    }
  }

  // The whole photo of a camera as a view at a pyramid level.
  ImageLevelView wholeView(std::size_t camera, uint64_t level) const {
    PixelImage whole;
    // Goes through the provider, so it adds one to providerCalls.
    provider()(camera, std::nullopt, whole);
    return makeImageLevelView(level, {0, 0}, std::move(whole), 1);
  }

  ImageProvider provider() const {
    // Copies only the image headers and shares the pixels. The provider can therefore outlive the
    // scene, and it keeps the old photos if render() runs again.
    const std::vector<cv::Mat> shots = images;
    const auto calls = providerCalls;
    return [shots, calls](uint64_t camera, const std::optional<PixelRect>& rect, PixelImage& out) {
      ++*calls;
      const cv::Mat& image = shots.at(camera);
      cv::Rect area(0, 0, image.cols, image.rows);
      // The second corner is exclusive, so the differences are the width and height. The rectangle
      // has to lie inside the photo.
      if (rect) area = cv::Rect(rect->first.x(), rect->first.y(), rect->second.x() - rect->first.x(),
                                rect->second.y() - rect->first.y());
      out.resize(area.height, area.width);
      for (int r = 0; r < area.height; ++r) {
        for (int col = 0; col < area.width; ++col) {
          const cv::Vec3b bgr = image.at<cv::Vec3b>(area.y + r, area.x + col);
          // OpenCV stores blue first; the packed pixel is 0xAARRGGBB with full alpha.
          out(r, col) = 0xff000000U | (uint32_t{bgr[2]} << 16) | (uint32_t{bgr[1]} << 8) | uint32_t{bgr[0]};
        }
      }
    };
  }
};

// Cameras every `spacing` units along x at y = 0, the texture under all of them.
inline SyntheticScene makeScene(int cameraCount, double spacing = 8.0) {
  SyntheticScene scene;
  scene.texture = groundTexture(1000);
  // Centres the row on x = 0: four cameras with spacing 8 stand at -12, -4, 4 and 12.
  const double start = -spacing * (cameraCount - 1) / 2.0;
  // Image ids start at 1000 so that a mix-up between id and index shows up in the tests.
  for (int c = 0; c < cameraCount; ++c) scene.cameras.push_back(nadirCamera(start + c * spacing, 0.0, 1000 + c));
  // Centres the 1000 x 0.15 = 150 unit texture. A photo reaches 53.3 units to each side, so at the
  // default spacing up to six cameras see real texture only (20 + 53.3 < 75). This has to be set
  // before render().
  scene.textureOrigin = Eigen::Vector2d(-75.0, -75.0);
  scene.render();
  return scene;
}

}  // namespace kwarel::tpautomarking::testing
