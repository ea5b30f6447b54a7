#pragma once
// Streams image-transfer progress into the call's replies: stage s becomes
// the stage enum value s + 1, block counts decimal texts.
#include <grpcpp/support/sync_stream.h>

#include <cstdint>
#include <string>

#include "dlms/classes/image_transfer.h"
#include "protocols/dlms_messages.pb.h"

namespace tvx::services::dlms {

inline tvx::dlms::ImageTransferStageProto image_transfer_stage_proto(std::int32_t stage) {
  if (stage < 0 || stage > 7) return tvx::dlms::UNKNOWN_IMAGE_TRANSFER_STAGE;
  return static_cast<tvx::dlms::ImageTransferStageProto>(stage + 1);
}

template <typename Reply>
class ImageObserverGrpc : public sdk::dlms::classes::ImageObserver {
 public:
  explicit ImageObserverGrpc(grpc::ServerWriterInterface<Reply>& writer) : writer_(writer) {}

  void on_progress(std::int32_t stage, std::int32_t transferred, std::int32_t total) override {
    Reply reply;
    auto* progress = reply.mutable_progress();
    progress->set_transfered_blocks(std::to_string(transferred));
    progress->set_total_blocks(std::to_string(total));
    progress->set_transfer_stage(image_transfer_stage_proto(stage));
    writer_.Write(reply);
  }

 private:
  grpc::ServerWriterInterface<Reply>& writer_;
};

}  // namespace tvx::services::dlms
