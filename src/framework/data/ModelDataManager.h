#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/tools/TypeName.h"
#include "framework/Floor.h"

namespace framework {

class IModelData {
public:
    virtual ~IModelData() = default;
    /// For the model's user to call: the registry never does.
    virtual void Init() = 0;
};

/// The data models of the program, one for each key. Where no key is given, it is the full name of the model's type.
class ModelDataManager {
public:
    using Key = std::optional<std::string>;

    struct Entry {
        std::string key;
        std::shared_ptr<IModelData> model;
    };
    /// Oldest first.
    static inline std::vector<Entry> uiModels;

    /// Without a model it makes one. A key that is taken keeps its model, with a warning.
    template <class T>
    static void AddModel(const Key& key = {}, std::shared_ptr<T> model = nullptr) {
        const std::string name = NameOf<T>(key);
        if (Find(name)) return Log::Warning("Model 已存在:{}", name);
        uiModels.push_back({name, model ? std::move(model) : std::make_shared<T>()});
    }

    /// Makes the model if there is none. Throws `std::bad_cast` if the key's model is no `T`.
    template <class T>
    static std::shared_ptr<T> GetModel(const Key& key = {}) {
        const std::string name = NameOf<T>(key);
        if (!Find(name)) {
            AddModel<T>(name);
            Log::Info("自动加入 Model{}", name);
        }
        const std::shared_ptr<IModelData>& model = Find(name)->model;
        return model ? std::shared_ptr<T>(model, &dynamic_cast<T&>(*model)) : nullptr;
    }

    template <class T>
    static void DeleteModel(const Key& key = {}) {
        DeleteModel(NameOf<T>(key));
    }
    static void DeleteModel(const std::string& key);

    /// Those of types derived from `T` too.
    template <class T>
    static void DeleteAllModel() {
        std::erase_if(uiModels, [](const Entry& entry) {
            const bool matches = dynamic_cast<T*>(entry.model.get()) != nullptr;
            if (matches) Log::Info("移除 Model:{}", entry.key);
            return matches;
        });
    }
    static void DeleteAllModel() { uiModels.clear(); }

private:
    template <class T>
    static std::string NameOf(const Key& key) {
        return key ? *key : FullTypeName(typeid(T));
    }
    static const Entry* Find(const std::string& key);
};

}  // namespace framework
