#include "dlms/client/ciphering.h"

#include <algorithm>

#include "codec/aes.h"
#include "codec/sha256.h"
#include "dlms/cosem/cosem_error.h"
#include "dlms/dlms_exception.h"
#include "utils/hex_text.h"

namespace sdk::dlms {

namespace {

std::vector<std::uint8_t> authentication_aad(std::uint8_t sc, const DlmsClientParams& params) {
  std::vector<std::uint8_t> aad(1 + params.ak().size());
  aad[0] = sc;
  std::copy(params.ak().begin(), params.ak().end(), aad.begin() + 1);
  return aad;
}

void append_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t read_u32(const std::uint8_t* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

}  // namespace

void InvocationCounterStore::set_reservations(std::shared_ptr<common::ReservedCounters> reservations) {
  std::lock_guard<std::mutex> lock(mutex_);
  reservations_ = std::move(reservations);
  counters_.clear();
}

std::uint32_t InvocationCounterStore::next(const std::array<std::uint8_t, 16>& ek,
                                           const std::array<std::uint8_t, 8>& system_title) {
  std::uint8_t material[24];
  std::copy(ek.begin(), ek.end(), material);
  std::copy(system_title.begin(), system_title.end(), material + 16);
  common::CounterId id{};
  codec::sha256(material, sizeof material, id.data());
  std::fill(std::begin(material), std::end(material), std::uint8_t{0});

  std::lock_guard<std::mutex> lock(mutex_);
  Counter& counter = counters_[id];
  try {
    if (reservations_ != nullptr && !counter.loaded) {
      // Anything up to the stored ceiling may have been used before a restart.
      counter.last = std::max(counter.last, reservations_->ceiling(id));
      counter.ceiling = counter.last;
      counter.loaded = true;
    }
    if (counter.last == UINT32_MAX) throw DlmsException(kInvocationCounterError);
    const std::uint32_t value = counter.last + 1;
    if (reservations_ != nullptr && value > counter.ceiling) {
      const std::uint32_t ceiling =
          counter.last > UINT32_MAX - kReservationBlock ? UINT32_MAX : counter.last + kReservationBlock;
      reservations_->reserve(id, ceiling);
      counter.ceiling = ceiling;
    }
    counter.last = value;
    return value;
  } catch (const common::CounterStateError&) {
    // Never hand out a value that a restart could hand out again.
    throw DlmsException(kInvocationCounterError);
  }
}

GcmIv make_gcm_iv(const std::uint8_t* title, std::size_t title_length, std::uint32_t counter) {
  if (title_length != 8) throw DlmsException(kSecurityFail);
  GcmIv iv{};
  std::copy(title, title + 8, iv.begin());
  for (int i = 0; i < 4; ++i) iv[8 + i] = static_cast<std::uint8_t>(counter >> (24 - 8 * i));
  return iv;
}

std::vector<std::uint8_t> gcm_encrypt_apdu(const std::vector<std::uint8_t>& plaintext,
                                           const std::vector<std::uint8_t>& aad, const DlmsClientParams& params,
                                           std::uint32_t counter, const InfoLog& log) {
  const auto& title = params.system_title();
  const GcmIv iv = make_gcm_iv(title.data(), title.size(), counter);
  if (log.enabled()) log.info("AES GCM Encrypt | IV: {}", utils::hex_text(iv.data(), iv.size()));
  std::vector<std::uint8_t> out(plaintext.size() + codec::kGcmTagBytes);
  std::uint8_t tag[codec::kGcmTagBytes];
  if (!codec::gcm_encrypt(params.ek().data(), iv.data(), plaintext.data(), plaintext.size(), aad.data(), aad.size(),
                          out.data(), tag)) {
    throw DlmsException(kInternalError);
  }
  std::copy(tag, tag + kSuite0TagBytes, out.begin() + static_cast<std::ptrdiff_t>(plaintext.size()));
  out.resize(plaintext.size() + kSuite0TagBytes);
  if (log.enabled()) {
    log.info("AES GCM After Encrypt | Ciphertext: {}, IV: {}, Tag: {}", utils::hex_text(out.data(), plaintext.size()),
             utils::hex_text(iv.data(), iv.size()), utils::hex_text(tag, kSuite0TagBytes));
  }
  return out;
}

std::vector<std::uint8_t> gcm_decrypt_apdu(const std::vector<std::uint8_t>& ciphertext_with_tag,
                                           const std::vector<std::uint8_t>& aad, const DlmsClientParams& params,
                                           const std::vector<std::uint8_t>& server_title, std::uint32_t counter,
                                           const InfoLog& log) {
  if (ciphertext_with_tag.size() < kSuite0TagBytes) throw DlmsException(kSecurityFail);
  const GcmIv iv = make_gcm_iv(server_title.data(), server_title.size(), counter);
  if (log.enabled()) {
    log.info("AES GCM Decrypt | Ciphertext: {}, IV: {}", utils::hex_text(ciphertext_with_tag),
             utils::hex_text(iv.data(), iv.size()));
  }
  const std::size_t length = ciphertext_with_tag.size() - kSuite0TagBytes;
  std::vector<std::uint8_t> plain(length);
  if (codec::gcm_decrypt(params.ek().data(), iv.data(), ciphertext_with_tag.data(), length, aad.data(), aad.size(),
                         ciphertext_with_tag.data() + length, plain.data(), kSuite0TagBytes) != 0) {
    throw DlmsException(kSecurityFail);
  }
  return plain;
}

std::vector<std::uint8_t> cipher_apdu(const DlmsClientParams& params, std::uint32_t counter,
                                      const std::vector<std::uint8_t>& plain, const InfoLog& log) {
  std::vector<std::uint8_t> content;
  switch (params.security_level()) {
    case 1: {
      std::vector<std::uint8_t> aad = authentication_aad(kScAuthentication, params);
      aad.insert(aad.end(), plain.begin(), plain.end());
      const std::vector<std::uint8_t> tag = gcm_encrypt_apdu({}, aad, params, counter, log);
      content.push_back(kScAuthentication);
      append_u32(content, counter);
      content.insert(content.end(), plain.begin(), plain.end());
      content.insert(content.end(), tag.begin(), tag.end());
      return content;
    }
    case 2:
    case 3: {
      const bool authenticated = params.security_level() == 3;
      const std::uint8_t sc = authenticated ? kScAuthenticatedEncryption : kScEncryption;
      const std::vector<std::uint8_t> aad =
          authenticated ? authentication_aad(sc, params) : std::vector<std::uint8_t>{};
      const std::vector<std::uint8_t> data = gcm_encrypt_apdu(plain, aad, params, counter, log);
      content.push_back(sc);
      append_u32(content, counter);
      content.insert(content.end(), data.begin(), data.end());
      return content;
    }
    default:
      throw cosem::DlmsCosemErrorException(5);
  }
}

std::vector<std::uint8_t> decipher_apdu(const DlmsClientParams& params, cosem::DlmsAssociationState& state,
                                        const std::vector<std::uint8_t>& content, const InfoLog& log) {
  // Only the three suite-0 forms are accepted: anything else would hand an
  // unauthenticated APDU on as if it had been protected.
  if (content.size() < kSecurityHeaderBytes + kSuite0TagBytes) throw DlmsException(kSecurityFail);
  const std::uint8_t sc = content[0];
  if (sc != kScAuthentication && sc != kScEncryption && sc != kScAuthenticatedEncryption) {
    throw DlmsException(kSecurityFail);
  }
  const std::uint32_t counter = read_u32(content.data() + 1);
  if (state.server_invocation_counter_seen && counter <= state.server_invocation_counter) {
    throw DlmsException(kSecurityFail);  // replayed reply
  }
  const auto data_begin = content.begin() + kSecurityHeaderBytes;
  std::vector<std::uint8_t> plain;
  if (sc == kScAuthentication) {
    const auto tag_begin = content.end() - kSuite0TagBytes;
    plain.assign(data_begin, tag_begin);
    std::vector<std::uint8_t> aad = authentication_aad(sc, params);
    aad.insert(aad.end(), plain.begin(), plain.end());
    gcm_decrypt_apdu(std::vector<std::uint8_t>(tag_begin, content.end()), aad, params, state.server_system_title,
                     counter, log);
  } else {
    const std::vector<std::uint8_t> aad =
        sc == kScAuthenticatedEncryption ? authentication_aad(sc, params) : std::vector<std::uint8_t>{};
    plain = gcm_decrypt_apdu(std::vector<std::uint8_t>(data_begin, content.end()), aad, params,
                             state.server_system_title, counter, log);
  }
  state.server_invocation_counter = counter;
  state.server_invocation_counter_seen = true;
  return plain;
}

std::vector<std::uint8_t> take_axdr_content(const std::vector<std::uint8_t>& apdu, std::size_t position) {
  if (position >= apdu.size()) throw cosem::DlmsCosemErrorException(5);
  const std::uint8_t first = apdu[position];
  std::size_t length = first;
  std::size_t start = position + 1;
  if (first >= 0x80) {
    const std::size_t n = first - 0x80u;
    if (n > 4 || apdu.size() - start < n) throw cosem::DlmsCosemErrorException(5);
    length = 0;
    for (std::size_t i = 0; i < n; ++i) length = (length << 8) | apdu[start + i];
    start += n;
  }
  if (length != apdu.size() - start) throw DlmsException(kInvalidCommandId);
  return {apdu.begin() + static_cast<std::ptrdiff_t>(start), apdu.end()};
}

std::vector<std::uint8_t> general_glo_content(const std::vector<std::uint8_t>& apdu,
                                              const std::vector<std::uint8_t>& server_title) {
  // A system title is 8 bytes: its length is always one byte.
  if (apdu.size() < 2 || apdu[1] >= 0x80 || apdu.size() - 2 <= apdu[1]) throw DlmsException(kInvalidCommandId);
  const std::size_t title_end = 2u + apdu[1];
  if (server_title.empty() || !std::equal(apdu.begin() + 2, apdu.begin() + static_cast<std::ptrdiff_t>(title_end),
                                          server_title.begin(), server_title.end())) {
    throw DlmsException(kSecurityFail);
  }
  return take_axdr_content(apdu, title_end);
}

void append_axdr_length(std::vector<std::uint8_t>& out, std::size_t length) {
  if (length < 0x80) {
    out.push_back(static_cast<std::uint8_t>(length));
  } else if (length <= 0xFF) {
    out.push_back(0x81);
    out.push_back(static_cast<std::uint8_t>(length));
  } else if (length <= 0xFFFF) {
    out.push_back(0x82);
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    out.push_back(static_cast<std::uint8_t>(length));
  } else {
    out.push_back(0x83);
    out.push_back(static_cast<std::uint8_t>(length >> 16));
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    out.push_back(static_cast<std::uint8_t>(length));
  }
}

std::vector<std::uint8_t> frame_glo_apdu(std::uint8_t glo_tag, const std::vector<std::uint8_t>& content) {
  std::vector<std::uint8_t> out{glo_tag};
  append_axdr_length(out, content.size());
  out.insert(out.end(), content.begin(), content.end());
  if (out.size() > kGloBufferBytes) throw DlmsException(kInternalError);
  return out;
}

DlmsDataListener* data_listener(const DlmsClientParams& params) {
  DlmsDataListenerSlot* slot = params.listener_slot();
  return slot == nullptr ? nullptr : slot->get();
}

}  // namespace sdk::dlms
