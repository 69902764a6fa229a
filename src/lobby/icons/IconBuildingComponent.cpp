/*
 * Turns a building record, its master data and the player's data into the parts of one icon.
 * Refresh does the main work: it falls back to RefreshEmpty without a record or master row, and
 * otherwise settles modules, renovations and bonuses first, because the enhancement mark, price
 * and module pictures are drawn from them. The lock, upgrade and module flags live in members and
 * are mirrored to toggles, so decisions read the member and not the scene. ReadLayout binds the
 * scene parts that all of this writes to.
 */
#include "lobby/icons/IconBuildingComponent.h"

#include "lobby/icons/IconLayout.h"
#include "lobby/icons/IconSort.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {
constexpr int kPlayerTeam = 1;
}  // namespace

// Returns its own copy, so the result does not depend on the record it was read from. With two
// slots, active 1 gives the second list, while 2 or -1 gives none.
std::optional<std::vector<UserData::RenovationInfo>>
ActiveRenovationInfos(const std::optional<std::vector<UserData::RenovationSlotInfo>>& slots, int active) {
    if (!slots || active < 0 || active >= static_cast<int>(slots->size())) return std::nullopt;
    return (*slots)[static_cast<size_t>(active)].v;
}

void ShowEnhanceMark(const platform::Ref<platform::Text>& textEnhance, const platform::Ref<platform::Image>& imageMaxEnhance,
                     const platform::Ref<platform::Image>& imageRenovation,
                     const std::vector<platform::SpritePtr>& renovationSprites,
                     const std::optional<std::vector<UserData::RenovationInfo>>& renovations, int enhance, int maxEnhance) {
    // An absent list and an empty one both count as not renovated. With a maximum of 10, enhance 0
    // clears the text, 3 shows "+3" and 10 shows the maximum mark alone.
    if (!renovations || renovations->empty()) {
        const bool atMax = enhance >= maxEnhance;
        SetTextIf(textEnhance, !atMax && enhance >= 1 ? platform::Format("+{0}", {enhance}) : std::string());
        SetActiveIf(imageMaxEnhance, atMax);
        SetActiveIf(imageRenovation, false);
        return;
    }
    SetTextIf(textEnhance, std::string());
    SetActiveIf(imageMaxEnhance, false);
    SetActiveIf(imageRenovation, true);
    if (platform::Image* mark = imageRenovation.Get()) {
        // The sprite goes by the number of entries: two entries take index 1. A count beyond the
        // authored sprites clears the picture while the mark object stays active.
        const size_t entry = renovations->size() - 1;
        mark->SetSprite(entry < renovationSprites.size() ? renovationSprites[entry] : nullptr);
    }
}

void IconBuildingComponent::SetLocked(bool value) {
    isLocked_ = value;
    SetToggleIf(toggleLocked, value);
}

void IconBuildingComponent::SetUpgradeNeed(bool value) {
    isUpgradeNeed_ = value;
    SetToggleIf(toggleNeedUpgrade, value);
}

// Runs a full refresh because the module pictures and their toggle are drawn only there.
void IconBuildingComponent::SetShowModule(bool value) {
    isShowModule_ = value;
    Refresh();
}

void IconBuildingComponent::Initialize(std::function<int()> funcDeckIndex) {
    IconEntityBase::Initialize(std::move(funcDeckIndex));
    // Writes the stored flag out again so that the toggle agrees with isLocked_ before a refresh
    // runs.
    SetLocked(isLocked_);
}

void IconBuildingComponent::ShowModule(const std::string& moduleId, const platform::Ref<platform::Image>& frame,
                                       const platform::Ref<platform::Image>& picture) {
    // Hidden modules and an empty id both leave a default row without a byte buffer, so the one
    // test below covers them together with a lookup that yields no row.
    const MasterModule module = isShowModule_ && !moduleId.empty() ? MasterData::GetModule(moduleId) : MasterModule{};
    if (module.ByteBuffer() == nullptr) {
        // The frame is only disabled and keeps its old sprite; the path for a present module sets
        // the new sprite before enabling it again.
        if (platform::Image* f = frame.Get()) f->SetEnabled(false);
        SetSpriteShown(picture, nullptr);
        return;
    }
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    if (platform::Image* f = frame.Get()) {
        f->SetSprite(resources->LoadGradeFrameSprite(module.Grade()));
        f->SetEnabled(true);
    }
    if (platform::Image* p = picture.Get()) {
        p->SetSprite(resources->LoadModuleSprite(moduleId));
        p->SetEnabled(true);
    }
}

