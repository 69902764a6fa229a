/*
 * Lists fusion recipes as rows of three building icons. Both panel Set overloads go through Fill,
 * which walks the master buildings, picks the fusions that match and hands each row its sources
 * and result. The row then asks the status provider for the player's records and derives the
 * result icon from the two source icons, so the sources must be filled first. ReadLayout has to
 * come before Set, because rows are made from the template it reads.
 */
#include "lobby/panels/FusionRecipePanel.h"

#include "foundation/GlobalLogger.h"
#include "lobby/icons/IconBuildingComponent.h"
#include "masterdata/MasterData.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// One opener is shared by every panel. As a function-local static it is constructed on first use,
// so it can be installed at any point of start-up.
FusionRecipePanel::FullListOpener& Opener() {
    static FusionRecipePanel::FullListOpener opener;
    return opener;
}

bool IsRecipe(const MasterBuilding& building) {
    return !building.IsDeleted() && building.Type() == MasterBuildingType::Fusion;
}

// The icon of a source as the player has it (an empty record without a player), never the notice mark.
void SetSource(IconBuildingComponent& icon, const IGameStatusProvider* provider,
               const UserDataRecords::BuildingInfo& info, const std::string& id) {
    icon.SetStatusProvider(provider);
    icon.Module1 = provider != nullptr ? provider->GetModuleInfo(info.m1).id : std::string();
    icon.Module2 = provider != nullptr ? provider->GetModuleInfo(info.m2).id : std::string();
    // The changes go to a copy, leaving the caller's record as it was. The id is written
    // explicitly because info is an empty record when there is no provider, and the icon still has
    // to show the right building.
    UserDataRecords::BuildingInfo shown = info;
    shown.id = id;
    shown.nt = true;
    icon.Set(shown, 3);
    icon.SetUpgradeNeed(false);
}

}  // namespace

void FusionRecipeComponent::ReadLayout(const nlohmann::ordered_json& params) {
    building1 = LayoutRef<IconBuildingComponent>(*this, params, "building1");
    building2 = LayoutRef<IconBuildingComponent>(*this, params, "building2");
    fusionBuilding = LayoutRef<IconBuildingComponent>(*this, params, "fusionBuilding");
}

void FusionRecipeComponent::Set(const IGameStatusProvider* statusProvider, const std::string& id) {
    const MasterBuilding master = MasterData::GetBuilding(id);
    // An unknown id returns before any icon is touched, so the row keeps what it showed before.
    if (master.ByteBuffer() == nullptr) return;
    Set(statusProvider, master.Fusion1().value_or(std::string()), master.Fusion2().value_or(std::string()),
        master.Id().value_or(std::string()));
}

void FusionRecipeComponent::Set(const IGameStatusProvider* statusProvider, const std::string& source1,
                                const std::string& source2, const std::string& fusion) {
    const UserDataRecords::BuildingInfo info1 =
        statusProvider != nullptr ? statusProvider->GetBuildingInfo(source1) : UserDataRecords::BuildingInfo();
    const UserDataRecords::BuildingInfo info2 =
        statusProvider != nullptr ? statusProvider->GetBuildingInfo(source2) : UserDataRecords::BuildingInfo();
    IconBuildingComponent* first = building1.Get();
    IconBuildingComponent* second = building2.Get();
    if (first != nullptr) SetSource(*first, statusProvider, info1, source1);
    if (second != nullptr) SetSource(*second, statusProvider, info2, source2);
    if (IconBuildingComponent* result = fusionBuilding.Get()) {
        result->SetStatusProvider(statusProvider);
        // The result carries the modules of the first source only, so the order of the sources
        // matters. For a recipe A + B, the full list shows the fusion with A's modules, while the
        // list for B passes B first and shows B's.
        result->Module1 = first != nullptr ? first->Module1 : std::string();
        result->Module2 = first != nullptr ? first->Module2 : std::string();
        UserDataRecords::BuildingInfo made;
        made.id = fusion;
        made.m1 = info1.m1;
        made.m2 = info1.m2;
        made.nt = true;
        result->Set(made, 1);
        // Reads the lock state that SetSource has just produced, so this must stay after both
        // calls. A source icon missing from the layout counts as unlocked.
        result->SetLocked((first != nullptr && first->IsLocked()) || (second != nullptr && second->IsLocked()));
    }
}

