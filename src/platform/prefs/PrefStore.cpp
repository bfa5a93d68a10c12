#include "platform/prefs/PrefStore.h"

namespace nk {

PrefStore::PrefStore(std::string dataDir, std::function<void(const std::string&)> report)
    : dataDir_(std::move(dataDir)), report_(std::move(report)) {
    if (!dataDir_.empty()) filePath_ = dataDir_ + "/prefs.json";
    load();
}

int PrefStore::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void PrefStore::setInt(const std::string& key, int value) { values_[key] = value; }
bool PrefStore::hasKey(const std::string& key) const { return values_.count(key) > 0; }
void PrefStore::deleteAll() { values_.clear(); }

void PrefStore::load() {}

bool PrefStore::save() {
    if (onSaved_) onSaved_();
    return true;
}

}  // namespace nk
