// Image transfer against a scripted meter; firmware package and images.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "bytes/base64.h"
#include "dlms/classes/class_exceptions.h"
#include "dlms/classes/firmware_images.h"
#include "dlms/classes/image_transfer.h"
#include "dlms/firmware_package/read_tvx.h"
#include "fake_client.h"
#include "utils/utils_exceptions.h"

namespace {

using namespace sdk::dlms;
using namespace sdk::dlms::classes;
using dlms_classes_test::FakeClient;
using dlms_classes_test::RecordingSleeper;
using dlms_classes_test::Request;
using Report = std::array<int32_t, 3>;

class TestImage : public ImageBase {
 public:
  explicit TestImage(uint32_t size, std::vector<uint8_t> key = {}) {
    data_.assign(size, 0x5A);
    size_ = size;
    public_key_ = std::move(key);
  }
};

class ProgressLog : public ImageObserver {
 public:
  void on_progress(int32_t stage, int32_t transferred, int32_t total) override {
    reports.push_back({stage, transferred, total});
  }
  std::vector<Report> reports;
};

// A meter of class 18 whose answers the test adjusts.
struct ScriptedMeter {
  bool enabled = true;
  uint32_t block_size = 100;
  uint8_t status = 0;
  std::vector<uint32_t> missing_reports;  // attribute 4 answers, then "all received"
  int actions_before_failure = -1;
  std::function<uint8_t(uint8_t)> status_after_read = [](uint8_t s) { return s; };
  uint32_t blocks = 0;
  std::vector<uint32_t> sent_blocks;

