/*
 * Hands the action to CallOnLaterFrame without a delay and drops an empty one.
 */
#include "sdk/ads/MobileAdsEventExecutor.hpp"

#include "sdk/ads/DeferredCall.hpp"

namespace fg {

void MobileAdsEventExecutor::ExecuteInUpdate(std::function<void()> action) {
    if (action) CallOnLaterFrame(0, std::move(action));
}

}  // namespace fg
