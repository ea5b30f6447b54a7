#pragma once
// Firmware images: the bytes the image transfer cuts into blocks, with the
// identifier it announces and the public key it checks; two kinds built from
// a firmware package.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace sdk::dlms::classes {

class ImageBase {
 public:
  static constexpr uint32_t kDefaultBlockSize = 192;

  ImageBase() = default;
  virtual void set_block_size(uint32_t block_size) { block_size_ = block_size; }
  // Bytes [n * block size, min((n + 1) * block size, size)); empty outside the image.
  virtual std::vector<uint8_t> block(int32_t n) const;
  virtual const std::vector<uint8_t>& identifier() const { return identifier_; }
  virtual uint32_t size() const { return size_; }
  // Size divided by the block size, rounded up; 0 for a block size of 0.
  virtual uint32_t block_count() const;
  virtual const std::vector<uint8_t>& public_key() const { return public_key_; }
  virtual const std::vector<uint8_t>& version_type() const { return version_type_; }
  uint32_t block_size() const { return block_size_; }

 protected:
  ~ImageBase() = default;  // images are destroyed as their concrete type

  std::vector<uint8_t> identifier_;
  uint32_t block_size_ = kDefaultBlockSize;
  uint32_t size_ = 0;
  std::vector<uint8_t> data_;
  std::vector<uint8_t> version_type_;
  std::vector<uint8_t> public_key_;
};

// The image's binary file could not be opened or read.
class ImageErrorFileNotReadable : public std::exception {
 public:
  const char* what() const noexcept override { return "ImageErrorFileNotReadable"; }
};

// Largest image inflate_zlib produces; a stream that inflates beyond it is refused.
inline constexpr std::size_t kMaxInflatedImageBytes = 64u * 1024u * 1024u;

// Inflates a zlib stream (RFC 1950). std::runtime_error "Zlib decompression
// failed" for a bad or truncated stream, "Zlib decompression exceeds the size
// limit" beyond `limit` bytes.
std::string inflate_zlib(const std::string& compressed, std::size_t limit = kMaxInflatedImageBytes);

}  // namespace sdk::dlms::classes

namespace sdk::tolm {

// Identifier from the package; image bytes from a separate binary file.
// The package's hash is checked first (ReadTVXErrorHashMismatch).
class TolmFirmUpdtImage final : public dlms::classes::ImageBase {
 public:
  TolmFirmUpdtImage(const std::string& package_path, const std::string& binary_path);
};

}  // namespace sdk::tolm

namespace sdk::tolm_ng {

// Identifier, public key and the zlib-compressed image from the package.
class TolmNgFirmUpdtImage final : public dlms::classes::ImageBase {
 public:
  static constexpr std::size_t kVersionTypeBytes = 20;
  explicit TolmNgFirmUpdtImage(const std::string& package_path);
};

}  // namespace sdk::tolm_ng
