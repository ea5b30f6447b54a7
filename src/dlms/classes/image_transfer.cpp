#include "dlms/classes/image_transfer.h"

#include <algorithm>

#include "dlms/classes/class_exceptions.h"
#include "dlms/link_layer/hdlc_exception.h"
#include "dlms/stack_constants.h"

namespace sdk::dlms::classes {

namespace {

bool is_transient(const DlmsException& failure) {
  return failure.code() == kServiceNotSupported || failure.code() == kActionTemporaryFailure;
}

int32_t as_report(uint32_t value) { return static_cast<int32_t>(std::min<uint32_t>(value, INT32_MAX)); }

}  // namespace

ImageTransfer::ImageTransfer(DlmsClient* client, const Obis& logical_name, ImageBase* image, int32_t blocks_per_pass,
                             link_layer::Sleeper& sleeper)
    : client_(client),
      image_(image),
      blocks_per_pass_(blocks_per_pass),
      logical_name_(logical_name),
      sleeper_(&sleeper) {
  // Attributes 2 to 7, then methods 1 to 4.
  for (std::size_t i = 0; i <= kImageToActivateInfo; ++i) {
    descriptors_[i] = CosemAttributeDescriptor(kClassId, logical_name, static_cast<uint16_t>(2 + i));
  }
  for (std::size_t i = kInitiate; i <= kActivate; ++i) {
    descriptors_[i] = CosemAttributeDescriptor(kClassId, logical_name, static_cast<uint16_t>(1 + i - kInitiate));
  }
}

ImageTransfer::ImageTransfer(DlmsClient* client, const Obis& logical_name, ImageBase* image, int32_t blocks_per_pass)
    : ImageTransfer(client, logical_name, image, blocks_per_pass, client->sleeper()) {}

void ImageTransfer::run(ImageObserver& observer, const std::string& public_key) {
  // Checked before the first request, so that a refused transfer leaves the meter untouched.
  if (blocks_per_pass_ < 1 || image_ == nullptr) throw DlmsErrorImageTransferInvalidParameters();
  while (stage_ != kFinished) {
    perform_stage(public_key);
    transfer_status_ = read_transfer_status();
    if (stage_ >= kTransferring) {
      if (transfer_status_ == kStatusActivationFailed) throw DlmsErrorImageTransferActivationFailedException();
      if (transfer_status_ == kStatusVerificationFailed) throw DlmsErrorImageTransferVerificationFailedException();
    }
    next_stage(observer);
  }
}

void ImageTransfer::perform_stage(const std::string& public_key) {
  switch (stage_) {
    case kNotStarted:
      enable_and_size();
      return;
    case kCheckingPublicKey:
      check_public_key(public_key);
      return;
    case kStarting:
      initiate_transfer();
      return;
    case kTransferring:
      transfer_blocks();
      return;
    case kFinishingTransfer:
      finish_transfer();
      return;
    case kVerifyingImage:
      verify();
      return;
    case kActivatingImage:
      activate();
      return;
    default:
      return;
  }
}

void ImageTransfer::enable_and_size() {
  set_transfer_enabled();
  if (!get(kTransferEnabled).read_boolean()) throw DlmsErrorImageTransferNotEnabledException();
  const uint32_t block_size = read_u32_attribute(kBlockSize);
  // A block size of 0 has no block count; an image without a block has nothing to send.
  if (block_size == 0) throw DlmsErrorImageTransferInvalidParameters();
  image_->set_block_size(block_size);
  total_blocks_ = image_->block_count();
  if (total_blocks_ == 0 || total_blocks_ > INT32_MAX) throw DlmsErrorImageTransferInvalidParameters();
}

void ImageTransfer::check_public_key(const std::string& public_key) {
  const std::vector<uint8_t>& expected = image_->public_key();
  if (public_key.size() != expected.size() ||
      !std::equal(expected.begin(), expected.end(), public_key.begin(),
                  [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); })) {
    throw DlmsErrorInvalidPublicKey();
  }
  public_key_matched_ = true;
}

