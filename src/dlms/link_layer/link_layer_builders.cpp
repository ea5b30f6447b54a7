#include "dlms/link_layer/link_layer_factory.h"

namespace sdk::dlms::link_layer {

// The HDLC and wrapper link layers register their constructors here; until
// a kind is present, asking for it raises LinkLayerErrorUnknownType.
const LinkLayerBuilders& default_link_layer_builders() {
  static const LinkLayerBuilders builders{};
  return builders;
}

}  // namespace sdk::dlms::link_layer
