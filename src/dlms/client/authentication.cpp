#include "dlms/client/authentication.h"

#include "codec/aes.h"
#include "codec/challenge.h"
#include "dlms/client/ciphering.h"
#include "dlms/client/digests.h"
#include "dlms/cosem/cosem_error.h"
#include "dlms/dlms_exception.h"
#include "utils/hex_text.h"

namespace sdk::dlms {

namespace {

std::vector<std::uint8_t> joined(const std::vector<std::uint8_t>& challenge, const HlsSecret& secret) {
  std::vector<std::uint8_t> data(challenge);
  data.insert(data.end(), secret.begin(), secret.end());
  return data;
}

std::vector<std::uint8_t> gmac_aad(const DlmsClientParams& params, const std::vector<std::uint8_t>& challenge) {
  std::vector<std::uint8_t> aad{kScAuthentication};
  aad.insert(aad.end(), params.ak().begin(), params.ak().end());
  aad.insert(aad.end(), challenge.begin(), challenge.end());
  return aad;
}

std::vector<std::uint8_t> expected_server_answer(const DlmsClientParams& params, cosem::DlmsAssociationState& state,
                                                 const std::vector<std::uint8_t>& received, const InfoLog& log,
                                                 std::vector<std::uint8_t>& compared) {
  const std::uint8_t mechanism = params.authentication_mechanism();
  if (mechanism >= 2 && mechanism <= 4) {
    compared = received;
    return compute_hls_response(params, state.ctos, {}, log);
  }
  if (mechanism != 5) throw DlmsException(kInternalError);
  if (received.size() < 6 || received[0] != kScAuthentication) return {};
  const std::uint32_t counter = (std::uint32_t{received[1]} << 24) | (std::uint32_t{received[2]} << 16) |
                                (std::uint32_t{received[3]} << 8) | received[4];
  compared.assign(received.begin() + 5, received.end());
  const auto& title = state.server_system_title;
  const GcmIv iv = make_gcm_iv(title.data(), title.size(), counter);
  const std::vector<std::uint8_t> aad = gmac_aad(params, state.ctos);
  std::uint8_t tag[codec::kGcmTagBytes];
  if (!codec::gcm_encrypt(params.ek().data(), iv.data(), nullptr, 0, aad.data(), aad.size(), nullptr, tag)) {
    throw DlmsException(kInternalError);
  }
  if (compared.size() == kSuite0TagBytes && codec::equal_in_constant_time(compared.data(), tag, kSuite0TagBytes)) {
    state.server_invocation_counter = counter;
    state.server_invocation_counter_seen = true;
  }
  return {tag, tag + kSuite0TagBytes};
}

}  // namespace

std::vector<std::uint8_t> make_client_challenge(const DlmsClientParams& params) {
  std::vector<std::uint8_t> challenge(params.challenge_length());
  if (!challenge.empty() && !codec::challenge_bytes(challenge.data(), challenge.size())) {
    throw DlmsException(kInternalError);
  }
  return challenge;
}

std::vector<std::uint8_t> hls_aes_response(const std::vector<std::uint8_t>& challenge, const HlsSecret& secret) {
  std::uint8_t block[codec::kAesBlockBytes] = {};
  std::copy_n(challenge.begin(), std::min(challenge.size(), sizeof block), block);
  std::vector<std::uint8_t> out(codec::kAesBlockBytes);
  codec::aes128_ecb_encrypt(block, secret.data(), out.data());
  return out;
}

namespace {

std::vector<std::uint8_t> hls_digest_response(const std::vector<std::uint8_t>& challenge, const HlsSecret& secret,
                                              Digest::Kind kind) {
  const std::vector<std::uint8_t> data = joined(challenge, secret);
  Digest digest(kind);
  digest.update(data.data(), data.size());
  return utils::hex_text_to_bytes(digest.final_hex());
}

}  // namespace

std::vector<std::uint8_t> hls_md5_response(const std::vector<std::uint8_t>& challenge, const HlsSecret& secret) {
  return hls_digest_response(challenge, secret, Digest::Kind::Md5);
}

std::vector<std::uint8_t> hls_sha1_response(const std::vector<std::uint8_t>& challenge, const HlsSecret& secret) {
  return hls_digest_response(challenge, secret, Digest::Kind::Sha1);
}

std::vector<std::uint8_t> compute_hls_response(const DlmsClientParams& params,
                                               const std::vector<std::uint8_t>& challenge,
                                               const NextInvocationCounter& next_counter, const InfoLog& log) {
  const std::uint8_t mechanism = params.authentication_mechanism();
  try {
    switch (mechanism) {
      case 0:
      case 1:
        throw cosem::DlmsCosemErrorException(4);
      case 2:
        return hls_aes_response(challenge, params.challenge());
      case 3:
        return hls_md5_response(challenge, params.challenge());
      case 4:
        return hls_sha1_response(challenge, params.challenge());
      case 5: {
        const std::uint32_t counter = next_counter();
        const std::vector<std::uint8_t> tag = gcm_encrypt_apdu({}, gmac_aad(params, challenge), params, counter, log);
        std::vector<std::uint8_t> out{kScAuthentication};
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(counter >> shift));
        out.insert(out.end(), tag.begin(), tag.end());
        return out;
      }
      default:
        throw cosem::DlmsCosemErrorException(5);
    }
  } catch (const DlmsException&) {
    throw;
  } catch (const cosem::DlmsCosemErrorException&) {
    throw;
  } catch (const std::exception&) {
    throw cosem::DlmsCosemErrorException(5);
  }
}

bool verify_server_response(const DlmsClientParams& params, cosem::DlmsAssociationState& state,
                            const std::vector<std::uint8_t>& received, const InfoLog& log) {
  if (received.empty()) return false;
  std::vector<std::uint8_t> compared;
  std::vector<std::uint8_t> expected;
  try {
    expected = expected_server_answer(params, state, received, log, compared);
  } catch (const DlmsException&) {
    throw;
  } catch (const std::exception&) {
    throw DlmsException(kInternalError);
  }
  if (expected.empty()) return false;
  if (log.enabled()) {
    log.info("Verify Challenger | Received: {}, Calculated: {}", utils::hex_text(compared.data(), compared.size()),
             utils::hex_text(expected.data(), expected.size()));
  }
  return compared.size() == expected.size() &&
         codec::equal_in_constant_time(compared.data(), expected.data(), expected.size());
}

}  // namespace sdk::dlms
