#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "lobby/icons/IconEntityBase.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"
#include "shell/ui/UIPage.h"

class SortButton;

// One row of the icon gallery: a kind's name and five icons of that kind, out of five of every kind
// made from their templates; the row shows the set of its kind only.
class IconGalleryRow : public platform::RecyclingCell {
public:
    static constexpr int kIconsPerRow = 5;
    static constexpr int kKinds = 10;

    platform::Ref<platform::Text> label;
    std::array<platform::Ref<platform::GameObject>, kKinds> holders;
    std::array<std::array<platform::Ref<IconEntityBase>, kIconsPerRow>, kKinds> icons;

    // Shows the holder of one kind and hides the others.
    void ShowKind(int kind);
};

// A development page listing every icon kind of the bundled data, player kinds first (the player's
// buildings, skills, weapons, items, modules and cards, made from the master lists), then the
// encyclopedia's monsters, field objects, special products and stage properties: one recycling list of
// rows that scrolls with the wheel and a drag, re-sorted by its sort button (each player kind by its
// own stored key). The window shows it with `--gallery-icons`.
class IconGalleryPage : public UIPage {
public:
    static constexpr const char* kClassName = "IconGalleryPage";
    const char* ClassName() const override { return kClassName; }
    IconGalleryPage();
    ~IconGalleryPage() override;

    platform::Ref<platform::Text> status;
    platform::Ref<SortButton> sortButton;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    // What the page said, oldest first.
    const std::vector<std::string>& Heard() const { return heard_; }
    platform::RecyclingList* List() const { return list_.Get(); }
    // The rows the list holds: per kind, its rows in order.
    int RowCount() const { return static_cast<int>(rows_.size()); }
    // The element id shown at a position of a kind's sorted list.
    std::string ElementAt(int kind, int position) const;
    int CountOf(int kind) const;
    // Steps every player kind's sort key and sorts again, as the sort button does.
    void ChangeSorting();

    struct Section;

protected:
    void OnOpen() override;
    void OnDestroy() override;

private:
    void Build();
    void Say(const std::string& what);
    void SortAll();
    void LayoutRows();
    void FillRow(IconGalleryRow& row, int index);

    std::vector<std::unique_ptr<Section>> sections_;
    struct RowEntry {
        int kind = 0;
        int start = 0;
    };
    std::vector<RowEntry> rows_;
    std::vector<std::string> heard_;
    std::vector<platform::Subscription> subscriptions_;
    platform::Ref<platform::RecyclingList> list_;
    platform::Ref<platform::GameObject> sorters_;
    bool built_ = false;
};
