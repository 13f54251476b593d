#include "platform/device/device_identifier.h"

#include "foundation/crypto.h"
#include "foundation/files.h"
#include "foundation/text/strings.h"

namespace meridian {

std::string GetDeviceUniqueIdentifier() {
  // The machine's own id is meant to stay private, so only a digest of it leaves here.
  return Hash::MakeSHA1("meridian:" + Trim(ReadFile("/etc/machine-id").GetOrElse("")));
}

}  // namespace meridian
