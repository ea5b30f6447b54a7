// The DLMS data listener and the image observer that stream into replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "call/dlms_data_listener_grpc.h"
#include "call/image_observer_grpc.h"

namespace {

// The reply members the two templates set.
struct FakeReply {
  struct Std {
    std::string tx, rx;
    void set_original_data_tx(const std::string& t) { tx = t; }
    void set_original_data_rx(const std::string& t) { rx = t; }
  };
  struct Progress {
    std::string transferred, total;
    tvx::dlms::ImageTransferStageProto stage = tvx::dlms::UNKNOWN_IMAGE_TRANSFER_STAGE;
    void set_transfered_blocks(const std::string& t) { transferred = t; }
    void set_total_blocks(const std::string& t) { total = t; }
    void set_transfer_stage(tvx::dlms::ImageTransferStageProto s) { stage = s; }
  };
  Std* mutable_std() { return &std; }
  Progress* mutable_progress() { return &progress; }
  Std std;
  Progress progress;
};

class FakeWriter : public grpc::ServerWriterInterface<FakeReply> {
 public:
  void SendInitialMetadata() override {}
  bool Write(const FakeReply& reply, grpc::WriteOptions) override {
    written.push_back(reply);
    return true;
  }
  std::vector<FakeReply> written;
};

TEST(DlmsDataListenerGrpc, EachApduIsOneReplyEmptyOnesIncluded) {
  FakeWriter writer;
  tvx::services::dlms::DlmsDataListenerGrpc<FakeReply> listener(writer);
  const std::uint8_t apdu[] = {0xC0, 0x01, 0x0A};
  listener.on_plain_tx(apdu, 3);
  listener.on_plain_rx(apdu, 0);
  ASSERT_EQ(writer.written.size(), 2u);
  EXPECT_EQ(writer.written[0].std.tx, "C0 01 0A");
  EXPECT_EQ(writer.written[1].std.rx, "");
}

TEST(ImageObserverGrpc, StageBecomesItsEnumAndCountsTexts) {
  FakeWriter writer;
  tvx::services::dlms::ImageObserverGrpc<FakeReply> observer(writer);
  observer.on_progress(4, 12, 340);
  observer.on_progress(0, 0, 0);
  observer.on_progress(8, 1, 1);
  observer.on_progress(-1, 1, 1);
  ASSERT_EQ(writer.written.size(), 4u);
  EXPECT_EQ(writer.written[0].progress.stage, tvx::dlms::FINISHING_TRANSFER);
  EXPECT_EQ(writer.written[0].progress.transferred, "12");
  EXPECT_EQ(writer.written[0].progress.total, "340");
  EXPECT_EQ(writer.written[1].progress.stage, tvx::dlms::NOT_STARTED);
  EXPECT_EQ(writer.written[2].progress.stage, tvx::dlms::UNKNOWN_IMAGE_TRANSFER_STAGE);
  EXPECT_EQ(writer.written[3].progress.stage, tvx::dlms::UNKNOWN_IMAGE_TRANSFER_STAGE);
}

}  // namespace
