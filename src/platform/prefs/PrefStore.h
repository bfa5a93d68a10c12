// PrefStore: the preference store of whole numbers and short texts (a language's code). Keys are any text (a lock object's name with spaces or
// slashes is a key). Stored as one JSON object in `prefs.json` in the data folder.
//
// Saving never leaves a half-written store: the new store goes to `prefs.json.tmp`, is flushed to
// the disk, and is then renamed over `prefs.json`, so a crash at any moment leaves either the old
// or the new store whole. A `.tmp` left over from such a crash is removed at start-up. A store that
// cannot be read is moved aside to `prefs.json.damaged-N` (never over an earlier one), reported
// once, and the game starts from an empty store; so is one larger than any real store (1 MiB) or one
// that is not a plain file, without reading it.
//
// A save that fails is reported once for each kind of failure, and how often it failed is said when
// it stops failing (or the store closes). Read-only, the store reads its file and never changes a
// file: a data folder the game may not write to keeps the values for the session, and a look from
// outside a running game (--print-prefs) leaves its files as they are.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/prefs/StoreWriter.h"

namespace nk {

inline constexpr long kLargestStore = 1 << 20;  // bytes

class PrefStore {
public:
    enum class Access { ReadWrite, ReadOnly };
    // dataDir empty: the store lives in memory only and save() writes nothing.
    // report receives one line for a damaged file, and the lines about failing saves.
    PrefStore(std::string dataDir, std::function<void(const std::string&)> report, Access access = Access::ReadWrite);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    int getInt(const std::string& key, int fallback = 0) const;
    void setInt(const std::string& key, int value);
    // A key holds a number or a text: setting one kind takes the other away.
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    // Fixes a key at the value it holds now (a school's locked settings): setting it later changes
    // nothing, and emptying the store keeps it.
    void pin(const std::string& key) { pinned_.insert(key); }
    bool pinned(const std::string& key) const { return pinned_.count(key) > 0; }
    // Empties the store but for its pinned keys; the file follows on the next save().
    void deleteAll();
    // Writes the store to disk and waits for it; returns false when it could not (the file on disk
    // is unchanged) or the store is read-only.
    bool save();
    // The same without waiting while the disk is well: the store goes to a writer thread and counts
    // as saved; should that write fail, the store is unsaved again, and the next save, made the
    // waiting way until one succeeds, reports it. The world saves so while the game plays.
    bool saveInBackground();
    // Returns once what was handed over is on the disk (or failed).
    void waitForWrites() { writer_.wait(); }
    // False when what is earned now will not outlast the game: the store is read-only, or its last
    // save failed.
    bool keepsProgress() const { return access_ == Access::ReadWrite && failure_.empty() && !writer_.failed(); }
    bool readOnly() const { return access_ == Access::ReadOnly; }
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
    void failed(const std::string& error);
    void sayHowOftenItFailed();
    std::string text() const;
    // Takes the failure of a write in the background, if one failed since; true when none did.
    bool settleWrites();

    std::string dataDir_;
    std::string filePath_;
    std::string tempPath_;
    std::function<void(const std::string&)> report_;
    std::function<void()> onSaved_;
    std::map<std::string, int> values_;
    std::map<std::string, std::string> texts_;
    std::set<std::string> pinned_;
    Access access_;
    bool unsaved_ = false;
    std::string failure_;  // the last save's failure; empty when it succeeded
    int repeats_ = 0;      // failures of the same kind since it was reported
    StoreWriter writer_;   // last: it stops, writing what waits, before the paths go
};

}  // namespace nk
