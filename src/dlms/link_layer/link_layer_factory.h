#pragma once
// Picks the link layer for a communication mode: 1 and 2 HDLC (2 opened
// through the IEC 62056-21 mode E), 3 the DLMS wrapper.
#include <functional>
#include <memory>

#include "dlms/client_params.h"
#include "dlms/client_settings.h"
#include "dlms/link_layer/link_layer.h"

namespace sdk::dlms::link_layer {

// How each kind of link layer is built. The framing implementations fill
// the defaults (link_layer_builders.cpp); tests pass their own.
struct LinkLayerBuilders {
  std::function<std::unique_ptr<LinkLayer>(PhyHandle&, const DlmsClientSettings&, const HdlcParameters&)> hdlc;
  std::function<std::unique_ptr<LinkLayer>(PhyHandle&, const DlmsClientSettings&)> wrapper;
};

// The HDLC and wrapper framings; defined with them (library tvx_dlms_hdlc),
// which callers relying on this default link.
const LinkLayerBuilders& default_link_layer_builders();

// Mode from the settings.
std::unique_ptr<LinkLayer> make_link_layer(PhyHandle& phy, const DlmsClientSettings& settings,
                                           const HdlcParameters* hdlc_parameters,
                                           const LinkLayerBuilders& builders = default_link_layer_builders());

// Mode given by the caller. Modes 1 and 2 without HDLC parameters raise
// std::invalid_argument; any mode other than 1, 2, 3 (or one whose layer this
// build lacks) raises LinkLayerErrorUnknownType.
std::unique_ptr<LinkLayer> make_link_layer(PhyHandle& phy, const DlmsClientSettings& settings,
                                           const HdlcParameters* hdlc_parameters, int mode,
                                           const LinkLayerBuilders& builders = default_link_layer_builders());

}  // namespace sdk::dlms::link_layer
