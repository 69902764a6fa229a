/*
 * Draws the player's building cards, items and modules as lobby icons and gives each the values it
 * is sorted by. ReadLayout fills the widget references from a JSON template; Refresh then reads
 * Data(), looks up master data, sets pictures, marks and touch state, stores the sort values
 * through SetStatus and finishes with EndRefresh. CompareTo reads only those stored values, so an
 * icon must be refreshed before it can be sorted. Missing data or master data takes a branch that
 * clears what an earlier record left behind.
 */
#include "lobby/icons/IconInventoryComponents.h"

#include "lobby/icons/IconLayout.h"
#include "lobby/icons/IconSort.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {
constexpr int kPlayerTeam = 1;
// Added to a fusion card's unlock key to sort it behind the other cards, which works while their
// keys stay below 1,000,000.
constexpr int kFusionUnlockShift = 1'000'000;
}  // namespace

// Card ----------------------------------------------------------------------------------------------

void IconBuildingCardComponent::SetCount(int count) {
    // Refresh reads count_ for the new mark and isn't called here, so set the count first or
    // refresh again. The badge changes at once: 1 switches toggleCount off, 3 switches it on with
    // the text "x3".
    count_ = count;
    SetToggleIf(toggleCount, count > 1);
    SetTextIf(textCount, platform::Format("x{0}", {count}));
}

void IconBuildingCardComponent::Refresh() {
    const std::optional<MasterBuildingStatus> status =
        Data() ? MasterData::FindBuildingStatus(Data()->id, DataLevel()) : std::nullopt;
    const bool fusion = status && status->Type() == MasterBuildingType::Fusion;
    if (Data() && status) {
        const UserData::BuildingCardInfo& record = *Data();
        if (platform::Image* picture = image.Get()) {
            picture->SetSprite(GlobalResourceManager::Instance()->LoadBuildingUISprite(kPlayerTeam, record.id, DataLevel()));
        }
        // A stack never shows the new mark: with count_ at 2 or more it stays off even if nt is
        // false.
        SetActiveIf(iconNew, !record.nt && !disableNewIcon && count_ < 2);
        // With isInteractableNonDimmed set, a filled icon keeps the interactable state it already
        // has; the empty branch turns it off regardless.
        if (!isInteractableNonDimmed) SetInteractable(true);
        const MasterBuilding master = MasterData::GetBuilding(record.id);
        IconEntityStatusData sort;
        sort.index = status->Index();
        // Packs unlock level and index into one key: level 12 with index 34 gives 12034, and
        // 1012034 for a fusion building. The index has to stay below 1000, or it would run into
        // the next unlock level.
        sort.level = master.ByteBuffer() != nullptr ? master.UnlockLevel() * 1000 + master.Index() : status->UnlockLevel();
        if (fusion) sort.level += kFusionUnlockShift;
        sort.dataLevel = fusion ? FUSION_CARD_LEVEL : DataLevel();
        sort.time = record.ts;
        SetStatus(sort);
    } else {
        if (platform::Image* picture = image.Get()) picture->SetSprite(nullptr);
        SetActiveIf(iconNew, false);
        SetInteractable(false);
        // Resets the sort values, so a reused icon doesn't keep sorting by its former record.
        SetStatus({});
    }
    SetOrganized(false);
    SetLocked(false);
    const int back = !status ? 0 : (fusion ? FUSION_CARD_LEVEL : DataLevel());
    if (platform::Image* b = imageBack.Get()) {
        platform::SpritePtr sprite;
        // The first entry with the wanted level wins. Without a match sprite stays null, and the
        // back is cleared instead of keeping the former picture.
        for (const SpriteInfo& info : spriteInfos) {
            if (info.level == back) {
                sprite = info.sprite;
                break;
            }
        }
        b->SetSprite(std::move(sprite));
    }
    EndRefresh();
}

void IconBuildingCardComponent::SetInfoData(IInformationPopup& popup) {
    popup.Set(InfoStatusProvider(), Data().value_or(UserData::BuildingCardInfo{}));
}

int IconBuildingCardComponent::CompareTo(const Icon& other, EntitySortingType sortingType) const {
    return IconSort::BuildingCard(Status(), other.Status(), sortingType);
}

void IconBuildingCardComponent::ReadLayout(const nlohmann::ordered_json& params) {
    ReadIconLayout(params);
    imageBack = LayoutRef<platform::Image>(*this, params, "imageBack");
    toggleCount = LayoutRef<ToggleUIComponent>(*this, params, "toggleCount");
    textCount = LayoutRef<platform::Text>(*this, params, "textCount");
    iconNew = LayoutObject(*this, params, "iconNew");
    // Reading a layout again replaces the pictures; without the clear, old entries would come
    // first and win the lookup in Refresh.
    spriteInfos.clear();
    if (const auto found = params.find("spriteInfos"); found != params.end() && found->is_array()) {
        for (const auto& entry : *found) {
            if (!entry.is_object()) continue;
            SpriteInfo info;
            // An entry without a level counts as 0, the level Refresh asks for when the card has
            // no status.
            info.level = entry.value("level", 0);
            info.sprite = IconSprite(entry, "sprite");
            spriteInfos.push_back(std::move(info));
        }
    }
}

// Item ----------------------------------------------------------------------------------------------

