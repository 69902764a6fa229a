#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/GameInfoPopups.h"
#include "platform/ui/Text.h"
#include "popups/ClosablePopup.h"

// What a monster cave still holds: a message over a row per monster with its name and amount.
class GameMonsterCavePopup : public ClosablePopup {
public:
    static constexpr const char* kClassName = "GameMonsterCavePopup";
    const char* ClassName() const override { return kClassName; }

    using Monster = IGameInfoPopups::MonsterElement;

    platform::Ref<platform::Text> textMessage;
    platform::Ref<platform::Transform> monsterPanel;
    // A row: "Name" and "Amount" texts.
    nlohmann::ordered_json monsterElement;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Set(const std::string& message, const std::vector<Monster>& monsters);

    const std::vector<Monster>& Monsters() const { return monsters_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }

private:
    std::vector<Monster> monsters_;
    std::vector<platform::Ref<platform::GameObject>> rows_;
};
