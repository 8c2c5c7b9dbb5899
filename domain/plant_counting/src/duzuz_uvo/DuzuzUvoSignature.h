#pragma once

#include "plant_counting/duzuz_uvo/DuzuzUvoDataset.h"

#include <QByteArray>
#include <QString>

namespace plant_counting::duzuz_uvo {

// The "sun_intensity_hash" of a dataset: HMAC-SHA-256 (lower-case hex) under the key of the
// dataset id, the user id and, per tile in the order of the tile ids' texts, the tile id, the two
// digests and the footprint, joined by U+001F.
QString signDataset(const DuzuzUvoDataset& dataset, const QString& userId, const QByteArray& key);
// The "sub" of a JSON web token's payload; empty when the token has not three parts or no payload.
QString userIdFromToken(const QString& token);

} // namespace plant_counting::duzuz_uvo
