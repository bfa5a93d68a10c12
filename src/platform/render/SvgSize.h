// SvgSize: the size of an SVG picture in its own units, read from the width and height of its <svg>
// element (or its viewBox), without rasterising it. 100 units are one world unit.
#pragma once
#include <optional>
#include <string>

#include "platform/core/Vec.h"
#include "platform/render/SpritePieces.h"

namespace nk {

// From the text of the file; nothing when the <svg> element gives no usable size.
std::optional<Vec2> svgSizeOf(const std::string& svgText);
std::optional<Vec2> svgFileSize(const std::string& path);
// A PNG's size in pixels, from its header.
std::optional<Vec2> pngFileSize(const std::string& path);

// The same picture cut down to `part` of it (fractions from its top-left corner): its <svg> element
// gets the matching viewBox, width and height, so a rasteriser makes only those pixels. Nothing
// when the element gives no usable size.
std::optional<std::string> svgCropped(const std::string& svgText, UnitRect part);

}  // namespace nk
