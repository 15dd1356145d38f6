#pragma once
// The plain-object variant of the single-instance base: the object is made with its
// parameterless constructor on the first request and lives until the program ends.
#include <memory>

namespace fg {

template <class T>
class Singleton {
public:
    /// The one T, created on the first call. Main thread.
    static T* Instance() {
        if (!instance) instance = std::make_unique<T>();
        return instance.get();
    }

protected:
    static inline std::unique_ptr<T> instance;
};

}  // namespace fg
