#pragma once

#include <QSettings>
#include <QString>

namespace kwsam {

// The setting that holds the key of the segmentation model files, kept enciphered as every
// sensitive setting is. Empty by default: no model loads until it is set.
inline constexpr const char* kModelKeySetting = "Segmentation/ModelKey";

// Hands the stored key to the inference package; false (and no key) when none is stored or the
// stored value cannot be read. A malformed key is refused later, when a model is opened.
bool applyModelKeySetting(const QSettings& settings);

// Stores the key (64 hexadecimal digits) enciphered; an empty text removes it.
void storeModelKeySetting(QSettings& settings, const QString& hexDigits);

}  // namespace kwsam
