#include "foundation/CSVUtility.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Any text scans without a crash, and every row but the last ends at a line feed outside quotes, so there
// are never more rows than line feeds plus one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CSVUtility::Table rows = CSVUtility::Parse(text);
    size_t lineFeeds = 0;
    for (char c : text)
        lineFeeds += c == '\n';
    if (rows.size() > lineFeeds + 1) std::abort();
    for (const auto& row : rows) {
        if (row.empty()) std::abort();
    }
    return 0;
}
