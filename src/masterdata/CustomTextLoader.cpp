/*
 * Turns two CSV tables into override maps and hands them to the localization target. Both tables
 * take the same path: ReadTable loads the file or gives nothing, Columns finds the header cells
 * and the first data row, and ForEachDataRow filters the rows before a visitor copies their cells
 * into the maps. The readers must check the marker and id columns before ForEachDataRow runs,
 * because it dereferences their positions. Text replacements are resolved in a second pass, once
 * all rows are in. A null set means that the table could not be read or lacks a required column.
 */
#include "masterdata/CustomTextLoader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/FileUtility.h"
#include "foundation/GlobalLogger.h"

namespace {

constexpr std::string_view kTextMarker = "#map\nText";
constexpr std::string_view kDialogueMarker = "#list\nDialogue";
constexpr std::string_view kId = "string\nid";
constexpr std::string_view kReplaced = "string\nreplaced";
constexpr std::string_view kNumber = "int\nnumber";
constexpr std::string_view kPortraitLeft = "string\nportraitLeft";
constexpr std::string_view kPortraitRight = "string\nportraitRight";
constexpr std::string_view kSpeaker = "string\nspeaker";
// Both readers pair these entries with their maps by index, so a change of order here must be made
// in both of them too.
constexpr std::array<std::string_view, 6> kLanguages = {"string\nko", "string\nen", "string\nzh_CN",
                                                        "string\nja", "string\nes", "string\nru"};

// Folds ASCII letters only, independent of the locale. The size check has to come first, since
// this form of std::equal reads as many characters from b as a has.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Where each recognised column sits, and where the data rows begin.
class Columns {
public:
    // names_ must stay declared before positions_, whose size is taken from it during
    // initialization.
    Columns(const CSVUtility::Table& table, std::vector<std::string_view> names, std::string_view marker)
        : names_(std::move(names)), positions_(names_.size()) {
        // The marker is tested between rows, not between cells, so the marker's row is read to its
        // end and columns to the right of the marker are found too. Header cells may be spread
        // over several rows; when a name occurs twice, the later cell wins. With the marker in row
        // index 1, data starts at index 2.
        for (size_t r = 0; r < table.size() && !Has(marker); ++r) {
            for (size_t c = 0; c < table[r].size(); ++c) {
                for (size_t n = 0; n < names_.size(); ++n) {
                    if (EqualsIgnoreCase(table[r][c], names_[n])) positions_[n] = c;
                }
            }
            dataStart_ = r + 1;
        }
        // Without a marker no row counts as data.
        if (!Has(marker)) dataStart_ = table.size();
    }

