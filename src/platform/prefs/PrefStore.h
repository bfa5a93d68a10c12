// PrefStore: the preference store of whole numbers and short texts (a language's code). Keys are any text (a lock object's name with spaces or
// slashes is a key). Stored as one JSON object in `prefs.json` in the data folder.
//
// Saving never leaves a half-written store: the new store goes to `prefs.json.tmp`, is flushed to
// the disk, and is then renamed over `prefs.json`, so a crash at any moment leaves either the old
// or the new store whole. A `.tmp` left over from such a crash is removed at start-up. A store that
// cannot be read is moved aside to `prefs.json.damaged-N` (never over an earlier one), reported
// once, and the game starts from an empty store.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/prefs/StoreWriter.h"

namespace nk {

class PrefStore {
public:
    // dataDir empty: the store lives in memory only and save() writes nothing.
    // report receives one line for a damaged file that was set aside, and one for each failed save.
    PrefStore(std::string dataDir, std::function<void(const std::string&)> report);

    int getInt(const std::string& key, int fallback = 0) const;
    void setInt(const std::string& key, int value);
    // A key holds a number or a text: setting one kind takes the other away.
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    // Empties the store; the file follows on the next save().
    void deleteAll();
    // Writes the store to disk and waits for it; returns false when it could not (the file on disk
    // is unchanged).
    bool save();
    // Hands the store to a writer thread and counts it saved; should that write fail, the store is
    // unsaved again and the next save reports why. The world saves so while the game plays.
    void saveInBackground();
    // Returns once what was handed over is on the disk (or failed).
    void waitForWrites() { writer_.wait(); }
    // True when a value changed since the last successful save, or the last write in the background
    // failed (the world writes such changes soon).
    bool unsaved() const { return unsaved_ || writer_.failed(); }
    // Called after every successful save (the trace listens).
    void onSaved(std::function<void()> listener) { onSaved_ = std::move(listener); }

    const std::map<std::string, int>& values() const { return values_; }
    const std::map<std::string, std::string>& texts() const { return texts_; }
    const std::string& filePath() const { return filePath_; }

private:
    void load();
    void setAside(const std::string& reason);
    void report(const std::string& line) const;
    std::string text() const;
    // Reports a write in the background that failed since the last save.
    void reportFailedWrite();

    std::string dataDir_;
    std::string filePath_;
    std::string tempPath_;
    std::function<void(const std::string&)> report_;
    std::function<void()> onSaved_;
    std::map<std::string, int> values_;
    std::map<std::string, std::string> texts_;
    bool unsaved_ = false;
    StoreWriter writer_;  // last: it stops, writing what waits, before the paths go
};

}  // namespace nk