  ReplyBlocks answer(const Request& r) {
    using B = ReplyBlocks;
    if (r.service == Request::Get) {
      switch (r.index) {
        case 2:
          return B{{0x06, 0, 0, static_cast<uint8_t>(block_size >> 8), static_cast<uint8_t>(block_size)}};
        case 4: {
          uint32_t n = blocks;
          if (!missing_reports.empty()) {
            n = missing_reports.front();
            missing_reports.erase(missing_reports.begin());
          }
          return B{{0x06, 0, 0, 0, static_cast<uint8_t>(n)}};
        }
        case 5:
          return B{{0x03, static_cast<uint8_t>(enabled ? 1 : 0)}};
        case 6: {
          const uint8_t now = status;
          status = status_after_read(status);
          return B{{0x16, now}};
        }
        case 7:
          return B{{0x01, 0x01, 0x02, 0x03, 0x06, 0, 0, 0, 10, 0x09, 0x01, 0x41, 0x09, 0x00}};
      }
    }
    if (r.service == Request::Action) {
      switch (r.index) {
        case 1:
          status = 1;
          break;
        case 2:
          sent_blocks.push_back(r.payload[6]);
          break;  // 02 02 06 n n n n
        case 3:
          status = 3;
          break;
        case 4:
          status = 6;
          break;
      }
    }
    return {};
  }
};

struct TransferFixture : ::testing::Test {
  void SetUp() override {
    client.responder = [this](const Request& r) { return meter.answer(r); };
  }
  void run(uint32_t image_size, int32_t per_pass, const std::string& key = "") {
    image = std::make_unique<TestImage>(image_size);
    ImageTransfer transfer(&client, Obis(0, 0, 44, 0, 0, 255), image.get(), per_pass, sleeper);
    transfer.run(progress, key);
  }
  int count(Request::Service service, uint16_t index) const {
    int n = 0;
    for (const auto& r : client.requests) n += r.service == service && r.index == index;
    return n;
  }
  FakeClient client;
  ScriptedMeter meter;
  RecordingSleeper sleeper;
  ProgressLog progress;
  std::unique_ptr<TestImage> image;
};

TEST_F(TransferFixture, CleanTransferReportsTheStagesInOrder) {
  meter.blocks = 10;
  run(1000, 4);
  const std::vector<Report> expected{{1, 0, 10},  {2, 0, 10},  {3, 0, 10},  {3, 4, 10}, {3, 8, 10},
                                     {4, 10, 10}, {5, 10, 10}, {6, 10, 10}, {7, 10, 10}};
  EXPECT_EQ(progress.reports, expected);
  EXPECT_EQ(sleeper.waits, (std::vector<long long>{90000, 120000}));
  EXPECT_EQ(count(Request::Action, 2), 10);
  EXPECT_EQ(client.disconnects, 1);
  EXPECT_EQ(client.connects, 1);
}

TEST_F(TransferFixture, RefusedBeforeAnyRequestOrInitiate) {
  EXPECT_THROW(run(1000, 0), DlmsErrorImageTransferInvalidParameters);
  EXPECT_TRUE(client.requests.empty());
  meter.block_size = 0;
  EXPECT_THROW(run(1000, 4), DlmsErrorImageTransferInvalidParameters);
  meter.block_size = 100;
  EXPECT_THROW(run(0, 4), DlmsErrorImageTransferInvalidParameters);
  meter.enabled = false;
  EXPECT_THROW(run(1000, 4), DlmsErrorImageTransferNotEnabledException);
  EXPECT_EQ(count(Request::Action, 1), 0);
}

TEST_F(TransferFixture, PublicKeyMustEqualTheImagesKey) {
  EXPECT_THROW(run(1000, 4, "other"), DlmsErrorInvalidPublicKey);
  EXPECT_EQ(count(Request::Action, 1), 0);
}

TEST_F(TransferFixture, MissingBlockIsResentBoundedly) {
  meter.blocks = 10;
  meter.missing_reports = {5};
  run(1000, 4);
  EXPECT_EQ(meter.sent_blocks.back(), 5u);
  EXPECT_EQ(count(Request::Action, 2), 11);

  meter = ScriptedMeter{};
  meter.blocks = 10;
  meter.missing_reports = std::vector<uint32_t>(20, 7);
  EXPECT_THROW(run(1000, 4), DlmsErrorImageTransferBlockNotAccepted);
  EXPECT_EQ(meter.sent_blocks.size(), 10u + ImageTransfer::kMaxBlockResends);
}

// A meter that alternates the block it reports missing still ends the
// transfer: each block is sent again at most kMaxBlockResends times.
TEST_F(TransferFixture, AlternatingMissingBlocksEndTheTransfer) {
  meter.blocks = 10;
  for (int i = 0; i < 500; ++i) meter.missing_reports.push_back(i % 2 == 0 ? 3 : 6);
  EXPECT_THROW(run(1000, 4), DlmsErrorImageTransferBlockNotAccepted);
  EXPECT_EQ(meter.sent_blocks.size(), 10u + 2 * ImageTransfer::kMaxBlockResends);
}

// The verify wait (90 s) ends as soon as the call is cancelled.
TEST_F(TransferFixture, CancelDuringTheVerifyWaitEndsTheTransfer) {
  class CancelOnLongWait : public sdk::phy::PhyCallbacks {
   public:
    explicit CancelOnLongWait(RecordingSleeper& slices) : slices_(slices) {}
    bool check_cancelled() override {
      long long slept = 0;
      for (long long w : slices_.waits) slept += w;
      if (slept >= 500) throw sdk::phy::PhyExceptionCancelled();  // cancelled half a second into a wait
      return false;
    }

   private:
    RecordingSleeper& slices_;
  };
  meter.blocks = 10;
  image = std::make_unique<TestImage>(1000);
  link_layer::CancellableSleeper cancellable(std::make_shared<CancelOnLongWait>(sleeper), sleeper);
  ImageTransfer transfer(&client, Obis(0, 0, 44, 0, 0, 255), image.get(), 4, cancellable);
  EXPECT_THROW(transfer.run(progress, ""), sdk::phy::PhyExceptionCancelled);
  long long slept = 0;
  for (long long w : sleeper.waits) slept += w;
  EXPECT_LT(slept, 1000) << "the wait ended within a second of the cancellation";
  EXPECT_EQ(count(Request::Action, 3), 1) << "cancelled in the verify wait";
}

TEST_F(TransferFixture, StatusZeroDuringPassesFailsAfterActivationSucceeds) {
  meter.blocks = 10;
  meter.status_after_read = [](uint8_t s) { return s == 1 ? uint8_t{0} : s; };
  EXPECT_THROW(run(1000, 4), DlmsErrorStatusReturnedToStart);

  meter = ScriptedMeter{};
  meter.blocks = 10;
  meter.status_after_read = [](uint8_t s) { return s == 6 ? uint8_t{0} : s; };
  progress.reports.clear();
  run(1000, 4);
  EXPECT_EQ(progress.reports.back(), (Report{7, 10, 10}));
}

TEST_F(TransferFixture, VerificationPollingPausesAndIsBounded) {
  meter.blocks = 10;
  // The meter stays in "verification initiated" for good.
  client.responder = [this](const Request& r) {
    ReplyBlocks reply = meter.answer(r);
    if (r.service == Request::Action && r.index == 3) meter.status = 2;
    return reply;
  };
  EXPECT_THROW(run(1000, 4), DlmsErrorTimeLimitForVerificationImageExceded);
  long long pauses = 0;
  for (long long w : sleeper.waits) pauses += w == ImageTransfer::kStatusPollPause.count();
  EXPECT_EQ(pauses, ImageTransfer::kMaxStatusPolls - 1);
}

TEST_F(TransferFixture, VerifyErrorsByCode) {
  meter.blocks = 10;
  for (int code : {60, 33}) {
    meter = ScriptedMeter{};
    meter.blocks = 10;
    bool failed_once = false;
    client.responder = [&, code](const Request& r) {
      if (r.service == Request::Action && r.index == 3 && !failed_once) {
        failed_once = true;
        throw DlmsException(code);
      }
      return meter.answer(r);
    };
    if (code == 60) {
      EXPECT_THROW(run(1000, 4), DlmsErrorImageTransferVerificationFailedException);
    } else {
      progress.reports.clear();
      run(1000, 4);  // ignored: the next cycle verifies again
      EXPECT_EQ(progress.reports.back(), (Report{7, 10, 10}));
    }
  }
}

TEST(ImageBase, BlocksOfAThousandBytesIn192) {
  TestImage image(1000);
  image.set_block_size(192);
  EXPECT_EQ(image.block_count(), 6u);
  for (int n = 0; n < 5; ++n) EXPECT_EQ(image.block(n).size(), 192u);
  EXPECT_EQ(image.block(5).size(), 40u);
  EXPECT_TRUE(image.block(6).empty());
  EXPECT_TRUE(image.block(-1).empty());
  image.set_block_size(0);
  EXPECT_EQ(image.block_count(), 0u);
}

std::string zlib_compress(const std::string& data) {
  uLongf size = compressBound(data.size());
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()), data.size(), 6);
  out.resize(size);
  return out;
}

