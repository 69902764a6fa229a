/*
 * Reads and edits the saved decks: their names, the chosen deck of each kind, and which ids sit in
 * the slots. The UserData methods pick the list and slot count for their kind, and the shared
 * templates do the work. Deck contents are reached through DeckAt, so a bad index ends as an empty
 * name, -1, an empty deck or InvalidArgument. An empty string in a slot means that the slot is
 * free. Tech decks take part only in naming and choosing here.
 */
#include "playerdata/UserData.h"

#include "playerdata/Common.h"

namespace {

// Both limits are needed: the list has a length of its own and may be shorter than DECK_COUNT,
// while entries past DECK_COUNT stay out of reach even if the list has them. The pointer goes
// stale when the vector grows.
template <class Deck> Deck* DeckAt(std::vector<Deck>& decks, int deckIndex) {
    if (deckIndex < 0 || deckIndex >= UserData::DECK_COUNT || deckIndex >= static_cast<int>(decks.size()))
        return nullptr;
    return &decks[static_cast<std::size_t>(deckIndex)];
}

// The cast selects the overload above, which does not modify the list; the caller gets a const
// pointer again.
template <class Deck> const Deck* DeckAt(const std::vector<Deck>& decks, int deckIndex) {
    return DeckAt(const_cast<std::vector<Deck>&>(decks), deckIndex);
}

// Names are stored in the form Common::EncodeText gives, so reading and writing must both go
// through this pair of helpers.
template <class Deck> std::string NameOf(const std::vector<Deck>& decks, int deckIndex) {
    const Deck* deck = DeckAt(decks, deckIndex);
    return deck ? Common::DecodeText(deck->name) : std::string();
}

template <class Deck> ResultCode SetNameOf(std::vector<Deck>& decks, int deckIndex, std::string_view name) {
    Deck* deck = DeckAt(decks, deckIndex);
    if (!deck) return ResultCode::InvalidArgument;
    deck->name = Common::EncodeText(name);
    return ResultCode::Success;
}

// Checks the fixed range only. Whether the list holds that deck, or the deck holds anything, is
// not asked.
ResultCode SetIndexOf(std::int32_t& current, int deckIndex) {
    if (deckIndex < 0 || deckIndex >= UserData::DECK_COUNT) return ResultCode::InvalidArgument;
    current = deckIndex;
    return ResultCode::Success;
}

// Free slots hold an empty string, so without the first test a search for an empty id would return
// the first free slot. The slotCount must not exceed the slots the deck type has, because Slot
// gives null past its end and the result is dereferenced directly.
template <class Deck> int SlotIndexOf(const Deck& deck, int slotCount, const std::string& id) {
    if (id.empty()) return -1;
    for (int slot = 0; slot < slotCount; ++slot)
        if (*deck.Slot(slot) == id) return slot;
    return -1;
}

template <class Deck>
int SlotIndexOf(const std::vector<Deck>& decks, int deckIndex, int slotCount, const std::string& id) {
    const Deck* deck = DeckAt(decks, deckIndex);
    return deck ? SlotIndexOf(*deck, slotCount, id) : -1;
}

// A deck index that finds no deck counts as empty too.
template <class Deck> bool IsEmpty(const std::vector<Deck>& decks, int deckIndex, int slotCount) {
    const Deck* deck = DeckAt(decks, deckIndex);
    if (!deck) return true;
    for (int slot = 0; slot < slotCount; ++slot)
        if (!deck->Slot(slot)->empty()) return false;
    return true;
}

// The checks every kind shares, in their order; open tells whether a slot index in range may be
// used now.
template <class Deck, class Open>
ResultCode SetSlotOf(std::vector<Deck>& decks, int deckIndex, int slotIndex, int slotCount,
                     const std::string& id, Open open) {
    Deck* deck = DeckAt(decks, deckIndex);
    if (id.empty() || !deck) return ResultCode::InvalidArgument;
    // An id may sit in a deck only once, so moving it takes an unset first. With the id in slot 2,
    // asking for slot 5, or for slot 2 again, gives AlreadyHaveOrSet, and so does a slot index out
    // of range, because that test comes later.
    if (SlotIndexOf(*deck, slotCount, id) >= 0) return ResultCode::AlreadyHaveOrSet;
    if (slotIndex < 0 || slotIndex >= slotCount) return ResultCode::InvalidArgument;
    // Runs after the range test, so open is asked only about valid indexes. An open slot that is
    // already filled is overwritten.
    if (!open(slotIndex)) return ResultCode::NeedUnlock;
    *deck->Slot(slotIndex) = id;
    return ResultCode::Success;
}

// An empty id, or one not in the deck, gives slot -1 and so InvalidArgument. The other slots keep
// their places; nothing moves up into the gap.
template <class Deck>
ResultCode UnsetOf(std::vector<Deck>& decks, int deckIndex, int slotCount, const std::string& id) {
    Deck* deck = DeckAt(decks, deckIndex);
    if (!deck) return ResultCode::InvalidArgument;
    const int slot = SlotIndexOf(*deck, slotCount, id);
    if (slot < 0) return ResultCode::InvalidArgument;
    deck->Slot(slot)->clear();
    return ResultCode::Success;
}

template <class Deck> ResultCode ClearOf(std::vector<Deck>& decks, int deckIndex) {
    Deck* deck = DeckAt(decks, deckIndex);
    if (!deck) return ResultCode::InvalidArgument;
    deck->Clear();
    return ResultCode::Success;
}

// For the kinds whose slots need no unlocking.
constexpr auto kAlwaysOpen = [](int) { return true; };

} // namespace

std::string UserData::GetBuildingDeckName(int deckIndex) const {
    return NameOf(buildingDecks, deckIndex);
}

