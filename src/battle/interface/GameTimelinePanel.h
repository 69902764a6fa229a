#pragma once

#include <nlohmann/json.hpp>

#include "battle/interface/GamePanel.h"
#include "foundation/FromToCurve.h"
#include "foundation/MinMaxFloat.h"
#include "foundation/SafeCoroutine.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Text;
}
class TimelineBar;

// The coming spawns of the wave sequence moving along the bar towards the present; stages without a
// timeline (and the tutorial) never show it.
class GameTimelinePanel : public GamePanel {
public:
    OrvAsset::MinMaxFloat positionRange{0.0f, 600.0f};
    float timeRange = 30.0f;
    platform::Ref<TimelineBar> timelineBar;

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

    void Initialize(GameManager& manager, IGamePage* page) override;
    void Show() override;
    void Process(float deltaTime) override;
    void OnStartNextPhase() override;
    void OnChangeMonsterSequence() override;
    void CleanUp() override;

private:
    float Now() const;
};

// A text's colour run from one colour to another along a curve for a time warning, and back to its
// default on demand. The colour is not clamped, so a curve above 1 runs past the second colour.
class GameTimeAlert : public platform::Component {
public:
    platform::Ref<platform::Text> text;
    platform::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Color fromColor{1.0f, 0.2f, 0.2f, 1.0f};
    platform::Color toColor{1.0f, 1.0f, 1.0f, 1.0f};
    OrvAsset::FromToCurve curve = OrvAsset::FromToCurve::DefaultLinear();

    platform::Text* Text() const { return text.Get(); }
    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);
    static platform::Color ColorAt(const platform::Color& from, const platform::Color& to, float value);

    void Alert();
    void Clear();
};
