#pragma once
// Test doubles of the DLMS client tests: a link layer that replays a script,
// a sleeper that records waits, and a meter that answers the association and
// services, ciphering with OpenSSL (independently of the client's codec).
#include <openssl/evp.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "dlms/client_params.h"
#include "dlms/client_settings.h"
#include "dlms/link_layer/link_layer.h"
#include "dlms/link_layer/waits.h"
#include "phy/phy_exceptions.h"
#include "server/log/logger.h"

namespace dlms_test {

using Bytes = std::vector<std::uint8_t>;

Bytes hex(const std::string& text);

// Logging stays off in the tests: nothing queues lines for a writer that never runs.
struct LogOff {
  LogOff() { tvx::Logger::instance().shutdown(); }
};

class RecordingSleeper : public sdk::dlms::link_layer::Sleeper {
 public:
  void sleep_for(std::chrono::milliseconds duration) override { waits.push_back(duration.count()); }
  std::vector<long long> waits;
};

class ScriptedLink : public sdk::dlms::link_layer::LinkLayer {
 public:
  using Step = std::function<Bytes(const Bytes& last_sent)>;

  explicit ScriptedLink(const sdk::dlms::DlmsClientSettings& settings = sdk::dlms::DlmsClientSettings());

  void connect(int mode) override;
  void disconnect() override;
  Bytes read_information_frame() override;
  void set_logical_address(std::uint16_t) override {}
  int phy_kind() const override { return 0; }
  sdk::dlms::link_layer::PhyHandle& phy() override { return phy_; }
  void prepare_information_frame(const std::uint8_t* data, std::uint16_t length, bool unnumbered) override;
  void send_information_frame() override;

  std::deque<Step> script;  // one step per read
  Step responder;           // answers when the script is empty
  Step associator;          // answers association requests (AARQ) ahead of the script
  std::vector<Bytes> sent;
  std::vector<bool> sent_unnumbered;
  std::vector<std::string> log_lines;
  int connects = 0;
  int disconnects = 0;
  int reads = 0;
  bool fail_disconnect = false;
  RecordingSleeper sleeper_record;

 private:
  sdk::dlms::link_layer::PhyHandle phy_;
  Bytes pending_;
  bool pending_unnumbered_ = false;
};

ScriptedLink::Step reply(Bytes bytes);
template <typename E>
ScriptedLink::Step fail() {
  return [](const Bytes&) -> Bytes { throw E(); };
}
ScriptedLink::Step fail_code(int code, bool hdlc);

// OpenSSL AES-128-GCM, full 16-byte tag appended to the ciphertext.
Bytes openssl_gcm_seal(const Bytes& key, const Bytes& iv, const Bytes& aad, const Bytes& plain);
bool openssl_gcm_open(const Bytes& key, const Bytes& iv, const Bytes& aad, const Bytes& sealed, std::size_t tag_length,
                      Bytes& plain);

// The meter's side of an association and of the services.
class FakeMeter {
 public:
  FakeMeter(std::uint8_t mechanism, std::uint32_t policy);

  Bytes respond(const Bytes& request);
  ScriptedLink::Step step() {
    return [this](const Bytes& request) { return respond(request); };
  }
  // Protects a plain reply as the meter would under its policy.
  Bytes protect(const Bytes& plain);

  std::uint8_t mechanism;
  std::uint32_t policy;
  Bytes ek = hex("000102030405060708090A0B0C0D0E0F");
  Bytes ak = hex("D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF");
  Bytes secret = hex("101112131415161718191A1B1C1D1E1F");
  Bytes lls_password = hex("3030303030303030");
  Bytes title = hex("4D4D4D0000BC614E");
  Bytes stoc = hex("503677524A323146");
  std::uint32_t server_counter = 100;
  std::uint16_t max_receive_pdu = 0x01F4;
  bool reject_pass3 = false;
  bool wrong_pass4 = false;

  std::deque<Bytes> service_replies;  // plain replies to GET, SET, ACTION
  std::vector<Bytes> plain_requests;  // every request, deciphered
  std::vector<std::uint32_t> client_counters;
  Bytes ctos;
  Bytes client_title;

 private:
  Bytes unprotect(const Bytes& request);
  Bytes answer_aarq(const Bytes& aarq);
  Bytes f(const Bytes& challenge);
  Bytes initiate_response();
};

// Client parameters matching the meter's keys.
sdk::dlms::DlmsClientParams make_params(const FakeMeter& meter, sdk::dlms::DlmsDataListenerSlot* slot = nullptr);

}  // namespace dlms_test
