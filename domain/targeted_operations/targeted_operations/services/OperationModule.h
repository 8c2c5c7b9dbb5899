#pragma once

#include "common/interfaces/DomainModuleInterface.h"
#include "kwimage/ShaderTextureImageProvider.h"

namespace operation {

// The targeted-operations domain: registers the factory of operation layers with the layer service.
class OperationModule : public common::interfaces::DomainModuleInterface {
public:
    OperationModule();
    ~OperationModule() override;
};

} // namespace operation

namespace tops::services {

// The image provider of zone grids and zone colour maps. Besides a whole image it hands out a
// cut-out, scaled: "<key>/x1/y1/x2/y2/width/height" (inclusive pixel corners, then the size wanted).
// Scaling is nearest-pixel, so zone values never blend.
class ShaderTextureImageProvider : public corv::image::ShaderTextureImageProvider {
public:
    static constexpr auto mainProviderName = "tops_image_provider";
    static constexpr auto offscreenProviderName = "tops_image_provider_offscreen";

    explicit ShaderTextureImageProvider(const QString& name);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace tops::services
