#pragma once

// Hands the stage the wall tiles of the planets' stage resource assets, read through the generation's
// resources (GenerationResources::Current()).
void InstallStageResourceReader();
