#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "framework/Floor.h"

namespace engine {
class Toggle;
}

namespace framework {

/// The root of all windows. A window is a direct child that carries its component type; one that is not there yet is
/// copied from a template, once. Windows close themselves, by deactivating their object.
class UIManager : public Behaviour<UIManager> {
public:
    static inline Ref<UIManager> Instance;

    /// On waking, shows the children in `mEnterList` and hides all others.
    bool hideOnStart = false;
    std::vector<Ref<Object>> mEnterList;
    /// Searched in order.
    std::vector<Ref<Object>> mTemplateList;
    /// Catches every touch while it is shown. Made on waking, unless the scene has one.
    Ref<Object> mBlocker;
    /// The open windows but for the main screen, as of the last `RefreshDialogNums`.
    int dialogNums = 0;
    /// Seconds left, by key.
    std::map<std::string, float, std::less<>> clickDelay;

    /// The window of type `T`, made if need be, and shown or hidden. One that it shows comes on top of the others,
    /// unless it was shown already. Empty if there is no such child or template.
    template <class T>
    Ref<T> GetWindow(bool autoActive) {
        const Ref<Object> window = FindOrMake(Carries<T>, autoActive);
        return window ? window->template Get<T>() : nullptr;
    }
    template <class T>
    Ref<T> OpenWindow(bool autoActive) {
        return GetWindow<T>(autoActive);
    }
    /// Unlike `GetWindow`, it looks at any depth.
    template <class T>
    bool IsWindowOpen() const {
        return object().activeInTree() && object().template GetBelow<T>(Among::Active);
    }
    template <class T>
    Ref<Object> GetFromTemplate() const {
        return FindTemplate(Carries<T>);
    }
    Ref<Object> GetWindowByName(std::string_view name) const;
    void RefreshDialogNums();

    /// Each button now on or below `trsRoot`, hidden or not, sends it "OnBtnClick" with the button's `Ref<Object>`.
    static void AddBtnListener(Ref<Object> trsRoot);
    /// The same for toggles, which send "OnToggle" with their `Ref<Toggle>`.
    static void AddToggleListener(Ref<Object> trsRoot);
    static void AddTgOnValueChangedListener(Ref<Object> trsRoot, Ref<Toggle> tg);

    void LockUserTouch(bool lock);
    /// Unlocks again after `time` seconds.
    void LockUserTouch(float time);
    void UnlockUserTouch();
    /// The blocker lies above everything, whatever order is asked for.
    Ref<Object> CreateBlocker(int sortingOrder = kBlockerOrder);
    /// Lets `uiRoot` sort by itself, and stop the pointer or not.
    static void SetupSortingOrder(Ref<Object> uiRoot, bool blocker, int sortingOrder);
    /// Whether the first finger, or else the mouse, is over the UI.
    static bool IsTouchedUI();

    bool IsClickDelay(std::string_view key) const;
    void ResetClickDelay(const std::string& key, float dt);
    /// Counts the delays down by one frame. Whoever uses them calls it.
    void RefreshClickDelay();

private:
    static constexpr int kBlockerOrder = 29999;
    using WindowTest = bool (*)(const Object&);

    template <class T>
    static bool Carries(const Object& candidate) {
        return static_cast<bool>(candidate.Get<T>());
    }

    void Wake() override;
    bool OnMessage(const Message& message) override;

    Ref<Object> FindOrMake(WindowTest isWanted, bool active);
    Ref<Object> FindTemplate(WindowTest isWanted) const;

    /// The keys of `clickDelay` that are counted down, oldest first.
    std::vector<std::string> allClickKeys_;
};

}  // namespace framework
