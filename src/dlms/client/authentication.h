#pragma once
// High-level security of the association: the client's challenge, the
// answer f(StoC) of pass 3 and the check of the server's f(CtoS) in pass 4.
#include <cstdint>
#include <functional>
#include <vector>

#include "dlms/client_params.h"
#include "dlms/cosem/association_state.h"
#include "dlms/link_layer/info_log.h"

namespace sdk::dlms {

using HlsSecret = std::array<std::uint8_t, 16>;
using NextInvocationCounter = std::function<std::uint32_t()>;

// Challenge-length fresh bytes from the system's secure random source;
// DlmsException 0 when the source fails.
std::vector<std::uint8_t> make_client_challenge(const DlmsClientParams& params);

// Mechanism 2: AES-128 under the secret of the first 16-byte block of the
// zero-padded challenge.
std::vector<std::uint8_t> hls_aes_response(const std::vector<std::uint8_t>& challenge, const HlsSecret& secret);
// Mechanisms 3 and 4: digest of challenge || secret (16 and 20 bytes).
std::vector<std::uint8_t> hls_md5_response(const std::vector<std::uint8_t>& challenge, const HlsSecret& secret);
std::vector<std::uint8_t> hls_sha1_response(const std::vector<std::uint8_t>& challenge, const HlsSecret& secret);

// f(challenge) for the configured mechanism; mechanism 5 takes the next
// invocation counter and gives 0x10, counter, 12-byte GMAC tag. Mechanisms 0
// and 1: DlmsCosemErrorException 4; above 5: 5.
std::vector<std::uint8_t> compute_hls_response(const DlmsClientParams& params,
                                               const std::vector<std::uint8_t>& challenge,
                                               const NextInvocationCounter& next_counter, const InfoLog& log);

// Whether the server's pass-4 answer equals f(CtoS). Mechanism 5 checks the
// GMAC tag under the server's title and counter, and stores that counter
// once the tag matched.
bool verify_server_response(const DlmsClientParams& params, cosem::DlmsAssociationState& state,
                            const std::vector<std::uint8_t>& received, const InfoLog& log);

}  // namespace sdk::dlms
