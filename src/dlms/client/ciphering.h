#pragma once
// Security suite 0 protection of xDLMS APDUs: AES-128-GCM with the security
// control byte, invocation counter, IV = system title || counter, AAD with
// the authentication key, 12-byte tag.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/reserved_counters.h"
#include "dlms/client_params.h"
#include "dlms/cosem/association_state.h"
#include "dlms/link_layer/info_log.h"

namespace sdk::dlms {

// Security suite 0 sends the GCM tag cut to its first 12 bytes (the full tag,
// codec::kGcmTagBytes, is 16).
inline constexpr std::size_t kSuite0TagBytes = 12;
inline constexpr std::size_t kSecurityHeaderBytes = 5;  // SC and invocation counter
inline constexpr std::uint8_t kScAuthentication = 0x10;
inline constexpr std::uint8_t kScEncryption = 0x20;
inline constexpr std::uint8_t kScAuthenticatedEncryption = 0x30;
// Largest glo APDU a request may take.
inline constexpr std::size_t kGloBufferBytes = 1000;

using GcmIv = std::array<std::uint8_t, 12>;

// Invocation counters of the client, one per encryption key and system title:
// a new association continues where the last one stopped, so no IV is ever
// used twice under one key. Given reservations, the counters also survive a
// restart: values are handed out in blocks whose ceiling is stored first.
class InvocationCounterStore {
 public:
  // Values reserved by one stored ceiling.
  static constexpr std::uint32_t kReservationBlock = 1000;

  InvocationCounterStore() = default;
  explicit InvocationCounterStore(std::shared_ptr<common::ReservedCounters> reservations)
      : reservations_(std::move(reservations)) {}

  // Where the ceilings are kept from now on (the server sets its state file
  // once, before any association).
  void set_reservations(std::shared_ptr<common::ReservedCounters> reservations);

  // One above the last value handed out for this key and title (1 at first,
  // or one above the stored ceiling). DlmsException 28 once the 32-bit
  // counter is exhausted, or when its reservation cannot be stored.
  std::uint32_t next(const std::array<std::uint8_t, 16>& ek, const std::array<std::uint8_t, 8>& system_title);

 private:
  struct Counter {
    std::uint32_t last = 0;
    std::uint32_t ceiling = 0;  // values up to here are reserved
    bool loaded = false;
  };

  std::mutex mutex_;
  std::shared_ptr<common::ReservedCounters> reservations_;
  // Keyed by a digest of key and title, so the store holds no key.
  std::map<common::CounterId, Counter> counters_;
};

// Title (8 bytes, else DlmsException 29) followed by the counter, most significant first.
GcmIv make_gcm_iv(const std::uint8_t* title, std::size_t title_length, std::uint32_t counter);

// Ciphertext followed by the 12-byte tag (key EK, IV from the client title and counter).
std::vector<std::uint8_t> gcm_encrypt_apdu(const std::vector<std::uint8_t>& plaintext,
                                           const std::vector<std::uint8_t>& aad, const DlmsClientParams& params,
                                           std::uint32_t counter, const InfoLog& log);

// Plaintext of ciphertext-with-tag (IV from the server title and the given
// counter); DlmsException 29 on a tag mismatch.
std::vector<std::uint8_t> gcm_decrypt_apdu(const std::vector<std::uint8_t>& ciphertext_with_tag,
                                           const std::vector<std::uint8_t>& aad, const DlmsClientParams& params,
                                           const std::vector<std::uint8_t>& server_title, std::uint32_t counter,
                                           const InfoLog& log);

// SC, counter (4 bytes) and the protected data, for policies 1 to 3;
// other policies: DlmsCosemErrorException 5.
std::vector<std::uint8_t> cipher_apdu(const DlmsClientParams& params, std::uint32_t counter,
                                      const std::vector<std::uint8_t>& plain, const InfoLog& log);

// The plain APDU of a glo APDU's content. The server's counter must grow
// from one reply to the next and the tag must match (else DlmsException 29);
// the counter is stored only once the reply is authenticated.
std::vector<std::uint8_t> decipher_apdu(const DlmsClientParams& params, cosem::DlmsAssociationState& state,
                                        const std::vector<std::uint8_t>& content, const InfoLog& log);

// The bytes after the A-XDR length at `position`, which must reach exactly to
// the end (else DlmsException 6); length bytes past the end:
// DlmsCosemErrorException 5.
std::vector<std::uint8_t> take_axdr_content(const std::vector<std::uint8_t>& apdu, std::size_t position);

// The ciphered content of a general-glo-ciphering APDU (tag, system title
// and content, each title and content an A-XDR octet string). The title must
// be the server's, as the AARE gave it, since the content was ciphered under
// it: another title, or none, is DlmsException 29; a content whose length
// does not reach exactly to the end is 6.
std::vector<std::uint8_t> general_glo_content(const std::vector<std::uint8_t>& apdu,
                                              const std::vector<std::uint8_t>& server_title);

// Glo tag, length (1, 2 or 3 bytes), content.
std::vector<std::uint8_t> frame_glo_apdu(std::uint8_t glo_tag, const std::vector<std::uint8_t>& content);

// A-XDR length: one byte to 127, then 0x81 n, 0x82 nn, 0x83 nnn.
void append_axdr_length(std::vector<std::uint8_t>& out, std::size_t length);

// The data listener of the parameters, or none.
DlmsDataListener* data_listener(const DlmsClientParams& params);

}  // namespace sdk::dlms
