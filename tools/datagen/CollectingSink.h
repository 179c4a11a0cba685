#pragma once
// The builder's AssetSink: keeps every member in the order it was made, with the flattened
// pictures for the contact sheet.
#include "tools/datagen/AssetSink.h"
#include "tools/datagen/Bitmap.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace datagen {

struct Member {
    std::string name;
    std::vector<uint8_t> data;
    std::optional<Image> image;  // set for pictures
    Keying keying = Keying::Keyed;
};

class CollectingSink final : public AssetSink {
public:
    void addImage(const std::string& name, cairo_surface_t* surface, Keying keying = Keying::Keyed,
                  bool crop = true) override;
    void addFile(const std::string& name, std::vector<uint8_t> bytes) override;

    const std::vector<Member>& members() const { return stored; }

private:
    void checkName(const std::string& name);

    std::vector<Member> stored;
    std::set<std::string> names;
};

}  // namespace datagen
