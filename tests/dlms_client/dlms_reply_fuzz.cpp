// libFuzzer target: AARE and xDLMS reply decoding. The first byte picks the
// decoder, the mechanism and the policy; the rest is the reply. Only the
// stack's own typed failures are expected: anything else is a finding.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dlms/client/application_layer.h"
#include "dlms/cosem/cosem_error.h"
#include "dlms/dlms_exception.h"
#include "server/log/logger.h"

namespace {

sdk::dlms::DlmsClientParams make_params(std::uint8_t mechanism, std::uint32_t policy) {
  sdk::dlms::DlmsClientSettings settings;
  settings.set_authentication_mechanism(mechanism);
  settings.set_security_level(policy);
  sdk::dlms::DlmsClientParams params(settings, nullptr);
  const std::uint8_t key[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  params.set_ak(key, 16);
  params.set_ek(key, 16);
  return params;
}

void decode(sdk::dlms::DlmsApplicationLayer& layer, std::uint8_t target, const std::vector<std::uint8_t>& reply) {
  sdk::dlms::CosemAttributeDescriptor descriptor(1, sdk::dlms::Obis(0, 0, 1, 0, 0, 255), 2);
  switch (target) {
    case 0:
      layer.make_association_request();
      if (!layer.check_association_response(reply)) layer.check_association_response(reply);
      break;
    case 1:
      while (!layer.read_get_response(descriptor, reply)) {
      }
      break;
    case 2:
      layer.state().prepare_set_value(std::vector<std::uint8_t>(300, 0), 100);
      layer.read_set_response(reply);
      break;
    default:
      layer.read_action_response(descriptor, reply);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool log_off = (tvx::Logger::instance().shutdown(), true);
  (void)log_off;
  if (size < 1) return 0;
  const std::uint8_t selector = data[0];
  sdk::dlms::DlmsClientParams params =
      make_params(static_cast<std::uint8_t>((selector >> 2) % 6), static_cast<std::uint32_t>(selector & 3));
  sdk::dlms::InvocationCounterStore counters;
  sdk::dlms::DlmsApplicationLayer layer(params, counters);
  layer.state().server_system_title.assign(8, 0x4D);
  const std::vector<std::uint8_t> reply(data + 1, data + size);
  try {
    decode(layer, static_cast<std::uint8_t>(selector >> 5) & 3, reply);
  } catch (const sdk::dlms::DlmsException&) {
  } catch (const sdk::dlms::cosem::DlmsCosemErrorException&) {
  } catch (const sdk::dlms::FixedTextException&) {
  }
  return 0;
}
