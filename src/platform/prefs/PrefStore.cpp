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

#include "platform/prefs/KeepSaved.h"

namespace nk {

namespace {

std::string errorText(int error) { return std::strerror(error); }

// A key as it appears in the file, quoted and escaped, so a key with a newline stays on one line.
std::string quoted(const std::string& key) {
    return nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The whole file, or nullopt with `problem` saying why not (empty: there is no file). Only a plain
// file of at most kLargestStore bytes is read (a pipe would hold the start for ever), and never
// through a symbolic link.
std::optional<std::string> readStoreFile(const std::string& path, std::string& problem) {
    problem.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) problem = "it could not be read: " + errorText(errno);
        return std::nullopt;
    }
    struct stat file;
    std::string text;
    if (fstat(fd, &file) != 0) {
        problem = "it could not be read: " + errorText(errno);
    } else if (!S_ISREG(file.st_mode)) {
        problem = "it could not be read: it is not a plain file";
    } else if (file.st_size > kLargestStore) {
        problem = "it is larger than any store, " + std::to_string(file.st_size) + " bytes";
    } else {
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) problem = "it could not be read: " + errorText(errno);
            if (n <= 0) break;
            text.append(buffer, size_t(n));
            if (text.size() > size_t(kLargestStore)) {  // grew while being read
                problem = "it is larger than any store";
                break;
            }
        }
    }
    close(fd);
    if (!problem.empty()) return std::nullopt;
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
    const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    FILE* file = fd < 0 ? nullptr : fdopen(fd, "wb");
    if (!file) {
        if (fd >= 0) close(fd);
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

PrefStore::PrefStore(std::string dataDir, std::function<void(const std::string&)> report, Access access)
    : dataDir_(std::move(dataDir)),
      report_(std::move(report)),
      access_(access),
      writer_([this](const std::string& text, std::string& error) {
          const bool written = replaceFile(dataDir_, filePath_, tempPath_, text, error);
          if (written) keepSaved();
          return written;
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
    if (pinned(key)) return;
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
    if (pinned(key)) return;
    if (values_.erase(key) > 0) unsaved_ = true;
    auto [it, added] = texts_.try_emplace(key, value);
    if (!added && it->second == value) return;
    it->second = value;
    unsaved_ = true;
}

bool PrefStore::hasKey(const std::string& key) const { return values_.count(key) > 0 || texts_.count(key) > 0; }

void PrefStore::deleteAll() {
    unsaved_ = unsaved_ || !values_.empty() || !texts_.empty();
    std::erase_if(values_, [this](const auto& entry) { return !pinned(entry.first); });
    std::erase_if(texts_, [this](const auto& entry) { return !pinned(entry.first); });
}

PrefStore::~PrefStore() {
    writer_.wait();
    settleWrites();
    sayHowOftenItFailed();
}

void PrefStore::load() {
    if (filePath_.empty()) return;
    // A save that crashed before its rename: prefs.json still holds the whole previous store.
    if (access_ == Access::ReadWrite) std::remove(tempPath_.c_str());
    std::string reason;
    const std::optional<std::string> text = readStoreFile(filePath_, reason);
    if (!text) {
        if (!reason.empty()) setAside(reason);
        return;  // no file yet: a first run
    }
    if (auto stored = parseStore(*text, reason)) {
        values_ = std::move(stored->values);
        texts_ = std::move(stored->texts);
    }
    else
        setAside(reason);
}

void PrefStore::setAside(const std::string& reason) {
    if (access_ == Access::ReadOnly) {
        report("Preference store: " + filePath_ + " is unusable (" + reason + "); it is left as it is");
        return;
    }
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

bool PrefStore::settleWrites() {
    const std::optional<std::string> error = writer_.takeFailure();
    if (!error) return true;
    failed(*error);
    unsaved_ = true;  // what it held is not on the disk
    return false;
}

bool PrefStore::saveInBackground() {
    const bool written = settleWrites();
    if (!written || !failure_.empty() || access_ == Access::ReadOnly || filePath_.empty()) return save();
    writer_.hand(text());
    unsaved_ = false;
    if (onSaved_) onSaved_();
    return true;
}

bool PrefStore::save() {
    if (access_ == Access::ReadOnly) return false;
    writer_.wait();  // a write in the background never lands after this one
    settleWrites();
    if (!filePath_.empty()) {
        std::string error;
        if (!replaceFile(dataDir_, filePath_, tempPath_, text(), error)) {
            failed(error);
            return false;
        }
        keepSaved();
    }
    if (!failure_.empty()) {
        sayHowOftenItFailed();
        report("Preference store: saved again; the store on disk is up to date");
        failure_.clear();
    }
    unsaved_ = false;
    if (onSaved_) onSaved_();
    return true;
}

void PrefStore::failed(const std::string& error) {
    if (error == failure_) {
        ++repeats_;
        return;
    }
    sayHowOftenItFailed();
    failure_ = error;
    report("Preference store: could not save (" + error + "); the last saved store is unchanged, and the game "
           "keeps what is earned and tries again");
}

void PrefStore::sayHowOftenItFailed() {
    if (repeats_ > 0)
        report("Preference store: the same failure " + std::to_string(repeats_) + " more time" +
               (repeats_ == 1 ? "" : "s") + " (" + failure_ + ")");
    repeats_ = 0;
}

void PrefStore::report(const std::string& line) const {
    if (report_) report_(line);
}

}  // namespace nk
