#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/UIComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"

// One rung of the enhancement ladder: the level, its two prices, the effect it adds as a sentence made
// from the master enhance text, and whether it is bought, next to buy or locked.
class EnhanceComponent : public OrvAsset::UIComponent {
public:
    enum class StateType : int { None = 0, LockedByLevel = 1, LockedByEnhance = 2, Unlocked = 3, Activated = 4 };

    // The parts of an effect text the ladder reads: the first "property: value" pair.
    struct EffectMatch {
        std::string property;
        std::string value;
    };
    static std::optional<EffectMatch> MatchEffect(const std::string& text);
    // The value as a float with its spaces removed; 0 when it is no number.
    static float ParseValue(const std::string& value);
    // The key and the number of the effect sentence; no key means the labels are emptied, a key of
    // "=" + text shows that text as it stands.
    struct Sentence {
        std::string key;
        float value = 0.0f;
    };
    static Sentence EffectSentence(const std::string& id, const std::string& effect,
                                   const std::vector<std::string>* skillDatas);

    std::vector<platform::Ref<platform::GameObject>> rootLocked, rootUnlocked, rootActivated;
    std::vector<platform::Ref<platform::Text>> textLevel;
    std::vector<platform::Ref<LocalizationText>> textEffect;
    std::vector<platform::Ref<platform::GameObject>> rootUnlockLevel;
    platform::Ref<platform::Text> textUnlockLevel;
    std::vector<platform::Ref<platform::Text>> textPrice, textSecondPrice;
    platform::Ref<ToggleUIComponent> toggleMax;
    platform::Ref<platform::Button> button;
    std::string DataId;
    int UnlockLevel = 0;
    StateType State = StateType::None;

    void Set(const std::string& id, int level, int maxLevel, const std::string& effect,
             const std::vector<std::string>* skillDatas, int userLevel, int unlockLevel, int goldPrice,
             int secondsPrice, StateType state);
    void OnClickButton() { onClick.Invoke(this); }
    platform::Event<EnhanceComponent*>& OnClick() { return onClick; }

private:
    void SetEffect(const std::string& id, const std::string& effect, const std::vector<std::string>* skillDatas);

    platform::Event<EnhanceComponent*> onClick;
};
