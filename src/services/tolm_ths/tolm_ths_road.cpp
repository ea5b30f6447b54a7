#include "services/tolm_ths/tolm_ths_road.h"

#include "services/tolm_ths/tolm_ths_failures.h"

namespace tvx::tolm_ths {

// The transport, once open, stays open until a failure is answered.
runner::Road tolm_ths_road(const tvx::StandardRequest& info) {
  return {&info.phy(), runner::default_serial(), kProtocolName, classify_tolm_ths,
          runner::FailureOrder::reply_then_close_transport};
}

runner::AbntLink::Options tolm_ths_link(const tvx::StandardRequest& info) {
  runner::AbntLink::Options options;
  options.settings = [&info] {
    sdk::abnt::AbntClientSettings settings = abnt_kit::make_abnt_session(info.abnt(), info.phy());
    settings.channel_group =
        abnt_kit::visibility_channel_group(info.has_visibility(), info.visibility().channel_group());
    return settings;
  };
  return options;
}

}  // namespace tvx::tolm_ths
