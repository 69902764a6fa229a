#pragma once

#include <nlohmann/json.hpp>

#include "foundation/UIComponent.h"
#include "masterdata/MasterShopTables.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}
class ElementComponent;

// One offer of the shop's exchange list: what is given and what is received, times the multiplier the
// exchange panel chose; the panel performs the exchange when the offer raises OnExchange.
class ExchangeComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<ElementComponent> left, right;
    platform::Ref<platform::GameObject> line;
    MasterExchange Master;

    // "left", "right", "line" and the exchange button ("button") by path.
    void ReadLayout(const nlohmann::ordered_json& params);
    void Set(const MasterExchange& master, bool isLast);
    void Refresh(int multiply);
    void OnClickExchange() { onExchange_.Invoke(this); }
    platform::Event<ExchangeComponent*>& OnExchange() { return onExchange_; }

private:
    platform::Event<ExchangeComponent*> onExchange_;
    platform::Subscription click_;
};
