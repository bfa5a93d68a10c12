/*
 * Reads the size of SVG and PNG pictures from their headers and crops an SVG by rewriting its root
 * tag. The SVG side is plain text search, not an XML parse: the first <svg tag is cut out,
 * attributes are picked from it by name, and their text is turned into numbers. Cropping relies on
 * the same size lookup, so a picture without a usable size cannot be cropped. A failed lookup
 * comes back as nullopt.
 */
#include "platform/render/SvgSize.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <fstream>
#include <sstream>

namespace nk {

namespace {

// The value of `name="..."` inside the tag, or nothing.
std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
    // The name may also turn up inside a longer one: "width" is found in "stroke-width", where a
    // '-' stands before it, so the search goes on to the next hit.
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        const bool wordStart =
            at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
        size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (!wordStart || p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        // The value ends at the kind of quote that opened it, so the other kind may stand inside.
        const size_t end = tag.find(tag[p], p + 1);
        if (end == std::string::npos) return std::nullopt;
        return tag.substr(p + 1, end - p - 1);
    }
    return std::nullopt;
}

// A plain length such as "64" or "64px"; percentages and other units mean nothing here.
std::optional<float> length(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(text->c_str(), &end);
    if (end == text->c_str() || v <= 0) return std::nullopt;
    const std::string unit(end);
    // What strtof leaves over is the unit: "64px" leaves "px" and passes, "100%" leaves "%" and
    // gives nothing, which sends svgSizeOf to the viewBox.
    if (!unit.empty() && unit != "px") return std::nullopt;
    return v;
}

struct RootElement {
    size_t open = 0, close = 0;  // "<svg" .. ">"
    std::string tag;
};

std::optional<RootElement> rootOf(const std::string& svg) {
    const size_t open = svg.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    const size_t close = svg.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    // The text stops short of the '>', so svgCropped can append attributes to it and carry on from
    // `close`.
    return RootElement{open, close, svg.substr(open, close - open)};
}

std::optional<std::array<float, 4>> viewBoxOf(const std::string& tag) {
    const auto box = attribute(tag, "viewBox");
    if (!box) return std::nullopt;
    std::string numbers = *box;
    // Commas and blanks both separate the numbers: "0,0,64 32" reads as 0 0 64 32.
    for (char& ch : numbers)
        if (ch == ',') ch = ' ';
    std::istringstream in(numbers);
    std::array<float, 4> v{};
    if (in >> v[0] >> v[1] >> v[2] >> v[3] && v[2] > 0 && v[3] > 0) return v;
    return std::nullopt;
}

// The tag without `name="..."`.
std::string withoutAttribute(std::string tag, const std::string& name) {
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        const size_t end = tag.find(tag[p], p + 1);
        if (end == std::string::npos) return tag;
        tag.erase(at, end + 1 - at);
        // Steps back one because the loop goes on from at + 1, which is then the spot where the
        // text was removed.
        at = at > 0 ? at - 1 : 0;
    }
    return tag;
}

}  // namespace

std::optional<Vec2> svgSizeOf(const std::string& svg) {
    const auto root = rootOf(svg);
    if (!root) return std::nullopt;
    const auto w = length(attribute(root->tag, "width")), h = length(attribute(root->tag, "height"));
    // One usable side is not enough; the viewBox then gives both.
    if (w && h) return Vec2{*w, *h};
    if (const auto box = viewBoxOf(root->tag)) return Vec2{(*box)[2], (*box)[3]};
    return std::nullopt;
}

std::optional<Vec2> pngFileSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head)) return std::nullopt;
    // PNG stores its numbers high byte first: 0, 0, 1, 0 is 256.
    auto word = [&](int at) { return float((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]); };
    const Vec2 size{word(16), word(20)};  // the IHDR chunk comes first
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    return size;
}

std::optional<std::string> svgCropped(const std::string& svg, UnitRect part) {
    const auto root = rootOf(svg);
    const auto size = svgSizeOf(svg);
    if (!root || !size) return std::nullopt;
    // Without a viewBox the drawing's units are those of its width and height, starting at 0, 0.
    const std::array<float, 4> box = viewBoxOf(root->tag).value_or(std::array<float, 4>{0, 0, size->x, size->y});
    const float pw = part.x1 - part.x0, ph = part.y1 - part.y0;
    if (pw <= 0 || ph <= 0) return std::nullopt;
    std::string tag = root->tag;
    // The old values must go first, since XML does not allow an attribute twice in one tag.
    for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"}) tag = withoutAttribute(tag, name);
    std::ostringstream out;
    // Size 200 x 100, viewBox 0 0 100 50 and the right half (x 0.5..1, y 0..1) give width 100,
    // height 100 and viewBox 50 0 50 50: still two units of size to one of the box.
    out << tag << " width=\"" << size->x * pw << "\" height=\"" << size->y * ph << "\" viewBox=\""
        << box[0] + part.x0 * box[2] << ' ' << box[1] + part.y0 * box[3] << ' ' << box[2] * pw << ' ' << box[3] * ph
        << "\" preserveAspectRatio=\"none\"";
    return svg.substr(0, root->open) + out.str() + svg.substr(root->close);
}

std::optional<Vec2> svgFileSize(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::string head(4096, '\0');  // the <svg> element comes first
    in.read(head.data(), std::streamsize(head.size()));
    // A file shorter than the buffer is cut to what was read; a tag that closes beyond 4096 bytes
    // gives no size.
    head.resize(size_t(in.gcount()));
    return svgSizeOf(head);
}

}  // namespace nk
