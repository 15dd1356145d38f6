#pragma once
// A component the designers attach to some shot templates; it does nothing of its own.
#include "engine/core/Component.hpp"

namespace fg {

class ProjectileFilm : public Component {};

}  // namespace fg
