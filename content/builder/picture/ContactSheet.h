// One picture of many, each with its name, for looking them over.
#pragma once

#include <string>
#include <vector>

namespace builder {

std::string contactSheet(const std::vector<std::string>& files, double scale);

}  // namespace builder
