#include "common/gateway_ssh.h"

namespace sdk::common {

SecretText default_gateway_ssh_password() { return SecretText("quib"); }

}  // namespace sdk::common
