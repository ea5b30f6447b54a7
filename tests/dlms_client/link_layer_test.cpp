#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "dlms/dlms_exception.h"
#include "dlms/link_layer/hdlc_exception.h"
#include "dlms/link_layer/link_layer_factory.h"
#include "test_support.h"

namespace sdk::dlms::link_layer {
namespace {

using dlms_test::Bytes;
using dlms_test::fail;
using dlms_test::fail_code;
using dlms_test::hex;
using dlms_test::reply;
using dlms_test::ScriptedLink;

DlmsClientSettings with_retries(std::uint8_t retries) {
  DlmsClientSettings settings;
  settings.set_number_of_retries(retries);
  return settings;
}

long count_lines(const ScriptedLink& link, const std::string& prefix) {
  return std::count_if(link.log_lines.begin(), link.log_lines.end(),
                       [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

TEST(Exchange, RetryBoundsOnASilentDevice) {
  const struct {
    std::uint8_t retries;
    int attempts;
    bool max_line;
  } rows[] = {{0, 4, true}, {1, 2, true}, {3, 4, true}, {29, 30, true}, {200, 30, false}};
  for (const auto& row : rows) {
    ScriptedLink link(with_retries(row.retries));
    const Bytes apdu = hex("C0 01 C1");
    EXPECT_THROW(link.exchange(apdu.data(), 3, false), sdk::phy::PhyExceptionTimeout);
    EXPECT_EQ(static_cast<int>(link.sent.size()), row.attempts) << int{row.retries};
    EXPECT_EQ(count_lines(link, "Writing information frame, attempt"), row.attempts);
    EXPECT_EQ(count_lines(link, "Timeout while reading information frame, attempt"), row.attempts);
    EXPECT_EQ(count_lines(link, "Maximum number of retries reached"), row.max_line ? 1 : 0) << int{row.retries};
    EXPECT_TRUE(link.sleeper_record.waits.empty());
    EXPECT_TRUE(std::all_of(link.sent.begin(), link.sent.end(), [&](const Bytes& b) { return b == apdu; }));
  }
  ScriptedLink one(with_retries(1));
  EXPECT_THROW(one.exchange(nullptr, 0, false), sdk::phy::PhyExceptionTimeout);
  EXPECT_EQ(one.log_lines,
            (std::vector<std::string>{"Writing information frame, attempt 1", "Reading information frame, attempt 1",
                                      "Timeout while reading information frame, attempt 1",
                                      "Writing information frame, attempt 2", "Reading information frame, attempt 2",
                                      "Timeout while reading information frame, attempt 2",
                                      "Maximum number of retries reached, throwing exception"}));
}

TEST(Exchange, TransportFailuresWaitASecondAndStopAt30Attempts) {
  ScriptedLink link(with_retries(3));
  for (int i = 0; i < 40; ++i) link.script.push_back(fail<sdk::phy::PhyExceptionOpenError>());
  EXPECT_THROW(link.exchange(nullptr, 0, false), sdk::phy::PhyExceptionOpenError);
  EXPECT_EQ(link.sent.size(), 30u);
  EXPECT_EQ(link.sleeper_record.waits, std::vector<long long>(29, 1000));

  ScriptedLink closed;
  closed.script = {fail<sdk::phy::PhyTcpExceptionSocketIsClosed>(), fail<sdk::phy::PhyExceptionTimeout>(),
                   reply(hex("C4"))};
  EXPECT_EQ(closed.exchange(nullptr, 0, true), hex("C4"));
  EXPECT_EQ(closed.sleeper_record.waits, (std::vector<long long>{1000}));
  EXPECT_EQ(closed.sent_unnumbered, (std::vector<bool>{true, true, true}));

  ScriptedLink hdlc;
  hdlc.script = {fail_code(8, true)};
  EXPECT_THROW(hdlc.exchange(nullptr, 0, false), HdlcException);
  EXPECT_EQ(hdlc.sent.size(), 1u) << "other failures end the exchange at once";
}

// An association driver that replays its check results.
class ScriptedAssociation : public AssociationDriver {
 public:
  void reset_association() override { ++resets; }
  std::vector<std::uint8_t> make_association_request() override { return {0x60}; }
  bool check_association_response(const std::vector<std::uint8_t>& reply_bytes) override {
    checked.push_back(reply_bytes);
    if (reply_bytes.size() == 2 && reply_bytes[0] == 0xEE) throw DlmsException(reply_bytes[1]);
    return true;
  }
  int resets = 0;
  std::vector<Bytes> checked;
};

Bytes failing_with(int code) { return {0xEE, static_cast<std::uint8_t>(code)}; }

int open_code(ScriptedLink& link, ScriptedAssociation& association) {
  try {
    link.open(association);
  } catch (const DlmsException& e) {
    return e.code();
  }
  return -1;
}

TEST(Opening, RecoveryRows) {
  {  // 6 with a good second frame: proceeds without reconnecting.
    ScriptedLink link;
    ScriptedAssociation association;
    link.script = {reply(failing_with(6)), reply(hex("61"))};
    EXPECT_EQ(open_code(link, association), -1);
    EXPECT_EQ(link.connects, 1);
    EXPECT_EQ(link.sent.size(), 1u);
  }
  {  // five code 8 in a row: four reconnections with 3 s waits, the fifth passed on.
    ScriptedLink link;
    ScriptedAssociation association;
    link.responder = reply(failing_with(8));
    EXPECT_EQ(open_code(link, association), 8);
    EXPECT_EQ(link.connects, 5);
    EXPECT_EQ(link.disconnects, 4);
    EXPECT_EQ(association.resets, 5);
    EXPECT_EQ(link.sleeper_record.waits, std::vector<long long>(4, 3000));
  }
  // The meter's answers end the opening after one request: rejections by
  // user (17) or provider (10, 11), exception responses (22, 24, 28), a
  // refused pass 3 (51). No wait, no second frame, no reconnection.
  for (int code : {10, 11, 17, 22, 24, 28, 51}) {
    ScriptedLink link;
    ScriptedAssociation association;
    link.script = {reply(failing_with(code)), reply(hex("61"))};
    EXPECT_EQ(open_code(link, association), code);
    EXPECT_EQ(link.sent.size(), 1u) << code;
    EXPECT_EQ(link.reads, 1) << code;
    EXPECT_EQ(link.connects, 1) << code;
    EXPECT_TRUE(link.sleeper_record.waits.empty()) << code;
  }
  {  // 6 whose second frame is cancelled: the call ends with that reason
    ScriptedLink cancelled;
    ScriptedAssociation association;
    cancelled.script = {reply(failing_with(6)), fail<sdk::phy::PhyExceptionCancelled>()};
    EXPECT_THROW(cancelled.open(association), sdk::phy::PhyExceptionCancelled);
    EXPECT_EQ(cancelled.connects, 1);
  }
  {  // the gateway flag makes association frames unnumbered
    DlmsClientSettings settings;
    settings.set_gateway_meter(std::string("123"));
    ScriptedLink link(settings);
    ScriptedAssociation association;
    link.script = {reply(hex("61"))};
    link.open(association);
    EXPECT_EQ(link.sent_unnumbered, (std::vector<bool>{true}));
    EXPECT_EQ(link.gateway_address(), hex("313233"));
  }
}

TEST(Factory, ModesAndMissingParameters) {
  int built_hdlc = 0;
  int built_wrapper = 0;
  LinkLayerBuilders builders;
  builders.hdlc = [&](PhyHandle&, const DlmsClientSettings& s, const HdlcParameters&) -> std::unique_ptr<LinkLayer> {
    ++built_hdlc;
    return std::make_unique<ScriptedLink>(s);
  };
  builders.wrapper = [&](PhyHandle&, const DlmsClientSettings& s) -> std::unique_ptr<LinkLayer> {
    ++built_wrapper;
    return std::make_unique<ScriptedLink>(s);
  };
  PhyHandle phy;
  DlmsClientSettings settings;
  HdlcParameters hdlc;
  EXPECT_NE(make_link_layer(phy, settings, &hdlc, 1, builders), nullptr);
  EXPECT_NE(make_link_layer(phy, settings, &hdlc, 2, builders), nullptr);
  EXPECT_NE(make_link_layer(phy, settings, nullptr, 3, builders), nullptr);
  EXPECT_EQ(built_hdlc, 2);
  EXPECT_EQ(built_wrapper, 1);
  try {
    make_link_layer(phy, settings, nullptr, 1, builders);
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "HdlcParameters should not be null");
  }
  for (int mode : {0, 4, -1})
    EXPECT_THROW(make_link_layer(phy, settings, &hdlc, mode, builders), LinkLayerErrorUnknownType);
  settings.set_communication_mode(3);
  EXPECT_NE(make_link_layer(phy, settings, nullptr, builders), nullptr);
  EXPECT_EQ(built_wrapper, 2);
  settings.set_number_of_retries(0);
  EXPECT_EQ(ScriptedLink(settings).retries(), 3);
}

}  // namespace
}  // namespace sdk::dlms::link_layer
