/*
 * Applies skill bonuses: a ct of -20 turns a cooldown of 10 into 8.
 */
#include "battle/entities/GamePlayerSkillInfo.h"

int GamePlayerSkillInfo::Power() const { return master.Power() + bonus.power; }

float GamePlayerSkillInfo::CoolTime() const {
    return master.Cooltime() * (1.0f + static_cast<float>(bonus.ct) * 0.01f);
}
