/*
 * Lets a badge react only to notices of its own type.
 */
#include "game/ui/NoticeHandler.hpp"

namespace fg {

void NoticeHandler::Check(NoticeType t) {
    if (t == type) DoCheck();
}

void NoticeHandler::DoCheck() {}

}  // namespace fg
