#pragma once

#include "engine/core/Object.h"
#include "foundation/tools/TypeName.h"

namespace foundation {

/// The base of a component that exists once in a scene, on an object of its own named "[T]".
/// The component wakes before it is the instance, so its `Wake` must not ask for `Instance`.
template <class T>
class SceneSingletonComponent : public Behaviour<T> {
public:
    /// Made on first use, and again after it has been destroyed.
    static T& Instance() {
        T::CreateInstance();
        return *m_instance;
    }
    static void CreateInstance() {
        if (!m_instance) m_instance = Object::Create("[" + ShortTypeName(typeid(T)) + "]").Add<T>();
    }

protected:
    /// An override must call this.
    void OnDestroy() override { m_instance = nullptr; }

    static inline Ref<T> m_instance;
};

/// The same for a component that outlives scenes, and goes when the program quits:
/// `class AudioManager : public SingletonComponent<AudioManager>`.
template <class T>
class SingletonComponent : public SceneSingletonComponent<T> {
    using Base = SceneSingletonComponent<T>;

public:
    static void CreateInstance() {
        if (Base::m_instance) return;
        Base::CreateInstance();
        Base::m_instance->object().KeepAcrossScenes();
    }

protected:
    void OnQuit() override {
        if (Base::m_instance) Base::m_instance->object().Destroy();
    }
};

}  // namespace foundation
