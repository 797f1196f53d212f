// Reads the sources and says which files they make, without making any.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/builder/data/Documents.h"
#include "content/builder/pack/Product.h"
#include "content/builder/picture/Drawing.h"

namespace builder {

// The contents of the source files by their paths.
using Sources = std::map<std::string, std::string>;

class Plan {
public:
    Plan(const Sources& sources, const Icons& icons);

    const Products& products() const { return products_; }
    // Every fault of the sources, each with its place.
    const std::vector<std::string>& faults() const { return faults_; }

private:
    // Runs a step and records its failure, so that one run reports them all.
    void attempt(const std::string& place, const std::function<void()>& step);
    void readFile(const std::string& file, const std::string& contents, std::vector<Row>& rows);
    void define(const Row& row);
    void addRow(const Row& row);
    void addPictures(const Row& row);
    void addSheet(const std::string& name, const std::vector<Row>& rows);
    void addSound(const Row& row);
    void addDocument(const std::string& name, const Documents::Document& document);
    void addFileLists();
    void deliver(const std::string& name, const std::string& home, const Product& full, const Product& narrow);

    Studio studio_;
    Documents documents_;
    std::map<std::string, std::vector<Row>> sheets_;
    Claims claims_;
    Products products_;
    std::vector<std::string> faults_;
};

}  // namespace builder
