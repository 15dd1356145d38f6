/*
 * Joins address parts with single slashes; an empty part still adds its slash, so "a" with ""
 * gives "a/".
 */
#include "game/sheet/UriExtensions.hpp"

namespace fg {

std::string UriExtensions::Append(std::string_view uri, const std::vector<std::string_view>& paths) {
    std::string result(uri);
    for (std::string_view part : paths) {
        while (!result.empty() && result.back() == '/') result.pop_back();
        while (!part.empty() && part.front() == '/') part.remove_prefix(1);
        result += '/';
        result += part;
    }
    return result;
}

}  // namespace fg
