#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lobby/icons/IconBuildingComponent.h"
#include "lobby/icons/IconEncyclopediaComponents.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "lobby/icons/IconSkillComponent.h"
#include "platform/scene/Event.h"
#include "platform/ui/RecyclingList.h"

// One row of entity icons as a cell of a recycling list: it fills its icons from a slice of a data
// list, marks the icon of the selected element, and raises the clicks of its icons as one event per
// icon kind, so a window listens to rows rather than to single icons.
class IconComponentRow : public platform::RecyclingCell {
public:
    using SelectedFunction = std::function<std::optional<std::string>()>;

    // Authored; a row template normally holds icons of one kind.
    std::vector<platform::Ref<IconBuildingComponent>> buildingComponents;
    std::vector<platform::Ref<IconSkillComponent>> skillComponents;
    std::vector<platform::Ref<IconModuleComponent>> moduleComponents;
    std::vector<platform::Ref<IconItemComponent>> itemComponents;
    std::vector<platform::Ref<IconMonsterComponent>> monsterComponents;
    std::vector<platform::Ref<IconFieldObjectComponent>> fieldObjectComponents;
    std::vector<platform::Ref<IconSpecialProductComponent>> specialProductComponents;
    std::vector<platform::Ref<IconStagePropertyComponent>> stagePropertyComponents;

    platform::Event<IconBuildingComponent*>& OnClickBuilding() { return onClickBuilding_; }
    platform::Event<IconSkillComponent*>& OnClickSkill() { return onClickSkill_; }
    platform::Event<IconModuleComponent*>& OnClickModule() { return onClickModule_; }
    platform::Event<IconItemComponent*>& OnClickItem() { return onClickItem_; }
    platform::Event<IconMonsterComponent*>& OnClickMonster() { return onClickMonster_; }
    platform::Event<IconFieldObjectComponent*>& OnClickFieldObject() { return onClickFieldObject_; }
    platform::Event<IconSpecialProductComponent*>& OnClickSpecialProduct() { return onClickSpecialProduct_; }
    platform::Event<IconStagePropertyComponent*>& OnClickStageProperty() { return onClickStageProperty_; }

    IconComponentRow();

    // Each icon of a record kind T gets, at level 1, the record at start + its position (the empty
    // record past the list's end) and is shown only while that position is inside the list.
    template <class T> void SetData(const std::vector<T>& list, int start, SelectedFunction funcSelected) {
        funcSelected_ = std::move(funcSelected);
        Fill(buildingComponents, list, start, onClickBuilding_);
        Fill(skillComponents, list, start, onClickSkill_);
        Fill(moduleComponents, list, start, onClickModule_);
        Fill(itemComponents, list, start, onClickItem_);
        Fill(monsterComponents, list, start, onClickMonster_);
        Fill(fieldObjectComponents, list, start, onClickFieldObject_);
        Fill(specialProductComponents, list, start, onClickSpecialProduct_);
        Fill(stagePropertyComponents, list, start, onClickStageProperty_);
    }

    // The list's refresh, then the selection marks of every icon.
    void RefreshCellView() override;
    // Presses, as a left click, the icon at that position of every array long enough to have one.
    void SelectButton(int index);
    platform::RectTransform* rectTransform();

    void ReadLayout(const nlohmann::ordered_json& params);

protected:
    void Awake() override;

private:
    // The row's relay on one icon, kept while the icon is the one it was made for.
    struct Relay {
        platform::Ref<platform::Component> icon;
        platform::Subscription subscription;
    };

    template <class Icon, class T, class E>
    void Fill(std::vector<platform::Ref<Icon>>& icons, const std::vector<T>& list, int start, E& event) {
        if constexpr (std::is_base_of_v<IconEntityComponent<T>, Icon>) {
            for (size_t i = 0; i < icons.size(); ++i) {
                Icon* icon = icons[i].Get();
                if (icon == nullptr) continue;
                const long position = long(start) + long(i);
                const bool inside = position >= 0 && position < long(list.size());
                if (inside) {
                    icon->Set(list[size_t(position)], 1);
                } else {
                    icon->Set(std::nullopt, 1);
                }
                SetActiveIf(&icon->GetGameObject(), inside);
                Hook(*icon, event);
            }
        }
    }

    // Held exactly once however often the row is filled: an icon already hooked keeps its relay.
    template <class Icon, class E> void Hook(Icon& icon, E& event) {
        Relay& relay = relays_[RelayKey(icon)];
        if (relay.icon.Get() == &icon && relay.subscription.IsActive()) return;
        relay.icon = &icon;
        relay.subscription = icon.OnClick().Subscribe(
            [&event](typename Icon::Icon* clicked, bool) { event.Invoke(static_cast<Icon*>(clicked)); });
    }
    size_t RelayKey(const platform::Component& icon);

    SelectedFunction funcSelected_;
    std::vector<Relay> relays_;
    std::vector<const platform::Component*> relayOwners_;
    platform::Ref<platform::RectTransform> rect_;
    platform::Event<IconBuildingComponent*> onClickBuilding_;
    platform::Event<IconSkillComponent*> onClickSkill_;
    platform::Event<IconModuleComponent*> onClickModule_;
    platform::Event<IconItemComponent*> onClickItem_;
    platform::Event<IconMonsterComponent*> onClickMonster_;
    platform::Event<IconFieldObjectComponent*> onClickFieldObject_;
    platform::Event<IconSpecialProductComponent*> onClickSpecialProduct_;
    platform::Event<IconStagePropertyComponent*> onClickStageProperty_;
    std::vector<platform::Subscription> empty_;
};
