/*
 * Finds and erases registry entries by scanning the shared list; erasing an unknown key changes
 * nothing.
 */
#include "framework/data/ModelDataManager.h"

#include <algorithm>

namespace framework {

void ModelDataManager::DeleteModel(const std::string& key) {
    std::erase_if(uiModels, [key](const Entry& entry) { return entry.key == key; });
}

const ModelDataManager::Entry* ModelDataManager::Find(const std::string& key) {
    const auto found = std::ranges::find(uiModels, key, &Entry::key);
    // Points into the vector, so don't keep it across additions or deletions.
    return found == uiModels.end() ? nullptr : &*found;
}

}  // namespace framework
