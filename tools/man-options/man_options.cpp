// man-options TEMPLATE OUTPUT: the man page with each `.\" options: GROUP` line of the template
// replaced by that group's options, from the game's own table of them.
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "app/GameOptions.h"

namespace {

using noodle::OptionRow;

// Roff takes a backslash as an escape and a bare "-" as a hyphen; option names need real minus signs.
std::string roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    return out;
}

std::string optionsOf(OptionRow::Group group) {
    std::string out;
    for (const OptionRow& row : noodle::gameOptionRows()) {
        if (row.group != group) continue;
        std::string names = row.names;
        if (const size_t comma = names.find(','); comma != std::string::npos) names.replace(comma, 1, ", ");
        out += ".TP\n";
        out += row.value ? ".BI " + roff(names) + " \" " + row.value + "\"\n" : ".B " + roff(names) + "\n";
        out += roff(row.text) + "\n";
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: man-options TEMPLATE OUTPUT\n";
        return 2;
    }
    const std::map<std::string, OptionRow::Group> markers = {
        {".\\\" options: grown-up", OptionRow::Group::GrownUp},
        {".\\\" options: other", OptionRow::Group::Other},
        {".\\\" options: tools", OptionRow::Group::Tools},
    };
    std::ifstream in(argv[1]);
    std::ofstream out(argv[2]);
    if (!in || !out) {
        std::cerr << "man-options: cannot read " << argv[1] << " or write " << argv[2] << "\n";
        return 1;
    }
    for (std::string line; std::getline(in, line);) {
        const auto marker = markers.find(line);
        out << (marker == markers.end() ? line + "\n" : optionsOf(marker->second));
    }
    return out ? 0 : 1;
}
