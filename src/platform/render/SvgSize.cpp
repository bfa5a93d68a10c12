#include "platform/render/SvgSize.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

namespace nk {

namespace {

// C's files, not streams: a scene asks for many pictures' sizes as it starts, and a stream's locale
// and buffer cost more than the few bytes read of each.
using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
FilePtr openFile(const std::string& path) { return FilePtr(std::fopen(path.c_str(), "rb"), std::fclose); }

// The <svg> element that opens the picture, as an XML reader sees it: comments, a doctype or an
// instruction before it, any white space between its attributes and entities in their values are
// the reader's business.
struct RootElement {
    size_t open = 0, end = 0;  // "<svg" .. one past its ">"
    std::vector<std::pair<std::string, std::string>> attributes;

    std::optional<std::string> attribute(const std::string& name) const {
        for (const auto& [key, value] : attributes)
            if (key == name) return value;
        return std::nullopt;
    }
};

struct Reading {
    XML_Parser parser;
    std::optional<RootElement> root;
    bool done = false;  // the first element was seen, or the text broke before it
};

void XMLCALL onFirstElement(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& reading = *static_cast<Reading*>(data);
    reading.done = true;
    if (std::strcmp(name, "svg") == 0) {
        RootElement root;
        root.open = size_t(XML_GetCurrentByteIndex(reading.parser));
        root.end = root.open + size_t(XML_GetCurrentByteCount(reading.parser));
        for (const XML_Char** a = attributes; a[0] && a[1]; a += 2) root.attributes.emplace_back(a[0], a[1]);
        reading.root = std::move(root);
    }
    XML_StopParser(reading.parser, XML_FALSE);  // the rest of the picture is the rasteriser's
}

// Reads pieces of the text from `next` (false at its end) until the first element.
std::optional<RootElement> rootOf(const std::function<bool(std::string&)>& next) {
    Reading reading{XML_ParserCreate(nullptr), std::nullopt};
    if (!reading.parser) return std::nullopt;
    XML_SetUserData(reading.parser, &reading);
    XML_SetStartElementHandler(reading.parser, onFirstElement);
    std::string piece;
    // Not the final piece even at the end: a picture's head alone, unclosed, still has its size.
    while (!reading.done && next(piece))
        if (XML_Parse(reading.parser, piece.data(), int(piece.size()), XML_FALSE) != XML_STATUS_OK) break;
    XML_ParserFree(reading.parser);
    return reading.root;
}

std::optional<RootElement> rootOf(const std::string& svg) {
    bool given = false;
    return rootOf([&](std::string& piece) {
        if (given) return false;
        piece = svg;
        return given = true;
    });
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

std::optional<std::array<float, 4>> viewBoxOf(const RootElement& root) {
    const auto box = root.attribute("viewBox");
    if (!box) return std::nullopt;
    std::string numbers = *box;
    for (char& ch : numbers)
        if (ch == ',') ch = ' ';
    std::istringstream in(numbers);
    std::array<float, 4> v{};
    if (in >> v[0] >> v[1] >> v[2] >> v[3] && v[2] > 0 && v[3] > 0) return v;
    return std::nullopt;
}

std::optional<Vec2> sizeOf(const std::optional<RootElement>& root) {
    if (!root) return std::nullopt;
    const auto w = length(root->attribute("width")), h = length(root->attribute("height"));
    if (w && h) return Vec2{*w, *h};
    if (const auto box = viewBoxOf(*root)) return Vec2{(*box)[2], (*box)[3]};
    return std::nullopt;
}

// An attribute's value as XML writes it between double quotes.
std::string quoted(const std::string& value) {
    std::string out = "\"";
    for (char ch : value) {
        if (ch == '&') out += "&amp;";
        else if (ch == '<') out += "&lt;";
        else if (ch == '"') out += "&quot;";
        else out += ch;
    }
    return out + "\"";
}

}  // namespace

std::optional<Vec2> svgSizeOf(const std::string& svg) { return sizeOf(rootOf(svg)); }

std::optional<Vec2> pngFileSize(const std::string& path) {
    const FilePtr file = openFile(path);
    unsigned char head[24] = {};
    if (!file || std::fread(head, 1, sizeof head, file.get()) != sizeof head) return std::nullopt;
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head)) return std::nullopt;
    auto word = [&](int at) { return float((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]); };
    const Vec2 size{word(16), word(20)};  // the IHDR chunk comes first
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    return size;
}

std::optional<std::string> svgCropped(const std::string& svg, UnitRect part) {
    const auto root = rootOf(svg);
    const auto size = sizeOf(root);
    if (!size) return std::nullopt;
    const std::array<float, 4> box = viewBoxOf(*root).value_or(std::array<float, 4>{0, 0, size->x, size->y});
    const float pw = part.x1 - part.x0, ph = part.y1 - part.y0;
    if (pw <= 0 || ph <= 0) return std::nullopt;
    std::ostringstream out;
    out << "<svg";
    for (const auto& [name, value] : root->attributes)
        if (name != "width" && name != "height" && name != "viewBox" && name != "preserveAspectRatio")
            out << ' ' << name << '=' << quoted(value);
    out << " width=\"" << size->x * pw << "\" height=\"" << size->y * ph << "\" viewBox=\""
        << box[0] + part.x0 * box[2] << ' ' << box[1] + part.y0 * box[3] << ' ' << box[2] * pw << ' ' << box[3] * ph
        << "\" preserveAspectRatio=\"none\"" << (svg.compare(root->end - 2, 2, "/>") == 0 ? "/>" : ">");
    return svg.substr(0, root->open) + out.str() + svg.substr(root->end);
}

std::optional<Vec2> svgFileSize(const std::string& path) {
    const FilePtr file = openFile(path);
    if (!file) return std::nullopt;
    // Read until the <svg> element, which comes at the head of the file.
    return sizeOf(rootOf([&file](std::string& piece) {
        piece.resize(4096);
        piece.resize(std::fread(piece.data(), 1, piece.size(), file.get()));
        return !piece.empty();
    }));
}

}  // namespace nk
