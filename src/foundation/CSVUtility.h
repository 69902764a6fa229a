#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated text into rows of cells: a single-pass scanner with one flag, quoted. Cells are neither
// trimmed nor converted; rows may differ in length and no header row is treated specially.
class CSVUtility {
public:
    using Row = std::vector<std::string>;
    using Table = std::vector<Row>;

    // Nothing when no file exists at the path; an existing file that cannot be read throws ReadError.
    static std::optional<Table> Read(const std::string& path);

    // The scanner on text already in memory. A UTF-8 byte-order mark at the start is not part of the first
    // cell. A last line without a line break still makes a row; a row still inside an open quote at the end
    // of the text is dropped.
    static Table Parse(std::string_view text);

    class ReadError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
};
