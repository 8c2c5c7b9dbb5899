/*
 * Loads the stored model key, decrypts it and hands it to the inference library, and writes or
 * removes the encrypted setting.
 */
#include "kwsam/ModelKeySetting.h"

#include "common/utils/EncryptionUtils.h"
#include "kwarel_infer/ModelFile.h"

namespace kwsam {

bool applyModelKeySetting(const QSettings& settings) {
  const QByteArray stored = settings.value(kModelKeySetting).toByteArray();
  QByteArray key = stored.isEmpty() ? QByteArray() : EncryptionUtils::decrypt(stored);
  if (key.isEmpty()) {
    kwarel::infer::clearModelKey();
    return false;
  }
  // The view points into key, so the buffer may be overwritten only after this call.
  kwarel::infer::setModelKey(std::string_view(key.constData(), static_cast<std::size_t>(key.size())));
  key.fill('\0');
  return true;
}

void storeModelKeySetting(QSettings& settings, const QString& hexDigits) {
  if (hexDigits.isEmpty()) {
    settings.remove(kModelKeySetting);
    return;
  }
  settings.setValue(kModelKeySetting, EncryptionUtils::encrypt(hexDigits.toLatin1()));
}

}  // namespace kwsam
