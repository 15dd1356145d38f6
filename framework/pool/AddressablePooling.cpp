#include "framework/pool/AddressablePooling.hpp"

namespace fg {

void ReportLabelLoad(const AssetHandle<Template>& handle, const std::string& label) {
    if (handle.Status() == AsyncStatus::Succeeded)
        Log::Info("DONE LOADING");
    else
        Log::Errorf("DONE LOADING {}: failed ({})", label, handle.Raw() ? handle.Error() : "no load");
}

}  // namespace fg
