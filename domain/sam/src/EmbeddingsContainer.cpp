/*
 * Keeps finished embeddings per layer and returns the one with the finest pixels that covers a
 * requested area. Both methods hold the same mutex, and entries are shared const objects, so a
 * found one stays usable after the lock is released.
 */
#include "kwsam/EmbeddingsContainer.h"

namespace kwsam {

void EmbeddingsContainer::add(const QUuid& layerId, const QSize& imageSize, const QGeoRectangle& bounds,
                              const corv::geoimage::GeoImageTransform& transform,
                              std::optional<kwarel::infer::Tensor>& embeddings) {
  if (!embeddings) return;
  auto item = std::make_shared<const Item>(Item{imageSize, bounds, transform, std::move(*embeddings)});
  std::lock_guard lock(mutex);
  items[layerId].append(std::move(item));
}

std::shared_ptr<const EmbeddingsContainer::Item> EmbeddingsContainer::find(const QUuid& layerId,
                                                                           const QGeoRectangle& area) const {
  std::lock_guard lock(mutex);
  const auto it = items.constFind(layerId);
  if (it == items.constEnd()) return {};
  std::shared_ptr<const Item> best;
  double bestSize = 0.0;
  for (const auto& item : *it) {
    if (!item->bounds.contains(area)) continue;
    const double size = item->transform.pixelSizeInMeters();
    // The strict comparison keeps the earliest entry on a tie: with sizes 0.5, 0.3, 0.3 the second
    // one wins.
    if (!best || size < bestSize) {
      best = item;
      bestSize = size;
    }
  }
  return best;
}

}  // namespace kwsam
