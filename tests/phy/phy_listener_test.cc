// The frame listeners and their hex text, against a writer that keeps replies.
#include <gtest/gtest.h>

#include "call/frame_text.h"
#include "call/phy_listener_grpc.h"
#include "testing/phy_road_test.pb.h"

namespace {

using tvx::testing::PhyRoadReply;

class KeepingWriter : public grpc::ServerWriterInterface<PhyRoadReply> {
 public:
  void SendInitialMetadata() override {}
  bool Write(const PhyRoadReply& reply, grpc::WriteOptions) override {
    replies.push_back(reply);
    return false;  // as for a client that has gone: the listener carries on
  }
  std::vector<PhyRoadReply> replies;
};

TEST(FrameHexText, UpperCasePairsJoinedByOneBlank) {
  const std::uint8_t bytes[] = {0x0A, 0x1B, 0xFF};
  EXPECT_EQ(tvx::phy::frame_hex_text(bytes, 3), "0A 1B FF");
  EXPECT_EQ(tvx::phy::frame_hex_text(bytes, 1), "0A");
  EXPECT_EQ(tvx::phy::frame_hex_text(bytes, 0), "");
}

TEST(PhyListenerGrpc, EachNonEmptyFrameIsOneReply) {
  KeepingWriter writer;
  tvx::phy::PhyListenerGrpc<PhyRoadReply> listener(writer, "DLMS/COSEM");
  const std::uint8_t frame[] = {0x7E, 0xA0, 0x07};
  const std::uint8_t single[] = {0x05};
  listener.on_rx(frame, 3);
  listener.on_tx(frame, 0);
  listener.on_rx(frame, 0);
  listener.on_tx(single, 1);
  ASSERT_EQ(writer.replies.size(), 2u);
  const auto& rx = writer.replies[0].std().data_rx();
  EXPECT_EQ(rx.data(), "7E A0 07");
  EXPECT_EQ(rx.protocol(), "DLMS/COSEM");
  ASSERT_EQ(rx.timestamp().size(), 23u);
  EXPECT_EQ(rx.timestamp()[4], '/');
  EXPECT_EQ(rx.timestamp()[19], '.');
  EXPECT_EQ(writer.replies[1].std().data_tx().data(), "05");
}

TEST(MakePhyListener, SendCallbacksChoosesStreamingOrNothing) {
  KeepingWriter writer;
  const std::uint8_t frame[] = {1};
  tvx::phy::make_phy_listener(writer, false, "MODBUS")->on_tx(frame, 1);
  EXPECT_TRUE(writer.replies.empty());
  tvx::phy::make_phy_listener(writer, true, "MODBUS")->on_tx(frame, 1);
  ASSERT_EQ(writer.replies.size(), 1u);
  EXPECT_EQ(writer.replies[0].std().data_tx().protocol(), "MODBUS");
}

}  // namespace
