#pragma once
// Firmware update through the COSEM image transfer class (18): a state
// machine of eight stages, one action and one status read per cycle, with
// progress reported to an observer.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dlms/classes/firmware_images.h"
#include "dlms/client/dlms_client.h"
#include "dlms/link_layer/waits.h"

namespace sdk::dlms::classes {

class ImageObserver {
 public:
  virtual ~ImageObserver() = default;
  virtual void on_progress(int32_t stage, int32_t transferred_blocks, int32_t total_blocks) = 0;
};

struct ImageToActivateInfo {
  uint32_t size = 0;
  std::string identification;
  std::string signature;
};

class ImageTransfer {
 public:
  static constexpr uint16_t kClassId = 18;
  enum Stage : uint32_t {
    kNotStarted = 0,
    kCheckingPublicKey = 1,
    kStarting = 2,
    kTransferring = 3,
    kFinishingTransfer = 4,
    kVerifyingImage = 5,
    kActivatingImage = 6,
    kFinished = 7,
  };
  // image_transfer_status values.
  enum Status : uint8_t {
    kStatusNotInitiated = 0,
    kStatusInitiated = 1,
    kStatusVerificationInitiated = 2,
    kStatusVerificationSuccessful = 3,
    kStatusVerificationFailed = 4,
    kStatusActivationInitiated = 5,
    kStatusActivationSuccessful = 6,
    kStatusActivationFailed = 7,
  };
  static constexpr std::chrono::milliseconds kVerifyWait{90000};
  static constexpr std::chrono::milliseconds kActivateWait{120000};
  static constexpr std::chrono::milliseconds kActivatedWait{60000};
  static constexpr std::chrono::milliseconds kRetryWait{5000};
  // Pause between status reads while the meter is still verifying or activating.
  static constexpr std::chrono::milliseconds kStatusPollPause{5000};
  // Cycles spent in the verify (activate) stage before the time limit is declared.
  static constexpr int kMaxStatusPolls = 60;
  // Times one block that the meter reports missing is sent again within one
  // transfer, however its reports alternate between blocks.
  static constexpr int kMaxBlockResends = 3;

  // Blocks per pass below 1 is refused when the transfer runs, before any request.
  ImageTransfer(DlmsClient* client, const Obis& logical_name, ImageBase* image, int32_t blocks_per_pass,
                link_layer::Sleeper& sleeper);
  // Waits as the client does, so the verify and activate waits end when the
  // call is cancelled.
  ImageTransfer(DlmsClient* client, const Obis& logical_name, ImageBase* image, int32_t blocks_per_pass);

  // Runs to stage 7 or raises; the public key must equal the image's.
  void run(ImageObserver& observer, const std::string& public_key);

  uint32_t stage() const { return stage_; }
  uint8_t transfer_status() const { return transfer_status_; }

 private:
  enum Descriptor : std::size_t {
    kBlockSize,
    kTransferredBlocksStatus,
    kFirstNotTransferredBlock,
    kTransferEnabled,
    kTransferStatus,
    kImageToActivateInfo,
    kInitiate,
    kBlockTransfer,
    kVerify,
    kActivate,
  };

  void perform_stage(const std::string& public_key);
  void enable_and_size();
  void check_public_key(const std::string& public_key);
  void transfer_blocks();
  void finish_transfer();
  void verify();
  void activate();
  void next_stage(ImageObserver& observer);
  void count_poll(int& polls, bool verifying);

  uint8_t read_transfer_status();
  uint8_t read_status_once();
  ImageToActivateInfo read_image_to_activate_info();
  uint32_t read_u32_attribute(Descriptor which);
  void set_transfer_enabled();
  void initiate_transfer();
  void block_transfer(uint32_t n);
  void send_block_with_reconnect(uint32_t n);
  void reconnect();
  DlmsParser& get(Descriptor which);

  DlmsClient* client_;
  std::array<CosemAttributeDescriptor, 10> descriptors_;
  ImageBase* image_;
  uint32_t transferred_blocks_ = 0;
  uint32_t total_blocks_ = 0;
  uint8_t transfer_status_ = 0;
  uint32_t stage_ = kNotStarted;
  bool first_pass_ = true;
  int32_t blocks_per_pass_;
  bool all_blocks_transferred_ = false;
  bool public_key_matched_ = false;
  bool activation_requested_ = false;
  bool status_reset_after_activation_ = false;
  Obis logical_name_;
  link_layer::Sleeper* sleeper_;
  int verify_polls_ = 0;
  int activate_polls_ = 0;
  std::map<uint32_t, int> resends_;  // block number -> times sent again
};

}  // namespace sdk::dlms::classes
