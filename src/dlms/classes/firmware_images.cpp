#include "dlms/classes/firmware_images.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "dlms/firmware_package/read_tvx.h"
#include "dlms/stack_constants.h"
#include "utils/hex_text.h"

namespace sdk::dlms::classes {

std::vector<uint8_t> ImageBase::block(int32_t n) const {
  if (n < 0 || block_size_ == 0) return {};
  const uint64_t begin = static_cast<uint64_t>(n) * block_size_;
  const uint64_t end = std::min<uint64_t>(begin + block_size_, size_);
  if (begin >= end || end > data_.size()) return {};
  return {data_.begin() + static_cast<std::ptrdiff_t>(begin), data_.begin() + static_cast<std::ptrdiff_t>(end)};
}

uint32_t ImageBase::block_count() const {
  if (block_size_ == 0) return 0;
  return static_cast<uint32_t>((static_cast<uint64_t>(size_) + block_size_ - 1) / block_size_);
}

std::string inflate_zlib(const std::string& compressed, std::size_t limit) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw std::runtime_error("Failed to initialize zlib decompression");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::string out;
  char chunk[32768];
  int result = Z_OK;
  do {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    result = inflate(&stream, Z_NO_FLUSH);
    const std::size_t produced = sizeof chunk - stream.avail_out;
    // Z_BUF_ERROR: the input ended before the stream did.
    if (result != Z_OK && result != Z_STREAM_END) {
      inflateEnd(&stream);
      throw std::runtime_error("Zlib decompression failed");
    }
    if (out.size() + produced > limit) {
      inflateEnd(&stream);
      throw std::runtime_error("Zlib decompression exceeds the size limit");
    }
    out.append(chunk, produced);
  } while (result != Z_STREAM_END);
  inflateEnd(&stream);
  return out;
}

}  // namespace sdk::dlms::classes

namespace {

using Parameters = std::map<std::string, std::string>;

std::vector<uint8_t> text_bytes(const std::string& text) { return {text.begin(), text.end()}; }

void append(std::vector<uint8_t>& to, const std::vector<uint8_t>& bytes) {
  to.insert(to.end(), bytes.begin(), bytes.end());
}

// FileType, EnType and CheckType, one byte each from their hex texts.
void append_type_bytes(std::vector<uint8_t>& identifier, Parameters& parameters) {
  for (const std::string* key :
       {&sdk::stack_text::kFirmwareFileType, &sdk::stack_text::kFirmwareEnType, &sdk::stack_text::kFirmwareCheckType}) {
    identifier.push_back(sdk::utils::hex_string_to_uint8(parameters[*key]));
  }
}

Parameters checked_parameters(const std::string& package_path) {
  sdk::dlms::firmware_package::ReadTVX package(package_path);
  package.require_hash_match();  // a changed or damaged package never reaches a meter
  return package.file().parameters();
}

std::vector<uint8_t> read_binary_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw sdk::dlms::classes::ImageErrorFileNotReadable();
  std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw sdk::dlms::classes::ImageErrorFileNotReadable();
  return data;
}

uint32_t checked_size(std::size_t n) {
  if (n > UINT32_MAX) throw std::length_error("image larger than 4 GiB");
  return static_cast<uint32_t>(n);
}

}  // namespace

namespace sdk::tolm {

TolmFirmUpdtImage::TolmFirmUpdtImage(const std::string& package_path, const std::string& binary_path) {
  Parameters parameters = checked_parameters(package_path);
  append_type_bytes(identifier_, parameters);
  version_type_ = text_bytes(parameters[stack_text::kFirmwareVerType]);
  append(identifier_, version_type_);
  append(identifier_, utils::hex_text_to_bytes(parameters[stack_text::kFirmwareVerification]));
  data_ = read_binary_file(binary_path);
  size_ = checked_size(data_.size());
  block_size_ = kDefaultBlockSize;
}

}  // namespace sdk::tolm

namespace sdk::tolm_ng {

TolmNgFirmUpdtImage::TolmNgFirmUpdtImage(const std::string& package_path) {
  Parameters parameters = checked_parameters(package_path);
  append_type_bytes(identifier_, parameters);
  version_type_ = text_bytes(parameters[stack_text::kFirmwareVerType]);
  std::vector<uint8_t> version_field = version_type_;
  version_field.resize(kVersionTypeBytes, 0);
  append(identifier_, version_field);
  public_key_ = text_bytes(parameters[stack_text::kFirmwarePublicKey]);
  append(identifier_, utils::hex_text_to_bytes(parameters[stack_text::kFirmwareVerification]));
  const std::string image = dlms::classes::inflate_zlib(parameters[stack_text::kFirmware]);
  data_ = text_bytes(image);
  size_ = checked_size(data_.size());
  block_size_ = kDefaultBlockSize;
}

}  // namespace sdk::tolm_ng
