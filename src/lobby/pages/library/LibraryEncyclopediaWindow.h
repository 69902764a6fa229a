#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "foundation/UITransitionComponent.h"
#include "masterdata/Master.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RecyclingList.h"
#include "playerdata/UserDataRecords.h"

namespace platform {
class Text;
}
class EncyclopediaPlanetSubTitleView;
class EncyclopediaPlanetTitleView;
class IconComponentRow;
class IconEntityBase;
class IconFieldObjectComponent;
class IconItemComponent;
class IconModuleComponent;
class IconMonsterComponent;
class IconSpecialProductComponent;
class IconStagePropertyComponent;
class InformationFieldObjectPanel;
class InformationItemPanel;
class InformationModulePanel;
class InformationMonsterPanel;
class InformationSpecialProductPanel;
class InformationStagePropertyPanel;
class ToggleUIComponent;

// The library's encyclopedia tab: per planet of the main or the sub chapter, its monsters (no boss),
// field objects and stage rules as rows of icons under the planet's title, and every module and item of
// the master data with the share the player has seen. A click on an icon shows it in its panel.
class LibraryEncyclopediaWindow : public OrvAsset::UITransitionComponent {
public:
    enum class TabType : int { MainChapter = 0, SubChapter = 1, Module = 2, Item = 3 };

    // One place of a chapter list; a list holds rowSize places a row, an empty place is null.
    struct PlanetViewData {
        virtual ~PlanetViewData() = default;
    };
    struct PlanetTitleViewData : PlanetViewData {
        MasterPlanet data;
    };
    struct PlanetSubTitleViewData : PlanetViewData {
        std::string textKey;
    };
    struct PlanetMonsterViewData : PlanetViewData {
        MasterMonster data;
    };
    struct PlanetFieldObjectViewData : PlanetViewData {
        MasterFieldObject data;
    };
    struct PlanetSpecialProductViewData : PlanetViewData {
        MasterSpecialProduct data;
    };
    struct PlanetStagePropertyViewData : PlanetViewData {
        MasterStageProperty data;
    };
    using PlanetViewList = std::vector<std::unique_ptr<PlanetViewData>>;

    // The kinds of chapter rows, by their first place; a row of none gets no cell.
    enum class RowKind : int { None = -1, Title = 0, SubTitle = 1, Monster = 2, FieldObject = 3, SpecialProduct = 4, StageProperty = 5 };
    static constexpr int kRowKinds = 6;
    static RowKind KindOf(const PlanetViewData* entry);

    // The data source of a chapter list: a row per rowSize places, each row as tall as its kind's
    // template; icon rows are filled from the records of their places.
    class PlanetScroller {
    public:
        PlanetScroller(LibraryEncyclopediaWindow& window, const PlanetViewList& datas) : window_(window), datas_(datas) {}
        int Count() const;
        RowKind Kind(int row) const;
        float Height(int row) const;
        void Attach(platform::RecyclingList& list);

    private:
        platform::RecyclingCell* Make(RowKind kind, platform::Transform* parent);
        void Fill(platform::RecyclingCell& cell, int row);

        LibraryEncyclopediaWindow& window_;
        const PlanetViewList& datas_;
        std::vector<MasterMonster> monsterDatas_;
        std::vector<MasterFieldObject> fieldObjectDatas_;
        std::vector<MasterSpecialProduct> specialProductDatas_;
        std::vector<MasterStageProperty> stagePropertyDatas_;
    };

