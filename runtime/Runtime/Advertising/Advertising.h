// The advertising client of the running game: the local client (our own rewarded videos)
// unless another was installed.
//   Runtime::Advertising::Client().Show("Rewarded_Android", listener);
//   Runtime::Advertising::Install(std::make_unique<LocalAdvertisingClient>(creative, delay));
#pragma once

#include <memory>

#include "Runtime/Advertising/AdvertisingClient.h"

namespace Runtime::Advertising {

AdvertisingClient& Client();
// Null puts the default local client back (made on next use).
void Install(std::unique_ptr<AdvertisingClient> client);

}  // namespace Runtime::Advertising
