#include "dlms/link_layer/link_layer_factory.h"

#include <stdexcept>

namespace sdk::dlms::link_layer {

std::unique_ptr<LinkLayer> make_link_layer(PhyHandle& phy, const DlmsClientSettings& settings,
                                           const HdlcParameters* hdlc_parameters, const LinkLayerBuilders& builders) {
  return make_link_layer(phy, settings, hdlc_parameters, static_cast<int>(settings.communication_mode()), builders);
}

std::unique_ptr<LinkLayer> make_link_layer(PhyHandle& phy, const DlmsClientSettings& settings,
                                           const HdlcParameters* hdlc_parameters, int mode,
                                           const LinkLayerBuilders& builders) {
  switch (mode) {
    case 1:
    case 2:
      if (hdlc_parameters == nullptr) throw std::invalid_argument("HdlcParameters should not be null");
      if (!builders.hdlc) throw LinkLayerErrorUnknownType();
      return builders.hdlc(phy, settings, *hdlc_parameters);
    case 3:
      if (!builders.wrapper) throw LinkLayerErrorUnknownType();
      return builders.wrapper(phy, settings);
    default:
      throw LinkLayerErrorUnknownType();
  }
}

}  // namespace sdk::dlms::link_layer
