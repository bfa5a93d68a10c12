// MaterialTable: the texture offsets of named materials, one table for the whole world. Every
// renderer that uses a material draws its picture shifted by the material's offset and wrapped
// round, so changing one offset scrolls every strip that shares it.
#pragma once
#include <map>
#include <string>

#include "platform/core/Vec.h"

namespace nk {

class MaterialTable {
public:
    // In fractions of the picture: a growing x moves the picture left, a growing y moves it down.
    // A material nobody has set has offset (0, 0).
    Vec2 offset(const std::string& material) const;
    // Kept within 0..1 on both axes: the picture repeats, so only the fraction matters.
    void setOffset(const std::string& material, Vec2 offset);

private:
    std::map<std::string, Vec2> offsets_;
};

}  // namespace nk
