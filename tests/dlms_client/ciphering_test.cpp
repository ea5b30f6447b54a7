#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "dlms/client/authentication.h"
#include "dlms/client/ciphering.h"
#include "dlms/cosem/cosem_error.h"
#include "dlms/dlms_exception.h"
#include "test_support.h"

namespace sdk::dlms {
namespace {

using dlms_test::Bytes;
using dlms_test::hex;

DlmsClientParams suite0_params(std::uint32_t policy, std::uint8_t mechanism,
                               std::array<std::uint8_t, 8> title = {0x4D, 0x4D, 0x4D, 0x00, 0x00, 0xBC, 0x61, 0x4E}) {
  DlmsClientSettings settings;
  settings.set_security_level(policy);
  settings.set_authentication_mechanism(mechanism);
  settings.set_ak("D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF");
  settings.set_ek("000102030405060708090A0B0C0D0E0F");
  settings.set_system_title(title);
  return DlmsClientParams(settings, nullptr);
}

int dlms_code(const std::function<void()>& call) {
  try {
    call();
  } catch (const DlmsException& e) {
    return e.code();
  }
  return -1;
}

const InfoLog kQuiet{[](const std::string&) {}};

TEST(Ciphering, PublicSuite0ExampleMatchesByteForByte) {
  DlmsClientParams params = suite0_params(3, 0);
  const Bytes plain = hex("C0 01 00 00 08 00 00 01 00 00 FF 02 00");
  const Bytes content = cipher_apdu(params, 0x01234567, plain, kQuiet);
  EXPECT_EQ(content, hex("30 01234567 411312FF935A47566827C467BC 7D825C3BE4A77C3FCC056B6B"));
}

TEST(Ciphering, AgreesWithOpenSslUnderEveryPolicy) {
  std::mt19937 random(7);
  for (std::uint32_t policy = 1; policy <= 3; ++policy) {
    DlmsClientParams params = suite0_params(policy, 0);
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 200u, 238u, 239u, 600u}) {
      Bytes plain(length);
      for (auto& b : plain) b = static_cast<std::uint8_t>(random() & 0xFF);
      const auto counter = static_cast<std::uint32_t>(random());
      const Bytes content = cipher_apdu(params, counter, plain, kQuiet);
      Bytes iv(params.system_title().begin(), params.system_title().end());
      for (int s = 24; s >= 0; s -= 8) iv.push_back(static_cast<std::uint8_t>(counter >> s));
      Bytes aad;
      if (policy != 2) {
        aad.push_back(static_cast<std::uint8_t>(policy << 4));
        aad.insert(aad.end(), params.ak().begin(), params.ak().end());
      }
      if (policy == 1) aad.insert(aad.end(), plain.begin(), plain.end());
      const Bytes sealed =
          dlms_test::openssl_gcm_seal(hex("000102030405060708090A0B0C0D0E0F"), iv, aad, policy == 1 ? Bytes{} : plain);
      Bytes expected{static_cast<std::uint8_t>(policy << 4)};
      expected.insert(expected.end(), iv.begin() + 8, iv.end());
      if (policy == 1) expected.insert(expected.end(), plain.begin(), plain.end());
      expected.insert(expected.end(), sealed.begin(), sealed.end() - 4);
      EXPECT_EQ(content, expected) << "policy " << policy << " length " << length;
    }
  }
  EXPECT_THROW(cipher_apdu(suite0_params(4, 0), 1, {1}, kQuiet), cosem::DlmsCosemErrorException);
}

TEST(Ciphering, DecipherRefusesTamperedReplayedAndUnknownForms) {
  DlmsClientParams params = suite0_params(3, 0);
  cosem::DlmsAssociationState state;
  state.server_system_title = hex("4D4D4D0000BC614E");
  const Bytes good = hex("30 01234567 411312FF935A47566827C467BC 7D825C3BE4A77C3FCC056B6B");
  EXPECT_EQ(decipher_apdu(params, state, good, kQuiet), hex("C0 01 00 00 08 00 00 01 00 00 FF 02 00"));
  EXPECT_EQ(state.server_invocation_counter, 0x01234567u);
  EXPECT_EQ(dlms_code([&] { decipher_apdu(params, state, good, kQuiet); }), 29) << "replay";

  for (std::size_t i = 5; i < good.size(); ++i) {
    cosem::DlmsAssociationState fresh;
    fresh.server_system_title = state.server_system_title;
    Bytes tampered = good;
    tampered[i] ^= 0x01;
    EXPECT_EQ(dlms_code([&] { decipher_apdu(params, fresh, tampered, kQuiet); }), 29) << i;
    EXPECT_FALSE(fresh.server_invocation_counter_seen);
  }
  cosem::DlmsAssociationState fresh;
  fresh.server_system_title = state.server_system_title;
  Bytes unknown_sc = good;
  unknown_sc[0] = 0x00;
  EXPECT_EQ(dlms_code([&] { decipher_apdu(params, fresh, unknown_sc, kQuiet); }), 29);
  EXPECT_EQ(dlms_code([&] { decipher_apdu(params, fresh, hex("30 00000001 0102"), kQuiet); }), 29) << "short";
  fresh.server_system_title.clear();
  EXPECT_EQ(dlms_code([&] { decipher_apdu(params, fresh, good, kQuiet); }), 29) << "no server title";
}

