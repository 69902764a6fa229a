#pragma once

// The ranking popups, their tab panels and rows, as layout classes.
class RankingPopupClasses {
public:
    static void Register();
    // The lobby's and the battle's ranking buttons open these popups.
    static void InstallOpeners();
};
