/*
 * Steps an index down through a list of identifiers until it rests at 0.
 */
#include "framework/ads/AdmobIdChain.hpp"

namespace fg {

AdmobIdChain::AdmobIdChain(std::vector<std::string> identifiers) : ids(std::move(identifiers)) {
    Reset();
}

const std::string& AdmobIdChain::GetId() const {
    static const std::string none;
    if (currentIndex < 0 || currentIndex >= static_cast<int32_t>(ids.size())) return none;
    return ids[static_cast<size_t>(currentIndex)];
}

void AdmobIdChain::Reset() {
    // Three identifiers start at index 2; an empty list gives -1, which GetId treats as out of
    // range.
    currentIndex = static_cast<int32_t>(ids.size()) - 1;
}

void AdmobIdChain::Next() {
    if (currentIndex > 0) --currentIndex;
}

}  // namespace fg
