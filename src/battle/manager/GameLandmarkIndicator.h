#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/ImageNumberText.h"
#include "foundation/ToggleComponent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// The badge over a landmark building on landmark stages: the place the landmark takes in the order of
// setting (from 1; none shows nothing of the set look) and a waiting look for those still to come. The
// number is drawn with sprite digits, as the window draws no world-space text.
class GameLandmarkIndicator : public platform::Component {
public:
    platform::Ref<ToggleComponent> toggleSet;
    std::vector<platform::Ref<OrvAsset::SpriteNumberText>> textNumbers;
    platform::Ref<ToggleComponent> toggleWaiting;

    // The scene class: "setOn"/"setOff" and "waitingOn"/"waitingOff" (object paths below the badge shown
    // by each state) and "textNumbers" (paths of "SpriteNumberText" objects).
    static void Read(GameLandmarkIndicator& made, const nlohmann::ordered_json& params);
    std::vector<std::string> setOnPaths, setOffPaths, waitingOnPaths, waitingOffPaths, textNumberPaths;

    void Set(int number, bool isWaiting);
    int Number() const { return number; }
    bool IsWaiting() const { return toggleWaiting ? toggleWaiting->IsOn() : waiting; }

protected:
    void Awake() override { Resolve(); }

private:
    // The authored parts, found once the children stand (a class of the scene is made before them).
    void Resolve();

    bool resolved = false;
    int number = 0;
    bool waiting = false;
};
