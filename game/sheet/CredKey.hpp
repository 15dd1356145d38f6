#pragma once
// A service account's key for direct spreadsheet access. The game reads the public JSON export
// instead, so nothing fills it. It holds a secret: it has no text form and no JSON form, so it
// can be neither logged nor written anywhere by accident.
#include <string>

namespace fg {

struct CredKey {
    std::string private_key;
};

}  // namespace fg
