#include "battle/entities/GameActorId.h"

#include <memory>
#include <unordered_map>

const std::string GameActorId::kEmpty;

const std::string* GameActorId::Intern(std::string_view text) {
    if (text.empty()) return &kEmpty;
    // Never freed: a record may outlive any battle, and the ids are few.
    static auto* const texts = new std::unordered_map<std::string_view, std::unique_ptr<const std::string>>();
    if (const auto found = texts->find(text); found != texts->end()) return found->second.get();
    auto kept = std::make_unique<const std::string>(text);
    const std::string* at = kept.get();
    texts->emplace(std::string_view(*at), std::move(kept));
    return at;
}
