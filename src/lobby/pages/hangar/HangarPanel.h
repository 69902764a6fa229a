#pragma once

#include "foundation/UIComponent.h"
#include "platform/scene/Ref.h"

class HangarPage;

// The shape every hangar tab shares: a deck index over the nine decks, stepped by the previous and next
// buttons, and the hooks the page calls as it shows, hides, refreshes and cleans up its tabs.
class HangarPanel : public OrvAsset::UIComponent {
public:
    static constexpr int kDeckCount = 9;

    platform::Ref<HangarPage> page;

    virtual int DeckIndex() const = 0;
    virtual void SetDeckIndex(int index) = 0;
    // Keeps the page and starts hidden.
    virtual void Initialize(HangarPage* owner);
    virtual void Show();
    virtual void Hide();
    virtual void Refresh(bool isImmediately);
    virtual void CleanUp();
    // True when the panel closed something of its own.
    virtual bool OnBackKey() = 0;

    // The deck buttons wrap: before 0 comes 8, after 8 comes 0. The refresh is not immediate so the
    // deck editor slides to the new deck.
    void OnClickPrevious();
    void OnClickNext();
};
