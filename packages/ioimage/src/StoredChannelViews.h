#pragma once

#include "ioimage/ChannelView.h"

#include <vector>

namespace kwarel::ioimage {

// Views of every stored channel in storage order, for the conversions that weigh all of them; an
// image without channels throws InvalidChannel (channel 0 is viewed).
template <typename T>
std::vector<ChannelView<T>> storedChannelViews(const Image& image)
{
    std::vector<ChannelView<T>> views;
    for (int64_t i = 0; i < image.properties().channels; ++i) views.push_back(image.buffer().channelView<T>(i));
    if (views.empty()) views.push_back(image.buffer().channelView<T>(0));
    return views;
}

} // namespace kwarel::ioimage
