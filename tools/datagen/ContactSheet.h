#pragma once
// A review picture: every image member laid out and labelled, chains on one shelf each.
#include "tools/datagen/CollectingSink.h"

#include <string>
#include <vector>

namespace datagen {

// Writes the sheet as a PNG; false when it cannot be written.
bool writeContactSheet(const std::vector<Member>& members, const std::string& path);

}  // namespace datagen
