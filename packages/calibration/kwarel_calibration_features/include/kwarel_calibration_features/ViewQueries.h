#pragma once

#include "kwarel_calibration_ioutils/YlmContainer.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kwarel::calibration {

using ylm::ViewContainer;

// (offset, size) of an attribute's block; std::invalid_argument when the container lacks it.
std::pair<std::uint64_t, std::uint64_t> attributePosition(const ViewContainer& container, const std::string& name);

// Byte position of view v's value of a per-view attribute of element size s; empty when the
// view does not declare it. Throws on a bad index, an unknown name, an element size that does not
// divide the block, or a value lying outside the loaded data.
std::optional<std::uint64_t> queryViewAttribute(const ViewContainer& container, const std::string& name,
                                                std::size_t v, std::uint64_t s);

struct ItemSpan {
    std::uint64_t count = 0;    // items of the view
    std::uint64_t position = 0; // byte position of the first item's value
};
// Position of view v's values of a per-item attribute ((0, 0) when the view does not declare it).
ItemSpan queryItemAttribute(const ViewContainer& container, const std::string& name, std::size_t v,
                            std::uint64_t s);
// As queryItemAttribute, then "Data not loaded ..." unless all count values lie in the data.
ItemSpan queryItemAttributeChecked(const ViewContainer& container, const std::string& name, std::size_t v,
                                   std::uint64_t s);
bool hasItemAttribute(const ViewContainer& container, const std::string& name);

// Layout rule, then zero-filled data of the laid-out size (for a container being built).
void layOutForWriting(ViewContainer& container);

// The four feature view layouts: view attributes of sizes 1, 4, 1, 4, 4096 (names 1-5), then
// item attributes 12 and 512 (SIFT) or 16 (LDAH), and 8 for depths.
void addViewSiftFeatures(ViewContainer& c, std::uint64_t imageId, std::uint32_t itemCount,
                         const std::string& name1, const std::string& name2, const std::string& name3,
                         const std::string& name4, const std::string& name5, const std::string& name6,
                         const std::string& name7);
void addViewSiftFeaturesWithDepth(ViewContainer& c, std::uint64_t imageId, std::uint32_t itemCount,
                                  const std::string& name1, const std::string& name2, const std::string& name3,
                                  const std::string& name4, const std::string& name5, const std::string& name6,
                                  const std::string& name7, const std::string& name8);
void addViewLdahFeatures(ViewContainer& c, std::uint64_t imageId, std::uint32_t itemCount,
                         const std::string& name1, const std::string& name2, const std::string& name3,
                         const std::string& name4, const std::string& name5, const std::string& name6,
                         const std::string& name7);
void addViewLdahFeaturesWithDepth(ViewContainer& c, std::uint64_t imageId, std::uint32_t itemCount,
                                  const std::string& name1, const std::string& name2, const std::string& name3,
                                  const std::string& name4, const std::string& name5, const std::string& name6,
                                  const std::string& name7, const std::string& name8);

// Step of the layout rule for one list of declarations: names go into both sets, each block
// grows by element size x count (a new block starts at 0).
void registerAttributeBytes(std::vector<ylm::AttributeBlock>& table,
                            const std::vector<ylm::AttributeDescriptor>& descriptors, std::uint64_t count,
                            std::set<std::string>& nameSetA, std::set<std::string>& nameSetB);

} // namespace kwarel::calibration
