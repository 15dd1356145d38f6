/*
 * Logs the state a handle shows at the moment of the call, so a load still running is written as
 * failed.
 */
#include "framework/pool/AddressablePooling.hpp"

#include "engine/core/Check.hpp"

namespace fg {

namespace {
constexpr LogTag kLogTag{"pool"};
}  // namespace

void ReportLabelLoad(const AssetHandle<Template>& handle, const std::string& label) {
    if (handle.Status() == AsyncStatus::Succeeded)
        Log::Info("DONE LOADING");
    else
        FG_LOG_ERROR("DONE LOADING {}: failed ({})", label, handle.Raw() ? handle.Error() : "no load");
}

}  // namespace fg
