#pragma once
// The ad unit identifiers of one ad network banner, tried from the last to the first.
#include <cstdint>
#include <string>
#include <vector>

namespace fg {

class AdmobIdChain {
public:
    explicit AdmobIdChain(std::vector<std::string> identifiers);

    /// The identifier in use; empty for a chain without identifiers.
    const std::string& GetId() const;
    /// Back to the last identifier.
    void Reset();
    /// At the first identifier.
    bool IsDefault() const { return currentIndex == 0; }
    /// One identifier towards the first, not past it.
    void Next();

    int32_t currentIndex = 0;
    std::vector<std::string> ids;
};

}  // namespace fg
