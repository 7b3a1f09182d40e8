/*
 * Puts an ad's details on one line of text, without its waterfall.
 */
#include "platform/ads/MaxNetwork.h"

#include <fmt/core.h>

namespace platform {

std::string MaxAdInfo::ToText() const {
    return fmt::format("[unit {}, format {}, network {}, placement {}, revenue {}]", unitId, format, networkName,
                       placement, revenue);
}

}  // namespace platform
