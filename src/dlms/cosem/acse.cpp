#include "dlms/cosem/acse.h"

#include <algorithm>

#include "dlms/dlms_exception.h"

namespace sdk::dlms::cosem {

namespace {

constexpr std::uint8_t kAareTag = 0x61;
constexpr std::uint8_t kAarqTag = 0x60;

[[noreturn]] void malformed() { throw DlmsException(kMalformedAare); }

void append(std::vector<std::uint8_t>& out, std::initializer_list<std::uint8_t> bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

template <typename Range>
void append(std::vector<std::uint8_t>& out, const Range& bytes) {
  out.insert(out.end(), std::begin(bytes), std::end(bytes));
}

std::uint8_t one_byte_length(std::size_t n) {
  if (n > 0xFF) throw DlmsException(kInternalError);
  return static_cast<std::uint8_t>(n);
}

struct Element {
  std::uint8_t tag;
  const std::uint8_t* content;
  std::size_t length;
};

// Tag, one length byte, content; anything running past the end is malformed.
Element read_element(const std::vector<std::uint8_t>& bytes, std::size_t& position) {
  if (bytes.size() - position < 2) malformed();
  const std::uint8_t tag = bytes[position];
  const std::size_t length = bytes[position + 1];
  if (bytes.size() - position - 2 < length) malformed();
  Element element{tag, bytes.data() + position + 2, length};
  position += 2 + length;
  return element;
}

// 04 n followed by exactly n bytes.
std::vector<std::uint8_t> octet_string_content(const Element& element, std::uint8_t inner_tag) {
  if (element.length < 2 || element.content[0] != inner_tag || element.content[1] + 2u != element.length) {
    malformed();
  }
  return {element.content + 2, element.content + element.length};
}

}  // namespace

ContextName application_context_name(std::uint32_t referencing, bool ciphered) {
  if (referencing > 1) throw DlmsException(kInvalidSetting);
  const auto last = static_cast<std::uint8_t>(1 + referencing + (ciphered ? 2 : 0));
  return {0x60, 0x85, 0x74, 0x05, 0x08, 0x01, last};
}

std::vector<std::uint8_t> build_initiate_request(std::uint32_t referencing, std::uint16_t client_max_receive_pdu_size) {
  std::vector<std::uint8_t> out{kInitiateRequestTag, 0x00, 0x00, 0x00, 0x06, 0x5F, 0x1F, 0x04, 0x00};
  if (referencing == 0) {
    append(out, {0x00, 0x18, 0x1D});  // block transfer GET/SET, get, set, selective access, action
  } else {
    append(out, {0x18, 0x18, 0x05});
  }
  append(out, {static_cast<std::uint8_t>(client_max_receive_pdu_size >> 8),
               static_cast<std::uint8_t>(client_max_receive_pdu_size)});
  return out;
}

std::vector<std::uint8_t> build_aarq(const AarqFields& fields) {
  std::vector<std::uint8_t> body;
  if (fields.mechanism == 0) append(body, {0x80, 0x02, 0x07, 0x80});
  append(body, {0xA1, 0x09, 0x06, 0x07});
  append(body, fields.context_name);
  if (fields.ciphered || fields.mechanism == 5) {
    append(body, {0xA6, 0x0A, 0x04, 0x08});
    append(body, fields.client_system_title);
  }
  if (fields.mechanism != 0) {
    append(body, {0x8A, 0x02, 0x07, 0x80});
    append(body, {0x8B, 0x07, 0x60, 0x85, 0x74, 0x05, 0x08, 0x02, fields.mechanism});
    if (fields.mechanism == 1) {
      append(body, {0xAC, 0x0A, 0x80, 0x08});
      append(body, fields.lls_password);
    } else {
      const std::uint8_t n = one_byte_length(fields.ctos.size());
      append(body, {0xAC, one_byte_length(fields.ctos.size() + 2), 0x80, n});
      append(body, fields.ctos);
    }
  }
  const std::uint8_t k = one_byte_length(fields.user_information.size());
  append(body, {0xBE, one_byte_length(fields.user_information.size() + 2), 0x04, k});
  append(body, fields.user_information);

  std::vector<std::uint8_t> aarq{kAarqTag, one_byte_length(body.size())};
  append(aarq, body);
  return aarq;
}

std::int32_t acse_diagnostic_to_code(std::uint8_t diagnostic) {
  switch (diagnostic) {
    case 1:
      return 13;
    case 2:
      return 14;
    case 11:
      return 15;
    case 12:
      return 16;
    case 13:
    case 14:
      return 17;
    default:
      return 12;
  }
}

// The result-source-diagnostic is a choice: [1] acse-service-user or [2]
// acse-service-provider, each holding one INTEGER.
void check_association_result(const std::uint8_t* result, std::size_t result_length, const std::uint8_t* diagnostic,
                              std::size_t diagnostic_length) {
  static constexpr std::uint8_t kResultHead[] = {0x02, 0x01};
  static constexpr std::uint8_t kDiagnosticBody[] = {0x03, 0x02, 0x01};
  constexpr std::uint8_t kServiceUser = 0xA1;
  constexpr std::uint8_t kServiceProvider = 0xA2;
  if (result_length != 3 || !std::equal(kResultHead, kResultHead + 2, result)) malformed();
  if (diagnostic_length != 5 || (diagnostic[0] != kServiceUser && diagnostic[0] != kServiceProvider) ||
      !std::equal(kDiagnosticBody, kDiagnosticBody + 3, diagnostic + 1)) {
    malformed();
  }
  const std::uint8_t r = result[2];
  if (r == 0) return;
  if (r != 1 && r != 2) malformed();
  if (diagnostic[0] == kServiceUser) throw DlmsException(acse_diagnostic_to_code(diagnostic[4]));
  // The provider's diagnostics name no cause the client can act on: only
  // whether the rejection is permanent or transient is reported.
  throw DlmsException(r == 1 ? kRejectedPermanent : kRejectedTransient);
}

AareFields parse_aare(const std::vector<std::uint8_t>& reply, const ContextName& expected_name) {
  const std::size_t total = reply.size();
  if (total <= 3 || reply[0] != kAareTag || reply[1] + 2u != total || reply[2] != 0xA1) malformed();
  std::size_t position = 2;
  const Element context = read_element(reply, position);
  if (context.length != 9 || context.content[0] != 0x06 || context.content[1] != 0x07) malformed();
  if (!std::equal(expected_name.begin(), expected_name.end(), context.content + 2)) {
    throw DlmsException(kConnectionRejected);
  }
  const Element result = read_element(reply, position);
  if (result.tag != 0xA2) malformed();
  const Element diagnostic = read_element(reply, position);
  if (diagnostic.tag != 0xA3) malformed();
  check_association_result(result.content, result.length, diagnostic.content, diagnostic.length);

  AareFields fields;
  while (position < total) {
    const Element element = read_element(reply, position);
    switch (element.tag) {
      case 0xA4:
        fields.server_system_title = octet_string_content(element, 0x04);
        // The title is the first half of every reply's IV: any other size is refused.
        if (fields.server_system_title.size() != kSystemTitleBytes) malformed();
        break;
      case 0xAA:
        fields.stoc = octet_string_content(element, 0x80);
        break;
      case 0xBE:
        fields.has_user_information = true;
        fields.user_information.assign(element.content, element.content + element.length);
        break;
      default:
        break;  // 88, 89 and elements we do not use
    }
  }
  return fields;
}

std::vector<std::uint8_t> initiate_response_from_user_information(const std::vector<std::uint8_t>& content,
                                                                  bool ciphered) {
  const std::size_t size = content.size();
  if (size < 16 || content[0] != 0x04 || content[1] < 14 || content[1] + 2u != size) malformed();
  if (!ciphered) return {content.begin() + 2, content.end()};
  const std::size_t n = content[1];
  if (content[2] != kGloInitiateResponseTag || content[3] + 2u != n) malformed();
  return {content.begin() + 4, content.end()};
}

InitiateResponseFields parse_initiate_response(const std::vector<std::uint8_t>& plain, std::uint32_t referencing) {
  static constexpr std::uint8_t kHead[] = {kInitiateResponseTag, 0x00, 0x06, 0x5F, 0x1F, 0x04, 0x00};
  if (plain.size() < 14 || !std::equal(kHead, kHead + 7, plain.begin())) malformed();
  InitiateResponseFields fields;
  std::copy(plain.begin() + 7, plain.begin() + 10, fields.conformance.begin());
  fields.server_max_receive_pdu_size = static_cast<std::uint16_t>((plain[10] << 8) | plain[11]);
  const auto vaa_name = static_cast<std::uint16_t>((plain[12] << 8) | plain[13]);
  const std::uint16_t expected_vaa = referencing == 0 ? 0x0007 : 0xFA00;
  if (vaa_name != expected_vaa) malformed();
  return fields;
}

}  // namespace sdk::dlms::cosem
