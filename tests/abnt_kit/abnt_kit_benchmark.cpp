// Nanoseconds per session set-up (64-digit key) and per text -> enumeration
// -> text round trip, beside a bare copy of the same request. Run by hand.
#include <chrono>
#include <cstdio>
#include <string>

#include "controller/abnt_kit/abnt_session.h"
#include "controller/abnt_kit/enum_texts.h"
#include "testing/abnt_kit_test.pb.h"

namespace {

template <typename Work>
double ns_per_call(int calls, Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) work(i);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / calls;
}

volatile unsigned sink;

}  // namespace

int main() {
  tvx::testing::AbntKitRequest request;
  auto& abnt = *request.mutable_info()->mutable_abnt();
  abnt.set_reader_number("123456");
  abnt.set_adress_mode(tvx::MULTIPOINT);
  abnt.set_meter_serial_number("1234ABCD");
  abnt.set_password_hmac("000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F");
  abnt.set_number_of_retries(2);
  request.mutable_info()->mutable_phy()->set_timeout_in_seconds(10);
  request.mutable_info()->mutable_visibility()->set_channel_group(tvx::proto::abnt::CHANNEL_GROUP_4_5_6);

  constexpr int kCalls = 1000000;
  const double copy = ns_per_call(kCalls, [&](int) {
    tvx::testing::AbntKitRequest copied(request);
    sink = static_cast<unsigned>(copied.info().abnt().password_hmac().size());
  });
  const double settings = ns_per_call(kCalls, [&](int) {
    const auto s = tvx::abnt_kit::make_abnt_client_settings(request);
    sink = s.key[31];
  });
  const std::string texts[] = {"REMOVE_ALL_FIXED_HOLIDAYS", "REMOVE_ALL_MOBILE_HOLIDAYS",
                               "REMOVE_ALL_FIXED_AND_MOBILE_HOLIDAYS", "REMOVE_ALL_PAST_HOLIDAYS", "ADD_ALL_HOLIDAYS"};
  const double round_trip = ns_per_call(kCalls, [&](int i) {
    const std::int32_t value = tvx::abnt_kit::holiday_update_from_text(texts[i % 5]);
    sink = static_cast<unsigned>(tvx::abnt_kit::holiday_update_text(value).size());
  });
  std::printf("bare protobuf copy of the request:  %8.1f ns\n", copy);
  std::printf("make_abnt_client_settings (64 hex): %8.1f ns\n", settings);
  std::printf("text -> enumeration -> text:        %8.1f ns\n", round_trip);
  return 0;
}
