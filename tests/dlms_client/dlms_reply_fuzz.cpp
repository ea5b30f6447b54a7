// libFuzzer target: AARE and xDLMS reply decoding. The first byte picks the
// decoder, the mechanism and the policy; the rest is the reply. With its top
// bit set, the rest is what the meter sends over HDLC instead: frames, each
// possibly a segment, gathered by the link layer, and the APDU they carry is
// decoded. Only the stack's own typed failures are expected: anything else
// is a finding.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "codec/crc.h"
#include "dlms/client/application_layer.h"
#include "dlms/client/authentication.h"
#include "dlms/cosem/cosem_error.h"
#include "dlms/dlms_exception.h"
#include "dlms/hdlc/gateway_header.h"
#include "dlms/hdlc/hdlc_frame.h"
#include "dlms/hdlc/hdlc_link_layer.h"
#include "dlms/link_layer/hdlc_exception.h"
#include "phy/phy_exceptions.h"
#include "server/log/logger.h"

namespace {

// Each read takes the next chunk; writes (the request, the RRs) vanish.
class FuzzPhy : public sdk::phy::Phy {
 public:
  explicit FuzzPhy(std::deque<std::vector<std::uint8_t>> chunks)
      : sdk::phy::Phy(sdk::phy::PHY_KIND_TCP, "fuzz"), chunks_(std::move(chunks)) {}
  std::uint32_t write(const std::uint8_t*, std::uint32_t length) override { return length; }
  std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override {
    if (chunks_.empty()) throw sdk::phy::PhyExceptionTimeout();
    std::vector<std::uint8_t>& chunk = chunks_.front();
    const std::uint32_t n = std::min<std::uint32_t>(count, static_cast<std::uint32_t>(chunk.size()));
    std::copy(chunk.begin(), chunk.begin() + n, buffer);
    chunk.erase(chunk.begin(), chunk.begin() + n);
    if (chunk.empty()) chunks_.pop_front();
    return n;
  }
  void configure(const sdk::phy::PhySerialConfig&) override {}

 private:
  std::deque<std::vector<std::uint8_t>> chunks_;
};

// Every look at the clock moves it a second on: time-outs end at once.
class SteppingClock : public sdk::dlms::link_layer::Clock {
 public:
  std::chrono::steady_clock::time_point now() override { return now_ += std::chrono::seconds(1); }

 private:
  std::chrono::steady_clock::time_point now_{};
};

class NoSleep : public sdk::dlms::link_layer::Sleeper {
 public:
  void sleep_for(std::chrono::milliseconds) override {}
};

void put_crc(std::vector<std::uint8_t>& out, std::size_t from) {
  const std::uint16_t crc = sdk::codec::crc16_x25(out.data() + from, out.size() - from);
  out.push_back(static_cast<std::uint8_t>(crc & 0xFF));
  out.push_back(static_cast<std::uint8_t>(crc >> 8));
}

// The input as frames from server 03 to client 03: each piece is a head
// byte (bit 0: segmented; bit 1: the bytes go on the line unframed), a
// control byte, a length byte and the information field. The harness adds
// flags, HCS and FCS so that inputs reach the gathering, not the checksums.
std::deque<std::vector<std::uint8_t>> frames_of(const std::uint8_t* data, std::size_t size) {
  std::deque<std::vector<std::uint8_t>> chunks;
  std::size_t pos = 0;
  while (size - pos >= 3) {
    const std::uint8_t head = data[pos];
    const std::uint8_t control = data[pos + 1];
    const std::size_t length = std::min<std::size_t>(data[pos + 2], size - pos - 3);
    const std::uint8_t* info = data + pos + 3;
    pos += 3 + length;
    if (head & 0x02) {
      chunks.emplace_back(info, info + length);
      continue;
    }
    const std::size_t frame_length = 7 + (length != 0 ? length + 2 : 0);
    std::vector<std::uint8_t> frame{0x7E,
                                    static_cast<std::uint8_t>(0xA0 | ((head & 0x01) ? 0x08 : 0) | (frame_length >> 8)),
                                    static_cast<std::uint8_t>(frame_length & 0xFF),
                                    0x03,
                                    0x03,
                                    control};
    if (length != 0) {
      put_crc(frame, 1);
      frame.insert(frame.end(), info, info + length);
    }
    put_crc(frame, 1);
    frame.push_back(0x7E);
    chunks.push_back(std::move(frame));
  }
  return chunks;
}

// The APDU the meter's frames carry, as the HDLC link layer gathers it.
std::vector<std::uint8_t> gathered_over_hdlc(const std::uint8_t* data, std::size_t size) {
  sdk::dlms::link_layer::PhyHandle phy = std::make_unique<FuzzPhy>(frames_of(data, size));
  sdk::dlms::HdlcParameters parameters;
  sdk::dlms::link_layer::HdlcLinkLayer link(phy, parameters, sdk::dlms::DlmsClientSettings());
  SteppingClock clock;
  NoSleep no_sleep;
  link.set_clock(clock);
  link.set_sleeper(no_sleep);
  const std::uint8_t request[] = {0xC0, 0x01, 0xC1, 0x00, 0x08, 0x00, 0x00, 0x01, 0x00, 0x00, 0xFF, 0x02, 0x00};
  return link.exchange(request, sizeof request, false);
}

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

// HLS pass 4: the meter's answer to the client's challenge, checked under
// every mechanism that has one.
void verify_pass4(sdk::dlms::DlmsClientParams& params, sdk::dlms::DlmsApplicationLayer& layer,
                  const std::vector<std::uint8_t>& answer) {
  const std::uint8_t secret[16] = {0xA0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  params.set_challenge(secret, 16);
  layer.state().ctos.assign(16, 0x5A);
  sdk::dlms::InfoLog log;
  sdk::dlms::verify_server_response(params, layer.state(), answer, log);
}

void verify_pass4_quietly(sdk::dlms::DlmsClientParams& params, sdk::dlms::DlmsApplicationLayer& layer,
                          const std::vector<std::uint8_t>& answer) {
  try {
    verify_pass4(params, layer, answer);
  } catch (const sdk::dlms::DlmsException&) {
  } catch (const sdk::dlms::cosem::DlmsCosemErrorException&) {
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
  try {
    const std::vector<std::uint8_t> reply =
        (selector & 0x80) ? gathered_over_hdlc(data + 1, size - 1) : std::vector<std::uint8_t>(data + 1, data + size);
    const auto target = static_cast<std::uint8_t>(selector >> 5) & 3;
    // An association under HLS: the same bytes also stand for the meter's pass-4 answer.
    if (target == 0 && params.authentication_mechanism() >= 2) verify_pass4_quietly(params, layer, reply);
    decode(layer, target, reply);
  } catch (const sdk::dlms::DlmsException&) {
  } catch (const sdk::dlms::cosem::DlmsCosemErrorException&) {
  } catch (const sdk::dlms::FixedTextException&) {
  } catch (const sdk::dlms::link_layer::HdlcException&) {
  } catch (const sdk::dlms::DlmsGatewayErrorResponseIsNotFromGatewayMeter&) {
  } catch (const sdk::phy::PhyExceptionTimeout&) {
  }
  return 0;
}
