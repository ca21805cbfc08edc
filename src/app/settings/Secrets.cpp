/*
 * Seals short secrets with libsodium's secretbox, which both encrypts and authenticates them. A
 * sealed string is the nonce, then the authentication tag with the encrypted bytes. Both
 * directions take their key from key(), which loads or makes it once per writable folder.
 */
#include "app/settings/Secrets.h"

#include "engine/io/Files.h"

#include <sodium.h>

#include <map>
#include <stdexcept>

namespace game::Secrets {
namespace {

using engine::Files;

constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* constBytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// A file of any other length than a key's is replaced, and what was sealed under an earlier key
// then no longer opens. With an empty folder the new key is not written.
std::string readOrMakeKey(const std::filesystem::path& folder) {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
    const auto file = folder / "account.key";
    auto key = folder.empty() ? "" : Files::read(file).value_or("");
    if (key.size() == crypto_secretbox_KEYBYTES)
        return key;
    key.resize(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(bytesOf(key));
    if (!folder.empty())
        Files::write(file, key);
    return key;
}

/// Remembered, so that a secret lasts for this run even where no key file can be written.
const unsigned char* key() {
    // Map nodes do not move, so the returned pointer stays valid when another folder is added.
    static std::map<std::filesystem::path, std::string> keys;
    auto& key = keys[Files::writableFolder()];
    if (key.empty())
        key = readOrMakeKey(Files::writableFolder());
    return bytesOf(key);
}

} // namespace

std::string seal(std::string_view secret) {
    if (secret.empty())
        return {};
    const auto* secretKey = key();
    std::string sealed(kOverhead + secret.size(), '\0');
    auto* nonce = bytesOf(sealed);
    // A fresh nonce for each call makes equal secrets seal to different bytes.
    randombytes_buf(nonce, kNonceSize);
    crypto_secretbox_easy(nonce + kNonceSize, constBytesOf(secret), secret.size(), nonce, secretKey);
    return sealed;
}

std::string open(std::string_view sealed) {
    // An empty secret is never sealed, so valid input is longer than the overhead; this also keeps
    // the subtraction below from wrapping.
    if (sealed.size() <= kOverhead)
        return {};
    std::string secret(sealed.size() - kOverhead, '\0');
    const auto* nonce = constBytesOf(sealed);
    if (crypto_secretbox_open_easy(bytesOf(secret), nonce + kNonceSize, sealed.size() - kNonceSize, nonce, key()) != 0)
        return {};
    return secret;
}

} // namespace game::Secrets
