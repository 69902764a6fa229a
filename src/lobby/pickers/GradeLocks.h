#pragma once

#include <optional>
#include <string>

// The planets that open the goods of grades 2 to 5 and the prices of the grades.
namespace GradeLocks {

// The gate planet of a grade (2 to 5) from the contents setting; none for other grades or no planet.
std::optional<std::string> UnlockPlanet(int grade);
// Whether the player has not unlocked that planet; false without a planet.
bool IsPlanetLocked(const std::optional<std::string>& planetId);
// The planet's Number - 1, the chapter the locked messages name.
int ChapterOf(const std::string& planetId);
// GradePrice1 ... GradePrice5 of the price setting; 0 for any other grade.
int GradePrice(int grade);

}  // namespace GradeLocks