std::string UserData::GetSkillDeckName(int deckIndex) const {
    return NameOf(skillDecks, deckIndex);
}

std::string UserData::GetItemDeckName(int deckIndex) const {
    return NameOf(itemDecks, deckIndex);
}

std::string UserData::GetTechDeckName(int deckIndex) const {
    return NameOf(techDecks, deckIndex);
}

ResultCode UserData::SetBuildingDeckName(int deckIndex, std::string_view name) {
    return SetNameOf(buildingDecks, deckIndex, name);
}

ResultCode UserData::SetSkillDeckName(int deckIndex, std::string_view name) {
    return SetNameOf(skillDecks, deckIndex, name);
}

ResultCode UserData::SetItemDeckName(int deckIndex, std::string_view name) {
    return SetNameOf(itemDecks, deckIndex, name);
}

ResultCode UserData::SetTechDeckName(int deckIndex, std::string_view name) {
    return SetNameOf(techDecks, deckIndex, name);
}

ResultCode UserData::SetBuildingDeckIndex(int deckIndex) {
    return SetIndexOf(buildingDeckIndex, deckIndex);
}

ResultCode UserData::SetSkillDeckIndex(int deckIndex) {
    return SetIndexOf(skillDeckIndex, deckIndex);
}

ResultCode UserData::SetItemDeckIndex(int deckIndex) {
    return SetIndexOf(itemDeckIndex, deckIndex);
}

ResultCode UserData::SetTechDeckIndex(int deckIndex) {
    return SetIndexOf(techDeckIndex, deckIndex);
}

bool UserData::IsBuildingDeckEmpty(int deckIndex) const {
    return IsEmpty(buildingDecks, deckIndex, BUILDING_SLOT_COUNT);
}

bool UserData::IsSkillDeckEmpty(int deckIndex) const {
    return IsEmpty(skillDecks, deckIndex, SKILL_SLOT_COUNT);
}

bool UserData::IsItemDeckEmpty(int deckIndex) const {
    return IsEmpty(itemDecks, deckIndex, ITEM_SLOT_COUNT);
}

// Returns -1 for a bad deck index, an empty id or an id not in the deck, which IsBuildingInDeck
// turns into false.
int UserData::GetBuildingSlotIndex(int deckIndex, const std::string& buildingId) const {
    return SlotIndexOf(buildingDecks, deckIndex, BUILDING_SLOT_COUNT, buildingId);
}

int UserData::GetSkillSlotIndex(int deckIndex, const std::string& skillId) const {
    return SlotIndexOf(skillDecks, deckIndex, SKILL_SLOT_COUNT, skillId);
}

int UserData::GetItemSlotIndex(int deckIndex, const std::string& itemGuid) const {
    return SlotIndexOf(itemDecks, deckIndex, ITEM_SLOT_COUNT, itemGuid);
}

bool UserData::IsBuildingInDeck(int deckIndex, const std::string& buildingId) const {
    return GetBuildingSlotIndex(deckIndex, buildingId) >= 0;
}

bool UserData::IsSkillInDeck(int deckIndex, const std::string& skillId) const {
    return GetSkillSlotIndex(deckIndex, skillId) >= 0;
}

bool UserData::IsItemInDeck(int deckIndex, const std::string& itemGuid) const {
    return GetItemSlotIndex(deckIndex, itemGuid) >= 0;
}

// The first nine slots are open to everyone. With buildingSlotUnlock at 11, indexes 9 and 10 pass
// and index 11 gives NeedUnlock. Whether the player has the building at all is not checked here.
ResultCode UserData::SetBuildingSlot(int deckIndex, int slotIndex, const std::string& buildingId) {
    // Slot indexes 9, 10 and 11 are the bought slots 10, 11 and 12.
    const auto open = [this](int slot) { return slot < 9 || buildingSlotUnlock >= slot + 1; };
    return SetSlotOf(buildingDecks, deckIndex, slotIndex, BUILDING_SLOT_COUNT, buildingId, open);
}

ResultCode UserData::SetSkillSlot(int deckIndex, int slotIndex, const std::string& skillId) {
    return SetSlotOf(skillDecks, deckIndex, slotIndex, SKILL_SLOT_COUNT, skillId, kAlwaysOpen);
}

// The slot holds the item's guid rather than its id, so a change of id in the item record leaves
// the decks as they are.
ResultCode UserData::SetItemSlot(int deckIndex, int slotIndex, const std::string& itemGuid) {
    return SetSlotOf(itemDecks, deckIndex, slotIndex, ITEM_SLOT_COUNT, itemGuid, kAlwaysOpen);
}

ResultCode UserData::UnsetBuilding(int deckIndex, const std::string& buildingId) {
    return UnsetOf(buildingDecks, deckIndex, BUILDING_SLOT_COUNT, buildingId);
}

ResultCode UserData::UnsetSkill(int deckIndex, const std::string& skillId) {
    return UnsetOf(skillDecks, deckIndex, SKILL_SLOT_COUNT, skillId);
}

ResultCode UserData::UnsetItem(int deckIndex, const std::string& itemGuid) {
    return UnsetOf(itemDecks, deckIndex, ITEM_SLOT_COUNT, itemGuid);
}

// Clearing empties the twelve slots and keeps the deck's name.
ResultCode UserData::ClearBuildingDeck(int deckIndex) {
    return ClearOf(buildingDecks, deckIndex);
}

ResultCode UserData::ClearSkillDeck(int deckIndex) {
    return ClearOf(skillDecks, deckIndex);
}

ResultCode UserData::ClearItemDeck(int deckIndex) {
    return ClearOf(itemDecks, deckIndex);
}
