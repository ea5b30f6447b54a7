#pragma once
// The DLMS/COSEM stack's failures as the reply members and codes the DLMS
// families and the generic DLMS service stream back: the HDLC link layer's
// code, the stack's own code (through its reason table), and the classes
// that carry no code (settings checks, image transfer, gateway, profile and
// OBIS failures, the mode E opening).
#include <exception>
#include <optional>

namespace tvx::call {

struct DlmsLayerReason {
  enum class Member { dlms_exception, hdlc_exception, emode_exception };
  Member member;
  int code;
};

// The reason of one of those failures; nothing for any other.
std::optional<DlmsLayerReason> dlms_layer_reason(const std::exception& failure);
// The failure reply's member path: "std.dlms_exception.result" and so on.
const char* dlms_layer_field(DlmsLayerReason::Member member);

}  // namespace tvx::call