void IconItemComponent::Refresh() {
    const MasterItem master = Data() ? MasterData::GetItem(Data()->id) : MasterItem{};
    if (Data() && master.ByteBuffer() != nullptr) {
        const UserData::ItemInfo& record = *Data();
        GlobalResourceManager* resources = GlobalResourceManager::Instance();
        if (platform::Image* picture = image.Get()) picture->SetSprite(resources->LoadItemSprite(record.id));
        if (platform::Image* f = imageFrame.Get()) {
            f->SetSprite(resources->LoadGradeIconSprite(master.Grade()));
            // Must follow SetSprite, because the native size is that of the sprite now in the
            // image.
            f->SetNativeSize();
            SetActiveIf(&f->GetGameObject(), true);
        }
        UserData* player = UserData::Data();
        // Looked up by gd, the value DataId() returns, not by the id that picks the sprite. Info
        // and slot icons never show the mark.
        SetOrganized(!isForInfo && !isSlot && player != nullptr && player->IsItemInDeck(DeckIndex(), record.gd));
        SetActiveIf(iconNew, !disableNewIcon && !record.nt);
        if (isForEncyclopedia) SetDimmed(player == nullptr || !player->IsSeenItem(record.id));
        if (!isInteractableNonDimmed) SetInteractable(true);
        IconEntityStatusData sort;
        sort.index = master.Index();
        sort.grade = master.Grade();
        sort.time = record.ts;
        SetStatus(sort);
    } else {
        if (platform::Image* picture = image.Get()) picture->SetSprite(nullptr);
        if (platform::Image* f = imageFrame.Get()) {
            f->SetSprite(nullptr);
            SetActiveIf(&f->GetGameObject(), false);
        }
        SetOrganized(false);
        SetActiveIf(iconNew, false);
        SetInteractable(false);
        SetStatus({});
    }
    EndRefresh();
}

void IconItemComponent::SetInfoData(IInformationPopup& popup) {
    popup.Set(InfoStatusProvider(), Data().value_or(UserData::ItemInfo{}));
}

int IconItemComponent::CompareTo(const Icon& other, EntitySortingType sortingType) const {
    return IconSort::Item(Status(), other.Status(), sortingType);
}

void IconItemComponent::ReadLayout(const nlohmann::ordered_json& params) {
    ReadIconLayout(params);
    imageFrame = LayoutRef<platform::Image>(*this, params, "imageFrame");
    iconNew = LayoutObject(*this, params, "iconNew");
}

// Module --------------------------------------------------------------------------------------------

void IconModuleComponent::SetPreview(bool value) {
    isPreview_ = value;
    SetActiveIf(rootPreview.Get(), value);
    // Touches are blocked here only when both states hold: a preview of a module that isn't fitted
    // here still takes them.
    if (platform::Image* r = raycaster.Get()) r->SetRaycastTarget(!(value && isEquipCurrent_));
}

void IconModuleComponent::SetEquipCurrent(bool value) {
    isEquipCurrent_ = value;
    SetActiveIf(rootEquipCurrent.Get(), value);
    if (platform::Image* r = raycaster.Get()) r->SetRaycastTarget(!value);
}

void IconModuleComponent::Initialize(std::function<int()> funcDeckIndex) {
    IconEntityBase::Initialize(std::move(funcDeckIndex));
    // Pushes the stored flags to the objects, so they match even if no setter has run yet.
    // SetEquipCurrent comes last, so its touch state is the one that remains.
    SetPreview(isPreview_);
    SetEquipCurrent(isEquipCurrent_);
}

void IconModuleComponent::Refresh() {
    const MasterModule master = Data() ? MasterData::GetModule(Data()->id) : MasterModule{};
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    if (Data() && master.ByteBuffer() != nullptr) {
        const UserData::ModuleInfo& record = *Data();
        if (platform::Image* picture = image.Get()) picture->SetSprite(resources->LoadModuleSprite(record.id));
        if (platform::Image* f = imageFrame.Get()) f->SetSprite(resources->LoadGradeFrameSprite(master.Grade()));
        // A module is organized when its own bd field isn't empty, so unlike an item it needs no
        // deck lookup.
        SetOrganized(!isForInfo && !isSlot && !record.bd.empty());
        SetActiveIf(iconNew, !disableNewIcon && !record.nt);
        SetActiveIf(iconLimited, master.SellType() == MasterSellType::None);
        UserData* player = UserData::Data();
        if (isForEncyclopedia) SetDimmed(player == nullptr || !player->IsSeenModule(record.id));
        if (!isInteractableNonDimmed) SetInteractable(true);
        IconEntityStatusData sort;
        sort.index = master.Index();
        sort.grade = static_cast<int>(master.Grade());
        sort.time = record.ts;
        SetStatus(sort);
    } else {
        if (platform::Image* picture = image.Get()) picture->SetSprite(nullptr);
        if (platform::Image* f = imageFrame.Get()) f->SetSprite(nullptr);
        SetOrganized(false);
        SetActiveIf(iconNew, false);
        SetActiveIf(iconLimited, false);
        SetInteractable(false);
        SetStatus({});
    }
    // Runs after both branches, so the frame is switched off for an empty icon and also when no
    // sprite was loaded for the grade.
    if (platform::Image* f = imageFrame.Get()) f->SetEnabled(f->GetSprite() != nullptr);
    EndRefresh();
}

void IconModuleComponent::SetInfoData(IInformationPopup& popup) {
    popup.Set(InfoStatusProvider(), Data().value_or(UserData::ModuleInfo{}));
}

int IconModuleComponent::CompareTo(const Icon& other, EntitySortingType sortingType) const {
    return IconSort::Module(Status(), other.Status(), sortingType);
}

void IconModuleComponent::ReadLayout(const nlohmann::ordered_json& params) {
    ReadIconLayout(params);
    raycaster = LayoutRef<platform::Image>(*this, params, "raycaster");
    imageFrame = LayoutRef<platform::Image>(*this, params, "imageFrame");
    iconNew = LayoutObject(*this, params, "iconNew");
    iconLimited = LayoutObject(*this, params, "iconLimited");
    rootPreview = LayoutObject(*this, params, "rootPreview");
    rootEquipCurrent = LayoutObject(*this, params, "rootEquipCurrent");
}
