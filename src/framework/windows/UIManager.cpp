/*
 * Keeps the windows as children of one object, where a later sibling lies over an earlier one. A
 * window is looked for among the children first and cloned from a template only if none fits, so a
 * closed one is used again. Touches are locked by showing a blocker that covers the screen, and
 * unlocked by hiding it, at once or through a delayed message. Clicks and toggles reach a window's
 * root as messages, and click delays are plain counters that run down only when the caller ticks
 * them.
 */
#include "framework/windows/UIManager.h"

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Toggle.h"

namespace framework {
namespace {

// The timed lock schedules this name and `OnMessage` maps it to the method, so both must use the
// same constant.
constexpr const char* kUnlockCall = "UnlockUserTouch";

// Undoes the placement that the template brings along. Zero offsets put the edges on the anchors,
// so the window fills its parent only if its anchors are stretched.
void FillRoot(Object& window) {
    window.SetLocalScale(1);
    window.SetLocalEulerAngles({0, 0, 0});
    window.SetLocalPosition({0, 0, 0});
    if (const auto rect = window.Get<RectTransform>()) rect->SetOffsets({0, 0}, {0, 0});
}

}  // namespace

void UIManager::Wake() {
    Instance = self();
    if (hideOnStart) {
        for (const Ref<Object>& child : object().CopyChildren()) {
            child->SetActive(std::ranges::count(mEnterList, child) > 0);
        }
    }
    if (!mBlocker) mBlocker = CreateBlocker();
    // Also hides a blocker that the scene left showing. It comes after the blocker is made, as it
    // does nothing without one.
    LockUserTouch(false);
}

bool UIManager::OnMessage(const Message& message) {
    return message.Deliver(kUnlockCall, this, &UIManager::UnlockUserTouch);
}

Ref<Object> UIManager::FindOrMake(WindowTest isWanted, bool active) {
    const auto children = object().children();
    // The first child that fits is taken, active or not.
    const auto found = std::ranges::find_if(children, [isWanted](const Object* child) { return isWanted(*child); });
    Ref<Object> window = found == children.end() ? nullptr : *found;
    if (!window) {
        const Ref<Object> original = FindTemplate(isWanted);
        if (!original) return nullptr;
        // The copy wakes even if it is wanted hidden, so that it is ready to be given its data.
        window = original->Clone(object(), FillRoot);
    }
    // One that was closed opens over those that are open, and never beneath what the player is reading.
    if (active && !window->active()) window->MakeLastSibling();
    window->SetActive(active);
    return window;
}

Ref<Object> UIManager::FindTemplate(WindowTest isWanted) const {
    // Empty slots in the list are passed over.
    const auto found =
        std::ranges::find_if(mTemplateList, [isWanted](const Ref<Object>& each) { return each && isWanted(*each); });
    return found == mTemplateList.end() ? nullptr : *found;
}

Ref<Object> UIManager::GetWindowByName(std::string_view name) const {
    const auto children = object().children();
    const auto found = std::ranges::find(children, name, &Object::name);
    return found == children.end() ? nullptr : *found;
}

void UIManager::RefreshDialogNums() {
    // One active child is taken to be the main screen: with two dialogs over it, 3 - 1 gives 2.
    // With no active child the result is -1.
    dialogNums = static_cast<int>(std::ranges::count_if(object().children(), &Object::active)) - 1;
}

void UIManager::AddBtnListener(Ref<Object> trsRoot) {
    for (const Ref<Button>& button : trsRoot->GetAllBelow<Button>(Among::All)) {
        button->onClick.Listen(trsRoot,
                               [trsRoot, clicked = Ref(button->object())] { trsRoot->Send("OnBtnClick", clicked); });
    }
}

void UIManager::AddToggleListener(Ref<Object> trsRoot) {
    for (const Ref<Toggle>& toggle : trsRoot->GetAllBelow<Toggle>(Among::All)) {
        AddTgOnValueChangedListener(trsRoot, toggle);
    }
}

void UIManager::AddTgOnValueChangedListener(Ref<Object> trsRoot, Ref<Toggle> tg) {
    tg->onValueChanged.Listen(trsRoot, [trsRoot, tg] { trsRoot->Send("OnToggle", tg); });
}

void UIManager::LockUserTouch(bool lock) {
    if (!mBlocker) return;
    mBlocker->MakeLastSibling();
    mBlocker->SetActive(lock);
}

// The type of the argument picks the overload: `true` locks until further notice, `2.0f` for two
// seconds.
void UIManager::LockUserTouch(float time) {
    LockUserTouch(true);
    CallAfter(time, kUnlockCall);
}

void UIManager::UnlockUserTouch() {
    if (mBlocker) mBlocker->SetActive(false);
}

Ref<Object> UIManager::CreateBlocker(int /*sortingOrder*/) {
    const Ref<Canvas> canvas = object().GetAbove<Canvas>();
    Object& blocker = (canvas ? canvas->object() : object()).AddChild("[Blocker]");
    blocker.Add<Canvas>().OverrideSorting(kBlockerOrder);
    // Unseen at an alpha of 0, the image is there to give the pointer something to hit.
    blocker.Add<Image>(kWhite.WithAlpha(0)).rectTransform().Stretch();
    blocker.Add<Button>();
    return blocker;
}

void UIManager::SetupSortingOrder(Ref<Object> uiRoot, bool blocker, int sortingOrder) {
    auto& canvas = uiRoot->GetOrAdd<Canvas>();
    canvas.receivesPointer = blocker;
    canvas.OverrideSorting(sortingOrder);
    uiRoot->GetOrAdd<CanvasGroup>();
}

bool UIManager::IsTouchedUI() {
    return Pointer::IsOverUI(Input::pointer().fingerId);
}

bool UIManager::IsClickDelay(std::string_view key) const {
    const auto found = clickDelay.find(key);
    return found != clickDelay.end() && found->second > 0;
}

void UIManager::ResetClickDelay(const std::string& key, float dt) {
    // Only a new key is listed, for one listed twice would be counted down twice a frame.
    if (clickDelay.insert_or_assign(key, dt).second) allClickKeys_.push_back(key);
}

void UIManager::RefreshClickDelay() {
    for (const std::string& key : allClickKeys_) {
        // A delay may end a little below 0 and then stays there: 0.010 less a frame of 0.016
        // leaves -0.006, which `IsClickDelay` takes as over.
        if (float& left = clickDelay[key]; left > 0) left -= Clock::delta();
    }
}

}  // namespace framework
