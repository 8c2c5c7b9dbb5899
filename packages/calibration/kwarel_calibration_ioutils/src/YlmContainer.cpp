/*
 * Reads and writes a binary container of keyed views and their attribute data, in a feature form
 * and a match form told apart by type name and key width. A file holds the bare type name, two
 * version numbers, the view count, one record per view, and a data section with one block per
 * attribute id. recomputeLayout derives those blocks from the views, and both read steps use it to
 * size the data. readContainerHeader loads the leading part of the section and notes where it
 * stopped; loadContainerData continues from there, so it has to run second.
 */
#include "kwarel_calibration_ioutils/YlmContainer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "kwarel_calibration_ioutils/BinStreamer.h"

namespace kwarel::ylm {

const char* toString(IoError error) {
  switch (error) {
    case IoError::OpenFailed: return "cannot open file";
    case IoError::WriteFailed: return "cannot write file";
    case IoError::TypeMismatch: return "not a container of this kind";
    case IoError::SizeMismatch: return "inconsistent data size or truncated file";
  }
  // Reached when the value matches no enumerator, for example after a cast from an integer.
  return "unknown container error";
}

ViewContainer::ViewContainer(std::string name, uint16_t major, uint16_t minor)
    : typeName(std::move(name)), versionMajor(major), versionMinor(minor) {}

// Reader and writer both take the key width from here, so the type name must be set before any
// view is read or written. Each name other than the match type gets 8 bytes.
std::size_t ViewContainer::keyBytes() const { return typeName == kMatchTypeName ? 16 : 8; }

// Rebuilds everything derived from the views: id sets, blocks, block index and running item
// counts. Blocks take the order in which their ids first appear, so the order of views and
// descriptors decides the offsets. For example, two views with 3 and 5 items that both list an
// item attribute of 4 bytes give one block of 32 bytes. The derived members are left half built if
// it throws.
void ViewContainer::recomputeLayout() {
  attributeIds.clear();
  itemAttributeIds.clear();
  blocks.clear();
  blockIndex.clear();
  auto overflow = [] { throw std::overflow_error("container layout exceeds 64-bit sizes"); };
  // Finds or creates the block of an id and adds elementSize times factor bytes to it. The
  // returned reference points into a vector, so it must be used before the next call, which may
  // grow that vector.
  auto addTo = [&](const AttributeDescriptor& descriptor, uint64_t factor) -> AttributeBlock& {
    const auto [found, added] = blockIndex.try_emplace(descriptor.id, blocks.size());
    if (added) blocks.push_back(AttributeBlock{descriptor.id, 0, 0, 0});
    AttributeBlock& block = blocks[found->second];
    uint64_t bytes = 0;
    if (!mulChecked(uint64_t{descriptor.elementSize}, factor, bytes) || !addChecked(block.size, bytes, block.size))
      overflow();
    return block;
  };
  // Holds, for each item attribute, the items of the views visited so far. With views of 3 and 5
  // items, itemsBefore becomes 0 for the first and 3 for the second, which is where the second
  // view's elements start within the block.
  std::map<std::string, uint64_t> itemsSoFar;
  for (View& view : views) {
    view.attributeIdSet.clear();
    view.itemAttributeIdSet.clear();
    view.itemsBefore.clear();
    for (const AttributeDescriptor& descriptor : view.attributes) {
      attributeIds.insert(descriptor.id);
      AttributeBlock& block = addTo(descriptor, 1);
      // The insertion succeeds once per view, so an id repeated in one view counts that view once.
      if (view.attributeIdSet.insert(descriptor.id).second) ++block.viewCount;
    }
    for (const AttributeDescriptor& descriptor : view.itemAttributes) {
      itemAttributeIds.insert(descriptor.id);
      addTo(descriptor, view.itemCount);
      if (view.itemAttributeIdSet.insert(descriptor.id).second) {
        uint64_t& running = itemsSoFar[descriptor.id];
        view.itemsBefore[descriptor.id] = running;
        if (!addChecked(running, view.itemCount, running)) overflow();
      }
    }
  }
  // Offsets can be given out only now, because a later view may still enlarge an earlier block.
  // Sizes 12 and 32 yield offsets 0 and 12.
  uint64_t offset = 0;
  for (AttributeBlock& block : blocks) {
    block.offset = offset;
    if (!addChecked(offset, block.size, offset)) overflow();
  }
}

// Returns null for an unknown id. The pointer refers into blocks, so the next recomputeLayout
// makes it invalid.
const AttributeBlock* ViewContainer::block(const std::string& id) const {
  const auto found = blockIndex.find(id);
  if (found == blockIndex.end() || found->second >= blocks.size()) return nullptr;
  return &blocks[found->second];
}

ViewContainer createFeatureContainer(uint16_t major, uint16_t minor) { return {kFeatureTypeName, major, minor}; }
ViewContainer createMatchContainer(uint16_t major, uint16_t minor) { return {kMatchTypeName, major, minor}; }

namespace {

// Total of the blocks whose id is a per-view attribute id.
uint64_t perViewBytes(const ViewContainer& container) {
  uint64_t total = 0;
  for (const AttributeBlock& block : container.blocks)
    if (container.attributeIds.count(block.id) != 0) total += block.size;  // blocks end to end: no overflow
  return total;
}

// The size of the whole data section: where the last block ends.
uint64_t dataSize(const ViewContainer& container) {
  return container.blocks.empty() ? 0 : container.blocks.back().offset + container.blocks.back().size;
}

// Reads fixed-size values and checks both the stream and the bytes the file still holds.
class HeaderReader {
 public:
  HeaderReader(std::ifstream& stream, uint64_t fileSize) : stream_(stream), fileSize_(fileSize) {}

