#pragma once

#include <QString>

namespace didar_adar::utils {

// The models' key as an installation keeps it: the enciphered setting "Segmentation"/"ModelKey"
// (64 hexadecimal digits), shared by every enciphered network of the program, given by the user;
// without it, the key the installation ships as a deployment setting: the first line of
// "modelKey" in the program's share folder (<program folder>/../share).

// The deployment setting's file of this installation.
QString deploymentModelKeyFile();

// Read at the program's start: keeps the deployment key of `file` for this run (none when the
// file is absent or its first line is not 64 hexadecimal digits, which is logged) and installs
// the configured key. False when no deployment key was kept.
bool readDeploymentModelKey(const QString& file = deploymentModelKeyFile());

// Hands the user's stored key to the inference package, else the deployment key read at start;
// nothing changes while neither is there.
void installConfiguredModelKey();

// Stores a key given as text (64 hexadecimal digits, white space ignored) enciphered, and uses it
// from now on in place of the deployment key. False, with the reason in `why`, for any other text.
bool storeModelKey(const QString& text, QString* why);

// Why the magic tool's network cannot be opened, in the user's words, before any work starts:
// the "onnxmodel" file is missing or not an enciphered model, or the model key is missing or
// malformed. Empty when nothing is known to stand in the way.
QString magicToolModelProblem();

} // namespace didar_adar::utils
