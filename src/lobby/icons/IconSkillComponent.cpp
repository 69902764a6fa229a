/*
 * Draws a skill icon from the player's record and the skill's master data, and stores the values
 * it is sorted by. Refresh works in a fixed order: the bonus is stored before the power is
 * computed from it, and the lock is settled before the new mark asks for it. CompareTo then works
 * on the status stored at the end of Refresh.
 */
#include "lobby/icons/IconSkillComponent.h"

#include "lobby/icons/IconSort.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

void IconSkillComponent::SetLocked(bool value) {
    isLocked_ = value;
    SetToggleIf(toggleLocked, value);
}

void IconSkillComponent::Initialize(std::function<int()> funcDeckIndex) {
    IconEntityBase::Initialize(std::move(funcDeckIndex));
    // Shows the stored flag on the toggle, which may not have been set since the layout was read.
    SetLocked(isLocked_);
}

void IconSkillComponent::Refresh() {
    const MasterSkill master = Data() ? MasterData::GetSkill(Data()->id) : MasterSkill{};
    if (!Data() || master.ByteBuffer() == nullptr) {
        if (platform::Image* picture = image.Get()) picture->SetSprite(nullptr);
        SetTextIf(textEnhance, std::string());
        SetTextIf(textPower, std::string());
        SetActiveIf(imageMaxEnhance, false);
        SetOrganized(false);
        SetLocked(false);
        SetTextIf(textLevel, std::string());
        SetActiveIf(iconNew, false);
        SetInteractable(false);
        SetStatus({});
        EndRefresh();
        return;
    }
    const UserData::SkillInfo& record = *Data();
    if (platform::Image* picture = image.Get()) picture->SetSprite(GlobalResourceManager::Instance()->LoadSkillSprite(record.id));
    const bool atMax = record.eh >= MasterData::ContentsSetting().SkillMaxEnhance();
    // Enhancement 0 shows nothing and 3 shows "+3"; from the maximum on, the text is emptied and
    // imageMaxEnhance takes its place.
    SetTextIf(textEnhance, !atMax && record.eh >= 1 ? platform::Format("+{0}", {record.eh}) : std::string());
    SetActiveIf(imageMaxEnhance, atMax);
    UserData* player = UserData::Data();
    if (applyUserStatus) {
        StatusBonusData bonus;
        bonus.AddEnhance(master, record.eh);
        bonus.AddTechSkill(player);
        StoreBonus(bonus);
    }
    // Without applyUserStatus this uses the bonus already stored in the icon. A base of 100 with a
    // bonus of 15 shows 115 in the bonus color.
    const int power = master.Power() + Bonus().power;
    SetTextIf(textPower, platform::Format("{0}", {power}), Bonus().power != 0 ? kBonusColor : kPlainColor);
    if (isForInfo) {
        SetOrganized(false);
        isLocked_ = false;
    } else {
        SetOrganized(!isSlot && player != nullptr && player->IsSkillInDeck(DeckIndex(), record.id));
        // Either ul or a sufficient player level opens the skill: with unlock level 5, a level 4
        // player sees it locked unless ul is set. Missing player data counts as level 0.
        SetLocked(!record.ul && (player != nullptr ? player->Level() : 0) < master.UnlockLevel());
    }
    SetTextIf(textLevel, platform::Format("Lv.{0}", {master.UnlockLevel()}));
    SetActiveIf(iconNew, !disableNewIcon && !IsLocked() && !record.nt);
    if (!isInteractableNonDimmed) SetInteractable(true);
    IconEntityStatusData sort;
    sort.index = master.Index();
    sort.level = master.UnlockLevel();
    sort.enhance = record.eh;
    sort.power = power;
    SetStatus(sort);
    EndRefresh();
}

void IconSkillComponent::SetInfoData(IInformationPopup& popup) {
    popup.Set(InfoStatusProvider(), Data().value_or(UserData::SkillInfo{}));
}

int IconSkillComponent::CompareTo(const Icon& other, EntitySortingType sortingType) const {
    return IconSort::Skill(Status(), other.Status(), sortingType);
}

void IconSkillComponent::ReadLayout(const nlohmann::ordered_json& params) {
    ReadIconLayout(params);
    textEnhance = LayoutRef<platform::Text>(*this, params, "textEnhance");
    imageMaxEnhance = LayoutRef<platform::Image>(*this, params, "imageMaxEnhance");
    textPower = LayoutRef<platform::Text>(*this, params, "textPower");
    toggleLocked = LayoutRef<ToggleUIComponent>(*this, params, "toggleLocked");
    textLevel = LayoutRef<platform::Text>(*this, params, "textLevel");
    iconNew = LayoutObject(*this, params, "iconNew");
}
