#include "services/tolm_ths_ext/ext_log_requests.h"

#include "controller/tolm_ths_ext/tolm_ths_ext_exceptions.h"

namespace tvx::tolm_ths::ext {

GetInmetroLogCtx convert_inmetro_log_params(const tvx::ext::TolmThsExtInmetroLogParams& params) {
  const auto position = params.position();
  if (position < tvx::ext::INMETRO_LOG_POSITION_FIRST || position > tvx::ext::INMETRO_LOG_POSITION_LAST) {
    throw TolmThsExtErrorInvalidInmetroLogPositionEnumException();
  }
  const auto type = params.type();
  if (type < tvx::ext::PARAMETER_MODIFICATION || type > tvx::ext::FIRMWARE_MODIFICATION) {
    throw TolmThsExtErrorInvalidInmetroLogTypeEnumException();
  }
  return {static_cast<std::uint8_t>(position), static_cast<std::uint8_t>(type)};
}

}  // namespace tvx::tolm_ths::ext
