#include "platform/prefs/PrefStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

namespace nk {

namespace {

std::string errorText(int error) { return std::strerror(error); }

std::string failedSave(const std::string& error) {
    return "Preference store: could not save (" + error + "); the last saved store is unchanged";
}

// A key as it appears in the file, quoted and escaped, so a key with a newline stays on one line.
std::string quoted(const std::string& key) {
    return nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The whole file, or nullopt with errno set (ENOENT: there is no file).
std::optional<std::string> readWhole(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    const bool failed = std::ferror(file);
    const int error = errno;
    std::fclose(file);
    if (failed) {
        errno = error;
        return std::nullopt;
    }
    return text;
}

bool isInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t(INT_MAX);
    if (!value.is_number_integer()) return false;  // fractions, text, lists, objects
    const auto n = value.get<int64_t>();
    return n >= INT_MIN && n <= INT_MAX;
}

struct Stored {
    std::map<std::string, int> values;
    std::map<std::string, std::string> texts;
};

// The store held in `text`, or nullopt with the reason it is not one.
std::optional<Stored> parseStore(const std::string& text, std::string& reason) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        reason = "it is not valid JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        reason = "it is not a JSON object";
        return std::nullopt;
    }
    Stored stored;
    for (auto& [key, value] : json.items()) {
        if (value.is_string()) {
            stored.texts[key] = value.get<std::string>();
            continue;
        }
        if (!isInt(value)) {
            reason = "the value of " + quoted(key) + " is not a whole number or a text the store can hold";
            return std::nullopt;
        }
        stored.values[key] = value.get<int>();
    }
    return stored;
}

// Writes `text` to `path` through `tempPath`: written, flushed to the disk, then renamed over.
bool replaceFile(const std::string& folder, const std::string& path, const std::string& tempPath,
                 const std::string& text, std::string& error) {
    FILE* file = std::fopen(tempPath.c_str(), "wb");
    if (!file) {
        error = "cannot create " + tempPath + ": " + errorText(errno);
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                   fsync(fileno(file)) == 0;
    int cause = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        cause = errno;
    }
    if (!written) {
        std::remove(tempPath.c_str());
        error = "cannot write " + tempPath + ": " + errorText(cause);
        return false;
    }
    if (std::rename(tempPath.c_str(), path.c_str()) != 0) {
        cause = errno;
        std::remove(tempPath.c_str());
        error = "cannot replace " + path + ": " + errorText(cause);
        return false;
    }
    // Makes the rename itself last through a power cut. The new store is in place whatever this
    // says, so a folder that cannot be synced does not fail the save.
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

}  // namespace

PrefStore::PrefStore(std::string dataDir, std::function<void(const std::string&)> report)
    : dataDir_(std::move(dataDir)),
      report_(std::move(report)),
      writer_([this](const std::string& text, std::string& error) {
          return replaceFile(dataDir_, filePath_, tempPath_, text, error);
      }) {
    if (!dataDir_.empty()) {
        filePath_ = dataDir_ + "/prefs.json";
        tempPath_ = filePath_ + ".tmp";
    }
    load();
}

int PrefStore::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void PrefStore::setInt(const std::string& key, int value) {
    if (texts_.erase(key) > 0) unsaved_ = true;
    auto [it, added] = values_.try_emplace(key, value);
    if (!added && it->second == value) return;  // the loading screen stores its counter every pass
    it->second = value;
    unsaved_ = true;
}

std::string PrefStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? fallback : it->second;
}

void PrefStore::setString(const std::string& key, const std::string& value) {
    if (values_.erase(key) > 0) unsaved_ = true;
    auto [it, added] = texts_.try_emplace(key, value);
    if (!added && it->second == value) return;
    it->second = value;
    unsaved_ = true;
}

bool PrefStore::hasKey(const std::string& key) const { return values_.count(key) > 0 || texts_.count(key) > 0; }

void PrefStore::deleteAll() {
    unsaved_ = unsaved_ || !values_.empty() || !texts_.empty();
    values_.clear();
    texts_.clear();
}

void PrefStore::load() {
    if (filePath_.empty()) return;
    // A save that crashed before its rename: prefs.json still holds the whole previous store.
    std::remove(tempPath_.c_str());
    const std::optional<std::string> text = readWhole(filePath_);
    if (!text) {
        if (errno != ENOENT) setAside("it could not be read: " + errorText(errno));
        return;  // no file yet: a first run
    }
    std::string reason;
    if (auto stored = parseStore(*text, reason)) {
        values_ = std::move(stored->values);
        texts_ = std::move(stored->texts);
    }
    else
        setAside(reason);
}

void PrefStore::setAside(const std::string& reason) {
    std::string aside;
    struct stat taken;
    for (int n = 1;; ++n) {
        aside = filePath_ + ".damaged-" + std::to_string(n);
        if (lstat(aside.c_str(), &taken) != 0) break;
    }
    if (std::rename(filePath_.c_str(), aside.c_str()) == 0)
        report("Preference store: " + filePath_ + " is unusable (" + reason + "); moved it to " + aside +
               " and started with an empty store");
    else
        report("Preference store: " + filePath_ + " is unusable (" + reason + ") and could not be moved to " + aside +
               " (" + errorText(errno) + "); started with an empty store");
}

std::string PrefStore::text() const {
    nlohmann::json json = nlohmann::json::object();
    for (auto& [key, value] : values_) json[key] = value;
    for (auto& [key, value] : texts_) json[key] = value;
    // A key that is not UTF-8 text is written with U+FFFD for its bad bytes rather than losing the save.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void PrefStore::reportFailedWrite() {
    if (auto error = writer_.takeFailure()) report(failedSave(*error));
}

bool PrefStore::save() {
    writer_.wait();  // a write in the background never lands after this one
    reportFailedWrite();
    if (!filePath_.empty()) {
        std::string error;
        if (!replaceFile(dataDir_, filePath_, tempPath_, text(), error)) {
            report(failedSave(error));
            return false;
        }
    }
    unsaved_ = false;
    if (onSaved_) onSaved_();
    return true;
}

void PrefStore::saveInBackground() {
    reportFailedWrite();
    if (!filePath_.empty()) writer_.hand(text());
    unsaved_ = false;
    if (onSaved_) onSaved_();
}

void PrefStore::report(const std::string& line) const {
    if (report_) report_(line);
}

}  // namespace nk
