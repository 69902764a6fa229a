/*
 * Takes a running game to its end and decides what follows: another expedition game, the popups,
 * or leaving. It locks the result, fills the shared result data, then hands a callback to the
 * stage's finishing animation, and the remaining steps wait for that callback. The result data
 * also identifies this finish, so a late callback can tell whether it still applies.
 */
#include "battle/manager/GameManager.h"

#include <algorithm>
#include <cmath>

#include "battle/entities/GamePlayer.h"
#include "battle/manager/BattleLogSource.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameFinish.h"
#include "battle/manager/GameResultData.h"
#include "battle/manager/GameSystem.h"
#include "battle/manager/IGameResultPopups.h"
#include "battle/manager/IGameStage.h"
#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "platform/math/Rounding.h"
#include "playerdata/UserData.h"

void GameManager::OnGameFinished(GameResultType result) {
    if (IsFinished) return;
    ClearSlow();
    // Set before the systems are told, so a system that reports another finish from its handler is
    // stopped by the guard and the first result stands.
    IsFinished = true;
    resultType = result;
    ResetTime();
    ForEachSystem([result](GameSystem& system) { system.OnGamePreFinished(result); });
    GlobalLogger::Log(LogCategory::Game,
                      std::string("[GameManager] Game finished: ") + MasterSchema::EnumNameMasterStageType(StageType) +
                          ", result " + std::to_string(static_cast<int>(result)));

    // New data for this finish: systems get the pre-finish call before it exists and the finish
    // call after GameFinish has run on it.
    resultData = std::make_shared<GameResultData>();
    GameFinish(*this, result, *resultData).Run();
    ForEachSystem([result](GameSystem& system) { system.OnGameFinished(result); });

    const platform::Ref<GameManager> self(this);
    // Holding the data here keeps its address from being reused, so the pointer comparison
    // reliably tells this finish from a later one.
    std::function<void()> onEnd = [self, result, data = resultData] {
        // A restart, an exit or another finish came first: this finish is over.
        GameManager* manager = self.Get();
        if (manager != nullptr && manager->IsFinished && manager->resultData == data) manager->RunFinishSequence(result);
    };
    if (IGameStage* stage = Stage.Get()) {
        stage->FinishAnimation(result, std::move(onEnd));
    } else {
        onEnd();
    }
    if (!IsTest()) {
        GlobalLogger::Instance().EventGameFinish(BattleLogSource(*this), resultData->curScore.sc, result, StageTime,
                                                 PlayTime);
    }
}

void GameManager::RunFinishSequence(GameResultType result) {
    IsSystemClosed = true;
    Pause();
    if (result == GameResultType::Surrendered) {
        // Exit saves the record before it unloads the scene.
        Exit();
        return;
    }
    if (!IsTest()) UserData::Save();
    const std::shared_ptr<GameResultData> data = resultData;
    switch (PlayContents) {
    case MasterPlayContentsType::Expedition:
        // A win in game 0 or 1 leads on to the next game; a win in game 2, or a result other than
        // a win, opens the popup.
        if (result == GameResultType::Succeeded && LastGameSetting.gameIndex < 2) {
            ChainExpedition();
        } else {
            OpenResultPopup(result, data);
        }
        break;
    case MasterPlayContentsType::Main:
    case MasterPlayContentsType::Sub:
    case MasterPlayContentsType::Operation:
        if (!MasterStage.ByteBuffer()) {
            OpenResultPopup(result, data);
        } else {
            OpenResultPopups(result, data);
        }
        break;
    default: Exit(); break;
    }
}

void GameManager::ChainExpedition() {
    GameSetting next = LastGameSetting;
    // Draws again on a repeat, so the next game never starts from the seed just played.
    do {
        next.seed = RandomGameSeed();
    } while (next.seed == LastGameSetting.seed);
    next.gameIndex = LastGameSetting.gameIndex + 1;
    const MasterGameStageSetting& setting = MasterData::GameStageSetting();
    const auto* player = dynamic_cast<const GamePlayer*>(Player.Get());
    const float resource = player != nullptr ? player->Resource : 0.0f;
    const float power = player != nullptr ? player->Power : 0.0f;
    // Rounds up before capping: 101 left at a ratio of 0.5 gives 50.5, then 51, and a maximum of
    // 40 would cut that to 40. With no GamePlayer, 0 is carried over.
    next.resource = std::min(platform::CeilToInt(resource * setting.ExpeditionResourceNextRatio()),
                             setting.ExpeditionResourceNextMax());
    next.power = std::min(platform::CeilToInt(power * setting.ExpeditionPowerNextRatio()),
                          setting.ExpeditionPowerNextMax());
    next.drone = player != nullptr ? static_cast<std::int32_t>(player->Drones.size()) : 0;
    Restart(next);
}

// Builds the chain backwards, because a popup needs its successor as a callback: stars, then
// medals, then the result. A step with nothing new drops out, so unchanged stars with a new medal
// start at the medal popup.
void GameManager::OpenResultPopups(GameResultType result, std::shared_ptr<GameResultData> data) {
    IGameResultPopups& popups = BattleServices::ResultPopups();
    const platform::Ref<GameManager> self(this);
    const std::function<void()> openResult = [self, result, data] {
        if (GameManager* manager = self.Get()) manager->OpenResultPopup(result, data);
    };
    const bool medal = data->wildMedal || data->challengeMedal != data->prevChallengeMedal;
    const std::function<void()> afterStars = !medal ? openResult : [data, openResult] {
        BattleServices::ResultPopups().OpenMedalCollecting(data->wildMedal,
                                                           data->challengeMedal - data->prevChallengeMedal, openResult);
    };
    if (data->starCounts != data->prevStarCounts) {
        popups.OpenStarCollecting(MasterStage, data->starCounts, data->prevStarCounts, afterStars);
    } else {
        afterStars();
    }
}

void GameManager::OpenResultPopup(GameResultType result, std::shared_ptr<GameResultData> data) {
    // The callbacks may run after the manager is gone, so they hold a reference that is checked at
    // that moment.
    const platform::Ref<GameManager> self(this);
    BattleServices::ResultPopups().OpenResult(
        result, *this, *data,
        [self](const GameSetting& setting) {
            if (GameManager* manager = self.Get()) manager->Restart(setting);
        },
        [self] {
            if (GameManager* manager = self.Get()) manager->Exit();
        });
}
