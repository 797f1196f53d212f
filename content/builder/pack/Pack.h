// The output folder, and its record of what each file was made from. The record holds no absolute path and no time.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/builder/pack/Product.h"

namespace builder {

class Pack {
public:
    // Waits while another builder works in the folder. `cache` is a folder of files by fingerprint, or empty.
    Pack(std::string folder, std::string cache);
    Pack(const Pack&) = delete;
    ~Pack();

    // Whether the last update, from sources with this digest, is complete.
    bool isCurrent(const std::string& sourceDigest) const;
    // Makes what has changed, in parallel, removes what is no longer wanted, and returns the faults.
    std::vector<std::string> update(const Products& products, const std::string& sourceDigest);
    size_t filesWritten() const { return filesWritten_; }

private:
    struct Record {
        std::string fingerprint;
        std::string digest;
    };

    std::vector<std::string> makeChanged(const Products& products);
    std::string obtain(const Product& product) const;
    void writeDigestList(const std::string& name, const std::string& folder);
    void removeStrays() const;
    void save() const;

    std::string folder_;
    std::string cache_;
    int lock_ = -1;
    std::string sourceDigest_;
    std::map<std::string, Record> records_;
    size_t filesWritten_ = 0;
};

}  // namespace builder
