#include "controller/dlms_kit/association_once.h"

#include "phy/phy_exceptions.h"

namespace tvx::dlms_kit {

void open_association_once(sdk::dlms::DlmsClient& client, bool& connected) {
  if (connected) return;
  connected = true;
  try {
    client.connect();
  } catch (const sdk::phy::PhyExceptionTimeout&) {
    connected = false;
    throw;
  }
}

}  // namespace tvx::dlms_kit
