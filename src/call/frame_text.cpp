#include "call/frame_text.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "utils/hex_text.h"

namespace tvx::phy {
namespace {

constexpr std::uint8_t kAarqTag = 0x60;
constexpr std::uint8_t kCallingAuthenticationValueTag = 0xAC;
// An AARQ has at most a dozen or so elements; the bound keeps the scan linear
// in the frame size whatever the bytes claim.
constexpr int kMaxAarqElements = 32;

struct ByteSpan {
  std::size_t begin;
  std::size_t end;
};

struct BerElement {
  std::uint8_t tag;
  ByteSpan value;
};

// One element (single-byte tag, definite length of at most two bytes) that
// starts at `at` and ends no later than `end`; nothing when it does not fit.
std::optional<BerElement> read_element(const std::uint8_t* bytes, std::size_t at, std::size_t end) {
  if (end - at < 2) return std::nullopt;
  const std::uint8_t tag = bytes[at++];
  if ((tag & 0x1F) == 0x1F) return std::nullopt;  // multi-byte tags never occur in an AARQ
  const std::uint8_t first = bytes[at++];
  std::size_t length = first;
  if (first >= 0x80) {
    const std::size_t octets = first & 0x7Fu;
    if (octets == 0 || octets > 2 || end - at < octets) return std::nullopt;
    length = 0;
    for (std::size_t i = 0; i < octets; ++i) length = (length << 8) | bytes[at++];
  }
  if (end - at < length) return std::nullopt;
  return BerElement{tag, {at, at + length}};
}

// The password bytes of a calling-authentication-value: the value of its one
// inner element (charstring or bitstring); the whole content when that inner
// element does not fill it exactly, since the outer element is certain.
ByteSpan authentication_value_secret(const std::uint8_t* bytes, const BerElement& element) {
  const auto inner = read_element(bytes, element.value.begin, element.value.end);
  if (inner && inner->value.end == element.value.end) return inner->value;
  return element.value;
}

// The secrets of an AARQ starting at `at`, when the bytes from there parse as
// one whose elements exactly fill it; otherwise nothing.
std::vector<ByteSpan> aarq_secrets(const std::uint8_t* bytes, std::size_t at, std::size_t end) {
  const auto aarq = read_element(bytes, at, end);
  if (!aarq || aarq->tag != kAarqTag) return {};
  std::vector<ByteSpan> secrets;
  std::size_t position = aarq->value.begin;
  for (int elements = 0; position < aarq->value.end; ++elements) {
    if (elements == kMaxAarqElements) return {};
    const auto element = read_element(bytes, position, aarq->value.end);
    if (!element) return {};
    if (element->tag == kCallingAuthenticationValueTag) {
      secrets.push_back(authentication_value_secret(bytes, *element));
    }
    position = element->value.end;
  }
  return secrets;
}

// Spaced upper-case hex; a masked byte shows as "**".
std::string hex_text(const std::uint8_t* bytes, std::uint32_t count, const std::vector<bool>& masked) {
  std::string text = sdk::utils::hex_text(bytes, count, sdk::utils::HexCase::upper, " ");
  for (std::size_t i = 0; i < masked.size() && i < count; ++i) {
    if (masked[i]) text.replace(3 * i, 2, "**");
  }
  return text;
}

// The AARQ passwords of the frame, as a mask (empty when there is none).
std::vector<bool> aarq_mask(const std::uint8_t* bytes, std::uint32_t count) {
  std::vector<bool> masked;
  // Every 0x60 is tried: a candidate that fails to parse (an address or data
  // byte) costs a bounded walk and must not hide a real AARQ after it.
  for (std::size_t at = 0; at < count; ++at) {
    if (bytes[at] != kAarqTag) continue;
    for (const ByteSpan& secret : aarq_secrets(bytes, at, count)) {
      if (masked.empty()) masked.assign(count, false);
      for (std::size_t i = secret.begin; i < secret.end; ++i) masked[i] = true;
    }
  }
  return masked;
}

}  // namespace

std::string frame_hex_text(const std::uint8_t* bytes, std::uint32_t count) { return hex_text(bytes, count, {}); }

std::string frame_hex_text_for_log(const std::uint8_t* bytes, std::uint32_t count) {
  return hex_text(bytes, count, aarq_mask(bytes, count));
}

FrameSecretMask::FrameSecretMask(std::vector<std::vector<std::uint8_t>> secrets) {
  for (auto& secret : secrets) {
    if (!secret.empty()) secrets_.push_back(std::move(secret));
  }
}

std::string FrameSecretMask::text_for_log(const std::uint8_t* bytes, std::uint32_t count) {
  std::vector<bool> masked = aarq_mask(bytes, count);
  if (masked.empty()) masked.assign(count, false);
  // The frame after the bytes kept from the frames before it.
  std::vector<std::uint8_t> joined(history_);
  joined.insert(joined.end(), bytes, bytes + count);
  const std::size_t offset = history_.size();
  auto mark = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = std::max(from, offset); i < to; ++i) masked[i - offset] = true;
  };
  std::size_t longest = 0;
  for (const auto& secret : secrets_) {
    longest = std::max(longest, secret.size());
    for (std::size_t at = 0; at + secret.size() <= joined.size(); ++at) {
      if (std::equal(secret.begin(), secret.end(), joined.begin() + static_cast<std::ptrdiff_t>(at))) {
        mark(at, at + secret.size());
      }
    }
    // A secret that the next frame may complete.
    for (std::size_t k = std::min(secret.size() - 1, joined.size()); k > 0; --k) {
      if (std::equal(secret.begin(), secret.begin() + static_cast<std::ptrdiff_t>(k),
                     joined.end() - static_cast<std::ptrdiff_t>(k))) {
        mark(joined.size() - k, joined.size());
        break;
      }
    }
  }
  const std::size_t keep = std::min(joined.size(), longest > 0 ? longest - 1 : 0);
  history_.assign(joined.end() - static_cast<std::ptrdiff_t>(keep), joined.end());
  return hex_text(bytes, count, masked);
}

}  // namespace tvx::phy
