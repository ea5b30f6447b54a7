// DR radio commands: the pairing frames captured at the far end of a
// pseudo-terminal, the other commands checked against zlib's CRC-32 and
// OpenSSL's AES, and every refusal made before a byte is written.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../abnt/fake_line.h"
#include "dr_radio/dr_radio_client.h"
#include "phy/phy_serial.h"
#include "utils/utils_exceptions.h"

namespace {

using sdk::dr_radio::Bytes;
using sdk::dr_radio::DrRadioClient;

class RecordingSleeper : public sdk::utils::Sleeper {
 public:
  void sleep_for(std::chrono::milliseconds d) override { pauses.push_back(d); }
  std::vector<std::chrono::milliseconds> pauses;
};

class NeverCancelled : public sdk::phy::PhyCallbacks {
 public:
  bool check_cancelled() override { return false; }
};

// The far end of a pseudo-terminal: what the transport wrote, byte for byte.
class PtyFarEnd {
 public:
  PtyFarEnd() {
    int slave = -1;
    char name[256] = {};
    if (::openpty(&master_, &slave, name, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
    termios raw{};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
    slave_ = slave;
    path_ = name;
  }
  ~PtyFarEnd() {
    ::close(slave_);
    ::close(master_);
  }
  const std::string& path() const { return path_; }

  // Waits (bounded) until `count` bytes have come.
  Bytes take(std::size_t count) {
    Bytes got;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (got.size() < count && std::chrono::steady_clock::now() < deadline) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      std::uint8_t buffer[256];
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n > 0) got.insert(got.end(), buffer, buffer + n);
    }
    return got;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
};

Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

std::uint32_t zlib_crc32(const Bytes& bytes) {
  return static_cast<std::uint32_t>(::crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

Bytes le32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

Bytes openssl_aes128_ecb(const Bytes& key, const Bytes& plain) {
  Bytes out(plain.size() + 16);
  int n = 0;
  int tail = 0;
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key.data(), nullptr);
  EVP_CIPHER_CTX_set_padding(ctx, 0);
  EVP_EncryptUpdate(ctx, out.data(), &n, plain.data(), static_cast<int>(plain.size()));
  EVP_EncryptFinal_ex(ctx, out.data() + n, &tail);
  EVP_CIPHER_CTX_free(ctx);
  out.resize(static_cast<std::size_t>(n + tail));
  return out;
}

// The command frame written out from its layout: 68 A 68 1F L D+33 CS 16.
Bytes command_frame(const Bytes& address, const Bytes& data) {
  Bytes frame = cat({{0x68}, address, {0x68, 0x1F, static_cast<std::uint8_t>(data.size())}});
  for (std::uint8_t b : data) frame.push_back(static_cast<std::uint8_t>(b + 0x33));
  unsigned sum = 0;
  for (std::uint8_t b : frame) sum += b;
  frame.push_back(static_cast<std::uint8_t>(sum));
  frame.push_back(0x16);
  return frame;
}

Bytes text_bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

TEST(DrRadioClient, PairingFramesAtTheFarEndOfAPtyAreTheGoldenOnes) {
  PtyFarEnd far_end;
  sdk::phy::PhySerialConfig line;
  line.port_name = far_end.path();
  auto phy = sdk::phy::make_phy_serial(line, std::make_shared<sdk::phy::PhyListenerEmpty>(),
                                       std::make_shared<NeverCancelled>());
  RecordingSleeper sleeper;
  DrRadioClient client(*phy, "0123456789", 1, sleeper);
  EXPECT_EQ(client.timeout(), 3);

  client.send_display_pairing(sdk::dr_radio::kPairingIdentifier, {0x12, 0x34, 0x56, 0x78, 0x90},
                              text_bytes("0123456789"));

  const Bytes channel{0x7E, 0x00, 0x05, 0x08, 0x01, 0x43, 0x48, 0x00, 0x6B};
  const Bytes pairing{0x68, 0x00, 0x90, 0x78, 0x56, 0x34, 0x12, 0x68, 0x1F, 0x16, 0x47, 0x03,
                      0xC3, 0xAB, 0x89, 0x67, 0x45, 0x3D, 0x6C, 0x6B, 0x6A, 0x69, 0x68, 0x67,
                      0x66, 0x65, 0x64, 0x63, 0x23, 0x01, 0xDA, 0x72, 0x4E, 0x16};
  EXPECT_EQ(far_end.take(channel.size() + pairing.size()), cat({channel, pairing}));
  ASSERT_EQ(sleeper.pauses.size(), 1U);
  EXPECT_EQ(sleeper.pauses[0], std::chrono::milliseconds(1000));
  // The pairing CRC-32, from zlib.
  EXPECT_EQ(zlib_crc32(cat({{0x12, 0x34, 0x56, 0x78, 0x90, 0x0A}, text_bytes("0123456789")})), 0x3FA7CEF0U);
}

TEST(DrRadioClient, FirmwareIntegrityFrames) {
  abnt_test::FakeLine line;
  RecordingSleeper sleeper;
  DrRadioClient client(line, "", 5, sleeper);
  const Bytes mm{0x12, 0x34, 0x56, 0x78, 0x9A};
  client.send_firmware_integrity({0x01, 0x02, 0x03}, mm, 0x00000000, 0x0000E3FF, 0xFFFFFFFF);

  ASSERT_EQ(line.writes.size(), 2U);
  EXPECT_EQ(line.writes[0], (Bytes{0x7E, 0x00, 0x05, 0x08, 0x01, 0x43, 0x48, 0x06, 0x65}));
  const Bytes identifier{0x00, 0x00, 0x01, 0x02, 0x03};
  const std::uint32_t crc = zlib_crc32(cat({identifier, {0, 0, 0, 0, 0, 0, 0xE3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}));
  const Bytes data = cat(
      {{0x21, 0xC0, 0x03, 0x02, 0x01, 0x00, 0x00}, {0, 0, 0, 0, 0xFF, 0xE3, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, le32(crc)});
  EXPECT_EQ(data.size(), 23U);
  EXPECT_EQ(line.writes[1], command_frame({0, 0, 0, 0, 0x9A, 0x78}, data));
}

TEST(DrRadioClient, RepairingCiphersTheBlockUnderTheMixedKey) {
  abnt_test::FakeLine line;
  RecordingSleeper sleeper;
  DrRadioClient client(line, "", 5, sleeper);
  Bytes key(16);
  for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(0xA0 + i);
  const Bytes key_before = key;
  const Bytes new_meter = text_bytes("NEW-METER-42");
  client.send_display_repairing(sdk::dr_radio::kRepairingIdentifier, "12345", new_meter, key);
  EXPECT_EQ(key, key_before);

  // "12345" is read as 01 23 45; channel (0x23 + 0x45) mod 12 = 8.
  ASSERT_EQ(line.writes.size(), 2U);
  EXPECT_EQ(line.writes[0], (Bytes{0x7E, 0x00, 0x05, 0x08, 0x01, 0x43, 0x48, 0x08,
                                   static_cast<std::uint8_t>(0xFF - (0x08 + 0x01 + 0x43 + 0x48 + 0x08))}));
  Bytes plain = cat({{static_cast<std::uint8_t>(new_meter.size())}, new_meter});
  plain.resize(28, 0);
  plain = cat({plain, le32(zlib_crc32(plain))});
  Bytes mixed = key;
  const Bytes r{0x00, 0x00, 0x01, 0x23, 0x45};
  for (std::size_t i = 0; i < 5; ++i) mixed[15 - i] ^= r[i];
  const Bytes data = cat({{0x03, 0xE1}, openssl_aes128_ecb(mixed, plain)});
  EXPECT_EQ(line.writes[1], command_frame({0, 0, 0, 0, 0x45, 0x23}, data));
}

// A key longer than 16 bytes is mixed at its own end and ciphers with its
// first 16 bytes.
TEST(DrRadioClient, RepairingWithALongerKeyMixesItsLastBytes) {
  abnt_test::FakeLine line;
  RecordingSleeper sleeper;
  DrRadioClient client(line, "", 5, sleeper);
  Bytes key(18);
  for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(0x10 + i);
  client.send_display_repairing(sdk::dr_radio::kRepairingIdentifier, "1234", {'A'}, key);
  Bytes plain{1, 'A'};
  plain.resize(28, 0);
  plain = cat({plain, le32(zlib_crc32(plain))});
  Bytes mixed = key;
  // Key byte L-1-j takes meter byte n-5+j: 12 34 land on bytes 14 and 13.
  mixed[14] ^= 0x12;
  mixed[13] ^= 0x34;
  mixed.resize(16);
  ASSERT_EQ(line.writes.size(), 2U);
  EXPECT_EQ(line.writes[1],
            command_frame({0, 0, 0, 0, 0x34, 0x12}, cat({{0x03, 0xE1}, openssl_aes128_ecb(mixed, plain)})));
}

TEST(DrRadioClient, RequestsThatDoNotFitAreRefusedBeforeAnythingIsWritten) {
  const Bytes key16(16, 0x11);
  struct Case {
    const char* name;
    std::function<void(DrRadioClient&)> call;
  };
  const Case cases[] = {
      {"repairing key of 15 bytes",
       [&](DrRadioClient& c) { c.send_display_repairing(0xE103, "123456", {0x01}, Bytes(15, 0x11)); }},
      {"new meter of 28 bytes",
       [&](DrRadioClient& c) { c.send_display_repairing(0xE103, "123456", Bytes(28, 0x31), key16); }},
      {"current meter not hex", [&](DrRadioClient& c) { c.send_display_repairing(0xE103, "12G4", {0x01}, key16); }},
      {"current meter of one byte", [&](DrRadioClient& c) { c.send_display_repairing(0xE103, "7", {0x01}, key16); }},
      {"display of seven bytes", [](DrRadioClient& c) { c.send_display_pairing(0xD014, Bytes(7, 0x01), {0x31}); }},
      {"display and meter beyond the data area",
       [](DrRadioClient& c) { c.send_display_pairing(0xD014, Bytes(6, 0x01), Bytes(88, 0x31)); }},
      {"MM serial of one byte", [](DrRadioClient& c) { c.send_firmware_integrity({0x01}, {0x02}, 0, 0, 0); }},
  };
  for (const Case& c : cases) {
    abnt_test::FakeLine line;
    RecordingSleeper sleeper;
    DrRadioClient client(line, "", 5, sleeper);
    EXPECT_ANY_THROW(c.call(client)) << c.name;
    EXPECT_TRUE(line.writes.empty()) << c.name;
  }
  // The largest that fit: 27 bytes of new meter, 93 bytes of numbers.
  abnt_test::FakeLine line;
  RecordingSleeper sleeper;
  DrRadioClient client(line, "", 5, sleeper);
  client.send_display_repairing(0xE103, "123456", Bytes(27, 0x31), key16);
  client.send_display_pairing(0xD014, Bytes(6, 0x01), Bytes(87, 0x31));
  EXPECT_EQ(line.writes.size(), 4U);
  EXPECT_EQ(line.writes[3][9], 100);  // L counts every data byte sent
}

TEST(DrRadioClient, ChannelOfAKeyWhoseLastTwoBytesSumTo256IsZero) {
  EXPECT_EQ(sdk::dr_radio::channel_of({0x80, 0x80}, 2), 0);
  EXPECT_EQ(sdk::dr_radio::channel_of({0x12, 0x34, 0x56, 0x78, 0x9A}, 5), 6);
  EXPECT_THROW(sdk::dr_radio::channel_of({0x01}, 1), std::out_of_range);
}

}  // namespace