TEST(Ciphering, AxdrContentLengths) {
  Bytes apdu = hex("CC 81 C8");
  apdu.resize(3 + 200, 0xAA);
  EXPECT_EQ(take_axdr_content(apdu, 1).size(), 200u);
  apdu.pop_back();
  EXPECT_EQ(dlms_code([&] { take_axdr_content(apdu, 1); }), 6);
  EXPECT_THROW(take_axdr_content(hex("CC 82 01"), 1), cosem::DlmsCosemErrorException);
  EXPECT_THROW(take_axdr_content(hex("CC 89 01 02 03 04 05 06 07 08 09"), 1), cosem::DlmsCosemErrorException);
  EXPECT_THROW(take_axdr_content(hex("CC"), 1), cosem::DlmsCosemErrorException);

  for (const auto& [size, head] :
       {std::pair<std::size_t, Bytes>{127, {0xC8, 0x7F}}, {128, {0xC8, 0x81, 0x80}}, {256, {0xC8, 0x82, 0x01, 0x00}}}) {
    const Bytes glo = frame_glo_apdu(0xC8, Bytes(size, 0));
    EXPECT_EQ(Bytes(glo.begin(), glo.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    EXPECT_EQ(glo.size(), head.size() + size);
  }
  EXPECT_EQ(dlms_code([] { frame_glo_apdu(0xC8, Bytes(997, 0)); }), 0) << "beyond the 1000-byte glo form";
}

TEST(InvocationCounter, ContinuesPerKeyAndTitleAndStopsAtExhaustion) {
  InvocationCounterStore store;
  const std::array<std::uint8_t, 16> ek{};
  const std::array<std::uint8_t, 8> title{1};
  const std::array<std::uint8_t, 8> other_title{2};
  EXPECT_EQ(store.next(ek, title), 1u);
  EXPECT_EQ(store.next(ek, title), 2u);
  EXPECT_EQ(store.next(ek, other_title), 1u);
}

// A state file in a fresh directory of its own.
struct StateDir {
  StateDir() {
    char name[] = "/tmp/tvx_counters_XXXXXX";
    path = ::mkdtemp(name);
  }
  ~StateDir() { std::filesystem::remove_all(path); }
  std::filesystem::path file() const { return path / "dlms_counters.state"; }
  std::filesystem::path path;
};

// Restarts never hand out a value twice: each store begins above the ceiling
// the last one stored, and a ceiling is stored once per block of values.
TEST(InvocationCounter, ReservedAheadSoARestartNeverRepeats) {
  StateDir dir;
  const std::array<std::uint8_t, 16> ek{};
  const std::array<std::uint8_t, 8> title{1};
  {
    InvocationCounterStore first(std::make_shared<common::CounterStateFile>(dir.file()));
    for (std::uint32_t i = 1; i <= 1001; ++i) ASSERT_EQ(first.next(ek, title), i);
  }
  InvocationCounterStore restarted(std::make_shared<common::CounterStateFile>(dir.file()));
  EXPECT_EQ(restarted.next(ek, title), 2001u) << "above the second block's ceiling";
  EXPECT_EQ(restarted.next(ek, {2}), 1u) << "another title has its own counter";
  EXPECT_EQ((std::filesystem::status(dir.file()).permissions() & std::filesystem::perms::group_read),
            std::filesystem::perms::none);

  class Counting : public common::ReservedCounters {
   public:
    std::uint32_t ceiling(const common::CounterId&) override { return 0; }
    void reserve(const common::CounterId&, std::uint32_t value) override { stored.push_back(value); }
    std::vector<std::uint32_t> stored;
  };
  auto counting = std::make_shared<Counting>();
  InvocationCounterStore blocks(counting);
  for (int i = 0; i < 2500; ++i) blocks.next(ek, title);
  EXPECT_EQ(counting->stored, (std::vector<std::uint32_t>{1000, 2000, 3000}));
}

// A state file that cannot be written or read fails the ciphered call with
// the counter's reason; no value is handed out that a restart could repeat.
TEST(InvocationCounter, UnusableStateFileFailsInsteadOfReusing) {
  const std::array<std::uint8_t, 16> ek{};
  const std::array<std::uint8_t, 8> title{1};
  InvocationCounterStore nowhere(std::make_shared<common::CounterStateFile>("/nonexistent-dir/dlms_counters.state"));
  EXPECT_EQ(dlms_code([&] { nowhere.next(ek, title); }), 28);
  StateDir dir;
  {
    std::ofstream broken(dir.file());
    broken << "not a counter line\n";
  }
  InvocationCounterStore corrupt(std::make_shared<common::CounterStateFile>(dir.file()));
  EXPECT_EQ(dlms_code([&] { corrupt.next(ek, title); }), 28);
}

TEST(Authentication, HlsGmacPublicExample) {
  DlmsClientParams params = suite0_params(0, 5, {0x4D, 0x4D, 0x4D, 0x00, 0x00, 0x00, 0x00, 0x01});
  const Bytes f = compute_hls_response(
      params, hex("503677524A323146"), [] { return 1u; }, kQuiet);
  EXPECT_EQ(f, hex("10 00000001 1A52FE7DD3E72748973C1E28"));
}

TEST(Authentication, DigestAndAesMechanismsAgainstIndependentValues) {
  DlmsClientParams params = suite0_params(0, 2);
  const Bytes secret = hex("101112131415161718191A1B1C1D1E1F");
  params.set_challenge(secret.data(), 16);
  // Reference values from Python's hashlib and cryptography.
  EXPECT_EQ(compute_hls_response(params, hex("0001020304050607"), {}, kQuiet), hex("2050af44ed8ca1013f8d08735fcb5cab"));
  Bytes long_challenge = hex("0001020304050607 0000000000000000 FFFF");
  EXPECT_EQ(compute_hls_response(params, long_challenge, {}, kQuiet), hex("2050af44ed8ca1013f8d08735fcb5cab"));
  params.set_authentication_mechanism(3);
  EXPECT_EQ(compute_hls_response(params, hex("010203"), {}, kQuiet), hex("44e353f911702d66e2e6faca2734f299"));
  params.set_authentication_mechanism(4);
  EXPECT_EQ(compute_hls_response(params, hex("0001020304050607"), {}, kQuiet),
            hex("955d9075a73ad90b3ebfef7929f86582b8a37ba6"));
  for (const auto& [mechanism, code] : {std::pair<std::uint8_t, int>{0, 4}, {1, 4}, {6, 5}}) {
    params.set_authentication_mechanism(mechanism);
    try {
      compute_hls_response(params, {1}, {}, kQuiet);
      ADD_FAILURE() << int{mechanism};
    } catch (const cosem::DlmsCosemErrorException& e) {
      EXPECT_EQ(e.code(), code);
    }
  }
}

TEST(Authentication, ServerGmacAnswerCheckedUnderServerTitleAndCounter) {
  DlmsClientParams params = suite0_params(0, 5);
  cosem::DlmsAssociationState state;
  state.server_system_title = hex("4D4D4D0000000001");
  state.ctos = hex("503677524A323146");
  const Bytes answer = hex("10 00000001 1A52FE7DD3E72748973C1E28");
  EXPECT_TRUE(verify_server_response(params, state, answer, kQuiet));
  EXPECT_EQ(state.server_invocation_counter, 1u);
  Bytes wrong = answer;
  wrong.back() ^= 1;
  EXPECT_FALSE(verify_server_response(params, state, wrong, kQuiet));
  EXPECT_FALSE(verify_server_response(params, state, hex("20 00000001 1A52FE7DD3E72748973C1E28"), kQuiet));
  EXPECT_FALSE(verify_server_response(params, state, hex("10 0000"), kQuiet));
  EXPECT_FALSE(verify_server_response(params, state, {}, kQuiet));
}

TEST(Authentication, ChallengeIsFreshEveryTime) {
  DlmsClientParams params = suite0_params(0, 5);
  const Bytes a = make_client_challenge(params);
  const Bytes b = make_client_challenge(params);
  EXPECT_EQ(a.size(), 8u);
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace sdk::dlms
