/*
 * Finds attribute values inside the single byte buffer of a view container, and declares views and
 * allocates that buffer for writing. The values of one attribute form a block in view order, so a
 * position is the block's offset plus the element size times the number of elements before it.
 * Queries return positions, not data, and the caller copies the bytes. When writing, views are
 * added first, then layOutForWriting fixes the blocks and allocates the bytes; only after that do
 * queries give positions to fill.
 */
#include "kwarel_calibration_features/ViewQueries.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace kwarel::calibration {

namespace {

std::string quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

// The first five names are view attributes and take the fixed sizes below in order; the rest are
// item attributes paired with itemSizes. names must therefore hold exactly five more entries than
// itemSizes, or the iterator runs past its end. The layout is not updated here.
void addView(ViewContainer& c, std::uint64_t imageId, std::uint32_t itemCount,
             std::initializer_list<const std::string*> names, std::initializer_list<std::uint16_t> itemSizes)
{
    static const std::uint16_t viewSizes[5] = {1, 4, 1, 4, 4096};
    ylm::ViewRecord view;
    view.key = {imageId, 0};
    view.itemCount = itemCount;
    auto name = names.begin();
    for (std::size_t i = 0; i < 5; ++i, ++name)
        view.attributes.push_back({**name, viewSizes[i]});
    for (const std::uint16_t size : itemSizes)
        view.itemAttributes.push_back({**name++, size});
    c.views.push_back(std::move(view));
}

} // namespace

std::pair<std::uint64_t, std::uint64_t> attributePosition(const ViewContainer& c, const std::string& name)
{
    if (const ylm::AttributeBlock* b = c.block(name))
        return {b->offset, b->size};
    // A missing block is an error here, so callers first settle whether the attribute is merely
    // absent from the view.
    throw std::invalid_argument("ViewContainer attribute id " + quoted(name) + " not found");
}

// Tells three cases apart: a bad index or a name unknown to the whole container throws, a name
// that only this view lacks gives an empty optional, and otherwise the position of the value is
// returned.
std::optional<std::uint64_t> queryViewAttribute(const ViewContainer& c, const std::string& name, std::size_t v,
                                                std::uint64_t s)
{
    if (v >= c.views.size())
        throw std::invalid_argument("ViewContainer query attribute " + quoted(name) + " at index " +
                                    std::to_string(v) + " is out of bounds.");
    if (c.attributeIds.count(name) == 0)
        throw std::invalid_argument("ViewContainer query attribute " + quoted(name) + " not found");
    if (c.views[v].attributeIdSet.count(name) == 0)
        return std::nullopt;
    const auto [offset, size] = attributePosition(c, name);
    const std::uint64_t n = c.block(name)->viewCount;
    // The element size is not looked up but derived from the block: 40 bytes for 10 views make 4.
    // The test for zero views comes first because of the division.
    if (n == 0 || size / n != s)
        throw std::runtime_error("ViewContainer cannot get data for attribute " + quoted(name) +
                                 ": size per element does not match, got " + std::to_string(n ? size / n : 0) +
                                 " expected " + std::to_string(s) + " bytes.");
    // A truncated or inconsistent file would otherwise have its reader read past the data: the
    // value, located by the view's index, must lie inside the data and its block.
    std::uint64_t position = 0;
    if (!ylm::mulChecked(v, s, position) || !ylm::addChecked(offset, position, position) ||
        !ylm::spanFits(position, 1, s, c.data.size()) || !ylm::spanFits(position - offset, 1, s, size))
        throw std::runtime_error("Data not loaded for view attribute with id " + quoted(name) + " at index " +
                                 std::to_string(v));
    return position;
}

// Gives the number of items of view v and the position of the first, with a default span when only
// this view lacks the attribute. The range is not compared with the loaded data;
// queryItemAttributeChecked adds that.
ItemSpan queryItemAttribute(const ViewContainer& c, const std::string& name, std::size_t v, std::uint64_t s)
{
    if (v >= c.views.size())
        throw std::invalid_argument("ViewContainer query item attribute " + quoted(name) + " at index " +
                                    std::to_string(v) + " is out of bounds.");
    if (c.itemAttributeIds.count(name) == 0)
        throw std::invalid_argument("ViewContainer query item attribute " + quoted(name) + " not found");
    if (c.views[v].itemAttributeIdSet.count(name) == 0)
        return {};
    const auto [offset, size] = attributePosition(c, name);
    (void)size;
    const auto before = c.views[v].itemsBefore.find(name);
    const std::uint64_t items = before == c.views[v].itemsBefore.end() ? 0 : before->second;
    // Items of earlier views come first: an offset of 1000 with 30 items before and 12 bytes each
    // gives 1360.
    return {c.views[v].itemCount, offset + s * items};
}

