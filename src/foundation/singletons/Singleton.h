#pragma once

#include <utility>

#include "foundation/Floor.h"

namespace foundation {

/// The base of a plain manager that exists once: `class GameSave : public Singleton<GameSave>`.
template <class T>
class Singleton {
public:
    /// Made on first use. It is not destroyed at exit, so whatever goes last may still use it.
    static T& Instance() {
        if (!m_instance) m_instance = new T();
        return *m_instance;
    }
    /// The next `Instance` makes a fresh one.
    static void Destroy() { delete std::exchange(m_instance, nullptr); }

private:
    static inline T* m_instance = nullptr;
};

}  // namespace foundation