void IconBuildingComponent::RefreshEmpty() {
    if (platform::Image* picture = image.Get()) picture->SetSprite(nullptr);
    SetSpriteShown(iconAttackType, nullptr);
    SetTextIf(textEnhance, std::string());
    SetTextIf(textResource, std::string());
    SetActiveIf(imageMaxEnhance, false);
    SetActiveIf(imageRenovation, false);
    // The module parts are cleared one by one so that an icon reused for an empty record shows
    // nothing of the building before it.
    for (const auto* part : {&moduleFrame1, &moduleFrame2, &iconModule1, &iconModule2}) SetSpriteShown(*part, nullptr);
    SetOrganized(false);
    // A slot keeps the lock it was given, since the lack of a building does not tell whether the
    // slot itself is open.
    if (!isSlot) SetLocked(false);
    SetTextIf(textLevel, std::string());
    SetActiveIf(iconNew, false);
    SetInteractable(false);
    SetStatus({});
}

void IconBuildingComponent::Refresh() {
    const MasterBuilding master = Data() ? MasterData::GetBuilding(Data()->id) : MasterBuilding{};
    if (!Data() || master.ByteBuffer() == nullptr) {
        RefreshEmpty();
    } else {
        const UserData::BuildingInfo& record = *Data();
        // The status row belongs to one level and can be missing although the building exists. A
        // default row then stands in, and found guards the reads of attack type and price.
        const std::optional<MasterBuildingStatus> found = MasterData::FindBuildingStatus(record.id, DataLevel());
        const MasterBuildingStatus status = found.value_or(MasterBuildingStatus{});
        GlobalResourceManager* resources = GlobalResourceManager::Instance();
        if (platform::Image* picture = image.Get()) {
            picture->SetSprite(resources->LoadBuildingUISprite(kPlayerTeam, record.id, DataLevel()));
        }
        if (iconAttackType) {
            const bool typed = found && status.AttType() != MasterAttackType::None;
            SetSpriteShown(iconAttackType, typed ? resources->LoadAttTypeSprite(status.AttType()) : nullptr);
        }
        UserData* player = UserData::Data();
        if (applyUserStatus) {
            // Modules and the displayed renovation come from the player's stored record, looked up
            // by id, while the enhancement and renovation bonuses below use the record set on the
            // icon.
            const UserData::BuildingInfo stored = player != nullptr ? player->GetBuildingInfo(record.id) : UserData::BuildingInfo{};
            // The stored record names modules by instance guid; this resolves them to master ids,
            // which the bonus and the sprites need. No player or no guid gives an empty id, shown
            // as no module.
            const auto moduleOf = [player](const std::string& guid) {
                if (player == nullptr || guid.empty()) return std::string();
                return player->GetModuleInfo(guid).id;
            };
            Module1 = moduleOf(stored.m1);
            Module2 = moduleOf(stored.m2);
            RenovationInfos = ActiveRenovationInfos(stored.rv, stored.ra);
            StatusBonusData bonus;
            bonus.AddEnhance(master, record.eh, DataLevel());
            // Held in a local because AddRenovation takes a pointer to the list, which must stay
            // alive during the call; null stands for no active list.
            const auto own = ActiveRenovationInfos(record.rv, record.ra);
            bonus.AddRenovation(status, own ? &*own : nullptr);
            bonus.AddModule(status, Module1, DataLevel());
            bonus.AddModule(status, Module2, DataLevel());
            bonus.AddTechBuilding(player, status);
            bonus.AddSkinBonusBuilding(player);
            // Must precede the price below, which reads Bonus() for both its amount and its
            // colour.
            StoreBonus(bonus);
        } else {
            RenovationInfos = ActiveRenovationInfos(record.rv, record.ra);
        }
        ShowEnhanceMark(textEnhance, imageMaxEnhance, imageRenovation, renovationSprites, RenovationInfos, record.eh,
                        MasterData::ContentsSetting().BuildingMaxEnhance());
        // Without a status row the price is 0, and the same figure is later used for sorting.
        const int price = found ? MasterData::GetFinalPrice(status, Bonus().resource) : 0;
        SetTextIf(textResource, platform::Format("{0}", {price}), Bonus().resource != 0 ? kBonusColor : kPlainColor);
        ShowModule(Module1, moduleFrame1, iconModule1);
        ShowModule(Module2, moduleFrame2, iconModule2);
        // Deck and lock marks are worked out for ordinary icons only; a slot keeps the lock set on
        // it from outside.
        if (!isSlot) {
            if (isForInfo) {
                SetOrganized(false);
                isLocked_ = false;
            } else {
                SetOrganized(player != nullptr && player->IsBuildingInDeck(DeckIndex(), record.id));
                // With unlock level 12, a player at level 11 sees the building locked unless its
                // record has ul set, and one at level 12 does not. Missing player data counts as
                // level 0.
                SetLocked(!record.ul && (player != nullptr ? player->Level() : 0) < master.UnlockLevel());
            }
        }
        // The label is the unlock level from the master data, not the level the icon is shown at.
        SetTextIf(textLevel, platform::Format("Lv.{0}", {master.UnlockLevel()}));
        // Comes after the lock is settled, because a locked building gets no new mark.
        SetActiveIf(iconNew, !disableNewIcon && !IsLocked() && !record.nt);
        if (!isInteractableNonDimmed) SetInteractable(true);
        IconEntityStatusData sort;
        sort.index = master.Index();
        sort.level = master.UnlockLevel();
        sort.enhance = record.eh;
        sort.resource = price;
        SetStatus(sort);
    }
    // On a slot this toggle shows whether it is unlocked. It sits after both branches so that
    // empty slots get it too.
    if (isSlot) SetToggleIf(toggleOrganize, !IsLocked());
    SetToggleIf(toggleModule, isShowModule_);
    EndRefresh(ElementId());
}

