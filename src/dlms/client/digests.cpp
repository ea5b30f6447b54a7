#include "dlms/client/digests.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "utils/hex_text.h"

namespace sdk::dlms {

namespace {

const EVP_MD* digest_of(Digest::Kind kind) { return kind == Digest::Kind::Md5 ? EVP_md5() : EVP_sha1(); }

}  // namespace

struct Digest::Context {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  ~Context() { EVP_MD_CTX_free(ctx); }
};

Digest::Digest(Kind kind) : kind_(kind), context_(std::make_unique<Context>()) {
  if (context_->ctx == nullptr || EVP_DigestInit_ex(context_->ctx, digest_of(kind_), nullptr) != 1) {
    throw std::runtime_error("digest unavailable");
  }
}

Digest::~Digest() = default;

void Digest::update(const std::uint8_t* bytes, std::size_t length) {
  if (length != 0) EVP_DigestUpdate(context_->ctx, bytes, length);
}

std::string Digest::final_hex() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_DigestFinal_ex(context_->ctx, digest, &size);
  EVP_DigestInit_ex(context_->ctx, digest_of(kind_), nullptr);
  return utils::hex_text(digest, size, utils::HexCase::lower);
}

std::string md5_hex(const std::uint8_t* bytes, std::size_t length) {
  Md5 md5;
  md5.update(bytes, length);
  return md5.final_hex();
}

std::string sha1_hex(const std::string& text) {
  Sha1 sha1;
  sha1.update(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  return sha1.final_hex();
}

std::uint32_t status_word_to_state(std::uint16_t word) { return word <= 1 ? word : 2u; }

void skip_bytes(ByteBuffer& buffer, std::uint8_t n) { buffer.skip(n); }

}  // namespace sdk::dlms
