/*
 * Hands out copies of a template and takes them back, with the idle ones held on a stack. Wake or
 * Init settles the template first and then fills the stack through Put, so new copies take the
 * same path, hook included, as returned ones. Get needs the template to be set by then.
 */
#include "kit/pools/BhvEasyPool.h"

#include "engine/core/Log.h"

namespace kit {

Ref<BhvEasyPool> BhvEasyPool::Above(Ref<Object> object) {
    while (object && !object->activeInTree()) object = object->parent();
    return object ? object->GetAbove<BhvEasyPool>() : nullptr;
}

void BhvEasyPool::Wake() {
    FallBackToFirstChild();
    // A template that is a child counts too: with a cache size of 5, five children still lead to
    // five copies, and six lead to none.
    if (initCacheSize >= object().childCount()) MakeCopies();
}

void BhvEasyPool::Init(Ref<Object> model, int count) {
    cloneObject = std::move(model);
    initCacheSize = count;
    FallBackToFirstChild();
    MakeCopies();
}

void BhvEasyPool::FallBackToFirstChild() {
    if (cloneObject || object().childCount() == 0) return;
    cloneObject = object().child(0);
    cloneObject->SetActive(false);
}

void BhvEasyPool::MakeCopies() {
    // Without a template the loop does not run, and the pool stays empty.
    for (int i = 0; cloneObject && i < initCacheSize; ++i) Put(cloneObject->Clone(object()));
}

Ref<Object> BhvEasyPool::Get() {
    Object& copy = stack.TakeOut(*cloneObject, object());
    if (const auto hook = copy.Get<IPoolRecycle>()) hook->OnRecycleGet();
    return copy;
}

void BhvEasyPool::Put(Ref<Object> obj) {
    if (!obj) return;
    if (const auto hook = obj->Get<IPoolRecycle>()) hook->OnRecyclePut();
    stack.Shelve(*obj, object());
    cacheCount = object().childCount();
}

Task<> BhvEasyPool::PutDelay(Ref<Object> obj, float time) {
    co_await Seconds(time);
    Put(obj);
}

void BhvEasyPool::PutAll() {
    for (int i = 0; i < object().childCount(); ++i) {
        // Being active marks a copy as in use, so idle ones are passed over. Copies that were
        // moved to another parent are not reached.
        if (object().child(i).active()) Put(object().child(i));
    }
}

void BhvEasyPool::ClearAll() {
    // The idle entries go first, so that Get cannot be given a copy that is destroyed below.
    stack.clear();
    for (Object* child : object().children()) {
        if (child != cloneObject.Get()) child->Destroy();
    }
}

void BhvEasyPool::FillChild(Ref<Object> layout, int maxCount) {
    if (!layout) return Log::Error("Need set a prefab Gameobject for layout:");
    // A copy of the list, because returning children to the pool may change the layout's own list
    // during the loop.
    const auto children = layout->CopyChildren();
    for (auto i = std::ssize(children); i < maxCount; ++i) Get()->SetParent(layout, Keep::LocalPlace);
    // With 5 children and a maxCount of 3, the loop above does nothing and children 3 and 4 go
    // back. A negative maxCount counts as 0.
    for (int i = std::max(maxCount, 0); i < std::ssize(children); ++i) Put(children[i]);
}

}  // namespace kit
