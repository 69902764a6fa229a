#pragma once

#include "masterdata/master_generated.h"

// The kinds the master data names, stored as 32-bit integers. The schema is their one definition;
// a number that names no member passes through unchanged.
using MasterDifficultyType = MasterSchema::MasterDifficultyType;
using MasterGameModeType = MasterSchema::MasterGameModeType;
using MasterEntityType = MasterSchema::MasterEntityType;
using MasterUnitType = MasterSchema::MasterUnitType;
using MasterBuildingType = MasterSchema::MasterBuildingType;
using MasterNeutralBuildingType = MasterSchema::MasterNeutralBuildingType;
using MasterWallExtraType = MasterSchema::MasterWallExtraType;
using MasterAttackType = MasterSchema::MasterAttackType;
using MasterBulletType = MasterSchema::MasterBulletType;
using MasterGradeType = MasterSchema::MasterGradeType;
using MasterElementType = MasterSchema::MasterElementType;
using MasterCurrencyType = MasterSchema::MasterCurrencyType;
using MasterSellType = MasterSchema::MasterSellType;
using MasterRocketUpgradeType = MasterSchema::MasterRocketUpgradeType;
using MasterSkillType = MasterSchema::MasterSkillType;
using MasterItemType = MasterSchema::MasterItemType;
using MasterFieldObjectType = MasterSchema::MasterFieldObjectType;
using MasterTechCategoryType = MasterSchema::MasterTechCategoryType;
using MasterTechType = MasterSchema::MasterTechType;
using MasterPlayContentsType = MasterSchema::MasterPlayContentsType;
using MasterOperationContentsType = MasterSchema::MasterOperationContentsType;
using MasterStageType = MasterSchema::MasterStageType;
using MasterChallengeType = MasterSchema::MasterChallengeType;
using MasterPlayerUpgradeType = MasterSchema::MasterPlayerUpgradeType;
using MasterBoosterType = MasterSchema::MasterBoosterType;
using MasterManufacturingType = MasterSchema::MasterManufacturingType;
using MasterRenovationType = MasterSchema::MasterRenovationType;
