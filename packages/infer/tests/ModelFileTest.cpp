/*
 * Exercises the reading of enciphered model files: recognition by leading magic bytes, decryption,
 * integrity checking and the configured key. Sample files come from the test data, and altered
 * copies go to a temporary directory. Failures are compared by exception type and text, so
 * rewording a message in the code under test breaks these tests.
 */
#include "kwarel_infer/ModelFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestSupport.h"
#include "kwarel_infer/Errors.h"
#include "testing/TempDir.h"

using namespace kwarel::infer;
using kwarel::infer::test::dataFile;
using kwarel::infer::test::ScopedTestKey;

namespace {

using kwarel::infer::test::readBytes;

std::string writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before its path is handed on.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

template <typename E>
std::string errorOf(const std::string& path) {
  // An exception that is not an E escapes and fails the test, so callers check the type as well as
  // the text.
  try {
    decrypt_file(path);
  } catch (const E& e) {
    return e.what();
  }
  return "no error";
}

class ModelFileTest : public tillora::testing::TempDirTest {
  ScopedTestKey key;
};

TEST_F(ModelFileTest, DeciphersToThePlainModel) {
  EXPECT_TRUE(is_encrypted_file(dataFile("two_inputs.eonnx")));
  EXPECT_EQ(decrypt_file(dataFile("two_inputs.eonnx")), readBytes(dataFile("two_inputs.onnx")));
  EXPECT_EQ(decrypt_file(dataFile("one_byte.eonnx")), std::vector<uint8_t>{'A'});
  // Non-ASCII paths reach the right file.
  const auto copy = tempDir / "modèle été.eonnx";
  std::filesystem::copy_file(dataFile("two_inputs.eonnx"), copy);
  EXPECT_EQ(decrypt_file(copy.string()), readBytes(dataFile("two_inputs.onnx")));
}

TEST_F(ModelFileTest, RefusesFilesThatAreNotEnciphered) {
  const std::string notEnciphered = "decryption: this file is not encrypted, an encrypted file is expected";
  EXPECT_FALSE(is_encrypted_file(dataFile("two_inputs.onnx")));
  EXPECT_EQ(errorOf<ModelDecryptionError>(dataFile("two_inputs.onnx")), notEnciphered);
  const auto magic = std::vector<uint8_t>{0x5D, 0x1F, 0x0A, 0xC4, 0x8E, 0x7B, 0x29, 0x31};
  // These are the first five of the eight magic bytes: a partial match must not count as
  // enciphered.
  const auto five = writeBytes(tempDir / "five", {0x5D, 0x1F, 0x0A, 0xC4, 0x8E});
  EXPECT_FALSE(is_encrypted_file(five));
  EXPECT_EQ(errorOf<ModelDecryptionError>(five), notEnciphered);
  auto bytes = magic;
  // Eight magic bytes and 28 zeros make 36, which is magic, nonce and tag with no ciphertext after
  // them.
  bytes.resize(36, 0);
  EXPECT_EQ(errorOf<ModelDecryptionError>(writeBytes(tempDir / "small", bytes)),
            "decryption: file is too small to be an encrypted file");
  EXPECT_EQ(errorOf<ModelLoadingError>((tempDir / "missing").string()),
            "is_encrypted_file: cannot open file. Check that the model file path is correct.");
}

TEST_F(ModelFileTest, AnyFlippedBitFailsVerification) {
  const auto original = readBytes(dataFile("two_inputs.eonnx"));
  // Nonce, tag, first, middle and last ciphertext bytes.
  for (std::size_t at : {8ul, 19ul, 20ul, 35ul, 36ul, original.size() / 2 + 18, original.size() - 1}) {
    // Starts from the original in each round, so a single bit differs. Ciphertext begins at 36,
    // and size / 2 + 18 is its middle: for a file of 136 bytes that is 86, 50 into the 100 that
    // follow the tag.
    auto bytes = original;
    bytes[at] ^= 0x10;
    EXPECT_EQ(errorOf<ModelDecryptionError>(writeBytes(tempDir / "flipped", bytes)),
              "decryption: cannot verify the data")
        << at;
  }
}

TEST_F(ModelFileTest, KeyMustBeConfiguredAsSixtyFourHexDigits) {
  // White space inside the key is ignored.
  std::string spaced = test::kTestKey;
  spaced.insert(16, " \n");
  setModelKey(spaced);
  EXPECT_EQ(modelKeyProblem(), "");
  EXPECT_NO_THROW(decrypt_file(dataFile("two_inputs.eonnx")));

  // A well-formed but wrong key passes the format check and is found out only when the data is
  // verified.
  setModelKey(std::string(64, 'f'));
  EXPECT_EQ(errorOf<ModelDecryptionError>(dataFile("two_inputs.eonnx")), "decryption: cannot verify the data");
  // 62 and 66 digits miss the length on either side, while 64 times 'g' has the right length but
  // no hex digit.
  for (const std::string& bad : {std::string(), std::string(62, 'a'), std::string(66, 'a'), std::string(64, 'g')}) {
    setModelKey(bad);
    const std::string message = errorOf<ModelDecryptionError>(dataFile("two_inputs.eonnx"));
    EXPECT_NE(message.find("model key"), std::string::npos) << bad.size();
    // The key can be judged before any model is opened, with the same words.
    EXPECT_EQ(modelKeyProblem(), message) << bad.size();
  }
  setModelKey({});
  EXPECT_EQ(modelKeyProblem(), "decryption: no model key is configured");
}

}  // namespace