void ImageTransfer::transfer_blocks() {
  first_pass_ = true;
  const uint64_t end = std::min<uint64_t>(
      static_cast<uint64_t>(transferred_blocks_) + static_cast<uint64_t>(blocks_per_pass_), total_blocks_);
  for (uint32_t n = transferred_blocks_; n < end; ++n) {
    send_block_with_reconnect(n);
    transferred_blocks_ = n + 1;
  }
}

void ImageTransfer::finish_transfer() {
  first_pass_ = false;
  const uint32_t missing = read_u32_attribute(kFirstNotTransferredBlock);
  if (missing == total_blocks_) {
    all_blocks_transferred_ = true;
    return;
  }
  if (missing > total_blocks_) throw DlmsException(kInvalidData);  // no such block
  if (++resends_[missing] > kMaxBlockResends) throw DlmsErrorImageTransferBlockNotAccepted();
  block_transfer(missing);
}

void ImageTransfer::count_poll(int& polls, bool verifying) {
  if (++polls <= kMaxStatusPolls) return;
  if (verifying) throw DlmsErrorTimeLimitForVerificationImageExceded();
  throw DlmsErrorTimeLimitForActivationImageExceded();
}

void ImageTransfer::verify() {
  count_poll(verify_polls_, true);
  if (transfer_status_ == kStatusVerificationInitiated) {
    sleeper_->sleep_for(kStatusPollPause);
    return;
  }
  try {
    client_->action(descriptors_[kVerify], [](DlmsSerializer& s) { s.write_integer(0); });
    // The meter verifies with the association closed.
    client_->disconnect();
    sleeper_->sleep_for(kVerifyWait);
    client_->connect();
    transfer_status_ = read_transfer_status();
  } catch (const DlmsException& failure) {
    if (failure.code() == kActionOtherReason) throw DlmsErrorImageTransferVerificationFailedException();
    if (!is_transient(failure)) return;  // the next cycle reads the status again
    switch (read_transfer_status()) {
      case kStatusVerificationSuccessful:
        stage_ = kActivatingImage;
        break;
      case kStatusVerificationInitiated:
        sleeper_->sleep_for(kRetryWait);
        break;
      case kStatusVerificationFailed:
        throw DlmsErrorImageTransferVerificationFailedException();
      default:
        break;
    }
  }
}

void ImageTransfer::activate() {
  count_poll(activate_polls_, false);
  if (transfer_status_ == kStatusActivationInitiated) {
    sleeper_->sleep_for(kStatusPollPause);
    return;
  }
  try {
    read_image_to_activate_info();
    if (!activation_requested_) {
      client_->action(descriptors_[kActivate], [](DlmsSerializer& s) { s.write_integer(0); });
      activation_requested_ = true;
    }
    sleeper_->sleep_for(kActivateWait);
  } catch (const DlmsException& failure) {
    if (failure.code() == kActionOtherReason) throw DlmsErrorImageActivationFailedException();
    if (!is_transient(failure)) return;
    sleeper_->sleep_for(kRetryWait);
    switch (read_transfer_status()) {
      case kStatusActivationSuccessful:
        stage_ = kFinished;
        sleeper_->sleep_for(kActivatedWait);
        break;
      case kStatusActivationInitiated:
        sleeper_->sleep_for(kRetryWait);
        break;
      case kStatusActivationFailed:
        throw DlmsErrorImageActivationFailedException();
      default:
        break;
    }
  }
}

