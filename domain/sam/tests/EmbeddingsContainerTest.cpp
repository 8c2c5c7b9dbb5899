/*
 * Checks how stored embeddings are looked up by layer and geographic box. The length of an
 * embedding's single dimension serves as its identity, so a test can tell from shape[0] which item
 * a lookup returned. Items of different extent and pixel size go in first, then boxes are asked
 * for that lie inside, stick out or belong to an unknown layer.
 */
#include "kwsam/EmbeddingsContainer.h"

#include <gtest/gtest.h>

#include "TestTransform.h"

using kwarel::infer::Tensor;
using kwarel::infer::TensorType;
using kwsam::EmbeddingsContainer;
using kwsam::test::utmTransform;

namespace {

std::optional<Tensor> embeddingOf(uint64_t marker) { return Tensor(TensorType::float32, {marker}); }

// QGeoRectangle wants the top-left and bottom-right corners, each latitude first, so the four
// edges are regrouped here.
QGeoRectangle box(double west, double south, double east, double north) {
  return QGeoRectangle(QGeoCoordinate(north, west), QGeoCoordinate(south, east));
}

TEST(EmbeddingsContainerTest, FindsTheFinestCoveringItem) {
  EmbeddingsContainer container;
  const QUuid layer = QUuid::createUuid();
  EXPECT_FALSE(container.find(layer, box(-93, 42, -92.9, 42.1)));

  auto overview = embeddingOf(1), fine = embeddingOf(2), sameAsFine = embeddingOf(3);
  container.add(layer, {1024, 1024}, box(-94, 41, -92, 43), utmTransform(2.0, 1024, 1024), overview);
  container.add(layer, {1024, 1024}, box(-93.1, 41.9, -92.8, 42.2), utmTransform(0.5, 1024, 1024), fine);
  container.add(layer, {1024, 1024}, box(-93.1, 41.9, -92.8, 42.2), utmTransform(0.5, 1024, 1024), sameAsFine);

  EXPECT_EQ(container.find(layer, box(-93, 42, -92.9, 42.1))->embeddings.shape[0], 2u);  // finer, first of equals
  EXPECT_EQ(container.find(layer, box(-93.5, 41.5, -93.2, 41.8))->embeddings.shape[0], 1u);  // only the overview
  // The west edge -94.5 lies beyond the overview's -94, so overlapping an item is not enough: it
  // has to contain the whole box.
  EXPECT_FALSE(container.find(layer, box(-94.5, 41.5, -93.2, 41.8)));  // sticks out of everything
  EXPECT_FALSE(container.find(QUuid::createUuid(), box(-93, 42, -92.9, 42.1)));
}

TEST(EmbeddingsContainerTest, ResultWithoutEmbeddingsIsNotStored) {
  EmbeddingsContainer container;
  const QUuid layer = QUuid::createUuid();
  std::optional<Tensor> none;
  container.add(layer, {10, 10}, box(-94, 41, -92, 43), utmTransform(1.0, 10, 10), none);
  EXPECT_FALSE(container.find(layer, box(-93, 42, -92.9, 42.1)));
}

}  // namespace