void IconBuildingComponent::SetInfoData(IInformationPopup& popup) {
    popup.Set(InfoStatusProvider(), Data().value_or(UserData::BuildingInfo{}), DataLevel());
}

int IconBuildingComponent::CompareTo(const Icon& other, EntitySortingType sortingType) const {
    // Compares what the last Refresh stored in each icon, so both need a refresh after their data
    // changes.
    return IconSort::Building(Status(), other.Status(), sortingType);
}

void IconBuildingComponent::ReadLayout(const nlohmann::ordered_json& params) {
    ReadIconLayout(params);
    iconAttackType = LayoutRef<platform::Image>(*this, params, "iconAttackType");
    textEnhance = LayoutRef<platform::Text>(*this, params, "textEnhance");
    imageMaxEnhance = LayoutRef<platform::Image>(*this, params, "imageMaxEnhance");
    imageRenovation = LayoutRef<platform::Image>(*this, params, "imageRenovation");
    renovationSprites = IconSprites(params, "renovationSprites");
    textResource = LayoutRef<platform::Text>(*this, params, "textResource");
    toggleModule = LayoutRef<ToggleUIComponent>(*this, params, "toggleModule");
    moduleFrame1 = LayoutRef<platform::Image>(*this, params, "moduleFrame1");
    moduleFrame2 = LayoutRef<platform::Image>(*this, params, "moduleFrame2");
    iconModule1 = LayoutRef<platform::Image>(*this, params, "iconModule1");
    iconModule2 = LayoutRef<platform::Image>(*this, params, "iconModule2");
    toggleLocked = LayoutRef<ToggleUIComponent>(*this, params, "toggleLocked");
    textLevel = LayoutRef<platform::Text>(*this, params, "textLevel");
    iconNew = LayoutObject(*this, params, "iconNew");
    toggleNeedUpgrade = LayoutRef<ToggleUIComponent>(*this, params, "toggleNeedUpgrade");
    // A missing or non-boolean value keeps the current setting. The flag is written directly, so
    // it becomes visible with the next Refresh.
    if (const auto found = params.find("isShowModule"); found != params.end() && found->is_boolean()) {
        isShowModule_ = found->get<bool>();
    }
}
