#pragma once

// The window's battle as the interface benches start it: the battle of the options on the bundled content,
// played by its page (opened, then landed on the stage's first landing point) at 1280x720.
#include <cstdio>
#include <memory>
#include <utility>

#include "BattleSession.h"
#include "HeadlessOptions.h"
#include "LiveBattle.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Screen.h"
#include "shell/ui/GlobalUIManager.h"

struct PageBattle {
    std::FILE* out = std::tmpfile();
    std::unique_ptr<BattleSession> session;
    std::unique_ptr<LiveBattle> battle;
    GamePage* page = nullptr;
    GameManager* manager = nullptr;
    GamePlayer* player = nullptr;

    PageBattle() = default;
    PageBattle(const PageBattle&) = delete;
    PageBattle& operator=(const PageBattle&) = delete;
    ~PageBattle() {
        battle.reset();
        session.reset();
        if (out != nullptr) std::fclose(out);
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) battle->Step(1.0f / 60.0f);
    }

    // Opens the page, waits a second, lands and steps the frames given after the landing; false when the
    // page did not open or the player did not land. prepare, when given, readies the player's record.
    bool Start(HeadlessOptions options, int afterLanding, BattleSession::PreparePlayer prepare = {}) {
        platform::Engine::Reset();
        platform::Input::Reset();
        platform::Screen::SetResolution(1280, 720);
        session = std::make_unique<BattleSession>(std::move(options), false, out);
        if (prepare) session->SetPreparePlayer(std::move(prepare));
        battle = std::make_unique<LiveBattle>(*session);
        battle->Start();
        for (int frame = 0; frame < 1200 && page == nullptr; ++frame) {
            Step(1);
            manager = BattleSession::Manager();
            GlobalUIManager* stack = GlobalUIManager::Existing();
            page = stack != nullptr ? dynamic_cast<GamePage*>(stack->GetOpenedPage(UIClass::Named("GamePage")))
                                    : nullptr;
        }
        if (page == nullptr || manager == nullptr) return false;
        Step(60);
        const std::vector<OrvAsset::Point> points = manager->Stage->LandingPoints();
        if (points.empty()) return false;
        manager->Land(points.front());
        for (int frame = 0; frame < 600 && !manager->IsLand; ++frame) Step(1);
        Step(afterLanding);
        player = dynamic_cast<GamePlayer*>(manager->Player.Get());
        return manager->IsLand && player != nullptr;
    }
};
