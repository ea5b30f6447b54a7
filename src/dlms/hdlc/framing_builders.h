#pragma once
// Constructors of the HDLC and wrapper link layers, in the form the link
// layer factory takes them.
#include "dlms/link_layer/link_layer_factory.h"

namespace sdk::dlms::link_layer {

const LinkLayerBuilders& framing_link_layer_builders();

}  // namespace sdk::dlms::link_layer
