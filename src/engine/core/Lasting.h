#pragma once

namespace engine {

/// The one `T` of the process, made on first use and never destroyed, so that statics may use it while they go.
template <class T>
T& Lasting() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace engine
