#pragma once
// The association APDUs: AARQ with the xDLMS InitiateRequest, AARE with the
// InitiateResponse. Bytes in, bytes or fields out; ciphering is the caller's.
#include <array>
#include <cstdint>
#include <vector>

namespace sdk::dlms::cosem {

using ContextName = std::array<std::uint8_t, 7>;

inline constexpr std::uint8_t kInitiateRequestTag = 0x01;
inline constexpr std::uint8_t kInitiateResponseTag = 0x08;
inline constexpr std::uint8_t kGloInitiateRequestTag = 0x21;
inline constexpr std::uint8_t kGloInitiateResponseTag = 0x28;
inline constexpr std::size_t kSystemTitleBytes = 8;

// 60 85 74 05 08 01 then 1 (LN), 2 (SN), 3 (LN ciphered), 4 (SN ciphered).
// Referencing other than 0 (LN) or 1 (SN): DlmsException 1.
ContextName application_context_name(std::uint32_t referencing, bool ciphered);

// The 14 plain bytes of the InitiateRequest.
std::vector<std::uint8_t> build_initiate_request(std::uint32_t referencing, std::uint16_t client_max_receive_pdu_size);

struct AarqFields {
  std::uint8_t mechanism = 0;
  bool ciphered = false;  // a security policy other than 0
  ContextName context_name{};
  std::array<std::uint8_t, 8> client_system_title{};
  std::array<std::uint8_t, 8> lls_password{};
  std::vector<std::uint8_t> ctos;              // mechanisms 2 to 5
  std::vector<std::uint8_t> user_information;  // the InitiateRequest, plain or glo
};

// DlmsException 0 when an element cannot be expressed with one length byte.
std::vector<std::uint8_t> build_aarq(const AarqFields& fields);

struct AareFields {
  std::vector<std::uint8_t> server_system_title;  // 8 bytes when present
  std::vector<std::uint8_t> stoc;
  bool has_user_information = false;
  std::vector<std::uint8_t> user_information;  // content of the BE element
};

// DlmsException 8 for a malformed AARE (a responding-AP-title of other than
// 8 bytes included), 9 for another context name, 12 to 17 for a rejection
// with a service-user diagnostic, 10 (permanent) or 11 (transient) for one
// with a service-provider diagnostic.
AareFields parse_aare(const std::vector<std::uint8_t>& reply, const ContextName& expected_name);

// A2 and A3 contents.
void check_association_result(const std::uint8_t* result, std::size_t result_length, const std::uint8_t* diagnostic,
                              std::size_t diagnostic_length);
std::int32_t acse_diagnostic_to_code(std::uint8_t diagnostic);

// From the BE content: the InitiateResponse APDU as carried (plain, or the
// ciphered content after 28 L when `ciphered`). DlmsException 8 otherwise.
std::vector<std::uint8_t> initiate_response_from_user_information(const std::vector<std::uint8_t>& content,
                                                                  bool ciphered);

struct InitiateResponseFields {
  std::array<std::uint8_t, 3> conformance{};
  std::uint16_t server_max_receive_pdu_size = 0;
};

// The plain InitiateResponse; DlmsException 8 for any deviation.
InitiateResponseFields parse_initiate_response(const std::vector<std::uint8_t>& plain, std::uint32_t referencing);

}  // namespace sdk::dlms::cosem
