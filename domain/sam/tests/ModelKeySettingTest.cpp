/*
 * Takes a model key through its whole round trip: it is stored in an INI file, applied to the
 * process, and judged by whether a model file then decrypts. Both tests go through
 * applyModelKeySetting, whose false result means that no key was set.
 */
#include "kwsam/ModelKeySetting.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "common/utils/EncryptionUtils.h"
#include "kwarel_infer/Errors.h"
#include "testing/TempDir.h"

using namespace kwsam;
using kwarel::infer::test::dataFile;

namespace {

class ModelKeySettingTest : public tillora::testing::TempDirTest {
protected:
  void SetUp() override { EncryptionUtils::setSecretsFilePath(QString::fromStdString((tempDir / "secrets").string())); }
  // The applied key outlives the QSettings object, so it is cleared here or a later test could
  // open models with it.
  void TearDown() override { kwarel::infer::clearModelKey(); }
};

TEST_F(ModelKeySettingTest, StoredKeyIsEncipheredAndOpensTheModels) {
  QSettings settings(QString::fromStdString((tempDir / "settings.ini").string()), QSettings::IniFormat);
  EXPECT_FALSE(applyModelKeySetting(settings));  // empty by default
  EXPECT_THROW(kwarel::infer::decrypt_file(dataFile("two_inputs.eonnx")), kwarel::infer::ModelDecryptionError);

  storeModelKeySetting(settings, QString::fromStdString(kwarel::infer::test::kTestKey));
  // QSettings may delay its writes; without the sync the search below could pass merely because
  // the file lacks the value.
  settings.sync();
  EXPECT_EQ(tillora::testing::readFile(tempDir / "settings.ini").find(kwarel::infer::test::kTestKey), std::string::npos);
  EXPECT_TRUE(applyModelKeySetting(settings));
  EXPECT_NO_THROW(kwarel::infer::decrypt_file(dataFile("two_inputs.eonnx")));

  // Applying an empty setting must also drop the key already in force, otherwise the last
  // decryption would still succeed.
  storeModelKeySetting(settings, {});
  EXPECT_FALSE(applyModelKeySetting(settings));
  EXPECT_THROW(kwarel::infer::decrypt_file(dataFile("two_inputs.eonnx")), kwarel::infer::ModelDecryptionError);
}

TEST_F(ModelKeySettingTest, UnreadableValueLeavesNoKey) {
  QSettings settings(QString::fromStdString((tempDir / "settings.ini").string()), QSettings::IniFormat);
  settings.setValue(kModelKeySetting, QByteArray("not an enciphered value"));
  EXPECT_FALSE(applyModelKeySetting(settings));
}

}  // namespace
