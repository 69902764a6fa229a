/*
 * Binds an offer's two element displays, separator and button from the layout, then shows the
 * offer's amounts at a chosen multiplier. Set stores the record that Refresh reads, so Refresh
 * means something only after Set.
 */
#include "lobby/panels/ExchangeComponent.h"

#include "masterdata/ElementInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ElementComponent.h"

void ExchangeComponent::ReadLayout(const nlohmann::ordered_json& params) {
    left = LayoutRef<ElementComponent>(*this, params, "left");
    right = LayoutRef<ElementComponent>(*this, params, "right");
    line = LayoutObject(*this, params, "line");
    if (platform::Button* button = LayoutRef<platform::Button>(*this, params, "button")) {
        platform::Ref<ExchangeComponent> self(this);
        click_ = button->OnClick().Subscribe([self] {
            if (ExchangeComponent* offer = self.Get()) offer->OnClickExchange();
        });
    }
}

void ExchangeComponent::Set(const MasterExchange& master, bool isLast) {
    Master = master;
    Refresh(1);
    if (platform::GameObject* separator = line.Get()) separator->SetActive(!isLast);
}

void ExchangeComponent::Refresh(int multiply) {
    // Amounts are computed from the stored record each time, so calls don't compound: with 5
    // given, Refresh(3) shows 15 and a following Refresh(2) shows 10.
    if (ElementComponent* given = left.Get()) given->Set(ElementInfo(Master.LeftType(), multiply * Master.LeftCounts()));
    if (ElementComponent* received = right.Get()) {
        received->Set(ElementInfo(Master.RightType(), multiply * Master.RightCounts()));
    }
}
