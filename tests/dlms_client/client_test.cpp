#include <gtest/gtest.h>

#include "dlms/client/dlms_client.h"
#include "dlms/dlms_exception.h"
#include "test_support.h"

namespace sdk::dlms {
namespace {

using dlms_test::Bytes;
using dlms_test::fail_code;
using dlms_test::FakeMeter;
using dlms_test::hex;
using dlms_test::reply;
using dlms_test::ScriptedLink;
using link_layer::HdlcException;

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

class CountingListener : public DlmsClientListener {
 public:
  bool on_data(ReplyBlocks& blocks) override {
    sizes.push_back(blocks.size());
    finished_seen.push_back(is_finished());
    return true;
  }
  void restart() override {
    ++restarts;
    DlmsClientListener::restart();
  }
  std::vector<std::size_t> sizes;
  std::vector<bool> finished_seen;
  int restarts = 0;
};

// A connected client over a scripted link, with the meter's association done.
struct Fixture {
  explicit Fixture(std::uint8_t mechanism = 0, std::uint32_t policy = 0)
      : meter(mechanism, policy), params(dlms_test::make_params(meter)), client(&link, params, {}, counters) {
    link.responder = meter.step();
    link.associator = meter.step();
    client.set_sleeper(sleeper);
    client.connect();
    link.sent.clear();
    link.sent_unnumbered.clear();
    link.connects = 0;
    link.reads = 0;
  }
  FakeMeter meter;
  DlmsClientParams params;
  ScriptedLink link;
  InvocationCounterStore counters;
  DlmsClient client;
  dlms_test::RecordingSleeper sleeper;
  CosemAttributeDescriptor descriptor{3, Obis(1, 0, 1, 8, 0, 255), 2};
  CountingListener listener;