void ImageTransfer::next_stage(ImageObserver& observer) {
  const uint8_t t = transfer_status_;
  if (t == kStatusNotInitiated) {
    // After a confirmed activation the meter may reset its status: that is the
    // end of a successful update, not a restart.
    if (stage_ == kActivatingImage || stage_ == kFinished) {
      status_reset_after_activation_ = true;
    } else if (stage_ > kStarting) {
      throw DlmsErrorStatusReturnedToStart();
    }
  }
  switch (stage_) {
    case kNotStarted:
      stage_ = kCheckingPublicKey;
      break;
    case kCheckingPublicKey:
      if (public_key_matched_) stage_ = kStarting;
      break;
    case kStarting:
      stage_ = kTransferring;
      break;
    case kTransferring:
      if (!first_pass_ || transferred_blocks_ == total_blocks_) stage_ = kFinishingTransfer;
      break;
    case kFinishingTransfer:
      if (all_blocks_transferred_) stage_ = kVerifyingImage;
      break;
    case kVerifyingImage:
      if (t == kStatusVerificationSuccessful) stage_ = kActivatingImage;
      break;
    case kActivatingImage:
      if (status_reset_after_activation_ || t == kStatusActivationSuccessful) stage_ = kFinished;
      break;
    default:
      break;
  }
  observer.on_progress(static_cast<int32_t>(stage_), as_report(transferred_blocks_), as_report(total_blocks_));
}

uint8_t ImageTransfer::read_status_once() {
  CosemAttributeDescriptor descriptor(kClassId, logical_name_, 6);
  DlmsClientListenerEmpty ignore;
  return client_->get(descriptor, kEmptyPayloadWriter, ignore).read_enum();
}

uint8_t ImageTransfer::read_transfer_status() {
  try {
    return read_status_once();
  } catch (const link_layer::HdlcException&) {
    reconnect();
    return read_status_once();
  }
}

ImageToActivateInfo ImageTransfer::read_image_to_activate_info() {
  DlmsParser& parser = get(kImageToActivateInfo);
  parser.expect_array(1);
  parser.expect_structure(3);
  ImageToActivateInfo info;
  info.size = parser.read_double_long_unsigned();
  info.identification = parser.read_value(DlmsDataStringFormat::DEFAULT_FORMAT);
  info.signature = parser.read_value(DlmsDataStringFormat::DEFAULT_FORMAT);
  return info;
}

uint32_t ImageTransfer::read_u32_attribute(Descriptor which) { return get(which).read_double_long_unsigned_direct(); }

DlmsParser& ImageTransfer::get(Descriptor which) {
  CosemAttributeDescriptor& descriptor = descriptors_[which];
  descriptor.reply_blocks().clear();
  DlmsClientListenerEmpty ignore;
  return client_->get(descriptor, kEmptyPayloadWriter, ignore);
}

void ImageTransfer::set_transfer_enabled() {
  client_->set(descriptors_[kTransferEnabled], [](DlmsSerializer& s) { s.write_boolean(true); });
}

void ImageTransfer::initiate_transfer() {
  const std::vector<uint8_t> identifier = image_->identifier();
  const uint32_t size = image_->size();
  client_->action(descriptors_[kInitiate], [&identifier, size](DlmsSerializer& s) {
    s.write_structure([&](DlmsSerializer& item) {
      item.write_octet_string(identifier);
      item.write_double_long_unsigned(size);
    });
  });
}

void ImageTransfer::block_transfer(uint32_t n) {
  const std::vector<uint8_t> block = image_->block(static_cast<int32_t>(n));
  client_->action(descriptors_[kBlockTransfer], [&block, n](DlmsSerializer& s) {
    s.write_structure([&](DlmsSerializer& item) {
      item.write_double_long_unsigned(n);
      item.write_octet_string(block);
    });
  });
}

void ImageTransfer::send_block_with_reconnect(uint32_t n) {
  try {
    block_transfer(n);
  } catch (const link_layer::HdlcException&) {
    reconnect();
    read_transfer_status();
    block_transfer(n);
  }
}

void ImageTransfer::reconnect() {
  client_->disconnect();  // never raises
  client_->connect();
}

}  // namespace sdk::dlms::classes
