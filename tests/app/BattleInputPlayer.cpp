/*
 * Advances a battle in steps of 1/60 s, with every step going through Frame. Click and Key write
 * their script lines first and then run the two frames those lines name, while Replay feeds parsed
 * lines through Frame and records nothing. Points here have y up and script lines y down, so
 * height_ converts both ways.
 */
#include "BattleInputPlayer.h"

#include "battle/manager/GameManager.h"
#include "battle/manager/IGameCamera.h"
#include "BattleSession.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"

void BattleInputPlayer::Frame(const std::function<void()>& input) {
    ++frame_;
    platform::Input::BeginFrame();
    if (input) input();
    battle_.Step(1.0f / 60.0f);
}

bool BattleInputPlayer::StepUntil(const std::function<bool()>& ready, int limit, int slack) {
    // Asked before each frame, so a condition already true costs only the slack; it is not asked
    // again during the slack.
    for (int i = 0; i < limit && !ready(); ++i) Frame();
    if (!ready()) return false;
    for (int i = 0; i < slack; ++i) Frame();
    return true;
}

void BattleInputPlayer::Click(platform::Vector2 at, int button) {
    // Rounds to a whole pixel, then flips y: with height 720, (100.4, 200.6) is written as 100 519
    // and played as (100, 201).
    const int x = int(at.x + 0.5f);
    const int y = height_ - int(at.y + 0.5f);
    const std::string name = button == 1 ? "right" : "left";
    // Frame counts up before it reads input, hence the + 1: at frame_ 41 the press is written for
    // 42 and the release for 43.
    script_ += std::to_string(frame_ + 1) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n";
    script_ += std::to_string(frame_ + 1) + " down " + name + "\n";
    script_ += std::to_string(frame_ + 2) + " up " + name + "\n";
    // What the window will see: the pixel the script names.
    const platform::Vector2 pixel{float(x), float(height_ - y)};
    Frame([pixel, button] {
        platform::Input::SetMousePosition(pixel);
        platform::Input::SetMouseButton(button, true);
    });
    Frame([pixel, button] {
        platform::Input::SetMousePosition(pixel);
        platform::Input::SetMouseButton(button, false);
    });
}

void BattleInputPlayer::ClickTile(OrvAsset::Point point) { Click(ScreenOfTile(point)); }

void BattleInputPlayer::ClickElement(platform::Component& part, int button) { Click(CentreOf(part), button); }

void BattleInputPlayer::Key(platform::KeyCode key, const std::string& name) {
    // One line covers press and release, since Replay lets a key go on the following frame by
    // itself.
    script_ += std::to_string(frame_ + 1) + " key " + name + "\n";
    Frame([key] { platform::Input::SetKey(key, true); });
    Frame([key] { platform::Input::SetKey(key, false); });
}

platform::Vector2 BattleInputPlayer::ScreenOfTile(OrvAsset::Point point) {
    GameManager* manager = BattleSession::Manager();
    // Needs a running battle with a camera; otherwise the answer is (0, 0).
    if (manager == nullptr || manager->GameCamera() == nullptr) return {};
    const platform::Vector2 world = point.ToVector();
    const platform::Vector3 screen = manager->GameCamera()->BattleCamera()->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {screen.x, screen.y};
}

platform::Vector2 BattleInputPlayer::CentreOf(platform::Component& part) {
    auto* rect = part.GetGameObject().GetComponent<platform::RectTransform>();
    if (rect == nullptr) return {};
    // Corners 0 and 2 are diagonal, so their mean is the centre.
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

void BattleInputPlayer::Replay(const std::vector<ScriptedInput>& inputs, int frames,
                               const std::function<void(int frame)>& each) {
    size_t next = 0;
    std::vector<platform::KeyCode> releases;
    // Counts from 1 whatever frame_ holds.
    for (int f = 1; f <= frames; ++f) {
        Frame([&] {
            for (const platform::KeyCode key : releases) platform::Input::SetKey(key, false);
            releases.clear();
            // Inputs must be sorted by frame, as next only moves forward.
            for (; next < inputs.size() && inputs[next].frame <= f; ++next) {
                const ScriptedInput& in = inputs[next];
                switch (in.kind) {
                case ScriptedInput::Kind::Move:
                    platform::Input::SetMousePosition({in.x, float(height_) - in.y});
                    break;
                case ScriptedInput::Kind::Down: platform::Input::SetMouseButton(in.button, true); break;
                case ScriptedInput::Kind::Up: platform::Input::SetMouseButton(in.button, false); break;
                case ScriptedInput::Kind::Key:
                    platform::Input::SetKey(in.key, true);
                    releases.push_back(in.key);
                    break;
                case ScriptedInput::Kind::Wheel: platform::Input::AddScroll({in.x, in.y}); break;
                case ScriptedInput::Kind::Text: break;
                }
            }
            if (each) each(f);
        });
    }
}