TEST(InflateZlib, InflatesZlibStreamsAndRefusesBadOnes) {
  std::string data;
  for (int i = 0; i < 100000; ++i) data.push_back(static_cast<char>(i * 31 % 251));
  EXPECT_EQ(inflate_zlib(zlib_compress(data)), data);
  for (const std::string& bad : {std::string(), std::string("not zlib"), zlib_compress(data).substr(0, 50)}) {
    try {
      inflate_zlib(bad);
      ADD_FAILURE();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Zlib decompression failed");
    }
  }
  EXPECT_THROW(inflate_zlib(zlib_compress(data), 1000), std::runtime_error);
}

class PackageFiles : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const auto& p : paths_) std::remove(p.c_str());
  }
  std::string write(const std::string& text) {
    char name[] = "/tmp/dlms_classes_tvx_XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    std::ofstream(name, std::ios::binary) << text;
    paths_.push_back(name);
    return name;
  }
  std::string package(std::map<std::string, std::string> parameters) {
    const std::string hash = sdk::dlms::firmware_package::tvx_parameters_digest(parameters);
    return write(nlohmann::json{{"hashCode", hash}, {"meterLine", "L"}, {"parameters", parameters}}.dump());
  }
  std::map<std::string, std::string> ng_parameters(const std::string& ver_type) {
    return {{"FileType", "01"},
            {"EnType", "02"},
            {"CheckType", "03"},
            {"VerType", ver_type},
            {"Verification", "ABCD"},
            {"PublicKey", "PK"},
            {"Firmware", sdk::utils::base64_encode(zlib_compress(std::string(1000, 'f')))}};
  }
  std::vector<std::string> paths_;
};

TEST_F(PackageFiles, MalformedPackagesAreRejected) {
  const char* bad[] = {
      R"({"hashCode":"","meterLine":"","parameters":[]})",
      R"({"hashCode":"","meterLine":"","parameters":{"FileType":1}})",
      R"({"meterLine":"","parameters":{}})",
      R"({"hashCode":"","parameters":{}})",
      R"({"hashCode":"","meterLine":"","parameters":{"Firmware":"ab*c"}})",
      R"([1,2])",
      R"({"hashCode":"", // comment
          "meterLine":"","parameters":{}})",
  };
  for (const char* text : bad)
    EXPECT_THROW(sdk::dlms::firmware_package::ReadTVX{write(text)},
                 sdk::dlms::firmware_package::ReadTVXErrorInvalidTVXFile)
        << text;
  EXPECT_THROW(sdk::dlms::firmware_package::ReadTVX{"/nonexistent/package.tvx"},
               sdk::dlms::firmware_package::ReadTVXErrorInvalidTVXFile);
}

