#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/icons/IconInformation.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "support/EngineTest.h"

// What the icons wrote into the information popup, one line per Set: "<kind> <id>" (and the level).
class RecordingPopup final : public IInformationPopup {
public:
    std::vector<std::string> lines;
    const IGameStatusProvider* lastStatus = nullptr;
    void Set(const IGameStatusProvider* s, const UserData::BuildingInfo& d, int level) override {
        Note(s, "building " + d.id + " " + std::to_string(level));
    }
    void Set(const IGameStatusProvider* s, const UserData::SkillInfo& d) override { Note(s, "skill " + d.id); }
    void Set(const IGameStatusProvider* s, const UserData::WeaponInfo& d) override { Note(s, "weapon " + d.id); }
    void Set(const IGameStatusProvider* s, const UserData::ItemInfo& d) override { Note(s, "item " + d.id); }
    void Set(const IGameStatusProvider* s, const UserData::ModuleInfo& d) override { Note(s, "module " + d.id); }
    void Set(const IGameStatusProvider* s, const UserData::BuildingCardInfo& d) override { Note(s, "card " + d.id); }
    void Set(const IGameStatusProvider* s, const MasterMonster& d, MasterDifficultyType difficulty) override {
        Note(s, "monster " + d.Id().value_or("") + " " + std::to_string(int(difficulty)));
    }
    void Set(const IGameStatusProvider* s, const MasterFieldObject& d) override { Note(s, "field " + d.Id().value_or("")); }
    void Set(const IGameStatusProvider* s, const MasterSpecialProduct& d) override {
        Note(s, "product " + d.Id().value_or(""));
    }
    void Set(const IGameStatusProvider* s, const MasterStageProperty& d) override {
        Note(s, "property " + d.Id().value_or(""));
    }

private:
    void Note(const IGameStatusProvider* s, std::string line) {
        lastStatus = s;
        lines.push_back(std::move(line));
    }
};

// The icon master data (towers, walls, a fusion and a deleted building, skills, weapons with and
// without an unlock planet and a gold price, items and modules of grades 1 to 5 sold and not, monsters
// of each unit type, one without attack type) and a player record, made current. The information
// popup opens into a recording fake: requests wait until the test lets them start.
class IconTest : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The player's record with the keys of the text read over the fixture's.
    void SetPlayer(std::string_view json = "{}");
    UserData& Player() { return *UserData::Data(); }
    // Runs the start callbacks of the popups requested so far, as the page stack does once they load.
    void StartPopups();

    // An icon of class T on a fresh object under the canvas, with the parts every kind reads: a
    // button, a picture, the selection and organized marks, a name label.
    template <class T> T* MakeIcon(const char* name = "Icon") {
        platform::GameObject* object = platform::GameObject::Create(name, &canvas->GetTransform());
        T* icon = object->AddComponent<T>();
        icon->button = object->AddComponent<platform::Button>();
        icon->image = Part<platform::Image>(*object, "Image");
        icon->selectedImage = Part<platform::Image>(*object, "Selected");
        icon->organizedImage = Part<platform::Image>(*object, "Organized");
        icon->testName = Part<platform::Text>(*object, "Name");
        return icon;
    }
    template <class T> static T* Part(platform::GameObject& parent, const char* name) {
        return platform::GameObject::Create(name, &parent.GetTransform())->AddComponent<T>();
    }
    static ToggleUIComponent* Toggle(platform::GameObject& parent, const char* name) {
        return Part<ToggleUIComponent>(parent, name);
    }
    static bool Shown(const platform::Component* part) { return part != nullptr && part->GetGameObject().ActiveSelf(); }
    static bool Shown(const platform::GameObject* object) { return object != nullptr && object->ActiveSelf(); }

    platform::GameObject* canvas = nullptr;
    RecordingPopup popup;
    std::vector<IconInformation::Fill> requested;
};

extern const char* const kIconMaster;
