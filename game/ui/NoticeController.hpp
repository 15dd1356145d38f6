#pragma once
// Re-evaluates the badges: once when it starts and after every claim on the daily reward screen.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/ui/NoticeType.hpp"

namespace fg {

class NoticeHandler;

class NoticeController : public Component {
public:
    static inline Ref<NoticeController> instance;

    std::vector<Ref<NoticeHandler>> notices;

    void Start() override;
    /// DoCheck on every badge of that type, in list order.
    void Check(NoticeType type);
    /// Through the instance; nothing when there is none.
    static void CheckAll(NoticeType type);
};

}  // namespace fg
