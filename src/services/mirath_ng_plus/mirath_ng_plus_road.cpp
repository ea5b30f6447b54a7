#include "services/mirath_ng_plus/mirath_ng_plus_road.h"

namespace tvx::mirath_ng_plus {

MirathNgPlusSession::MirathNgPlusSession(runner::CallEdge& edge, const Options& options)
    : settings_(options.settings()),
      service_(
          make_mirath_ng_plus_dev_service(&settings_, edge.phy.get(), settings_.channel_group, options.parameters)) {}

}  // namespace tvx::mirath_ng_plus
