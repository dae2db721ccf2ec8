// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Writes colors.dat from the readable named colour list.
//
//   encode_colors <named_colors.txt> <colors.dat>
//
// The list holds one colour a line, "name,#RRGGBB"; blank lines are skipped.
// Each line is encoded with the default key and the lines are joined with
// CR LF, the only line break the program's reader accepts.

#include "color/ModEncDec.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// "name,#RRGGBB": a non-empty name before the first comma, then "#" and six
// hexadecimal digits somewhere after it.
bool isNamedColorLine(const std::string& line) {
    const std::size_t comma = line.find(',');
    if (comma == 0 || comma == std::string::npos)
        return false;
    const std::size_t hash = line.find('#', comma);
    if (hash == std::string::npos || line.size() < hash + 7)
        return false;
    for (std::size_t i = hash + 1; i <= hash + 6; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(line[i])))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: encode_colors <named_colors.txt> <colors.dat>\n";
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << "encode_colors: cannot read " << argv[1] << '\n';
        return 1;
    }

    std::vector<std::string> encoded;
    std::string line;
    int lineNumber = 0;
    while (std::getline(input, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (!isNamedColorLine(line)) {
            std::cerr << argv[1] << ':' << lineNumber << ": expected \"name,#RRGGBB\"\n";
            return 1;
        }
        std::string key;
        encoded.push_back(tinqua::ModEncDec::EncodeText(line, key));
        // The reader must get back exactly what was written.
        if (tinqua::ModEncDec::DecodeText(encoded.back(), key) != line) {
            std::cerr << argv[1] << ':' << lineNumber << ": line does not survive encoding\n";
            return 1;
        }
    }

    // Written beside the target and renamed, so a failed run never leaves a
    // half-written colors.dat behind.
    const std::string target = argv[2];
    const std::string temporary = target + ".tmp";
    {
        std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
        for (std::size_t i = 0; i < encoded.size(); ++i) {
            if (i > 0)
                output << "\r\n";
            output << encoded[i];
        }
        output.close();
        if (!output) {
            std::cerr << "encode_colors: cannot write " << temporary << '\n';
            std::remove(temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::cerr << "encode_colors: cannot replace " << target << '\n';
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