  DlmsParser& get() {
    return client.get(
        descriptor, [](DlmsSerializer&) {}, listener);
  }
};

int code_of(const std::function<void()>& call) {
  try {
    call();
  } catch (const DlmsException& e) {
    return e.code();
  } catch (const HdlcException& e) {
    return 1000 + e.code();
  }
  return -1;
}

TEST(Get, SingleBlockReportsOnceBetweenTheFinishedFlags) {
  Fixture f;
  f.meter.service_replies.push_back(hex("C4 01 C1 00 09 02 12 34"));
  DlmsParser& reader = f.get();
  EXPECT_EQ(f.link.sent, (std::vector<Bytes>{hex("C0 01 C1 0003 0100010800FF 02 00")}));
  EXPECT_EQ(f.listener.sizes, (std::vector<std::size_t>{1}));
  EXPECT_EQ(f.listener.finished_seen, (std::vector<bool>{false}));
  EXPECT_TRUE(f.listener.is_finished());
  EXPECT_EQ(reader.read_octet_string(), hex("12 34"));
}

TEST(Get, ThreeBlocksUnderPolicy3) {
  Fixture f(5, 3);
  f.meter.service_replies = {hex("C4 02 C1 00 00000001 00 03 09 04 01"), hex("C4 02 C1 00 00000002 00 02 02 03"),
                             hex("C4 02 C1 FF 00000003 00 01 04")};
  DlmsParser& reader = f.get();
  ASSERT_EQ(f.meter.plain_requests.size(), 5u);  // pass 3 and the three GETs after the AARQ
  EXPECT_EQ(f.meter.plain_requests[2], hex("C0 01 C1 0003 0100010800FF 02 00"));
  EXPECT_EQ(f.meter.plain_requests[3], hex("C0 02 C1 00000001"));
  EXPECT_EQ(f.meter.plain_requests[4], hex("C0 02 C1 00000002"));
  EXPECT_EQ(f.listener.sizes, (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_EQ(reader.read_octet_string(), hex("01 02 03 04"));
  EXPECT_EQ(f.descriptor.response_data(), hex("04"));
}

TEST(Get, BlockGapIsALostBlock) {
  Fixture f;
  f.meter.service_replies = {hex("C4 02 C1 00 00000001 00 01 09"), hex("C4 02 C1 FF 00000003 00 01 04")};
  EXPECT_THROW(f.get(), DlmsExceptionLostDataBlockInCommunication);
}

TEST(Get, BlocksEndAtTheBoundWhateverTheMeterAnnounces) {
  Fixture f;
  DlmsApplicationLayer& layer = f.client.application_layer();
  layer.state().get_block_number = DlmsApplicationLayer::kMaxGetBlocks - 1;
  EXPECT_FALSE(layer.read_get_response(f.descriptor, hex("C4 02 C1 00 0000FFFF 00 01 AA")));
  EXPECT_EQ(code_of([&] { layer.read_get_response(f.descriptor, hex("C4 02 C1 00 00010000 00 01 BB")); }), 30)
      << "a read that never ends is refused";
}

TEST(Get, ReplyErrorsTable) {
  const struct {
    const char* reply;
    int code;
  } cases[] = {
      {"C4 01 C1 01 03", 35},              // read-write denied
      {"C4 01 C1 01 FA", 47},              // other reason
      {"C4 01 C1 01 05", 32},              // not in the list
      {"C4 01 C1", 30},                    // short
      {"C4 07 C1 00 00", 30},              // unknown type
      {"C4 02 C1 00 00000001 01 03", 35},  // a block carrying an access result
      {"D8 01 05", 27},
      {"D8 00 01", 20},
      {"D8 07 07", 22},
      {"D8 01", 6},
      {"C5 01 C1 00", 6},        // another service's reply
      {"CC 05 30 00000001", 6},  // a ciphered reply while the policy is 0
  };
  for (const auto& c : cases) {
    Fixture f;
    f.link.responder = reply(hex(c.reply));
    EXPECT_EQ(code_of([&] { f.get(); }), c.code) << c.reply;
    if (c.code != 6) {
      EXPECT_EQ(f.link.sent.size(), 1u) << c.reply << ": an answer of the meter is final";
      EXPECT_EQ(f.link.reads, 1) << c.reply;
    }
  }
}

TEST(Get, PlainReplyRefusedUnderPolicyButExceptionResponseTaken) {
  Fixture f(1, 3);
  f.link.responder = reply(hex("C4 01 C1 00 09 02 12 34"));
  EXPECT_EQ(code_of([&] { f.get(); }), 29);
  Fixture g(1, 3);
  g.link.responder = reply(hex("D8 01 02"));
  EXPECT_EQ(code_of([&] { g.get(); }), 24);
}

TEST(Get, TamperedAndReplayedCipheredRepliesRefused) {
  Fixture f(1, 3);
  Bytes good = f.meter.protect(hex("C4 01 C1 00 09 02 12 34"));
  Bytes tampered = good;
  tampered[10] ^= 0x40;
  f.link.script = {reply(tampered)};
  EXPECT_EQ(code_of([&] { f.get(); }), 29);
  f.link.script = {reply(good)};
  f.get();
  f.link.script = {reply(good)};
  EXPECT_EQ(code_of([&] { f.get(); }), 29) << "replayed";
}

// A meter may answer a ciphered request with general-glo-ciphering: system
// title, then the ciphered content. It is deciphered under the same checks,
// and the title must be the one the AARE gave.
TEST(Get, GeneralGloRepliesAreTakenUnderTheSameChecks) {
  // DB, title as an octet string, then the content of the meter's glo APDU.
  auto general = [](const Bytes& glo, const Bytes& title) {
    const std::size_t head = glo[1] < 0x80 ? 2 : 2 + (glo[1] & 0x7F);
    Bytes content(glo.begin() + static_cast<long>(head), glo.end());
    Bytes out = concat({{0xDB, static_cast<std::uint8_t>(title.size())}, title});
    if (content.size() >= 0x80) out.push_back(0x81);
    out.push_back(static_cast<std::uint8_t>(content.size()));
    return concat({out, content});
  };
  const Bytes plain = hex("C4 01 C1 00 09 02 12 34");
  {
    Fixture f(1, 3);
    f.link.script = {reply(general(f.meter.protect(plain), f.meter.title))};
    EXPECT_EQ(f.get().read_octet_string(), hex("12 34"));
    Fixture g(1, 3);  // a long value: the content length takes two bytes
    const Bytes long_plain = concat({hex("C4 01 C1 00 09 81 96"), Bytes(150, 0x5A)});
    g.link.script = {reply(general(g.meter.protect(long_plain), g.meter.title))};
    EXPECT_EQ(g.get().read_octet_string(), Bytes(150, 0x5A));
  }
  Fixture set(1, 3);
  set.link.script = {reply(general(set.meter.protect(hex("C5 01 C1 FA")), set.meter.title))};
  EXPECT_EQ(code_of([&] { set.client.set(set.descriptor, [](DlmsSerializer& s) { s.write_unsigned(1); }); }), 47)
      << "the meter's result inside is reported";

  const struct {
    const char* name;
    std::function<Bytes(FakeMeter&)> reply;
    int code;
  } refused[] = {
      {"another system title", [&](FakeMeter& m) { return general(m.protect(plain), hex("4D4D4D0000BC614F")); }, 29},
      {"a title of 7 bytes", [&](FakeMeter& m) { return general(m.protect(plain), hex("4D4D4D0000BC61")); }, 29},
      {"tampered",
       [&](FakeMeter& m) {
         Bytes b = general(m.protect(plain), m.title);
         b[15] ^= 0x01;
         return b;
       },
       29},
      {"content length past the end",
       [&](FakeMeter& m) {
         Bytes b = general(m.protect(plain), m.title);
         b[10] = static_cast<std::uint8_t>(b[10] + 1);
         return b;
       },
       6},
      {"no content",
       [&](FakeMeter& m) {
         return concat({{0xDB, 0x08}, m.title});
       },
       6},
      {"title only in part", [](FakeMeter&) { return hex("DB 08 4D4D"); }, 6},
  };
  for (const auto& c : refused) {
    Fixture f(1, 3);
    f.link.responder = reply(c.reply(f.meter));  // the same reply to every request and re-read
    EXPECT_EQ(code_of([&] { f.get(); }), c.code) << c.name;
  }
  Fixture plain_policy;  // without a policy, a ciphered reply is not this request's answer
  plain_policy.link.responder = reply(hex("DB 08 4D4D4D0000BC614E 05 30 00000001"));
  EXPECT_EQ(code_of([&] { plain_policy.get(); }), 6);
}

TEST(Set, BlockSizesForA600ByteValue) {
  Fixture f;
  f.meter.max_receive_pdu = 256;
  f.client.disconnect();
  f.client.connect();
  f.link.sent.clear();
  Bytes value = hex("09 82 0254");  // octet-string of 596 bytes: 600 in all
  value.resize(600, 0x5A);
  f.meter.service_replies = {hex("C5 02 C1 00000001"), hex("C5 02 C1 00000002"), hex("C5 03 C1 00 00000003")};
  f.client.set(f.descriptor, [&](DlmsSerializer& s) { s.write_octet_string(Bytes(value.begin() + 4, value.end())); });
  ASSERT_EQ(f.link.sent.size(), 3u);
  const Bytes& first = f.link.sent[0];
  EXPECT_EQ(Bytes(first.begin(), first.begin() + 20), hex("C1 02 C1 0003 0100010800FF 02 00 00 00000001 81 E9"));
  EXPECT_EQ(first.size(), 20u + 233u);
  EXPECT_EQ(Bytes(f.link.sent[1].begin(), f.link.sent[1].begin() + 10), hex("C1 03 C1 00 00000002 81 E9"));
  EXPECT_EQ(f.link.sent[1].size(), 10u + 233u);
  EXPECT_EQ(Bytes(f.link.sent[2].begin(), f.link.sent[2].begin() + 10), hex("C1 03 C1 FF 00000003 81 86"));
  EXPECT_EQ(f.link.sent[2].size(), 10u + 134u);
  Bytes joined;
  for (const auto& [frame, head] :
       {std::pair<const Bytes*, std::size_t>{&f.link.sent[0], 20}, {&f.link.sent[1], 10}, {&f.link.sent[2], 10}}) {
    joined.insert(joined.end(), frame->begin() + static_cast<std::ptrdiff_t>(head), frame->end());
  }
  EXPECT_EQ(joined, value);
}

TEST(Set, MeterResultIsReported) {
  const struct {
    const char* reply;
    int code;
  } cases[] = {{"C5 01 C1 00", -1}, {"C5 01 C1 03", 35}, {"C5 01 C1 01", 33},
               {"C5 01", 31},       {"C5 09 C1 00", 31}, {"C5 02 C1 00000007", 31}};
  for (const auto& c : cases) {
    Fixture f;
    f.link.responder = reply(hex(c.reply));
    EXPECT_EQ(code_of([&] { f.client.set(f.descriptor, [](DlmsSerializer& s) { s.write_unsigned(1); }); }), c.code)
        << c.reply;
  }
  Fixture tiny;  // a PDU size that leaves no room for a block is refused before sending
  tiny.client.application_layer().state().server_max_receive_pdu_size = 22;
  tiny.link.sent.clear();
  EXPECT_EQ(
      code_of([&] { tiny.client.set(tiny.descriptor, [](DlmsSerializer& s) { s.write_octet_string(Bytes(10, 0)); }); }),
      0);
  EXPECT_TRUE(tiny.link.sent.empty());
}

// A SET or ACTION may already have acted: whatever ends its cycle, it is
// reported after one request, with no second frame read and no reconnection.
TEST(SetAndAction, AreNeverSentTwice) {
  CosemAttributeDescriptor method(70, Obis(0, 0, 96, 3, 10, 255), 1);
  const struct {
    const char* name;
    ScriptedLink::Step step;
    bool set;
    int code;
  } cases[] = {
      {"SET read-write denied", reply(hex("C5 01 C1 03")), true, 35},
      {"SET last block refused", reply(hex("C5 03 C1 03 00000001")), true, 35},
      {"SET exception response", reply(hex("D8 01 02")), true, 24},
      {"SET answered DM", fail_code(11, true), true, 1011},
      {"SET with a bad LLC", fail_code(6, true), true, 1006},
      {"ACTION read-write denied", reply(hex("C7 01 C1 03")), false, 51},
      {"ACTION exception response", reply(hex("D8 01 01")), false, 23},
      {"ACTION answered DM", fail_code(11, true), false, 1011},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.link.script = {c.step};
    f.link.responder = reply(hex(c.set ? "C5 01 C1 00" : "C7 01 C1 00"));
    EXPECT_EQ(code_of([&] {
                if (c.set) {
                  f.client.set(f.descriptor, [](DlmsSerializer& s) { s.write_unsigned(1); });
                } else {
                  f.client.action(method, [](DlmsSerializer&) {});
                }
              }),
              c.code)
        << c.name;
    EXPECT_EQ(f.link.sent.size(), 1u) << c.name;
    EXPECT_EQ(f.link.connects, 0) << c.name;
    EXPECT_TRUE(f.sleeper.waits.empty()) << c.name;
  }
}

// A SET or ACTION whose reply does not come is not sent again over a link
// where the meter cannot tell a repeat from a new request; a GET is.
TEST(SetAndAction, AreNotRepeatedAfterATimeoutWhereRepeatsAreNotRecognised) {
  CosemAttributeDescriptor method(70, Obis(0, 0, 96, 3, 10, 255), 1);
  for (int service = 0; service < 3; ++service) {
    Fixture f;
    f.link.script = {dlms_test::fail<sdk::phy::PhyExceptionTimeout>()};
    f.link.responder = reply(hex(service == 0 ? "C4 01 C1 00 09 01 AA" : service == 1 ? "C5 01 C1 00" : "C7 01 C1 00"));
    const auto call = [&] {
      if (service == 0) f.get();
      if (service == 1) f.client.set(f.descriptor, [](DlmsSerializer& s) { s.write_unsigned(1); });
      if (service == 2) f.client.action(method, [](DlmsSerializer&) {});
    };
    if (service == 0) {
      EXPECT_NO_THROW(call());
      EXPECT_EQ(f.link.sent.size(), 2u) << "a read is sent again";
    } else {
      EXPECT_THROW(call(), sdk::phy::PhyExceptionTimeout) << service;
      EXPECT_EQ(f.link.sent.size(), 1u) << service;
    }
  }
}

TEST(Action, NormalWithParametersAndReturnData) {
  Fixture f(0, 2);
  CosemAttributeDescriptor method(70, Obis(0, 0, 96, 3, 10, 255), 1);
  f.meter.service_replies = {hex("C7 01 C1 00 01 00 11 05")};
  f.client.action(method, [](DlmsSerializer& s) { s.write_integer(0); });
  EXPECT_EQ(f.meter.plain_requests.back(), hex("C3 01 C1 0046 00006003 0AFF 01 01 0F 00"));
  EXPECT_EQ(method.response_data(), hex("11 05"));

  const struct {
    const char* reply;
    int code;
  } cases[] = {{"C7 01 C1 00", -1}, {"C7 01 C1 F7", 67}, {"C7 01 C1 F8", 32}, {"C7 01", 60}, {"C7", 60}};
  for (const auto& c : cases) {
    Fixture g;
    g.link.responder = reply(hex(c.reply));
    EXPECT_EQ(code_of([&] { g.client.action(method, [](DlmsSerializer&) {}); }), c.code) << c.reply;
  }
}

TEST(Recovery, TableRowsWithRecordedWaits) {
  const Bytes ok = hex("C4 01 C1 00 09 01 AA");
  const struct {
    const char* name;
    int code;
    bool hdlc;
    int failures;
    int raised;  // -1: the GET completes
    std::vector<long long> waits;
    int reconnects;
  } rows[] = {
      {"LLC repeated four times", 6, true, 4, -1, {}, 0},
      {"LLC fifth raised", 6, true, 5, 1006, {}, 0},
      {"DM reconnects", 11, true, 2, -1, {}, 2},
      {"DM bounded", 11, true, 5, 1011, {}, 4},
      {"other HDLC raised", 8, true, 1, 1008, {}, 0},
      {"6 reconnects", 6, false, 1, -1, {1000}, 1},
      {"6 three reconnections", 6, false, 3, -1, {1000, 1000, 1000}, 3},
      {"6 fourth raised", 6, false, 4, 6, {1000, 1000, 1000}, 3},
      // The meter's answers are final: no wait, no repeat, no reconnection.
      {"exception response 24 raised at once", 24, false, 3, 24, {}, 0},
      {"exception response 22 raised at once", 22, false, 3, 22, {}, 0},
      {"read-write denied raised at once", 35, false, 3, 35, {}, 0},
      {"action refusal raised at once", 51, false, 3, 51, {}, 0},
      {"other raised", 29, false, 1, 29, {}, 0},
  };
  for (const auto& row : rows) {
    Fixture f;
    // Each failing cycle: the exchange fails (re-read rules need one more frame, which also fails).
    for (int i = 0; i < row.failures; ++i) {
      f.link.script.push_back(fail_code(row.code, row.hdlc));
    }
    f.link.responder = reply(ok);
    EXPECT_EQ(code_of([&] { f.get(); }), row.raised) << row.name;
    EXPECT_EQ(f.sleeper.waits, row.waits) << row.name;
    EXPECT_EQ(f.link.connects, row.reconnects) << row.name;
  }
}

TEST(Recovery, StaleReplyIsReadAgainWithoutCountingAFailure) {
  Fixture f;
  f.link.script = {reply(hex("C5 01 C1 00")), reply(hex("C4 01 C1 00 09 01 AA"))};
  f.get();
  EXPECT_EQ(f.link.sent.size(), 1u);
  Fixture g;  // RR frame instead of the reply
  g.link.script = {fail_code(10, true), reply(hex("C4 01 C1 00 09 01 AA"))};
  g.get();
  EXPECT_EQ(g.link.sent.size(), 1u);
}

// One call has one recovery budget: good blocks between failures do not
// renew it, so a meter that fails after every good block ends the call.
TEST(Recovery, OneBudgetPerCallWhateverBlocksArriveBetweenFailures) {
  Fixture f;
  const ScriptedLink::Step fail_llc = fail_code(6, true);
  f.link.script = {fail_llc, fail_llc, reply(hex("C4 02 C1 00 00000001 00 01 01")), fail_llc, fail_llc, fail_llc};
  f.link.responder = reply(hex("C4 02 C1 FF 00000002 00 01 02"));
  EXPECT_EQ(code_of([&] { f.get(); }), 1006) << "the fifth failure of the call is raised";

  Fixture g;  // a good first block, then a foreign reply every time: three reconnections, then the error
  for (int i = 0; i < 10; ++i) {
    g.link.script.push_back(reply(hex("C4 02 C1 00 00000001 00 01 01")));
    g.link.script.push_back(fail_code(6, false));
  }
  EXPECT_EQ(code_of([&] { g.get(); }), 6);
  EXPECT_EQ(g.link.connects, 3);
  EXPECT_EQ(g.sleeper.waits, (std::vector<long long>{1000, 1000, 1000}));
}

// Replies that belong to another request are passed over, never taken as
// this one's: another invoke-id, and whatever an earlier request left queued.
TEST(Recovery, RepliesOfOtherRequestsArePassedOver) {
  Fixture f;
  f.descriptor.reply_blocks().push_back(hex("09 01 EE"));
  f.link.script = {reply(hex("C4 01 C2 00 09 01 BB")), reply(hex("C4 01 C1 00 09 01 AA"))};
  EXPECT_EQ(f.get().read_all_hex(false), "0901AA");
  EXPECT_EQ(f.link.sent.size(), 1u) << "the request is not sent again";
  EXPECT_EQ(f.listener.sizes, (std::vector<std::size_t>{1}));

  Fixture g;  // a meter that only ever answers other requests gives up after a bound
  g.link.responder = reply(hex("C4 01 C2 00 09 01 BB"));
  EXPECT_EQ(code_of([&] { g.client.set(g.descriptor, [](DlmsSerializer& s) { s.write_unsigned(1); }); }), 6);
  EXPECT_LT(g.link.sent.size(), 10u);
}

// Cancellation and time-outs keep their own reason: a failing re-read is not
// rewritten into the first failure, and nothing is retried.
TEST(Recovery, CancellationAndTimeoutOfTheRereadKeepTheirReason) {
  Fixture f;
  f.link.script = {reply(hex("C5 01 C1 00")), dlms_test::fail<sdk::phy::PhyExceptionCancelled>()};
  EXPECT_THROW(f.get(), sdk::phy::PhyExceptionCancelled);
  EXPECT_EQ(f.link.connects, 0);
  EXPECT_TRUE(f.sleeper.waits.empty());
  Fixture g;
  g.link.script = {fail_code(10, true), dlms_test::fail<sdk::phy::PhyExceptionTimeout>()};
  EXPECT_THROW(g.get(), sdk::phy::PhyExceptionTimeout);
  EXPECT_EQ(g.link.connects, 0);
}

// The call's cancellation wakes the waits between attempts.
TEST(Recovery, CancellationEndsTheWaitBetweenAttempts) {
  class CancelAfter : public sdk::phy::PhyCallbacks {
   public:
    bool check_cancelled() override {
      if (++asked > 3) throw sdk::phy::PhyExceptionCancelled();
      return false;
    }
    int asked = 0;
  };
  Fixture f;
  auto callbacks = std::make_shared<CancelAfter>();
  link_layer::CancellableSleeper cancellable(callbacks, f.sleeper);
  f.client.set_sleeper(cancellable);
  f.link.script = {fail_code(6, false)};  // a foreign reply: 1 s wait, then a new association
  EXPECT_THROW(f.get(), sdk::phy::PhyExceptionCancelled);
  long long slept = 0;
  for (long long wait : f.sleeper.waits) slept += wait;
  EXPECT_LE(slept, 100) << "the 1 s wait ended with the cancellation";
  EXPECT_EQ(f.link.sent.size(), 1u);
}

TEST(Recovery, ReconnectInTheMiddleOfAGetRestartsTheRead) {
  Fixture f;
  f.link.script = {reply(hex("C4 02 C1 00 00000001 00 01 01")), fail_code(11, true)};
  f.meter.service_replies = {hex("C4 02 C1 00 00000001 00 01 0A"), hex("C4 02 C1 FF 00000002 00 01 0B")};
  f.link.responder = f.meter.step();
  DlmsParser& reader = f.get();
  EXPECT_EQ(f.listener.restarts, 1);
  EXPECT_EQ(f.descriptor.reply_blocks().size(), 2u);
  EXPECT_EQ(reader.read_raw_u8(), 0x0A) << "no block of the aborted read is kept";
  EXPECT_EQ(f.meter.plain_requests.back(), hex("C0 02 C1 00000001"));
}

TEST(Client, EmptyWriterSendsNothingAndDisconnectNeverRaises) {
  Fixture f;
  EXPECT_THROW(f.client.get(f.descriptor, DlmsWriter(), f.listener), std::bad_function_call);
  EXPECT_TRUE(f.link.sent.empty());
  f.link.fail_disconnect = true;
  EXPECT_NO_THROW(f.client.disconnect());
  EXPECT_FALSE(f.client.connected());
}

TEST(Client, UnnumberedFlagReachesTheLink) {
  Fixture f;
  f.meter.service_replies.push_back(hex("C4 01 C1 00 09 01 AA"));
  f.client.set_unnumbered_frames(true);
  f.get();
  EXPECT_EQ(f.link.sent_unnumbered, (std::vector<bool>{true}));
}

// Keys and the HLS secret are never taken as zeros: a policy or mechanism
// that needs them and finds none is refused before the link is touched.
TEST(Client, MissingKeysOrSecretAreRefusedBeforeAnythingIsSent) {
  enum Refusal { kNone, kAk, kEk, kSecret };
  const struct {
    std::uint32_t policy;
    std::uint8_t mechanism;
    bool ak, ek, secret;
    Refusal refusal;
  } rows[] = {
      {1, 0, false, true, false, kAk},      {3, 1, true, false, false, kEk},   {2, 0, true, true, false, kNone},
      {0, 5, false, false, false, kAk},     {0, 5, true, true, false, kNone},  {0, 2, true, true, false, kSecret},
      {0, 3, false, false, false, kSecret}, {0, 4, false, false, true, kNone}, {0, 1, false, false, false, kNone},
  };
  for (const auto& row : rows) {
    DlmsClientSettings settings;
    settings.set_security_level(row.policy);
    settings.set_authentication_mechanism(row.mechanism);
    if (row.ak) settings.set_ak("D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF");
    if (row.ek) settings.set_ek("000102030405060708090A0B0C0D0E0F");
    if (row.secret) settings.set_hls_secret(common::SecretText("00112233445566778899AABBCCDDEEFF"));
    DlmsDataListenerSlot slot = std::make_shared<DlmsDataListenerEmpty>();
    DlmsClientParams params(settings, &slot);
    ScriptedLink link;
    InvocationCounterStore counters;
    DlmsClient client(&link, params, DlmsClientSettings(), counters);
    Refusal refused = kNone;
    try {
      client.application_layer().check_credentials();
    } catch (const DlmsSettingsErrorInvalidAkKey&) {
      refused = kAk;
    } catch (const DlmsSettingsErrorInvalidEkKey&) {
      refused = kEk;
    } catch (const DlmsSettingsErrorInvalidHlsSecret&) {
      refused = kSecret;
    }
    EXPECT_EQ(refused, row.refusal) << "policy " << row.policy << " mechanism " << int{row.mechanism};
  }
  // The refusal comes before the link is opened.
  DlmsClientSettings hls;
  hls.set_authentication_mechanism(3);
  DlmsDataListenerSlot slot = std::make_shared<DlmsDataListenerEmpty>();
  DlmsClientParams params(hls, &slot);
  ScriptedLink link;
  InvocationCounterStore counters;
  DlmsClient client(&link, params, DlmsClientSettings(), counters);
  EXPECT_THROW(client.connect(), DlmsSettingsErrorInvalidHlsSecret);
  EXPECT_EQ(link.connects, 0);
  EXPECT_TRUE(link.sent.empty());
  EXPECT_THROW(hls.set_hls_secret(common::SecretText("0011")), DlmsSettingsErrorInvalidHlsSecret);
}

}  // namespace
}  // namespace sdk::dlms
