#pragma once

// The template classes of the battle's marks and indicators: "GameFlowMark", "GameDamageMark",
// "GameRewardMark", "GameDropElement", "GameMark", "GameItemIndicator" and "GameRegionIndicator". Each
// reads its parameters as one record (a bad one is logged with the object's name and leaves the
// defaults); object paths are below the template's object. The renderers a mark fades or sets are
// "pictures" and "picture", since a content key holding "sprite" names a picture to draw, not a path.
namespace GameMarkContent {

void RegisterComponents();

}  // namespace GameMarkContent
