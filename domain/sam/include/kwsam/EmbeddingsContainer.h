#pragma once

#include <QGeoRectangle>
#include <QHash>
#include <QList>
#include <QSize>
#include <QUuid>

#include <memory>
#include <mutex>
#include <optional>

#include "coordinates/GeoImageTransform.h"
#include "kwarel_infer/Tensor.h"

namespace kwsam {

// Image embeddings computed per layer: the whole-layer overview and finer views encoded later.
// Safe to use from several threads; stored items never change.
class EmbeddingsContainer {
public:
  struct Item {
    QSize imageSize;
    QGeoRectangle bounds;
    corv::geoimage::GeoImageTransform transform;
    kwarel::infer::Tensor embeddings;
  };

  // Stores the embeddings (moved out of the optional) when there are any.
  void add(const QUuid& layerId, const QSize& imageSize, const QGeoRectangle& bounds,
           const corv::geoimage::GeoImageTransform& transform, std::optional<kwarel::infer::Tensor>& embeddings);

  // The finest item of the layer whose bounds contain the whole area; empty when none does.
  std::shared_ptr<const Item> find(const QUuid& layerId, const QGeoRectangle& area) const;

private:
  QHash<QUuid, QList<std::shared_ptr<const Item>>> items;
  mutable std::mutex mutex;
};

}  // namespace kwsam
