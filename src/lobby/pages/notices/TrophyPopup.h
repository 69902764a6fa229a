/*
 * Declares the popups for a new trophy, a newly unlocked contents and a planet's newly opened
 * modes. Whoever opens one calls Set after the layout has been read, since ReadLayout fills the
 * public widget refs that Set writes to. The subject of the notice stays readable through the
 * getters, and both the close button and the back key end in OnClickClose.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/PlayerDataEnums.h"
#include "playerdata/UserDataRecords.h"
#include "shell/pages/OverlayPopup.h"

namespace platform {
class GameObject;
class Image;
class Text;
}
class LocalizationText;
class MedalIndicator;
class ProgressComponent;
class ToggleUIComponent;

// A planet's new trophy: the medals gathered towards the diamond trophy, where each trophy stands on
// that gauge, and the tech points a trophy grants.
class TrophyPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "TrophyPopup";
    const char* ClassName() const override { return kClassName; }

    // The effect objects of one trophy; Set switches them on when type equals the trophy shown and
    // off otherwise.
    struct TrophyInfo {
        TrophyType type = TrophyType::None;
        std::vector<platform::Ref<platform::GameObject>> fx;
    };

    // Every image in the list gets the same planet sprite.
    std::vector<platform::Ref<platform::Image>> imagePlanets;
    platform::Ref<platform::Image> imageTrophy;
    std::vector<TrophyInfo> trophyInfos;
    platform::Ref<ProgressComponent> progress;
    platform::Ref<MedalIndicator> silverMedal;
    platform::Ref<MedalIndicator> goldMedal;
    platform::Ref<MedalIndicator> platinumMedal;
    platform::Ref<MedalIndicator> diamondMedal;
    platform::Ref<platform::Text> textTechPoint;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    // medals is the count shown on the gauge out of the planet's diamond threshold. A planet
    // without a data row leaves the trophy image, gauge, effects and tech points untouched.
    void Set(const std::string& planetId, std::int32_t medals, TrophyType trophy);
    void OnClickClose() { RequestClose(); }

    const std::string& PlanetId() const { return planetId_; }
    std::int32_t Medals() const { return medals_; }
    TrophyType Trophy() const { return trophy_; }

protected:
    bool OnBackKey() override;

private:
    std::string planetId_;
    std::int32_t medals_ = 0;
    TrophyType trophy_ = TrophyType::None;
    // Keeps the close button's subscription for as long as the popup lives.
    std::vector<platform::Subscription> clicks_;
};

// Names a contents that has just been unlocked.
class UnlockPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "UnlockPopup";
    const char* ClassName() const override { return kClassName; }

    // Receives a finished string, looked up in Set under the key from ContentsTextKey.
    platform::Ref<platform::Text> textContents;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Set(UserDataRecords::ContentsType contents);
    void OnClickClose() { RequestClose(); }
    UserDataRecords::ContentsType Contents() const { return contents_; }
    // "contents_" and the contents' name in lower case.
    static std::string ContentsTextKey(UserDataRecords::ContentsType contents);

protected:
    bool OnBackKey() override;

private:
    // None until Set is called.
    UserDataRecords::ContentsType contents_ = UserDataRecords::ContentsType::None;
    std::vector<platform::Subscription> clicks_;
};

// Tells that a planet's wild difficulty and challenge mode have opened.
class PlanetContentsPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "PlanetContentsPopup";
    const char* ClassName() const override { return kClassName; }
    // WildAndChallenge switches toggleWildAndChallenge on and None switches it off; the text is
    // set in both cases.
    enum class ContentsType { None = 0, WildAndChallenge = 1 };

    std::vector<platform::Ref<platform::Image>> imagePlanets;
    platform::Ref<LocalizationText> textWildAndChallenge;
    platform::Ref<ToggleUIComponent> toggleWildAndChallenge;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Set(const std::string& planetId, ContentsType contents);
    void OnClickClose() { RequestClose(); }
    const std::string& PlanetId() const { return planetId_; }

protected:
    bool OnBackKey() override;

private:
    std::string planetId_;
    std::vector<platform::Subscription> clicks_;
};
