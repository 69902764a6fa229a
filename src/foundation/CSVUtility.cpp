/*
 * Loads a file, decodes it as UTF-8 and scans it once into rows of cells. Read handles file access
 * and leaves all splitting to Parse, which works on text alone.
 */
#include "foundation/CSVUtility.h"

#include "foundation/Utf8.h"
#include "platform/device/Storage.h"

std::optional<CSVUtility::Table> CSVUtility::Read(const std::string& path) {
    // A folder at the path is an error, unlike a path with nothing there.
    if (!platform::Storage::FileExists(path)) {
        if (platform::Storage::DirectoryExists(path)) throw ReadError("cannot read " + path + ": a folder");
        return std::nullopt;
    }
    auto bytes = platform::Storage::ReadFile(path);
    if (!bytes) throw ReadError("cannot read " + path);
    return Parse(Utf8::DecodeLossy(*bytes));
}

CSVUtility::Table CSVUtility::Parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    Table rows;
    Row row;
    std::string cell;
    bool quoted = false;
    // Whether anything of the current row has been read since the last line break.
    bool started = false;

    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Drops the CR of a CRLF, inside quotes too; a lone CR stays in the cell.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        started = true;
        if (quoted) {
            if (c == '"') {
                // A doubled quote inside quotes stands for one: "a""b" reads as a"b.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
            continue;
        }
        switch (c) {
        case ',':
            row.push_back(std::move(cell));
            cell.clear();
            break;
        case '\n':
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            // Text ending in a line break thus adds no extra row, while a blank line gives a row
            // with one empty cell.
            started = false;
            break;
        case '"': quoted = true; break;
        default: cell += c; break;
        }
    }
    // The last line counts without its line break; one cut off inside a quote does not.
    if (started && !quoted) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}
