#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace fg {

/// Joining address parts for spreadsheet exports.
class UriExtensions {
public:
    /// `uri` followed by each part, with exactly one "/" at every join: trailing slashes of the
    /// address so far and leading slashes of the part are dropped.
    static std::string Append(std::string_view uri, const std::vector<std::string_view>& paths);
};

}  // namespace fg