void FusionRecipePanel::ReadLayout(const nlohmann::ordered_json& params) {
    toggleEmpty = LayoutRef<ToggleUIComponent>(*this, params, "toggleEmpty");
    toggleAllListButton = LayoutRef<ToggleUIComponent>(*this, params, "toggleAllListButton");
    recipeTemplate.Read(*this, params, "template");
    if (auto* button = LayoutRef<platform::Button>(*this, params, "buttonAllList")) {
        const platform::Ref<FusionRecipePanel> self(this);
        allListClick = button->OnClick().Subscribe([self] {
            if (FusionRecipePanel* panel = self.Get()) panel->OnClickAllList();
        });
    }
}

void FusionRecipePanel::Set(const IGameStatusProvider* provider) { Fill(provider, nullptr); }

void FusionRecipePanel::Set(const IGameStatusProvider* provider, const std::string& id) { Fill(provider, &id); }

void FusionRecipePanel::Fill(const IGameStatusProvider* provider, const std::string* id) {
    // Kept for OnClickAllList, which passes on the same provider. The panel doesn't own it, so it
    // must stay valid until the next Set or the last click.
    statusProvider = provider != nullptr ? provider : UserData::Data();
    // The list is built on the first fill and reused afterwards. Without a template it stays null,
    // no row is counted and the empty state shows.
    if (components_ == nullptr && recipeTemplate) {
        components_ = std::make_unique<FlexibleList<FusionRecipeComponent>>(recipeTemplate.Maker(),
                                                                            recipeTemplate.Parent(), 1);
    }
    shown_ = 0;
    if (components_ != nullptr) {
        components_->Begin();
        const auto& list = MasterData::BuildingList();
        // With no building list loaded, the loop runs over an empty vector instead of
        // dereferencing null.
        for (const MasterBuilding& building : list != nullptr ? *list : std::vector<MasterBuilding>()) {
            if (!IsRecipe(building)) continue;
            const std::string fusion = building.Id().value_or(std::string());
            const std::string source1 = building.Fusion1().value_or(std::string());
            const std::string source2 = building.Fusion2().value_or(std::string());
            FusionRecipeComponent* row = nullptr;
            if (id == nullptr) {
                if ((row = components_->GetNext()) != nullptr) row->Set(statusProvider, source1, source2, fusion);
            } else if (source1 == *id) {
                // This test comes first, so a recipe that uses the given building twice, A + A,
                // yields one row and not two.
                if ((row = components_->GetNext()) != nullptr) row->Set(statusProvider, *id, source2, fusion);
            } else if (source2 == *id) {
                // The given building always comes first.
                if ((row = components_->GetNext()) != nullptr) row->Set(statusProvider, *id, source1, fusion);
            }
            // The row is still null when the recipe doesn't use the given building or the list
            // returned none, and neither case counts as shown.
            if (row != nullptr) {
                row->GetGameObject().SetActive(true);
                ++shown_;
            }
        }
        components_->End();
    }
    if (ToggleUIComponent* toggle = toggleEmpty.Get()) toggle->SetIsOn(shown_ == 0);
    // On only for a list narrowed to one building, even if that list is empty.
    if (ToggleUIComponent* toggle = toggleAllListButton.Get()) toggle->SetIsOn(id != nullptr);
}

void FusionRecipePanel::OnClickAllList() {
    if (Opener()) {
        Opener()(statusProvider);
    } else {
        GlobalLogger::LogWarning(LogCategory::UI, "FusionRecipePanel: no full recipe list to open");
    }
}

// Replaces the opener for all panels; passing an empty function makes later clicks just log the
// warning.
void FusionRecipePanel::SetFullListOpener(FullListOpener opener) { Opener() = std::move(opener); }
