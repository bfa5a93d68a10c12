// PrefStore: the integer preference store. Keys are any text (a lock object's name with spaces or
// slashes is a key). Stored in one file in the data folder; saving is crash safe.
#pragma once
#include <functional>
#include <map>
#include <string>

namespace nk {

class PrefStore {
public:
    // dataDir empty: the store lives in memory only and save() writes nothing.
    // report receives one line for a damaged file that was set aside.
    PrefStore(std::string dataDir, std::function<void(const std::string&)> report);

    int getInt(const std::string& key, int fallback = 0) const;
    void setInt(const std::string& key, int value);
    bool hasKey(const std::string& key) const;
    void deleteAll();
    // Writes the store to disk; returns false when it could not.
    bool save();
    // Called after every successful save (the trace listens).
    void onSaved(std::function<void()> listener) { onSaved_ = std::move(listener); }

    const std::map<std::string, int>& values() const { return values_; }
    const std::string& filePath() const { return filePath_; }

private:
    void load();

    std::string dataDir_;
    std::string filePath_;
    std::function<void(const std::string&)> report_;
    std::function<void()> onSaved_;
    std::map<std::string, int> values_;
};

}  // namespace nk
