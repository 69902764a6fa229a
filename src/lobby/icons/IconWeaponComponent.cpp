/*
 * Draws a weapon icon with its frame, attack type, enhancement or renovation mark, lock, ownership
 * and chapter, and stores its sort values. Refresh hands an icon without usable data to
 * RefreshEmpty and otherwise combines the player's record, the weapon's master data and the
 * current player state. Both paths end in EndRefresh with the element id. The lock is decided
 * before the new mark, which depends on it, and CompareTo uses only the status stored by the last
 * refresh.
 */
#include "lobby/icons/IconWeaponComponent.h"

#include <memory>

#include "lobby/icons/IconBuildingComponent.h"
#include "lobby/icons/IconLayout.h"
#include "lobby/icons/IconSort.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

const platform::MaterialPtr& IconWeaponComponent::DefaultMaterial() {
    // Built on first use and then shared by the weapon icons that ask for it, so a change to this
    // material would show on all icons using it.
    static const platform::MaterialPtr material = std::make_shared<platform::Material>("SpriteDefault");
    return material;
}

const platform::MaterialPtr& IconWeaponComponent::GrayMaterial() {
    static const platform::MaterialPtr material = std::make_shared<platform::Material>("Gray");
    return material;
}

void IconWeaponComponent::SetLocked(bool value) {
    isLocked_ = value;
    SetToggleIf(toggleLocked, value);
}

void IconWeaponComponent::Initialize(std::function<int()> funcDeckIndex) {
    IconEntityBase::Initialize(std::move(funcDeckIndex));
    // Brings the toggle in line with the stored flag, even if SetLocked was never called before.
    SetLocked(isLocked_);
}

// Clears what an earlier record may have left on a reused icon. It doesn't call EndRefresh;
// Refresh does that right after it.
void IconWeaponComponent::RefreshEmpty() {
    if (platform::Image* picture = image.Get()) picture->SetSprite(nullptr);
    if (platform::Image* f = frame.Get()) f->SetSprite(frameSpriteBasic);
    SetSpriteShown(iconAttackType, nullptr);
    SetTextIf(textEnhance, std::string());
    SetActiveIf(imageMaxEnhance, false);
    SetActiveIf(imageRenovation, false);
    SetToggleIf(toggleInstall, false);
    SetOrganized(false);
    SetLocked(false);
    // An empty icon is shown as owned, with the default material, so it doesn't keep the gray look
    // of a weapon the player lacks.
    SetToggleIf(toggleHave, true);
    for (const auto& have : imageHave)
        if (platform::Image* i = have.Get()) i->SetMaterial(DefaultMaterial());
    SetTextIf(textPlanet, std::string());
    SetActiveIf(iconNew, false);
    SetInteractable(false);
    SetStatus({});
}

