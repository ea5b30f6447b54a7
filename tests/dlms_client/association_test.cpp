#include <gtest/gtest.h>

#include "dlms/client/dlms_client.h"
#include "dlms/cosem/acse.h"
#include "dlms/dlms_exception.h"
#include "test_support.h"

namespace sdk::dlms {
namespace {

using dlms_test::Bytes;
using dlms_test::FakeMeter;
using dlms_test::hex;
using dlms_test::ScriptedLink;

int dlms_code(const std::function<void()>& call) {
  try {
    call();
  } catch (const DlmsException& e) {
    return e.code();
  }
  return -1;
}

const cosem::ContextName kLn = cosem::application_context_name(0, false);

Bytes aare(const std::string& after_context, std::uint8_t context_last = 0x01) {
  Bytes body = hex("A1 09 06 07 60 85 74 05 08 01");
  body.push_back(context_last);
  const Bytes rest = hex(after_context);
  body.insert(body.end(), rest.begin(), rest.end());
  Bytes out(2 + body.size());
  out[0] = 0x61;
  out[1] = static_cast<std::uint8_t>(body.size());
  std::copy(body.begin(), body.end(), out.begin() + 2);
  return out;
}

const std::string kAccepted = "A2 03 02 01 00 A3 05 A1 03 02 01 00";
const std::string kInitiate = "BE 10 04 0E 08 00 06 5F 1F 04 00 00 18 1D 01 00 00 07";

TEST(Aarq, MechanismZeroMatchesReferenceBytes) {
  FakeMeter meter(0, 0);
  DlmsClientParams params = dlms_test::make_params(meter);
  InvocationCounterStore counters;
  DlmsApplicationLayer layer(params, counters);
  layer.reset_association();
  EXPECT_EQ(layer.make_association_request(),
            hex("60 21 80 02 07 80 A1 09 06 07 60 85 74 05 08 01 01 BE 10 04 0E 01 00 00 00 06 5F 1F 04 00 00 18 1D "
                "FF FF"));
}

TEST(Aarq, LlsCarriesPasswordAndHlsGmacCarriesTitleWithoutPolicy) {
  FakeMeter lls(1, 0);
  DlmsClientParams lls_params = dlms_test::make_params(lls);
  InvocationCounterStore counters;
  DlmsApplicationLayer lls_layer(lls_params, counters);
  const Bytes aarq = lls_layer.make_association_request();
  const Bytes expected_tail = hex("8A 02 07 80 8B 07 60 85 74 05 08 02 01 AC 0A 80 08 3030303030303030");
  EXPECT_EQ(aarq[2], 0xA1) << "no protocol-version element";
  EXPECT_NE(std::search(aarq.begin(), aarq.end(), expected_tail.begin(), expected_tail.end()), aarq.end());

  FakeMeter gmac(5, 0);
  DlmsClientParams gmac_params = dlms_test::make_params(gmac);
  DlmsApplicationLayer gmac_layer(gmac_params, counters);
  const Bytes with_title = gmac_layer.make_association_request();
  const Bytes title = hex("A6 0A 04 08 4D4D4D0000000001");
  EXPECT_NE(std::search(with_title.begin(), with_title.end(), title.begin(), title.end()), with_title.end());
  gmac_params.set_authentication_mechanism(5);
}

TEST(Aare, ResultsDiagnosticsAndMalformedForms) {
  struct Case {
    const char* name;
    Bytes reply;
    int code;  // -1: accepted
  };
  const Case cases[] = {
      {"accepted", aare(kAccepted + " " + kInitiate), -1},
      {"unlisted tags skipped", aare(kAccepted + " 88 02 07 80 89 07 60 85 74 05 08 02 00 9F 01 00 " + kInitiate), -1},
      {"rejected, auth failure", aare("A2 03 02 01 01 A3 05 A1 03 02 01 0D"), 17},
      {"rejected, no reason", aare("A2 03 02 01 02 A3 05 A1 03 02 01 01"), 13},
      {"rejected, context", aare("A2 03 02 01 01 A3 05 A1 03 02 01 02"), 14},
      {"rejected, mechanism", aare("A2 03 02 01 01 A3 05 A1 03 02 01 0B"), 15},
      {"rejected, mechanism required", aare("A2 03 02 01 01 A3 05 A1 03 02 01 0C"), 16},
      {"rejected, diagnostic 0", aare("A2 03 02 01 01 A3 05 A1 03 02 01 00"), 12},
      {"accepted, provider diagnostic", aare("A2 03 02 01 00 A3 05 A2 03 02 01 00 " + kInitiate), -1},
      {"rejected permanently by the provider", aare("A2 03 02 01 01 A3 05 A2 03 02 01 02"), 10},
      {"rejected transiently by the provider", aare("A2 03 02 01 02 A3 05 A2 03 02 01 01"), 11},
      {"diagnostic of neither source", aare("A2 03 02 01 01 A3 05 A3 03 02 01 01"), 8},
      {"exception response in place of the AARE", hex("D8 01 06"), 28},
      {"short exception response", hex("D8 01"), 6},
      {"result 3", aare("A2 03 02 01 03 A3 05 A1 03 02 01 00"), 8},
      {"other context", aare(kAccepted, 0x03), 9},
      {"element past end", aare(kAccepted + " AA 0A 80 08 01"), 8},
      {"AP title of 9 bytes", aare(kAccepted + " A4 0B 04 09 010203040506070809"), 8},
      {"AP title of 7 bytes", aare(kAccepted + " A4 09 04 07 01020304050607"), 8},
      {"wrong VAA name", aare(kAccepted + " BE 10 04 0E 08 00 06 5F 1F 04 00 00 18 1D 01 00 FA 00"), 8},
      {"short user information", aare(kAccepted + " BE 04 04 02 08 00"), 8},
      {"bad total length", hex("61 30 A1"), 8},
      {"too short", hex("61 01"), 8},
  };
  FakeMeter meter(0, 0);
  DlmsClientParams params = dlms_test::make_params(meter);
  for (const auto& c : cases) {
    InvocationCounterStore counters;
    DlmsApplicationLayer layer(params, counters);
    layer.make_association_request();
    if (c.code < 0) {
      EXPECT_TRUE(layer.check_association_response(c.reply)) << c.name;
      EXPECT_EQ(layer.state().server_max_receive_pdu_size, 0x0100) << c.name;
    } else {
      EXPECT_EQ(dlms_code([&] { layer.check_association_response(c.reply); }), c.code) << c.name;
    }
  }
  InvocationCounterStore counters;
  DlmsApplicationLayer layer(params, counters);
  layer.make_association_request();
  EXPECT_TRUE(layer.check_association_response(aare(kAccepted)));
  EXPECT_EQ(layer.state().server_max_receive_pdu_size, 255) << "no user information";
}

// Every mechanism under every policy, against a meter that ciphers with OpenSSL.
class AssociationMatrix : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(AssociationMatrix, ConnectsAndCountsInvocationsOnce) {
  const auto mechanism = static_cast<std::uint8_t>(std::get<0>(GetParam()));
  const auto policy = static_cast<std::uint32_t>(std::get<1>(GetParam()));
  FakeMeter meter(mechanism, policy);
  DlmsClientParams params = dlms_test::make_params(meter);
  ScriptedLink link;
  link.responder = meter.step();
  InvocationCounterStore counters;
  DlmsClient client(&link, params, DlmsClientSettings(), counters);
  client.connect();
  EXPECT_TRUE(client.connected());
  const bool hls = mechanism >= 2;
  EXPECT_EQ(client.application_layer().association_step(), hls ? 2u : 1u);
  EXPECT_EQ(link.sent.size(), hls ? 2u : 1u);
  EXPECT_EQ(client.application_layer().state().server_max_receive_pdu_size, 0x01F4);
  if (hls) {
    EXPECT_EQ(client.application_layer().state().ctos, meter.ctos);
  }

