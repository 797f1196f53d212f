/*
 * Brings the output folder in line with a plan's products, making only files whose fingerprint
 * differs from the one recorded in state.txt. The constructor locks the folder and loads the
 * record, and isCurrent lets a caller skip planning when the source digest still matches.
 * Otherwise update forgets outdated records, has worker threads make the missing files, writes the
 * digest lists, removes unrecorded files and saves. The workers share the record, the fault list
 * and the file count, and change them under one mutex.
 */
#include "content/builder/pack/Pack.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "content/builder/source/Text.h"

namespace builder {
namespace {

namespace fs = std::filesystem;
// The first line is "sources", a tab and the source digest. Each further line holds a path, a
// fingerprint and a digest, parted by tabs.
constexpr const char* kState = "state.txt";

}  // namespace

Pack::Pack(std::string folder, std::string cache) : folder_(std::move(folder) + "/"), cache_(std::move(cache)) {
    fs::create_directories(folder_);
    // The lock belongs to this open descriptor, and O_CLOEXEC keeps a program started from here
    // from inheriting it and holding the lock longer.
    lock_ = open(folder_.c_str(), O_RDONLY | O_CLOEXEC);
    if (lock_ < 0 || flock(lock_, LOCK_EX) != 0) fail("cannot lock {}", folder_);
    if (!fs::exists(folder_ + kState)) return;
    for (const std::string& line : split(readFile(folder_ + kState), '\n')) {
        const auto fields = split(line, '\t');
        if (fields.size() == 2) sourceDigest_ = fields[1];
        if (fields.size() == 3) records_[fields[0]] = {fields[1], fields[2]};
    }
    // A file deleted from the output loses its record, and clearing the digest makes isCurrent
    // false, so the next update makes the file again.
    if (std::erase_if(records_, [&](const auto& entry) { return !fs::exists(folder_ + entry.first); }) > 0) {
        sourceDigest_.clear();
    }
}

Pack::~Pack() { close(lock_); }

bool Pack::isCurrent(const std::string& sourceDigest) const { return sourceDigest_ == sourceDigest; }

std::vector<std::string> Pack::update(const Products& products, const std::string& sourceDigest) {
    // What is about to change is forgotten first, so that an interrupted run is made up for by the next.
    sourceDigest_.clear();
    std::erase_if(records_, [&](const auto& entry) {
        const auto wanted = products.find(entry.first);
        return wanted == products.end() || wanted->second.fingerprint != entry.second.fingerprint;
    });
    save();

    auto faults = makeChanged(products);
    writeDigestList("NewResourceNextMd5.txt", kLongFolder);
    writeDigestList("ResourceNarrowNext.txt", kNarrowFolder);
    removeStrays();
    // After a fault the digest stays empty, so the next run plans again, but the files that did
    // succeed keep their records and are not remade.
    if (faults.empty()) sourceDigest_ = sourceDigest;
    save();
    return faults;
}

std::vector<std::string> Pack::makeChanged(const Products& products) {
    // Paths with one fingerprint are made once and written to each path. A sound, for example,
    // goes to the long and the narrow folder from a single synthesis.
    std::map<std::string, std::vector<std::string>> pathsByFingerprint;
    for (const auto& [path, product] : products) {
        if (!records_.contains(path)) pathsByFingerprint[product.fingerprint].push_back(path);
    }
    std::vector<std::string> faults;
    std::mutex mutex;
    auto next = pathsByFingerprint.begin();
    const auto work = [&] {
        std::unique_lock guard(mutex);
        // The mutex is held whenever this condition is tested, because both the normal path and
        // the catch block end with it locked.
        while (next != pathsByFingerprint.end()) {
            const std::vector<std::string>& paths = (next++)->second;
            const Product& product = products.at(paths.front());
            guard.unlock();
            try {
                const std::string bytes = obtain(product);
                const Record record{product.fingerprint, md5(bytes)};
                for (const std::string& path : paths) writeFile(folder_ + path, bytes);
                guard.lock();
                for (const std::string& path : paths) records_[path] = record;
                filesWritten_ += paths.size();
            } catch (const std::exception& error) {
                // obtain and writeFile run with the mutex released, so it must be taken again
                // before the fault is added and the loop goes on.
                guard.lock();
                faults.push_back(fmt::format("{}: {}", product.place, error.what()));
            }
        }
    };
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the number is unknown, and one worker is still
    // needed.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
    return faults;
}

std::string Pack::obtain(const Product& product) const {
    if (cache_.empty()) return product.make();
    const std::string kept = cache_ + "/" + product.fingerprint;
    if (fs::exists(kept)) return readFile(kept);
    std::string bytes = product.make();
    writeFile(kept, bytes);
    return bytes;
}

void Pack::writeDigestList(const std::string& name, const std::string& folder) {
    nlohmann::json list;
    for (const auto& [path, record] : records_) {
        if (path.starts_with(folder)) list["md5"][path.substr(folder.size())]["MD5Key"] = record.digest;
    }
    const std::string bytes = list.dump();
    writeFile(folder_ + kConfigFolder + name, bytes);
    // The record keeps removeStrays, which runs after this, from deleting the list.
    records_[kConfigFolder + name] = {md5(bytes), md5(bytes)};
}

void Pack::removeStrays() const {
    for (const char* part : {"package", "download", "tables"}) {
        fs::create_directories(folder_ + part);
        // Strays are gathered first and removed after the walk, so the folder does not change
        // under the iterator.
        std::vector<fs::path> strays;
        for (const auto& entry : fs::recursive_directory_iterator(folder_ + part)) {
            const bool isKnown = records_.contains(entry.path().string().substr(folder_.size()));
            if (entry.is_regular_file() && !isKnown) strays.push_back(entry.path());
        }
        for (const fs::path& stray : strays) fs::remove(stray);
    }
}

void Pack::save() const {
    std::string text = "sources\t" + sourceDigest_ + "\n";
    for (const auto& [path, record] : records_) text += path + "\t" + record.fingerprint + "\t" + record.digest + "\n";
    writeFile(folder_ + kState, text);
}

}  // namespace builder