  // Refuses a request beyond the file's end before touching the stream. Since position_ grows only
  // after a successful read that passed this test, it stays within fileSize_ and left() cannot
  // wrap below zero.
  bool bytes(void* destination, uint64_t n) {
    if (n > left()) return false;
    if (n != 0 && !stream_.read(static_cast<char*>(destination), static_cast<std::streamsize>(n))) return false;
    position_ += n;
    return true;
  }
  template <class T>
  bool value(T& out) {
    // Copies the raw bytes of the value, so T has to be trivially copyable and the number is taken
    // in the machine's own byte order.
    return bytes(&out, sizeof(T));
  }
  bool readShortString(std::string& out) {
    uint8_t length = 0;
    if (!value(length)) return false;
    // The length is one byte, so a damaged file can ask for at most 255 characters here.
    out.resize(length);
    return bytes(out.data(), length);
  }
  uint64_t left() const { return fileSize_ - position_; }
  uint64_t position() const { return position_; }

 private:
  std::ifstream& stream_;
  uint64_t fileSize_;
  uint64_t position_ = 0;
};

bool readDescriptors(HeaderReader& in, std::vector<AttributeDescriptor>& out) {
  uint16_t count = 0;
  if (!in.value(count)) return false;
  // Each descriptor takes at least 3 bytes (length byte and element size).
  if (count > in.left() / 3) return false;
  // The allocation follows the count test: with 10 bytes left, at most 3 descriptors get this far.
  out.resize(count);
  for (AttributeDescriptor& d : out) {
    if (!in.readShortString(d.id) || !in.value(d.elementSize)) return false;
  }
  return true;
}

void writeShortString(calibration::BinWriter& writer, const std::string& text) {
  // The length is stored in a single byte, and a longer text would be cut to its low 8 bits. The
  // exception leaves writeContainer as an exception and not as an IoError.
  if (text.size() > 255) throw std::runtime_error("String exceeds maximum allowed size of 255 characters.");
  writer.writeByte(static_cast<uint8_t>(text.size()));
  writer.write(text.data(), text.size());
}

void writeDescriptors(calibration::BinWriter& writer, const std::vector<AttributeDescriptor>& list) {
  if (list.size() > 65535) throw std::runtime_error("Attributes exceeds maximum allowed size of 65535.");
  writer.writeValue<uint16_t>(static_cast<uint16_t>(list.size()));
  for (const AttributeDescriptor& d : list) {
    writeShortString(writer, d.id);
    writer.writeValue<uint16_t>(d.elementSize);
  }
}

}  // namespace

Result<ViewContainer> readContainerHeader(const std::string& path, const std::string& expectedTypeName) {
  // Opening at the end makes tellg return the file size, which bounds all later reads.
  std::ifstream stream(std::filesystem::path(path), std::ios::binary | std::ios::ate);
  if (!stream.is_open()) return IoError::OpenFailed;
  const std::streamoff end = stream.tellg();
  if (end < 0) return IoError::OpenFailed;
  stream.seekg(0);
  HeaderReader in(stream, static_cast<uint64_t>(end));

  // The name is stored without a length, so exactly as many bytes as expected are compared. A file
  // shorter than the name is also reported as a type mismatch.
  std::string name(expectedTypeName.size(), '\0');
  if (!in.bytes(name.data(), name.size()) || name != expectedTypeName) return IoError::TypeMismatch;

  ViewContainer container(expectedTypeName, 0, 0);
  uint64_t viewCount = 0;
  if (!in.value(container.versionMajor) || !in.value(container.versionMinor) || !in.value(viewCount))
    return IoError::SizeMismatch;
  const uint64_t keyBytes = container.keyBytes();
  // A view takes at least its key, item count and two list counts.
  if (viewCount > in.left() / (keyBytes + 8)) return IoError::SizeMismatch;
  // The count has been tested against the bytes left, which limits this allocation. With 8-byte
  // keys a view needs at least 16 bytes, so 160 remaining bytes admit at most 10 views.
  container.views.resize(viewCount);
  for (View& view : container.views) {
    if (!in.bytes(view.key.data(), keyBytes) || !in.value(view.itemCount) ||
        !readDescriptors(in, view.attributes) || !readDescriptors(in, view.itemAttributes))
      return IoError::SizeMismatch;
  }
  try {
    container.recomputeLayout();
  } catch (const std::overflow_error&) {
    return IoError::SizeMismatch;
  }
  // Every block must lie in the bytes the file holds: no count is believed beyond them.
  if (dataSize(container) > in.left()) return IoError::SizeMismatch;
  const uint64_t eager = perViewBytes(container);
  container.data.resize(eager);
  if (!in.bytes(container.data.data(), eager)) return IoError::SizeMismatch;
  // These two values are the hand-over to loadContainerData: how much of data is filled, and the
  // file position of the next byte.
  container.loadedBytes = eager;
  container.dataOffset = in.position();
  return container;
}

// Completes a container prepared by readContainerHeader from the same file. The layout is computed
// again first, so the views as they are now decide the sizes.
Result<void> loadContainerData(const std::string& path, ViewContainer& container) {
  std::ifstream stream(std::filesystem::path(path), std::ios::binary | std::ios::ate);
  if (!stream.is_open()) return IoError::OpenFailed;
  const std::streamoff end = stream.tellg();
  if (end < 0) return IoError::OpenFailed;
  try {
    container.recomputeLayout();
  } catch (const std::overflow_error&) {
    return IoError::SizeMismatch;
  }
  // The bytes already held must still match the views. This also keeps the subtraction for rest
  // from wrapping, since the per-view blocks are part of the whole.
  if (perViewBytes(container) != container.loadedBytes || container.data.size() < container.loadedBytes)
    return IoError::SizeMismatch;
  const uint64_t size = dataSize(container);
  const uint64_t rest = size - container.loadedBytes;
  const auto fileSize = static_cast<uint64_t>(end);
  // The offset is tested first so that the subtraction cannot wrap. With a file of 100 bytes, an
  // offset of 60 and a rest of 50, only 40 bytes remain and the call fails.
  if (container.dataOffset > fileSize || rest > fileSize - container.dataOffset) return IoError::SizeMismatch;
  // Growing the vector keeps the bytes already loaded. If the read below fails, loadedBytes still
  // has its old value, so the new tail does not count as loaded.
  container.data.resize(size);
  stream.seekg(static_cast<std::streamoff>(container.dataOffset));
  if (rest != 0 && !stream.read(reinterpret_cast<char*>(container.data.data() + container.loadedBytes),
                                static_cast<std::streamsize>(rest)))
    return IoError::SizeMismatch;
  container.loadedBytes = size;
  return boost::outcome_v2::success();
}

namespace {
// Runs both read steps, opening the file once for each, and passes on the first error.
Result<ViewContainer> readWhole(const std::string& path, const char* typeName) {
  Result<ViewContainer> header = readContainerHeader(path, typeName);
  if (!header) return header.error();
  ViewContainer container = std::move(header).value();
  Result<void> rest = loadContainerData(path, container);
  if (!rest) return rest.error();
  return container;
}
}  // namespace

Result<ViewContainer> readFeatureContainer(const std::string& path) { return readWhole(path, kFeatureTypeName); }
Result<ViewContainer> readMatchContainer(const std::string& path) { return readWhole(path, kMatchTypeName); }

// Writes the fields in the order readContainerHeader expects. The data goes out as it stands, so
// the container must already hold its complete data section.
Result<void> writeContainer(const ViewContainer& container, const std::string& path) {
  calibration::BinWriter writer;
  if (!writer.open(path)) return IoError::OpenFailed;
  const std::size_t keyBytes = container.keyBytes();
  try {
    writer.write(container.typeName.data(), container.typeName.size());
    writer.writeValue<uint16_t>(container.versionMajor);
    writer.writeValue<uint16_t>(container.versionMinor);
    writer.writeUInt64(container.views.size());
    for (const View& view : container.views) {
      writer.write(view.key.data(), keyBytes);
      writer.writeUInt32(view.itemCount);
      writeDescriptors(writer, view.attributes);
      writeDescriptors(writer, view.itemAttributes);
    }
    writer.write(container.data.data(), container.data.size());
  } catch (const std::runtime_error&) {
    // A full disk or a lost device mid-write: the partial file is abandoned (the target keeps its
    // previous content, the file is published only whole) and the failure is returned, so the
    // matcher never reads a truncated container that looks like a finished one.
    if (!writer.failed()) {
      // The writer itself has not failed here, so the exception came from elsewhere, such as a
      // text or list too long for its length field. That is a fault in the container's content,
      // and it is rethrown after the partial output is dropped.
      writer.abandon();
      throw;
    }
    writer.abandon();
    return IoError::WriteFailed;
  }
  // Buffered bytes may reach the disk only at this point, so a write can still fail after all
  // calls above succeeded.
  if (!writer.close()) return IoError::WriteFailed;
  return boost::outcome_v2::success();
}

Result<void> writeFeatureContainer(const ViewContainer& container, const std::string& path) {
  // Checked before the writer opens, so a container of the wrong kind leaves the target untouched.
  if (container.typeName != kFeatureTypeName) return IoError::TypeMismatch;
  return writeContainer(container, path);
}

Result<void> writeMatchContainer(const ViewContainer& container, const std::string& path) {
  if (container.typeName != kMatchTypeName) return IoError::TypeMismatch;
  return writeContainer(container, path);
}

}  // namespace kwarel::ylm