    bool Has(std::string_view name) const { return Position(name).has_value(); }
    // Nothing both for a name that was not asked for and for a column the header lacks. The
    // comparison is exact here, as callers pass the same constants they built the list from.
    std::optional<size_t> Position(std::string_view name) const {
        for (size_t n = 0; n < names_.size(); ++n) {
            if (names_[n] == name) return positions_[n];
        }
        return std::nullopt;
    }
    size_t DataStart() const { return dataStart_; }
    // A row must reach every recognised column.
    size_t Width() const {
        // Positions are zero-based: columns found at 0, 1 and 4 need rows of 5 cells.
        size_t width = 0;
        for (const auto& position : positions_) {
            if (position) width = std::max(width, *position + 1);
        }
        return width;
    }

private:
    std::vector<std::string_view> names_;
    std::vector<std::optional<size_t>> positions_;
    size_t dataStart_ = 0;
};

// Data rows that are worth reading: long enough, not a comment, with an id.
template <class Visit>
void ForEachDataRow(const CSVUtility::Table& table, const Columns& columns, std::string_view marker,
                    std::string_view tableName, Visit visit) {
    // The two dereferences below require that the caller has seen Has(marker) and Has(kId)
    // succeed.
    const size_t width = columns.Width();
    const size_t markerColumn = *columns.Position(marker);
    const size_t idColumn = *columns.Position(kId);
    for (size_t r = columns.DataStart(); r < table.size(); ++r) {
        const auto& row = table[r];
        // This check lets the visitor index any recognised column without testing the row's length
        // again.
        if (row.size() < width) {
            // An empty line appears as one empty cell and is passed over without a warning.
            const bool blank = row.size() == 1 && row[0].empty();
            if (!blank) {
                GlobalLogger::LogWarning(LogCategory::Data, "custom " + std::string(tableName) + " row " +
                                                                std::to_string(r + 1) +
                                                                " has too few cells; skipped");
            }
            continue;
        }
        if (row[markerColumn].starts_with("//")) continue;
        if (row[idColumn].empty()) continue;
        visit(row);
    }
}

// Decimal with optional surrounding white space and sign; 0 when it does not parse or overflows.
int ParseNumber(std::string_view text) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && white(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && white(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    // The sign is taken off by hand because std::from_chars does not accept a leading plus.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Rejects a second sign, which from_chars would otherwise accept as a minus: "--5" gives 0,
    // not 5.
    if (text.empty() || text.front() < '0' || text.front() > '9') return 0;
    int64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Trailing characters fail as well, so "12a" gives 0 rather than 12.
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    // 64 bits hold the magnitude 2147483648, so the smallest int still parses once negated.
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return 0;
    return static_cast<int>(value);
}

// A read failure is logged and ends here, so one unreadable table does not keep the other from
// loading.
std::optional<CSVUtility::Table> ReadTable(const std::string& path) {
    try {
        return CSVUtility::Read(path);
    } catch (const CSVUtility::ReadError& failure) {
        GlobalLogger::LogError(LogCategory::Data, failure.what());
        return std::nullopt;
    }
}

} // namespace

// Both Apply calls are made whatever the tables hold; a table that could not be read arrives as a
// null set.
void CustomTextLoader::LoadCustomResources(CustomTextTarget& localization) {
    localization.ApplyCustomText(ReadTextTable(ReadTable(FileUtility::ResourcePath() + "/text.csv")));
    localization.ApplyCustomDialogue(
        ReadDialogueTable(ReadTable(FileUtility::ResourcePath() + "/dialogue.csv")));
}

std::shared_ptr<TextDataSet> CustomTextLoader::ReadTextTable(const std::optional<CSVUtility::Table>& table) {
    if (!table) return nullptr;
    std::vector<std::string_view> names{kTextMarker, kId, kReplaced};
    names.insert(names.end(), kLanguages.begin(), kLanguages.end());
    const Columns columns(*table, names, kTextMarker);

    auto set = std::make_shared<TextDataSet>();
    // A table without the marker gives an empty set, unlike a missing id column, which gives null.
    if (!columns.Has(kTextMarker)) return set;
    if (!columns.Has(kId)) {
        GlobalLogger::LogWarning(LogCategory::Data, "custom text table has no id column; not applied");
        return nullptr;
    }
    // Same order as kLanguages.
    const std::array<TextDataSet::Map*, 6> maps{&set->dataKo, &set->dataEn, &set->dataZhCn,
                                                &set->dataJa, &set->dataEs, &set->dataRu};
    std::vector<std::pair<std::string, std::string>> replacements;

    const auto replacedColumn = columns.Position(kReplaced);
    ForEachDataRow(*table, columns, kTextMarker, "text", [&](const CSVUtility::Row& row) {
        const std::string& id = row[*columns.Position(kId)];
        // Kept aside instead of resolved at once, because the target's row may come later in the
        // table.
        if (replacedColumn && !row[*replacedColumn].empty())
            replacements.emplace_back(id, row[*replacedColumn]);
        for (size_t l = 0; l < kLanguages.size(); ++l) {
            // An empty cell is stored as an empty text, while a missing language column leaves no
            // entry at all. A repeated id keeps the last row's text.
            if (auto column = columns.Position(kLanguages[l])) (*maps[l])[id] = row[*column];
        }
    });

    // One step per pair, in row order, so a chain follows as far as the rows before it resolved. A target
    // with no text in a language leaves that language to the master text.
    for (const auto& [id, target] : replacements) {
        // With rows A to B and then B to C, A receives B's own text before B receives C's. In the
        // opposite row order both end up with C's text.
        for (TextDataSet::Map* map : maps) {
            auto found = map->find(target);
            // Inserting the id may rehash the map, but references to unordered_map elements
            // survive that, so the text being copied stays valid.
            if (found != map->end()) {
                (*map)[id] = found->second;
            } else {
                // Also drops any text that the id's own row gave for this language.
                map->erase(id);
            }
        }
    }
    return set;
}

std::shared_ptr<DialogueDataSet>
CustomTextLoader::ReadDialogueTable(const std::optional<CSVUtility::Table>& table) {
    if (!table) return nullptr;
    std::vector<std::string_view> names{kDialogueMarker, kId,     kNumber, kPortraitLeft,
                                        kPortraitRight,  kSpeaker};
    names.insert(names.end(), kLanguages.begin(), kLanguages.end());
    const Columns columns(*table, names, kDialogueMarker);

    auto set = std::make_shared<DialogueDataSet>();
    if (!columns.Has(kDialogueMarker)) return set;
    if (!columns.Has(kId) || !columns.Has(kNumber)) {
        GlobalLogger::LogWarning(LogCategory::Data,
                                 "custom dialogue table has no id or number column; not applied");
        return nullptr;
    }
    // Each column name stands beside its map, so the visitor treats portraits, speaker and
    // languages alike.
    const std::array<std::pair<std::string_view, DialogueDataSet::Map*>, 9> maps{{
        {kPortraitLeft, &set->portraitLeft},
        {kPortraitRight, &set->portraitRight},
        {kSpeaker, &set->speaker},
        {kLanguages[0], &set->dataKo},
        {kLanguages[1], &set->dataEn},
        {kLanguages[2], &set->dataZhCn},
        {kLanguages[3], &set->dataJa},
        {kLanguages[4], &set->dataEs},
        {kLanguages[5], &set->dataRu},
    }};
    ForEachDataRow(*table, columns, kDialogueMarker, "dialogue", [&](const CSVUtility::Row& row) {
        const DialogueDataSet::Key key{row[*columns.Position(kId)],
                                       ParseNumber(row[*columns.Position(kNumber)])};
        for (const auto& [name, map] : maps) {
            if (auto column = columns.Position(name)) (*map)[key] = row[*column];
        }
    });
    return set;
}
