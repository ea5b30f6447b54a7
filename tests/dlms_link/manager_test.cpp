// Device-manager machinery with a fake device service over a scripted meter.
#include "dlms/managers/dlms_device_manager.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "dlms/dlms_exception.h"
#include "frame_builder.h"
#include "phy/phy_exceptions.h"

using namespace sdk::dlms;
using namespace sdk::dlms::managers;
using namespace dlms_link_test;

namespace {

struct FakeService {
  explicit FakeService(DlmsClient& c) : client(c) {}
  virtual ~FakeService() = default;
  virtual void connect() { ++connects; }
  virtual void disconnect() { client.disconnect(); }
  virtual int get_date_time(int offset) { return 1000 + offset; }
  DlmsClient& client;
  int connects = 0;
};

// Options with a counter store of the test's own, which outlives the stacks.
ManagerOptions test_options() {
  static InvocationCounterStore counters;
  ManagerOptions options;
  options.counters = &counters;
  return options;
}

struct ManagerRig {
  FakeClock clock;
  ScriptedPhy* phy = nullptr;
  int created = 0;

  std::unique_ptr<DlmsDeviceManager<FakeService>> make(DlmsClientSettings settings) {
    auto owned = std::make_unique<ScriptedPhy>(clock);
    phy = owned.get();
    phy->respond = [](const Bytes& w) -> std::vector<Bytes> {
      if (w.size() > 5 && w[5] == 0x53) return {hex("7EA00721037301407E")};
      return {};
    };
    return std::make_unique<DlmsDeviceManager<FakeService>>(std::move(owned), nullptr,
                                                            std::make_shared<DlmsDataListenerEmpty>(), settings,
                                                            test_options(), [this](DlmsClient& client) {
                                                              ++created;
                                                              auto service = std::make_unique<FakeService>(client);
                                                              service->connect();
                                                              return service;
                                                            });
  }
};

DlmsClientSettings public_settings() {
  DlmsClientSettings s;
  s.set_communication_mode(2);
  s.set_server_address(0x11, 1);
  return s;
}

}  // namespace

TEST(DlmsDeviceManager, CreatesTheServiceOnceAndSendsDiscWhenReleased) {
  ManagerRig rig;
  auto manager = rig.make(public_settings());
  EXPECT_EQ(manager->forward(&FakeService::get_date_time, 1), 1001);
  EXPECT_EQ(manager->forward(&FakeService::get_date_time, 2), 1002);
  EXPECT_EQ(rig.created, 1);
  EXPECT_TRUE(rig.phy->writes.empty()) << "the fake service sends nothing until released";
  ScriptedPhy* phy = rig.phy;
  std::vector<Bytes> written;
  phy->respond = [&written](const Bytes& w) -> std::vector<Bytes> {
    written.push_back(w);
    return {hex("7EA00721037301407E")};
  };
  manager.reset();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0], hex("7EA00703215303C77E"));
}

TEST(DlmsDeviceManager, ReleasedBeforeAnyOperationSendsNothing) {
  ManagerRig rig;
  auto manager = rig.make(public_settings());
  ScriptedPhy* phy = rig.phy;
  int writes = 0;
  phy->respond = [&writes](const Bytes&) -> std::vector<Bytes> {
    ++writes;
    return {};
  };
  manager.reset();
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(rig.created, 0);
}

// A service whose opening fails after the link is up must not leave the
// meter's link held; a silent meter or a cancelled call gets no DISC.
TEST(DlmsDeviceManager, FailedOpeningReleasesTheLinkUnlessTheLineIsSilent) {
  struct Case {
    const char* name;
    std::function<void()> fail;
    bool disc_expected;
  };
  const Case cases[] = {
      {"refused by the meter", [] { throw std::runtime_error("header read refused"); }, true},
      {"silent meter", [] { throw sdk::phy::PhyExceptionTimeout(); }, false},
      {"cancelled call", [] { throw sdk::phy::PhyExceptionCancelled(); }, false},
  };
  for (const auto& c : cases) {
    FakeClock clock;
    auto owned = std::make_unique<ScriptedPhy>(clock);
    ScriptedPhy* phy = owned.get();
    std::vector<Bytes> written;
    phy->respond = [&written](const Bytes& w) -> std::vector<Bytes> {
      written.push_back(w);
      return {hex("7EA00721037301407E")};
    };
    DlmsDeviceManager<FakeService> manager(std::move(owned), nullptr, std::make_shared<DlmsDataListenerEmpty>(),
                                           public_settings(), test_options(),
                                           [&c](DlmsClient&) -> std::unique_ptr<FakeService> {
                                             c.fail();
                                             return nullptr;
                                           });
    EXPECT_ANY_THROW(manager.forward(&FakeService::get_date_time, 0)) << c.name;
    EXPECT_FALSE(manager.has_service()) << c.name;
    if (c.disc_expected) {
      ASSERT_EQ(written.size(), 1u) << c.name;
      EXPECT_EQ(written[0], hex("7EA00703215303C77E")) << c.name;
    } else {
      EXPECT_TRUE(written.empty()) << c.name;
    }
  }
}

