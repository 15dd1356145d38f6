#pragma once
// The plain name of a C++ type ("SoundManager" for fg::SoundManager), for naming the scene
// objects that the framework creates for a type and for log lines about it.
#include <string>
#include <typeinfo>

namespace fg {

/// The type's unqualified name: namespaces stripped, template arguments kept.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace fg