  // A GET after the association: the counters on the wire never repeat.
  meter.service_replies.push_back(hex("C4 01 C1 00 09 02 12 34"));
  CosemAttributeDescriptor descriptor(1, Obis(0, 0, 96, 1, 0, 255), 2);
  DlmsClientListenerEmpty listener;
  client.get(
      descriptor, [](DlmsSerializer&) {}, listener);
  EXPECT_EQ(descriptor.response_data(), hex("09 02 12 34"));

  std::vector<std::uint32_t> expected;
  if (policy != 0) expected.push_back(1);                              // InitiateRequest
  if (policy != 0 && hls) expected.push_back(mechanism == 5 ? 3 : 2);  // pass-3 ACTION
  if (policy != 0) expected.push_back(expected.back() + 1);            // GET
  EXPECT_EQ(meter.client_counters, expected);

  // A new association on the same key continues the count.
  client.disconnect();
  client.connect();
  if (policy != 0) {
    EXPECT_GT(meter.client_counters.back(), expected.back());
  }
}

INSTANTIATE_TEST_SUITE_P(AllMechanismsAndPolicies, AssociationMatrix,
                         ::testing::Combine(::testing::Range(0, 6), ::testing::Range(0, 4)));

TEST(Association, ServerThatFailsPass4IsRefused) {
  FakeMeter meter(5, 3);
  meter.wrong_pass4 = true;
  DlmsClientParams params = dlms_test::make_params(meter);
  ScriptedLink link;
  link.responder = meter.step();
  InvocationCounterStore counters;
  DlmsClient client(&link, params, DlmsClientSettings(), counters);
  EXPECT_EQ(dlms_code([&] { client.connect(); }), 18);
  EXPECT_FALSE(client.connected());

  FakeMeter refusing(2, 0);
  refusing.reject_pass3 = true;
  DlmsClientParams refusing_params = dlms_test::make_params(refusing);
  ScriptedLink refusing_link;
  refusing_link.responder = refusing.step();
  DlmsClient refused(&refusing_link, refusing_params, DlmsClientSettings(), counters);
  // 51 (read-write denied) is the meter's answer: passed on after one pass 3.
  EXPECT_EQ(dlms_code([&] { refused.connect(); }), 51);
  EXPECT_EQ(refusing_link.connects, 1);
  EXPECT_EQ(refusing_link.sent.size(), 2u);
  EXPECT_TRUE(refusing_link.sleeper_record.waits.empty());
}

TEST(Association, PlainInitiateResponseRefusedUnderPolicy) {
  FakeMeter meter(1, 3);
  DlmsClientParams params = dlms_test::make_params(meter);
  InvocationCounterStore counters;
  DlmsApplicationLayer layer(params, counters);
  layer.make_association_request();
  EXPECT_EQ(dlms_code([&] {
              layer.check_association_response(aare(kAccepted + " A4 0A 04 08 4D4D4D0000BC614E " + kInitiate, 0x03));
            }),
            8);
}

}  // namespace
}  // namespace sdk::dlms
