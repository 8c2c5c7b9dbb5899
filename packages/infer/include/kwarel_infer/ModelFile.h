#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kwarel::infer {

// The key every model file is enciphered with, as 64 hexadecimal digits (white space ignored).
// It comes from the program's settings and is empty until set; it is kept in memory that is
// zeroed when freed and never written to logs or heralds.
void setModelKey(std::string_view hexDigits);
void clearModelKey();
// Why no enciphered model can be opened with the configured key ("decryption: no model key is
// configured", or that it is not 64 hexadecimal digits); empty when the key is well formed.
std::string modelKeyProblem();

// True when the file starts with the enciphered-model magic number; ModelLoadingError when it
// cannot be opened.
bool is_encrypted_file(const std::string& modelPath);

// Deciphers and authenticates an enciphered model file (ChaCha20-Poly1305) into memory with the
// configured model key. ModelDecryptionError for a missing or malformed key, a file that is not
// enciphered, too small, or does not verify; ModelLoadingError when it cannot be opened.
std::vector<uint8_t> decrypt_file(const std::string& modelPath);

}  // namespace kwarel::infer
