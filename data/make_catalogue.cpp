// Writes the delivered starter catalogue: reads the readable list (UTF-8, one name a
// line, "[!]" before each category) and writes category.new and std_item.new, in
// Windows-1252 records, into the application folder given.
//
//   make_catalogue LIST.txt APPDIR
#include "catalogue/records.h"
#include "exchange/exchange_format.h"
#include "platform/files.h"
#include "platform/text.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_catalogue LIST.txt APPDIR\n");
        return 2;
    }
    try {
        const auto lines = files::readLines(argv[1]);
        std::string content;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            auto line = text::fromUtf8(lines[n]);
            auto name = line ? text::trim(*line) : std::string_view{};
            if (!line || name.size() - (name.starts_with("[!]") ? 3 : 0) > 30) {
                std::fprintf(stderr, "%s:%zu: not a name of at most 30 Windows-1252 characters\n",
                             argv[1], n + 1);
                return 1;
            }
            content += *line + text::CrLf;
        }
        const auto imported = exchange::parseImport(content);
        const std::string folder = std::string(argv[2]) + "/";
        files::writeAtomic(folder + catalogue::CategoryNewFile, imported.categories);
        files::writeAtomic(folder + catalogue::ItemNewFile, imported.items);
    } catch (const files::FileError &e) {
        std::fprintf(stderr, "make_catalogue: %s\n", e.description().c_str());
        return 1;
    }
    return 0;
}
