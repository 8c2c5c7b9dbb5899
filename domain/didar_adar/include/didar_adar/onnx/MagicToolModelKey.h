#pragma once

#include <QString>

namespace didar_adar::utils {

// The models' key as an installation keeps it: the enciphered setting "Segmentation"/"ModelKey"
// (64 hexadecimal digits), shared by every enciphered network of the program.

// Hands the stored key to the inference package; nothing changes while none is stored.
void installConfiguredModelKey();

// Reads the key from the first line of a file and stores it enciphered. False, with the reason
// in `why`, when the file cannot be read or its line is not 64 hexadecimal digits.
bool storeModelKeyFromFile(const QString& path, QString* why);

// Why the magic tool's network cannot be opened, in the user's words, before any work starts:
// the "onnxmodel" file is missing or not an enciphered model, or the model key is missing or
// malformed. Empty when nothing is known to stand in the way.
QString magicToolModelProblem();

} // namespace didar_adar::utils
