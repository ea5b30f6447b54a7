#include "dlms/client/application_layer.h"

#include <algorithm>

#include "dlms/client/authentication.h"
#include "dlms/client/xdlms_apdu.h"
#include "dlms/cosem/acse.h"
#include "dlms/cosem/cosem_error.h"
#include "dlms/dlms_exception.h"

namespace sdk::dlms {

namespace {

constexpr std::uint32_t kLogicalNames = 0;

// The current association object, method 1: reply to HLS authentication.
CosemAttributeDescriptor current_association_method() {
  return CosemAttributeDescriptor(15, Obis(0, 0, 40, 0, 0, 255), 1);
}

std::uint32_t read_u32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
         bytes[at + 3];
}

bool contains(const std::vector<std::uint8_t>& list, std::uint8_t code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

// Runs a request builder; whatever fails on the way is an internal error.
template <typename Build>
std::vector<std::uint8_t> build_request(Build&& build) {
  try {
    return build();
  } catch (const DlmsException& failure) {
    // An invocation counter that is exhausted or cannot be reserved keeps its reason.
    if (failure.code() == kInvocationCounterError) throw;
    throw DlmsException(kInternalError);
  } catch (...) {
    throw DlmsException(kInternalError);
  }
}

void check_request_size(const std::vector<std::uint8_t>& plain, std::size_t limit) {
  if (plain.size() > limit) throw DlmsException(kInternalError);
}

}  // namespace

DlmsApplicationLayer::DlmsApplicationLayer(DlmsClientParams& params, InvocationCounterStore& counters, InfoLog log)
    : params_(params), counters_(counters), log_(std::move(log)) {}

std::uint8_t DlmsApplicationLayer::invoke_id() const {
  return static_cast<std::uint8_t>(params_.priority_bit() | params_.service_class_bit() | 0x01);
}

std::uint32_t DlmsApplicationLayer::next_invocation_counter() {
  return counters_.next(params_.ek(), params_.system_title());
}

void DlmsApplicationLayer::report_tx(const std::vector<std::uint8_t>& plain) const {
  if (DlmsDataListener* listener = data_listener(params_)) listener->on_plain_tx(plain.data(), plain.size());
}

void DlmsApplicationLayer::report_rx(const std::vector<std::uint8_t>& plain) const {
  if (DlmsDataListener* listener = data_listener(params_)) listener->on_plain_rx(plain.data(), plain.size());
}

// ---- association ----------------------------------------------------------

void DlmsApplicationLayer::check_credentials() const {
  const std::uint8_t mechanism = params_.authentication_mechanism();
  if (ciphered() || mechanism == 5) {
    if (!params_.has_ak()) throw DlmsSettingsErrorInvalidAkKey();
    if (!params_.has_ek()) throw DlmsSettingsErrorInvalidEkKey();
  }
  if (mechanism >= 2 && mechanism <= 4 && !params_.has_hls_secret()) throw DlmsSettingsErrorInvalidHlsSecret();
}

void DlmsApplicationLayer::reset_association() { step_ = 0; }

std::vector<std::uint8_t> DlmsApplicationLayer::make_association_request() {
  return build_request([this] {
    if (step_ == 0) {
      state_.reset_association_fields();
      return build_aarq();
    }
    if (step_ == 1) return make_pass3_request();
    throw cosem::DlmsCosemErrorException(4);
  });
}

bool DlmsApplicationLayer::check_association_response(const std::vector<std::uint8_t>& reply) {
  if (step_ == 0) {
    raise_exception_response(reply);
    parse_aare(reply);
    step_ = 1;
    return params_.authentication_mechanism() <= 1;
  }
  if (step_ == 1) {
    check_pass4(reply);
    step_ = 2;
    return true;
  }
  throw cosem::DlmsCosemErrorException(4);
}

std::vector<std::uint8_t> DlmsApplicationLayer::build_initiate_request() {
  const std::vector<std::uint8_t> plain =
      cosem::build_initiate_request(kLogicalNames, static_cast<std::uint16_t>(params_.max_receive_pdu_size()));
  report_tx(plain);
  if (!ciphered()) return plain;
  const std::vector<std::uint8_t> content = cipher_apdu(params_, next_invocation_counter(), plain, log_);
  std::vector<std::uint8_t> glo{cosem::kGloInitiateRequestTag, static_cast<std::uint8_t>(content.size())};
  glo.insert(glo.end(), content.begin(), content.end());
  return glo;
}

std::vector<std::uint8_t> DlmsApplicationLayer::build_aarq() {
  const std::uint8_t mechanism = params_.authentication_mechanism();
  cosem::AarqFields fields;
  fields.mechanism = mechanism;
  fields.ciphered = ciphered();
  fields.context_name = cosem::application_context_name(kLogicalNames, ciphered());
  fields.client_system_title = params_.system_title();
  fields.lls_password = params_.lls_password();
  if (mechanism >= 2) {
    if (mechanism > 5) throw cosem::DlmsCosemErrorException(5);
    state_.ctos = make_client_challenge(params_);
    fields.ctos = state_.ctos;
  }
  fields.user_information = build_initiate_request();
  state_.expected_context_name = fields.context_name;
  return cosem::build_aarq(fields);
}

void DlmsApplicationLayer::parse_aare(const std::vector<std::uint8_t>& reply) {
  const cosem::AareFields aare = cosem::parse_aare(reply, state_.expected_context_name);
  state_.server_system_title = aare.server_system_title;
  state_.stoc = aare.stoc;
  // Pass 3 answers the server's challenge: an HLS AARE without one is malformed.
  if (params_.authentication_mechanism() >= 2 && state_.stoc.empty()) throw DlmsException(kMalformedAare);
  if (!aare.has_user_information) return;
  std::vector<std::uint8_t> plain = cosem::initiate_response_from_user_information(aare.user_information, ciphered());
  if (ciphered()) {
    plain = decipher_apdu(params_, state_, plain, log_);
    report_rx(plain);
  }
  const cosem::InitiateResponseFields initiate = cosem::parse_initiate_response(plain, kLogicalNames);
  state_.negotiated_conformance = initiate.conformance;
  state_.server_max_receive_pdu_size = initiate.server_max_receive_pdu_size;
}

std::vector<std::uint8_t> DlmsApplicationLayer::make_pass3_request() {
  const std::vector<std::uint8_t> f = compute_hls_response(
      params_, state_.stoc, [this] { return next_invocation_counter(); }, log_);
  if (f.size() > 0x7F) throw DlmsException(kInternalError);
  std::vector<std::uint8_t> parameter{0x09, static_cast<std::uint8_t>(f.size())};
  parameter.insert(parameter.end(), f.begin(), f.end());
  return make_action_request(current_association_method(), parameter);
}

bool DlmsApplicationLayer::check_pass4(const std::vector<std::uint8_t>& reply) {
  const std::vector<std::uint8_t> r = action_reply_body(reply);
  // Type, invoke id, result, presence flag, data choice, then the return data.
  if (r.size() <= 6) throw DlmsException(kConnectionRejected);
  const std::vector<std::uint8_t> data(r.begin() + 5, r.end());
  if (data.size() < 3 || data[0] != 0x09 || data[1] + 2u != data.size()) throw DlmsException(kConnectionRejected);
  const std::vector<std::uint8_t> answer(data.begin() + 2, data.end());
  if (!verify_server_response(params_, state_, answer, log_)) throw DlmsException(kFailToAuthenticateServer);
  return true;
}

// ---- protection ---------------------------------------------------------

std::vector<std::uint8_t> DlmsApplicationLayer::protect_request(const std::vector<std::uint8_t>& plain,
                                                                std::uint8_t glo_tag) {
  if (!ciphered()) return plain;
  return build_request([&] {
    report_tx(plain);
    return frame_glo_apdu(glo_tag, cipher_apdu(params_, next_invocation_counter(), plain, log_));
  });
}

std::vector<std::uint8_t> DlmsApplicationLayer::unprotect_response(const std::vector<std::uint8_t>& reply,
                                                                   std::uint8_t plain_tag, std::uint8_t glo_tag) {
  if (reply.empty()) throw DlmsException(kInvalidCommandId);
  raise_exception_response(reply);
  std::vector<std::uint8_t> plain;
  if (ciphered() && reply[0] == glo_tag) {
    plain = decipher_apdu(params_, state_, take_axdr_content(reply, 1), log_);
    report_rx(plain);
  } else if (ciphered() && reply[0] == kGeneralGloCipheringTag) {
    // Some meters answer any ciphered request this way, under the same keys
    // and checks; the APDU inside says which service it answers.
    plain = decipher_apdu(params_, state_, general_glo_content(reply, state_.server_system_title), log_);
    report_rx(plain);
  } else if (ciphered() && reply[0] == plain_tag) {
    // The policy asks for protected replies: a plain one is not taken.
    throw DlmsException(kSecurityFail);
  } else {
    plain = reply;
  }
  if (plain.empty() || plain[0] != plain_tag) throw DlmsException(kInvalidCommandId);
  return {plain.begin() + 1, plain.end()};
}

// ---- services -----------------------------------------------------------

void DlmsApplicationLayer::check_data_access_result(std::uint8_t flag, std::uint8_t code) const {
  if (flag == 0) return;
  if (contains(params_.result_codes().data_access_results, code)) {
    throw DlmsException::from_data_access_result(code);
  }
  throw DlmsException(kUnknownAccessResult);
}

// The invoke-id is the low four bits of the invoke-id-and-priority byte that
// follows the response type; the meter echoes the request's.
void DlmsApplicationLayer::check_invoke_id(const std::vector<std::uint8_t>& reply) const {
  if (reply.size() >= 2 && (reply[1] & 0x0F) != (invoke_id() & 0x0F)) throw DlmsReplyOfAnotherRequest();
}

void DlmsApplicationLayer::raise_action_result(std::uint8_t result) const {
  if (contains(params_.result_codes().action_results, result)) throw DlmsException::from_action_result(result);
  throw DlmsException(kUnknownAccessResult);
}

std::vector<std::uint8_t> DlmsApplicationLayer::make_get_request(const CosemAttributeDescriptor& descriptor,
                                                                 const std::vector<std::uint8_t>& selective_access) {
  return build_request([&] {
    const std::vector<std::uint8_t> plain = state_.get_block_number != 0
                                                ? encode_get_request_next(invoke_id(), state_.get_block_number)
                                                : encode_get_request_normal(invoke_id(), descriptor, selective_access);
    check_request_size(plain, kGetActionRequestBytes);
    return protect_request(plain, kGloGetRequestTag);
  });
}

bool DlmsApplicationLayer::read_get_response(CosemAttributeDescriptor& descriptor,
                                             const std::vector<std::uint8_t>& reply) {
  const std::vector<std::uint8_t> r = unprotect_response(reply, kGetResponseTag, kGloGetResponseTag);
  check_invoke_id(r);
  if (r.size() < 4) throw DlmsException(kInvalidGetResponse);
  bool last_block = false;
  std::vector<std::uint8_t> data;
  if (r[0] == 1) {
    check_data_access_result(r[2], r[3]);
    last_block = true;
    data.assign(r.begin() + 3, r.end());
  } else if (r[0] == 2) {
    // Type, invoke id, last-block, block number (4), choice, then raw data or an access result.
    if (r.size() >= 9 && r[7] == 1) check_data_access_result(1, r[8]);
    if (r.size() < 10 || r[7] != 0) throw DlmsException(kInvalidGetResponse);
    const std::uint32_t block_number = read_u32(r, 3);
    // Blocks come in order: a gap or a repeat means data was lost.
    if (block_number != state_.get_block_number + 1) throw DlmsExceptionLostDataBlockInCommunication();
    if (block_number > kMaxGetBlocks) throw DlmsException(kInvalidGetResponse);
    data = take_axdr_content(r, 8);
    last_block = r[2] != 0;
    state_.get_block_number = block_number;
  } else {
    throw DlmsException(kInvalidGetResponse);
  }
  state_.get_last_block = last_block ? 1 : 0;
  descriptor.push_reply_block(data);
  if (!last_block) return false;
  if (data.size() > UINT16_MAX) throw DlmsException(kInvalidGetResponse);
  descriptor.set_response_data(data.data(), static_cast<std::uint16_t>(data.size()));
  state_.reset_blocks();
  return true;
}

std::vector<std::uint8_t> DlmsApplicationLayer::build_set_request(const CosemAttributeDescriptor& descriptor,
                                                                  const std::vector<std::uint8_t>& value) {
  const std::size_t pdu = state_.server_max_receive_pdu_size;
  const std::size_t overhead = (params_.security_level() == 3 ? 37u : 20u) + (pdu > 450 ? 12u : 0u);
  if (value.size() + overhead <= pdu) return encode_set_request_normal(invoke_id(), descriptor, value);
  // A block needs room for its own header: a PDU size that leaves none is refused.
  if (pdu <= overhead + 3) throw DlmsException(kInternalError);
  if (state_.set_block_counter == 1) {
    state_.prepare_set_value(value, static_cast<std::uint16_t>(pdu - overhead - 3));
    return encode_set_request_first_block(invoke_id(), descriptor, state_.set_block(1));
  }
  return encode_set_request_block(invoke_id(), state_.next_set_block_is_last(), state_.set_block_counter,
                                  state_.set_block(state_.set_block_counter));
}

std::vector<std::uint8_t> DlmsApplicationLayer::make_set_request(const CosemAttributeDescriptor& descriptor,
                                                                 const std::vector<std::uint8_t>& value) {
  return build_request([&] {
    const std::vector<std::uint8_t> plain = build_set_request(descriptor, value);
    check_request_size(plain, kSetRequestBytes);
    return protect_request(plain, kGloSetRequestTag);
  });
}

bool DlmsApplicationLayer::read_set_response(const std::vector<std::uint8_t>& reply) {
  const std::vector<std::uint8_t> r = unprotect_response(reply, kSetResponseTag, kGloSetResponseTag);
  check_invoke_id(r);
  if (r.size() < 3) throw DlmsException(kInvalidSetResponse);
  switch (r[0]) {
    case 1:  // type, invoke id, the meter's result
      check_data_access_result(r[2], r[2]);
      return true;
    case 2: {  // block acknowledged: type, invoke id, block number
      if (r.size() < 6 || read_u32(r, 2) != state_.set_block_counter) throw DlmsException(kInvalidSetResponse);
      ++state_.set_block_counter;
      if (!state_.all_set_blocks_sent()) return false;
      state_.reset_blocks();
      return true;
    }
    case 3: {  // last block: type, invoke id, result, block number
      if (r.size() < 7 || read_u32(r, 3) != state_.set_block_counter) throw DlmsException(kInvalidSetResponse);
      ++state_.set_block_counter;
      state_.reset_blocks();
      check_data_access_result(r[2], r[2]);
      return true;
    }
    default:
      throw DlmsException(kInvalidSetResponse);
  }
}

std::vector<std::uint8_t> DlmsApplicationLayer::make_action_request(const CosemAttributeDescriptor& descriptor,
                                                                    const std::vector<std::uint8_t>& parameters) {
  return build_request([&] {
    const std::vector<std::uint8_t> plain = encode_action_request_normal(invoke_id(), descriptor, parameters);
    check_request_size(plain, kGetActionRequestBytes);
    return protect_request(plain, kGloActionRequestTag);
  });
}

std::vector<std::uint8_t> DlmsApplicationLayer::action_reply_body(const std::vector<std::uint8_t>& reply) {
  if (reply.size() < 3) throw DlmsException(kActionOtherReason);
  std::vector<std::uint8_t> r = unprotect_response(reply, kActionResponseTag, kGloActionResponseTag);
  check_invoke_id(r);
  if (r.size() < 3) throw DlmsException(kActionOtherReason);
  if (r[2] != 0) raise_action_result(r[2]);
  return r;
}

bool DlmsApplicationLayer::read_action_response(CosemAttributeDescriptor& descriptor,
                                                const std::vector<std::uint8_t>& reply) {
  const std::vector<std::uint8_t> r = action_reply_body(reply);
  if (r.size() > 6) {
    if (r.size() - 5 > UINT16_MAX) throw DlmsException(kActionOtherReason);
    descriptor.set_response_data(r.data() + 5, static_cast<std::uint16_t>(r.size() - 5));
  }
  return true;
}

}  // namespace sdk::dlms