TEST_F(PackageFiles, HashIsCheckedOverTheCanonicalParameters) {
  sdk::dlms::firmware_package::ReadTVX plain(
      write(R"({"hashCode":"x","meterLine":"NG","extra":1,"parameters":{"B":"2","A":"1"}})"));
  EXPECT_EQ(plain.file().meter_line(), "NG");
  EXPECT_EQ(plain.file().parameters().at("Firmware"), "");  // absent: empty, no error
  EXPECT_FALSE(plain.hash_matches());
  // The digest of another serialisation (spacing, member order, letter case) matches.
  std::string lower = sdk::dlms::firmware_package::tvx_parameters_digest({{"A", "1"}, {"B", "2"}});
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  sdk::dlms::firmware_package::ReadTVX spaced(write(
      "{ \"parameters\" : { \"B\" : \"2\" ,\n \"A\" : \"1\" }, \"meterLine\":\"\", \"hashCode\": \"" + lower + "\" }"));
  EXPECT_TRUE(spaced.hash_matches());
  // Digests of the compact text with non-ASCII characters as UTF-8 or as \u
  // escapes (both as Python's json module writes them) are both accepted.
  for (const char* digest : {"CF176DF6B8B47257498CD7BAC4328535EA5EC62495C135BA4ED5D60E67369BFA",
                             "0B9454CC23A873081BC90EE64BB65678FB4DD6142033982FD6B6AA94CD9CE2F9"}) {
    sdk::dlms::firmware_package::ReadTVX accented(
        write(std::string(R"({"hashCode":")") + digest +
              "\",\"meterLine\":\"\",\"parameters\":{\"M\":\"A\u00e7a\u00ed\",\"A\":\"1\"}}"));
    EXPECT_TRUE(accented.hash_matches()) << digest;
  }
}

TEST_F(PackageFiles, TolmNgIdentifierPadsOrCutsTheVersionType) {
  for (const std::string& ver : {std::string("V1234"), std::string(25, 'v')}) {
    sdk::tolm_ng::TolmNgFirmUpdtImage image(package(ng_parameters(ver)));
    std::vector<uint8_t> expected{1, 2, 3};
    std::string field = ver.substr(0, 20);
    field.resize(20, '\0');
    expected.insert(expected.end(), field.begin(), field.end());
    expected.insert(expected.end(), {0xAB, 0xCD});
    EXPECT_EQ(image.identifier(), expected);
    EXPECT_EQ(image.version_type().size(), ver.size());
    EXPECT_EQ(image.size(), 1000u);
    EXPECT_EQ(image.public_key(), (std::vector<uint8_t>{'P', 'K'}));
  }
}

TEST_F(PackageFiles, TolmImageTakesItsBytesFromTheBinaryFile) {
  auto parameters = ng_parameters(std::string(25, 'v'));
  const std::string path = package(parameters);
  sdk::tolm::TolmFirmUpdtImage image(path, write(std::string(1000, 'b')));
  EXPECT_EQ(image.identifier().size(), 3u + 25u + 2u);
  EXPECT_EQ(image.block_count(), 6u);
  EXPECT_TRUE(image.public_key().empty());
  EXPECT_THROW(sdk::tolm::TolmFirmUpdtImage(path, "/nonexistent/image.bin"), ImageErrorFileNotReadable);
}

TEST_F(PackageFiles, ChangedPackageOrBadImageIsRefused) {
  auto parameters = ng_parameters("V1");
  const std::string hash = sdk::dlms::firmware_package::tvx_parameters_digest(parameters);
  parameters["VerType"] = "V2";
  const std::string changed =
      write(nlohmann::json{{"hashCode", hash}, {"meterLine", "L"}, {"parameters", parameters}}.dump());
  EXPECT_THROW(sdk::tolm_ng::TolmNgFirmUpdtImage{changed}, sdk::dlms::firmware_package::ReadTVXErrorHashMismatch);
  auto not_zlib = ng_parameters("V1");
  not_zlib["Firmware"] = sdk::utils::base64_encode(std::string("plain bytes"));
  EXPECT_THROW(sdk::tolm_ng::TolmNgFirmUpdtImage{package(not_zlib)}, std::runtime_error);
  // A verification text with a lone last digit was cut: refused, never shortened.
  auto odd = ng_parameters("V1");
  odd["Verification"] = "ABCDE";
  const std::string odd_package = package(odd);
  EXPECT_THROW(sdk::tolm_ng::TolmNgFirmUpdtImage{odd_package}, sdk::utils::InvalidStringHexadecimalArgument);
  EXPECT_THROW(sdk::tolm::TolmFirmUpdtImage(odd_package, write(std::string(10, 'b'))),
               sdk::utils::InvalidStringHexadecimalArgument);
}

}  // namespace
