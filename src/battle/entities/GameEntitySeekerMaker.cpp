/*
 * Registers the maker that gives a game object a path seeker and limits where it may walk. The
 * JSON tag list becomes a bit mask and the penalty list a table of 32 costs; Check has to pass
 * first, because both conversions rely on its ranges.
 */
#include "battle/entities/GameEntityPartMakers.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pathfinding/Seeker.h"

namespace {

// {"class": "Seeker", "traversableTags": [0, 1], "tagPenalties": [0, 2000]}: the node tags the entity may
// walk (all without the list) and the extra cost of entering a node of each tag (1000 is one cell).
struct SeekerRecord {
    // Optional, to tell a missing list from an empty one: without it the seeker's mask is left
    // alone, while an empty list sets a mask of 0.
    std::optional<std::vector<int>> traversableTags;
    std::vector<int> tagPenalties;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("traversableTags", &SeekerRecord::traversableTags),
                               platform::JsonField("tagPenalties", &SeekerRecord::tagPenalties));
    }
};

std::string Check(const SeekerRecord& record) {
    if (record.traversableTags) {
        for (const int tag : *record.traversableTags) {
            // Keeps the shift in the maker within the 32 bits of the mask.
            if (tag < 0 || tag > 31) return "traversableTags: expected tags from 0 to 31";
        }
    }
    if (record.tagPenalties.size() > 32) return "tagPenalties: expected at most 32 penalties";
    for (const int penalty : record.tagPenalties) {
        if (penalty < 0) return "tagPenalties: expected 0 or more";
    }
    return {};
}

} // namespace

namespace GameEntityPartMakers {

void AddSeeker(Makers& makers) {
    makers["Seeker"] = [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* seeker = object.AddComponent<platform::Seeker>();
        SeekerRecord record;
        if (seeker == nullptr || !Read(params, record, object, "Seeker", Check)) return;
        if (record.traversableTags) {
            uint32_t tags = 0;
            // Tags 0 and 1 give 1 | 2 = 3; a tag listed twice changes nothing.
            for (const int tag : *record.traversableTags) tags |= 1u << static_cast<uint32_t>(tag);
            seeker->SetTraversableTags(tags);
        }
        std::array<uint32_t, 32> penalties{};
        // Tags past the end of the list cost 0: [0, 2000] fills two entries and leaves the other
        // 30 at zero.
        for (size_t i = 0; i < record.tagPenalties.size(); ++i) penalties[i] = static_cast<uint32_t>(record.tagPenalties[i]);
        seeker->SetTagPenalties(penalties);
    };
}

} // namespace GameEntityPartMakers