    platform::Ref<ToggleUIComponent> toggleMainChapterTab;
    platform::Ref<ToggleUIComponent> toggleSubChapterTab;
    platform::Ref<ToggleUIComponent> toggleModuleTab;
    platform::Ref<ToggleUIComponent> toggleItemTab;
    platform::Ref<InformationMonsterPanel> informationMonsterPanel;
    platform::Ref<InformationFieldObjectPanel> informationFieldObjectPanel;
    platform::Ref<InformationSpecialProductPanel> informationSpecialProductPanel;
    platform::Ref<InformationStagePropertyPanel> informationStagePropertyPanel;
    platform::Ref<InformationModulePanel> informationModulePanel;
    platform::Ref<InformationItemPanel> informationItemPanel;
    platform::Ref<platform::RecyclingList> scrollerMainChapter;
    platform::Ref<platform::RecyclingList> scrollerSubChapter;
    platform::Ref<platform::RecyclingList> scrollerModule;
    platform::Ref<platform::RecyclingList> scrollerItem;
    float viewSize = 100.0f;
    int rowSize = 7;
    OrvAsset::ObjectTemplate<EncyclopediaPlanetTitleView> titleViewPrefab;
    OrvAsset::ObjectTemplate<EncyclopediaPlanetSubTitleView> subTitleViewPrefab;
    OrvAsset::ObjectTemplate<IconComponentRow> monsterRowPrefab;
    OrvAsset::ObjectTemplate<IconComponentRow> fieldObjectRowPrefab;
    OrvAsset::ObjectTemplate<IconComponentRow> specialObjectRowPrefab;
    OrvAsset::ObjectTemplate<IconComponentRow> stagePropertyRowPrefab;
    OrvAsset::ObjectTemplate<IconComponentRow> moduleRowPrefab;
    OrvAsset::ObjectTemplate<IconComponentRow> itemRowPrefab;
    platform::Ref<ToggleUIComponent> toggleEmpty;
    platform::Ref<ToggleUIComponent> toggleModuleLock;
    platform::Ref<ToggleUIComponent> toggleItemLock;
    platform::Ref<ToggleUIComponent> toggleCollection;
    platform::Ref<platform::Text> textProgress;

    TabType Tab() const { return tab_; }
    const std::optional<std::string>& Selected() const { return selected_; }
    const PlanetViewList& MainChapterDatas() const { return mainChapterDatas_; }
    const PlanetViewList& SubChapterDatas() const { return subChapterDatas_; }
    const std::vector<UserDataRecords::ModuleInfo>& ModuleDatas() const { return moduleDatas_; }
    const std::vector<UserDataRecords::ItemInfo>& ItemDatas() const { return itemDatas_; }

    void Refresh();
    void OnClickMainChapter();
    void OnClickSubChapter();
    // The module and item tab buttons: refused with the locked-content message while locked.
    void OnClickModule();
    void OnClickItem();
    void OnClickChangeTab();
    void OnClickMonster(IconMonsterComponent* icon);
    void OnClickFieldObject(IconFieldObjectComponent* icon);
    void OnClickSpecialProduct(IconSpecialProductComponent* icon);
    void OnClickStageProperty(IconStagePropertyComponent* icon);
    void OnClickModule(IconModuleComponent* icon);
    void OnClickItem(IconItemComponent* icon);
    void OnSelectComponent(const IconEntityBase* icon);
    void RefreshDifficulty();
    void SetProgress(int count, int max);
    void CleanUp();

protected:
    void OnDisable() override;

private:
    void InitializeChapterTabs();
    void InitializeModuleTab();
    void InitializeItemTab();
    void ShowLists(const platform::RecyclingList* shown);
    void ShowPlanetPanel(const platform::Component* shown);
    void SetTabMarks(TabType tab);
    void SelectFirstIconRow(platform::RecyclingList* list);
    void RedrawCurrentList();
    // The height of a template's root, measured once on a copy.
    template <class T> float MeasureHeight(const OrvAsset::ObjectTemplate<T>& prefab);
    template <class T> void AttachCatalogue(platform::RecyclingList* list, const OrvAsset::ObjectTemplate<IconComponentRow>& prefab,
                                            const std::vector<T>& datas);
    void HookRow(IconComponentRow& row);

    TabType tab_ = TabType::MainChapter;
    bool isInitialized_ = false;
    bool isInitializedChapterTab_ = false;
    bool isInitializedModuleTab_ = false;
    bool isInitializedItemTab_ = false;
    bool rowsMeasured_ = false;
    PlanetViewList mainChapterDatas_;
    PlanetViewList subChapterDatas_;
    std::vector<UserDataRecords::ModuleInfo> moduleDatas_;
    std::vector<UserDataRecords::ItemInfo> itemDatas_;
    std::optional<std::string> selected_;
    std::unique_ptr<PlanetScroller> mainScroller_;
    std::unique_ptr<PlanetScroller> subScroller_;
    std::array<float, kRowKinds> rowHeights_{};
    std::vector<platform::Subscription> rowClicks_;
};
