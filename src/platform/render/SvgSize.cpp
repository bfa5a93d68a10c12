#include "platform/render/SvgSize.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace nk {

namespace {

// The value of `name="..."` inside the tag, or nothing.
std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        const bool wordStart =
            at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
        size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (!wordStart || p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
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
    if (!unit.empty() && unit != "px") return std::nullopt;
    return v;
}

}  // namespace

std::optional<Vec2> svgSizeOf(const std::string& svg) {
    const size_t open = svg.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    const size_t close = svg.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string tag = svg.substr(open, close - open);
    const auto w = length(attribute(tag, "width")), h = length(attribute(tag, "height"));
    if (w && h) return Vec2{*w, *h};
    if (const auto box = attribute(tag, "viewBox")) {
        std::string numbers = *box;
        for (char& ch : numbers)
            if (ch == ',') ch = ' ';
        std::istringstream in(numbers);
        float x, y, bw, bh;
        if (in >> x >> y >> bw >> bh && bw > 0 && bh > 0) return Vec2{bw, bh};
    }
    return std::nullopt;
}

std::optional<Vec2> svgFileSize(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::string head(4096, '\0');  // the <svg> element comes first
    in.read(head.data(), std::streamsize(head.size()));
    head.resize(size_t(in.gcount()));
    return svgSizeOf(head);
}

}  // namespace nk
