#pragma once
// The client's application layer: the association (AARQ/AARE and the HLS
// passes), the protection of APDUs, and the GET, SET and ACTION APDUs with
// their block transfer. Bytes in, bytes out: the link is the caller's.
#include <cstdint>
#include <vector>

#include "dlms/client/ciphering.h"
#include "dlms/client_params.h"
#include "dlms/cosem/association_state.h"
#include "dlms/dlms_exception.h"
#include "dlms/link_layer/info_log.h"
#include "dlms/link_layer/link_layer.h"
#include "dlms/obis.h"

namespace sdk::dlms {

// A reply whose invoke-id is not the request's: the answer to another
// request. Code 6 (invalid command id) wherever it is not handled itself.
class DlmsReplyOfAnotherRequest : public DlmsException {
 public:
  DlmsReplyOfAnotherRequest() : DlmsException(kInvalidCommandId) {}
};

class DlmsApplicationLayer : public link_layer::AssociationDriver {
 public:
  // Largest plain requests: GET and ACTION, SET.
  static constexpr std::size_t kGetActionRequestBytes = 500;
  static constexpr std::size_t kSetRequestBytes = 2500;
  // Blocks one GET follows: the meter decides when a read ends, so a reply
  // that keeps announcing more is cut off here (DlmsException 30).
  static constexpr std::uint32_t kMaxGetBlocks = 0xFFFF;

  // `params` and `counters` must outlive the layer. `counters` keeps the
  // invocation counter of each key and title across associations, so every
  // client of one process shares one store.
  DlmsApplicationLayer(DlmsClientParams& params, InvocationCounterStore& counters, InfoLog log = {});

  // Refuses, before anything is sent, a security policy or mechanism 5
  // without both keys (DlmsSettingsErrorInvalidAkKey, ...EkKey) and
  // mechanisms 2 to 4 without the HLS secret: none of them runs on zeros.
  void check_credentials() const;

  // Association (driven by the link layer's opening loop).
  void reset_association() override;
  std::vector<std::uint8_t> make_association_request() override;
  bool check_association_response(const std::vector<std::uint8_t>& reply) override;

  // Protection under the security policy.
  std::vector<std::uint8_t> protect_request(const std::vector<std::uint8_t>& plain, std::uint8_t glo_tag);
  // The reply without its tag; raises the exception response's code, 6 for
  // another tag, 29 for a plain or failed reply under a security policy.
  std::vector<std::uint8_t> unprotect_response(const std::vector<std::uint8_t>& reply, std::uint8_t plain_tag,
                                               std::uint8_t glo_tag);

  // Services. Request builders report every failure as DlmsException 0.
  std::vector<std::uint8_t> make_get_request(const CosemAttributeDescriptor& descriptor,
                                             const std::vector<std::uint8_t>& selective_access);
  // True once the attribute's data is complete.
  bool read_get_response(CosemAttributeDescriptor& descriptor, const std::vector<std::uint8_t>& reply);
  std::vector<std::uint8_t> make_set_request(const CosemAttributeDescriptor& descriptor,
                                             const std::vector<std::uint8_t>& value);
  // True once the SET is complete, false when the next block must be sent.
  bool read_set_response(const std::vector<std::uint8_t>& reply);
  std::vector<std::uint8_t> make_action_request(const CosemAttributeDescriptor& descriptor,
                                                const std::vector<std::uint8_t>& parameters);
  bool read_action_response(CosemAttributeDescriptor& descriptor, const std::vector<std::uint8_t>& reply);
  // Raises the meter's data-access result when the flag is not 0.
  void check_data_access_result(std::uint8_t flag, std::uint8_t code) const;

  void reset_blocks() { state_.reset_blocks(); }
  cosem::DlmsAssociationState& state() { return state_; }
  const cosem::DlmsAssociationState& state() const { return state_; }
  std::uint32_t association_step() const { return step_; }
  void set_log_sink(InfoLog::Sink sink) { log_.set_sink(std::move(sink)); }

 private:
  bool ciphered() const { return params_.security_level() != 0; }
  std::uint8_t invoke_id() const;
  std::uint32_t next_invocation_counter();
  std::vector<std::uint8_t> build_aarq();
  std::vector<std::uint8_t> build_initiate_request();
  void parse_aare(const std::vector<std::uint8_t>& reply);
  std::vector<std::uint8_t> make_pass3_request();
  bool check_pass4(const std::vector<std::uint8_t>& reply);
  std::vector<std::uint8_t> action_reply_body(const std::vector<std::uint8_t>& reply);
  void raise_action_result(std::uint8_t result) const;
  // Raises DlmsReplyOfAnotherRequest when the reply (tag removed) does not
  // carry the request's invoke-id.
  void check_invoke_id(const std::vector<std::uint8_t>& reply) const;
  std::vector<std::uint8_t> build_set_request(const CosemAttributeDescriptor& descriptor,
                                              const std::vector<std::uint8_t>& value);
  void report_tx(const std::vector<std::uint8_t>& plain) const;
  void report_rx(const std::vector<std::uint8_t>& plain) const;

  DlmsClientParams& params_;
  cosem::DlmsAssociationState state_;
  std::uint32_t step_ = 0;
  InvocationCounterStore& counters_;
  InfoLog log_;
};

}  // namespace sdk::dlms
