#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace didar_adar::vadi_dura {

// The dataset service's signing key: "VadiDuraService"/"SigningKey", 64 hexadecimal digits kept
// enciphered as every sensitive setting is; empty by default, and then nothing is signed or sent.
struct VadiDuraServiceSettings {
    // The key's 32 bytes; empty when none (or an unreadable one) is stored.
    static QByteArray signingKey();
    static void setSigningKey(const QString& hexDigits);
};

// The "sun_intensity_hash" of a labels-information document: HMAC-SHA-256 (64 lower-case hex
// digits) under the configured signing key of the document's "id", the user id and, per label
// ordered by (label key, category "neg" before "pos"), the key, the category,
// "data_tiff_sha256_base64", "rgb_png_sha256_base64" and "geo_json", joined by U+001F. Missing
// values count as empty. Without a key nothing can be signed: empty (logged).
QString labelsInformationSignature(const QJsonObject& labelsInformation, const QString& userId);

} // namespace didar_adar::vadi_dura
