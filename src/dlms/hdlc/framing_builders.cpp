#include "dlms/hdlc/framing_builders.h"

#include "dlms/hdlc/hdlc_link_layer.h"
#include "dlms/wrapper/wrapper_link_layer.h"

namespace sdk::dlms::link_layer {

const LinkLayerBuilders& framing_link_layer_builders() {
  static const LinkLayerBuilders builders{
      [](PhyHandle& phy, const DlmsClientSettings& settings, const HdlcParameters& parameters) {
        return std::unique_ptr<LinkLayer>(new HdlcLinkLayer(phy, parameters, settings));
      },
      [](PhyHandle& phy, const DlmsClientSettings& settings) {
        return std::unique_ptr<LinkLayer>(new WrapperLinkLayer(phy, settings));
      }};
  return builders;
}

}  // namespace sdk::dlms::link_layer

namespace sdk::dlms::link_layer {

// The factory's default: the two framings this stack speaks.  Defined here,
// beside them, so the link-layer base does not depend on its own framings.
const LinkLayerBuilders& default_link_layer_builders() { return framing_link_layer_builders(); }

}  // namespace sdk::dlms::link_layer