ItemSpan queryItemAttributeChecked(const ViewContainer& c, const std::string& name, std::size_t v, std::uint64_t s)
{
    const ItemSpan span = queryItemAttribute(c, name, v, s);
    // With no items there are no bytes to check, so an empty view passes whatever its position.
    if (span.count == 0)
        return span;
    // Recomputed with overflow checks: the values must lie in the loaded data and in their block.
    const auto [offset, size] = attributePosition(c, name);
    const auto before = c.views[v].itemsBefore.find(name);
    std::uint64_t start = 0;
    std::uint64_t position = 0;
    // A missing itemsBefore entry is an error here, while the unchecked query takes it as zero.
    // Both limits matter: the block's, so as not to read another attribute's values, and the
    // buffer's, so as not to read past the data.
    if (before == c.views[v].itemsBefore.end() || !ylm::mulChecked(before->second, s, start) ||
        !ylm::addChecked(offset, start, position) || !ylm::spanFits(start, span.count, s, size) ||
        !ylm::spanFits(position, span.count, s, c.data.size()))
        throw std::runtime_error("Data not loaded for item attribute with id " + quoted(name) + " at index " +
                                 std::to_string(v));
    return span;
}

bool hasItemAttribute(const ViewContainer& c, const std::string& name)
{
    // Searches the descriptors of the views themselves, so the answer does not depend on
    // itemAttributeIds being up to date.
    return std::any_of(c.views.begin(), c.views.end(), [&](const ylm::View& view) {
        return std::any_of(view.itemAttributes.begin(), view.itemAttributes.end(),
                           [&](const ylm::AttributeDescriptor& d) { return d.id == name; });
    });
}

void layOutForWriting(ViewContainer& c)
{
    // The block sizes summed below come from this call. Assigning the buffer discards earlier
    // contents and zeroes it, so a value that is not filled in afterwards reads as zero bytes.
    c.recomputeLayout();
    std::uint64_t total = 0;
    for (const auto& b : c.blocks)
        total += b.size;
    c.data.assign(total, 0);
}

void addViewSiftFeatures(ViewContainer& c, std::uint64_t id, std::uint32_t n, const std::string& name1,
                         const std::string& name2, const std::string& name3, const std::string& name4,
                         const std::string& name5, const std::string& name6, const std::string& name7)
{
    // 12 bytes a point and 512 a descriptor, that is 128 floats. The names must come in the order
    // of the sizes.
    addView(c, id, n, {&name1, &name2, &name3, &name4, &name5, &name6, &name7}, {12, 512});
}

void addViewSiftFeaturesWithDepth(ViewContainer& c, std::uint64_t id, std::uint32_t n, const std::string& name1,
                                  const std::string& name2, const std::string& name3, const std::string& name4,
                                  const std::string& name5, const std::string& name6, const std::string& name7,
                                  const std::string& name8)
{
    // The trailing 8 bytes hold one depth as a double.
    addView(c, id, n, {&name1, &name2, &name3, &name4, &name5, &name6, &name7, &name8}, {12, 512, 8});
}

void addViewLdahFeatures(ViewContainer& c, std::uint64_t id, std::uint32_t n, const std::string& name1,
                         const std::string& name2, const std::string& name3, const std::string& name4,
                         const std::string& name5, const std::string& name6, const std::string& name7)
{
    // A binary descriptor takes 16 bytes, two 64-bit words.
    addView(c, id, n, {&name1, &name2, &name3, &name4, &name5, &name6, &name7}, {12, 16});
}

void addViewLdahFeaturesWithDepth(ViewContainer& c, std::uint64_t id, std::uint32_t n, const std::string& name1,
                                  const std::string& name2, const std::string& name3, const std::string& name4,
                                  const std::string& name5, const std::string& name6, const std::string& name7,
                                  const std::string& name8)
{
    addView(c, id, n, {&name1, &name2, &name3, &name4, &name5, &name6, &name7, &name8}, {12, 16, 8});
}

// Adds the bytes that count elements of each descriptor need to the block of the same id. Calls
// accumulate: 10 items and then 5 of 12 bytes give 180. New ids are appended, so blocks keep the
// order of first appearance.
void registerAttributeBytes(std::vector<ylm::AttributeBlock>& table,
                            const std::vector<ylm::AttributeDescriptor>& descriptors, std::uint64_t count,
                            std::set<std::string>& nameSetA, std::set<std::string>& nameSetB)
{
    for (const auto& d : descriptors) {
        nameSetA.insert(d.id);
        nameSetB.insert(d.id);
        auto it = std::find_if(table.begin(), table.end(), [&](const ylm::AttributeBlock& b) { return b.id == d.id; });
        if (it == table.end()) {
            table.push_back({d.id, 0, 0});
            // Appending may reallocate the table and invalidate the iterator, so it is taken
            // again.
            it = table.end() - 1;
        }
        it->size += static_cast<std::uint64_t>(d.elementSize) * count;
    }
}

} // namespace kwarel::calibration