TEST(DlmsDeviceManager, MissingKeysAreRefusedBeforeAnyByteIsSent) {
  struct Case {
    const char* name;
    std::uint8_t mechanism;
    bool ak, ek, password;
    std::function<bool(const std::exception&)> expected;  // empty: accepted
  };
  auto is = [](auto* typed) {
    return [](const std::exception& e) { return dynamic_cast<decltype(typed)>(&e) != nullptr; };
  };
  const Case cases[] = {
      {"HLS without EK", 5, true, false, false, is(static_cast<const DlmsSettingsErrorInvalidEkKey*>(nullptr))},
      {"HLS without keys", 5, false, false, false, is(static_cast<const DlmsSettingsErrorInvalidAkKey*>(nullptr))},
      {"HLS with both keys", 5, true, true, false, nullptr},
      {"LLS without password", 1, false, false, false,
       is(static_cast<const DlmsSettingsErrorInvalidLlsPassword*>(nullptr))},
      {"LLS with password", 1, false, false, true, nullptr},
      {"public", 0, false, false, false, nullptr},
  };
  for (const auto& c : cases) {
    DlmsClientSettings s = public_settings();
    s.set_authentication_mechanism(c.mechanism);
    s.set_key_format(0);
    if (c.ak) s.set_ak("000102030405060708090A0B0C0D0E0F");
    if (c.ek) s.set_ek("000102030405060708090A0B0C0D0E0F");
    if (c.password) s.set_lls_password("3030303030303030");
    ManagerRig rig;
    auto manager = rig.make(s);
    try {
      manager->forward(&FakeService::get_date_time, 0);
      EXPECT_FALSE(c.expected) << c.name;
    } catch (const std::exception& e) {
      ASSERT_TRUE(c.expected) << c.name << ": " << e.what();
      EXPECT_TRUE(c.expected(e)) << c.name << ": " << e.what();
      EXPECT_FALSE(manager->has_service());
    }
    EXPECT_TRUE(rig.phy->writes.empty()) << c.name;
  }
}

TEST(DlmsDeviceManager, TheStackTakesItsCounterStoreAndLogFromTheOptions) {
  FakeClock clock;
  link_layer::PhyHandle phy = std::make_unique<ScriptedPhy>(clock);
  DlmsDataListenerSlot listener = std::make_shared<DlmsDataListenerEmpty>();
  DlmsStack stack;
  ManagerOptions options;
  EXPECT_THROW(build_dlms_stack(stack, phy, public_settings(), listener, options), std::invalid_argument);
  EXPECT_EQ(stack.client, nullptr);

  std::vector<std::string> lines;
  options = test_options();
  options.log = InfoLog([&lines](const std::string& line) { lines.push_back(line); });
  build_dlms_stack(stack, phy, public_settings(), listener, options);
  FakeSleeper sleeper(clock);
  stack.link_layer->set_clock(clock);
  stack.link_layer->set_sleeper(sleeper);
  try {
    stack.link_layer->connect(1);
  } catch (const std::exception&) {
    // Only the log line is of interest here.
  }
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Connecting with communication mode: 1");
}

TEST(DlmsDeviceManager, HdlcParametersFromTheSettings) {
  DlmsClientSettings mode_e = public_settings();
  mode_e.set_response_timeout(7);
  const HdlcParameters a = make_hdlc_parameters(mode_e, {});
  EXPECT_EQ(a.server_address(), (Bytes{0x03}));
  EXPECT_EQ(a.client_address(), 0x21);
  EXPECT_EQ(a.timeout(), 7);
  EXPECT_EQ(a.max_info_length_transmit(), 522);
  EXPECT_EQ(a.max_info_length_receive(), 522);

  DlmsClientSettings direct;
  direct.set_communication_mode(1);
  direct.set_server_address(0x3FFF, 1);
  direct.set_broadcast(true);
  direct.set_authentication_mechanism(1);
  direct.set_response_timeout(0);
  const HdlcParameters b = make_hdlc_parameters(direct, {reading_public_or_management_client, true});
  EXPECT_EQ(b.client_address(), 0x07);
  EXPECT_EQ(b.broadcast(), 1);
  EXPECT_EQ(b.timeout(), 3) << "0 keeps the default";
  const HdlcParameters c = make_hdlc_parameters(direct, {public_or_management_client, false});
  EXPECT_EQ(c.client_address(), 0x03);
  EXPECT_EQ(c.broadcast(), 0);
}
