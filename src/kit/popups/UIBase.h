#pragma once

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// A base for windows that fill themselves before they come in: `class Shop : public Behaviour<Shop, UIBase>`.
class UIBase : public Behaviour<UIBase> {
public:
    virtual void AnimateEnter() {}
    virtual void AnimateExit() {}
    virtual void Init() {
        Refresh();
        AnimateEnter();
    }
    virtual void Close() { AnimateExit(); }
    virtual void Refresh() {}
};

// Contracts for windows that have another base.

class IUIBase {
public:
    virtual void Init() = 0;
    virtual void Close() = 0;
    virtual void Refresh() = 0;

protected:
    ~IUIBase() = default;
};

class IUIWindowAnimate {
public:
    virtual void AnimateEnter() = 0;
    virtual void AnimateExit() = 0;

protected:
    ~IUIWindowAnimate() = default;
};

class IUIWindow {
public:
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void Refresh() = 0;

protected:
    ~IUIWindow() = default;
};

}  // namespace kit
