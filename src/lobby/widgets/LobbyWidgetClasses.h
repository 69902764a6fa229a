#pragma once

// The lobby widgets as classes of object layouts ("LifeIndicator", "PackageIcon", "PackageIconGroup",
// "LockedContentsPanel", "GuideButton", "GuidePanel", "NoticeButton", "DetailedStatusButton",
// "DifficultyGraphics", "IconChallengeModeComponent", "ChallengeModePanel", "StageMinimap", "ClearRewardComponent", "ClearRewardPanel",
// "StageRewardComponent", "StageRewardPanel", "EnhanceComponent", "EnhancePanel",
// "RenovationComponent", "RenovationSlotComponent", "RenovationInfoComponent", "RenovationPanel",
// "AdsRewardPanel", "BoosterComponent", "AttendanceComponent", "CurrencyPanel", "DataSlotComponent",
// "MedalIndicator"), each
// reading its parameters once its children stand. Paths name parts below the widget's object; buttons
// are bound by the key "button" (the object's own button when absent); templates are template paths.
class LobbyWidgetClasses {
public:
    LobbyWidgetClasses() = delete;
    static void Register();
};