void IconWeaponComponent::Refresh() {
    const MasterWeapon master = Data() ? MasterData::GetWeapon(Data()->id) : MasterWeapon{};
    if (!Data() || master.ByteBuffer() == nullptr) {
        RefreshEmpty();
        EndRefresh(ElementId());
        return;
    }
    const UserData::WeaponInfo& record = *Data();
    const MasterWeaponStatus status = MasterData::GetWeaponStatus(record.id);
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    if (platform::Image* picture = image.Get()) picture->SetSprite(resources->LoadWeaponUISprite(record.id));
    // A weapon with a gold price above 0 gets the advanced frame; a price of 0 gets the basic one,
    // as an empty icon does.
    if (platform::Image* f = frame.Get()) f->SetSprite(master.PriceGold() > 0 ? frameSpriteAdvanced : frameSpriteBasic);
    if (iconAttackType) {
        // The status is a separate record, so its buffer is checked before the attack type is
        // read; without a type the icon gets no sprite.
        const bool typed = status.ByteBuffer() != nullptr && status.AttType() != MasterAttackType::None;
        SetSpriteShown(iconAttackType, typed ? resources->LoadAttTypeSprite(status.AttType()) : nullptr);
    }
    SetToggleIf(toggleInstall2, master.Install() == 2);
    SetToggleIf(toggleInstall, true);
    UserData* player = UserData::Data();
    if (applyUserStatus) {
        // With applyUserStatus the renovations come from the player's stored weapon, not from the
        // record on display, while the enhancement below still comes from the record. Without
        // player data a default record is used.
        const UserData::WeaponInfo stored = player != nullptr ? player->GetWeaponInfo(record.id) : UserData::WeaponInfo{};
        RenovationInfos = ActiveRenovationInfos(stored.rv, stored.ra);
    } else {
        RenovationInfos = ActiveRenovationInfos(record.rv, record.ra);
    }
    ShowEnhanceMark(textEnhance, imageMaxEnhance, imageRenovation, renovationSprites, RenovationInfos, record.eh,
                    MasterData::ContentsSetting().WeaponMaxEnhance());
    const std::string planetId = master.UnlockPlanet().value_or(std::string());
    if (isForInfo) {
        SetOrganized(false);
        // Writes the flag without touching toggleLocked; the new mark below then sees the weapon
        // as unlocked.
        isLocked_ = false;
    } else {
        SetOrganized(!isSlot && player != nullptr && player->WeaponId() == record.id);
        // A weapon without a planet passes this test, but the armory must be unlocked as well.
        // Without player data the second test fails, so the weapon is locked.
        const bool planetOpen = planetId.empty() || (player != nullptr && player->GetPlanetInfo(planetId).ul);
        const bool armoryOpen = player != nullptr && player->IsUnlockedContents(UserData::ContentsType::Armory);
        SetLocked(!(planetOpen && armoryOpen));
    }
    // A slot counts as owned even if the record's hv is false, so a weapon in a slot is never
    // grayed.
    const bool have = record.hv || isSlot;
    SetToggleIf(toggleHave, have);
    for (const auto& picture : imageHave)
        if (platform::Image* i = picture.Get()) i->SetMaterial(have ? nullptr : GrayMaterial());
    const MasterPlanet planet = planetId.empty() ? MasterPlanet{} : MasterData::GetPlanet(planetId);
    const bool hasPlanet = planet.ByteBuffer() != nullptr;
    SetTextIf(textPlanet, hasPlanet ? platform::Format("Chapter.{0}", {planet.Number()}) : std::string());
    SetActiveIf(iconNew, !disableNewIcon && !IsLocked() && !record.nt);
    if (!isInteractableNonDimmed) SetInteractable(true);
    IconEntityStatusData sort;
    sort.index = master.Index();
    // A weapon whose planet is number 3 shows "Chapter.3" and sorts as 3. Without a planet record
    // the text is empty and the value 0, which Chapter_Down puts ahead of positive chapters.
    sort.chapter = hasPlanet ? planet.Number() : 0;
    sort.enhance = record.eh;
    SetStatus(sort);
    EndRefresh(ElementId());
}

void IconWeaponComponent::SetInfoData(IInformationPopup& popup) {
    popup.Set(InfoStatusProvider(), Data().value_or(UserData::WeaponInfo{}));
}

int IconWeaponComponent::CompareTo(const Icon& other, EntitySortingType sortingType) const {
    return IconSort::Weapon(Status(), other.Status(), sortingType);
}

void IconWeaponComponent::ReadLayout(const nlohmann::ordered_json& params) {
    ReadIconLayout(params);
    frame = LayoutRef<platform::Image>(*this, params, "frame");
    frameSpriteBasic = IconSprite(params, "frameSpriteBasic");
    frameSpriteAdvanced = IconSprite(params, "frameSpriteAdvanced");
    iconAttackType = LayoutRef<platform::Image>(*this, params, "iconAttackType");
    textEnhance = LayoutRef<platform::Text>(*this, params, "textEnhance");
    imageMaxEnhance = LayoutRef<platform::Image>(*this, params, "imageMaxEnhance");
    imageRenovation = LayoutRef<platform::Image>(*this, params, "imageRenovation");
    // Entries that aren't strings stay in this list as null sprites, so positions match the
    // template.
    renovationSprites = IconSprites(params, "renovationSprites");
    toggleInstall = LayoutRef<ToggleUIComponent>(*this, params, "toggleInstall");
    toggleInstall2 = LayoutRef<ToggleUIComponent>(*this, params, "toggleInstall2");
    toggleLocked = LayoutRef<ToggleUIComponent>(*this, params, "toggleLocked");
    toggleHave = LayoutRef<ToggleUIComponent>(*this, params, "toggleHave");
    imageHave = LayoutRefList<platform::Image>(*this, params, "imageHave");
    textPlanet = LayoutRef<platform::Text>(*this, params, "textPlanet");
    iconNew = LayoutObject(*this, params, "iconNew");
}
