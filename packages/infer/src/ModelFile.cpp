#include "kwarel_infer/ModelFile.h"

#include <botan/cipher_mode.h>
#include <botan/exceptn.h>
#include <botan/hex.h>
#include <botan/mem_ops.h>
#include <botan/secmem.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "kwarel_infer/Errors.h"

namespace kwarel::infer {

namespace {

// The first 8 bytes of an enciphered model, as lowercase hexadecimal.
constexpr const char* kMagic = "5d1f0ac48e7b2931";
constexpr std::size_t kNonceSize = 12, kTagSize = 16, kHeaderSize = 8 + kNonceSize + kTagSize;

// The configured key text, scrubbed whenever it is replaced and at exit. Plain memory rather
// than Botan's locked pool, which may be torn down before this static.
class KeyText {
public:
  ~KeyText() { scrub(); }
  void assign(std::string_view text) {
    scrub();
    text_.assign(text.begin(), text.end());
  }
  const std::vector<char>& text() const { return text_; }

private:
  void scrub() {
    if (!text_.empty()) Botan::secure_scrub_memory(text_.data(), text_.size());
    text_.clear();
  }
  std::vector<char> text_;
};

std::mutex keyMutex;
KeyText& keyText() {
  static KeyText text;
  return text;
}

// Why the configured key text cannot be used, or empty when it is 64 hexadecimal digits. Without
// this check a missing or short key failed inside the cipher with the library's own error: the
// session factory then took the model for a back-end problem, tried every other back end on it and
// reported the wrong cause.
const char* keyTextProblem(const std::vector<char>& text) {
  std::size_t digits = 0;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    if (!std::isxdigit(static_cast<unsigned char>(c))) return "decryption: the model key is not 64 hexadecimal digits";
    ++digits;
  }
  if (digits == 0) return "decryption: no model key is configured";
  if (digits != 64) return "decryption: the model key is not 64 hexadecimal digits";
  return "";
}

// The decoded key, or ModelDecryptionError when it is missing or not 64 hexadecimal digits.
Botan::secure_vector<uint8_t> modelKey() {
  std::lock_guard lock(keyMutex);
  const auto& text = keyText().text();
  if (const char* problem = keyTextProblem(text); *problem) throw ModelDecryptionError(problem);
  return Botan::hex_decode_locked(text.data(), text.size(), true);
}

std::filesystem::path nativePath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

void setModelKey(std::string_view hexDigits) {
  std::lock_guard lock(keyMutex);
  keyText().assign(hexDigits);
}

void clearModelKey() { setModelKey({}); }

std::string modelKeyProblem() {
  std::lock_guard lock(keyMutex);
  return keyTextProblem(keyText().text());
}

bool is_encrypted_file(const std::string& modelPath) {
  std::ifstream in(nativePath(modelPath), std::ios::binary);
  if (!in)
    throw ModelLoadingError("is_encrypted_file: cannot open file. Check that the model file path is correct.");
  uint8_t head[8];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  return Botan::hex_encode(head, sizeof head, false) == kMagic;
}

std::vector<uint8_t> decrypt_file(const std::string& modelPath) {
  if (!is_encrypted_file(modelPath))
    throw ModelDecryptionError("decryption: this file is not encrypted, an encrypted file is expected");
  std::ifstream in(nativePath(modelPath), std::ios::binary | std::ios::ate);
  if (!in) throw ModelLoadingError("decryption: cannot open file");
  const auto fileSize = static_cast<std::size_t>(in.tellg());
  if (fileSize <= kHeaderSize) throw ModelDecryptionError("decryption: file is too small to be an encrypted file");

  uint8_t nonce[kNonceSize];
  Botan::secure_vector<uint8_t> tail(kTagSize);
  std::vector<uint8_t> data(fileSize - kHeaderSize);
  in.seekg(8);
  in.read(reinterpret_cast<char*>(nonce), kNonceSize);
  in.read(reinterpret_cast<char*>(tail.data()), kTagSize);
  in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
  if (!in) throw ModelLoadingError("decryption: cannot open file");

  auto cipher = Botan::Cipher_Mode::create("ChaCha20Poly1305", Botan::DECRYPTION);
  if (!cipher)
    throw ModelDecryptionError(
        "Unable to create ChaCha20Poly1305. This should not happen as we checked it was built-in.");
  cipher->set_key(modelKey());
  cipher->start(nonce, kNonceSize);

  // The bulk is deciphered in place in the result; the last partial block goes to finish
  // together with the tag, which is checked before anything is returned.
  const std::size_t granularity = cipher->update_granularity();
  const std::size_t bulk = data.size() / granularity * granularity;
  try {
    if (bulk > 0) cipher->process(data.data(), bulk);
    Botan::secure_vector<uint8_t> last(data.begin() + static_cast<std::ptrdiff_t>(bulk), data.end());
    last.insert(last.end(), tail.begin(), tail.end());
    cipher->finish(last);
    std::copy(last.begin(), last.end(), data.begin() + static_cast<std::ptrdiff_t>(bulk));
  } catch (const Botan::Invalid_Authentication_Tag&) {
    std::fill(data.begin(), data.end(), 0);
    throw ModelDecryptionError("decryption: cannot verify the data");
  }
  return data;
}

}  // namespace kwarel::infer
